// The coastal landing position of the amphibious plans: the search over land
// from the target, its two passes, its ranges, and its step test.

#include <gtest/gtest.h>

#include "common/core/map.hpp"
#include "common/model/map_position.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// Land of cost 1 in columns 0 to 6, sea in 7 to 9, 10 x 8 tiles.
class CoastalSearch : public ::testing::Test {
 protected:
  CoastalSearch() : fixture_(10, 8) {
    for (int x = 7; x <= 9; ++x)
      for (int y = 0; y < 8; ++y) fixture_.set_tile(x, y, 2, 0, 0, 0);
  }

  std::pair<int, int> search(int x, int y, int range) {
    const ref<MAP_POSITION> found =
        fixture_.game().calculate_nearest_coastal_position_from_land_position(at(x, y), at(0, 0), range);
    return found ? std::make_pair(found->x(), found->y()) : std::make_pair(-1, -1);
  }

  RULES_FIXTURE fixture_;
};

TEST_F(CoastalSearch, NearestWaterPositionWithinTheRange) {
  EXPECT_EQ(search(4, 3, 0), std::make_pair(-1, -1));  // only the start, which touches no water
  EXPECT_EQ(search(4, 3, 1), std::make_pair(7, 2));    // beside (5,2), nearest the target
  EXPECT_EQ(search(2, 3, 1), std::make_pair(-1, -1));
  EXPECT_EQ(search(2, 3, 2), std::make_pair(7, 2));  // (6,3), two columns right twice, touches water
  // A water position holding a resource is never taken; among equals the
  // first met wins: (7,3) beside (5,3) before (8,3) beside (6,3).
  fixture_.put_resource(7, 2, 0, 5);
  EXPECT_EQ(search(4, 3, 1), std::make_pair(7, 3));
}

TEST_F(CoastalSearch, LandingOnAResourceOnlyWhenNothingElseIsFound) {
  // From a city (range 0) only the second pass lands.
  fixture_.put_resource(6, 3, 3, 5);
  EXPECT_EQ(search(6, 3, 0), std::make_pair(7, 2));
  // Every land position one step from (4,3) that touches water holds a
  // resource: the first pass finds nothing, the second lands beside (5,2).
  fixture_.put_resource(5, 2, 3, 5);
  fixture_.put_resource(5, 3, 1, 5);
  EXPECT_EQ(search(4, 3, 1), std::make_pair(7, 2));
  EXPECT_EQ(search(4, 3, 2), std::make_pair(7, 1));  // beside land two steps away, without a resource
}

TEST_F(CoastalSearch, StepTestRangeEdgesAndRevisits) {
  GAME& game = fixture_.game();
  auto maps = [&](int from_steps, int to_queued, int to_steps) {
    auto queued = std::make_shared<MAP<std::int32_t>>();
    auto distance = std::make_shared<MAP<std::int32_t>>();
    queued->make(10, 8);
    distance->make(10, 8);
    distance->put_at(from_steps, 4, 3);
    queued->put_at(to_queued, 4, 2);
    distance->put_at(to_steps, 4, 2);
    return std::make_pair(queued, distance);
  };
  auto step = [&](int range, int from_steps, int to_queued = 0, int to_steps = 0) {
    const auto [queued, distance] = maps(from_steps, to_queued, to_steps);
    return game.queueable_coastal_position_tile_from_land_position(range, at(4, 3), at(4, 2), queued, distance);
  };
  EXPECT_TRUE(step(1, 0));
  EXPECT_FALSE(step(1, 1));  // beyond the range
  EXPECT_FALSE(step(2, 1, 1, 2));  // queued, and no shorter way
  EXPECT_TRUE(step(2, 0, 1, 2));   // queued, but reached by a shorter way now

  // Edge flags 3 and 12 of the tile left block the step up onto land...
  fixture_.set_tile(4, 3, 1, (1 << 3) | (1 << 12));
  EXPECT_FALSE(step(1, 0));
  // ...not onto a coastal tile, and a water tile's flags are never read.
  fixture_.set_tile(4, 2, 3);
  EXPECT_TRUE(step(1, 0));
  fixture_.set_tile(4, 2, 1);
  fixture_.set_tile(4, 3, 2, (1 << 3) | (1 << 12));
  EXPECT_TRUE(step(1, 0));
  // Water is never entered.
  fixture_.set_tile(4, 2, 2);
  EXPECT_FALSE(step(1, 0));
}

}  // namespace
}  // namespace qv7::test
