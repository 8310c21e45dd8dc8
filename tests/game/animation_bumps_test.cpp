// Whether another unit of the side could step into a garrison's or a
// special unit's position this turn; the occupant stays on the unit map.
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "tests/game/animation_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// Germany holds columns 0 to 5, France 6 to 11; the Axis moves. The
// garrison holds the city at (1, 1); its neighbour (1, 2) is the candidate's
// tile; a corps far off at (4, 8) can come only by operational move.
struct BUMPS : ANIMATION_FIXTURE {
  BUMPS() {
    builder.land(0, 0, 5, 9, 5).land(6, 0, 11, 9, 2);
    for (std::int32_t x = 0; x < 12; ++x)
      for (std::int32_t y = 0; y < 10; ++y) builder.tile(x, y).set_movement_cost(1);
    builder.country(5).combat_target_info()->item(1)->set_ap(1);
    builder.country(5).combat_target_info()->item(4)->set_ap(1);
    builder.country(2).combat_target_info()->item(6)->set_ap(1);
    builder.campaign()->set_operational_movement(false);
    builder.campaign()->set_railheads(false);
    builder.resource(1, 1, 3);
    garrison = &builder.unit(1, 1, 1, 5);
  }
  bool garrison_bumpable(bool operational) {
    const bool answer = window->bumpable_land_garrison_position(at(1, 1), 5, operational);
    EXPECT_EQ(unit_at(1, 1), garrison);
    return answer;
  }
  UNIT* garrison;
};

TEST(BumpPositions, AGarrisonGivesWayToAStrongFreeCorpsOfItsCountry) {
  BUMPS f;
  UNIT& candidate = f.builder.unit(1, 2, 1, 5, 5);
  f.start();
  EXPECT_TRUE(f.garrison_bumpable(false));
  candidate.set_strength(4);
  EXPECT_FALSE(f.garrison_bumpable(false));
  candidate.set_strength(5);
  // Of another country, it is no replacement.
  candidate.set_country_id(6);
  EXPECT_FALSE(f.garrison_bumpable(false));
  candidate.set_country_id(5);
  // A corps on a mine may leave it; on a city an enemy tank group can
  // reach, it stays.
  f.builder.resource(1, 2, 2);
  f.builder.unit(2, 3, 6, 2);
  EXPECT_TRUE(f.garrison_bumpable(false));
  f.builder.resource(1, 2, 3);
  EXPECT_FALSE(f.garrison_bumpable(false));
  f.builder.campaign()->unit_map()->put_at(nullptr, 2, 3);
  EXPECT_TRUE(f.garrison_bumpable(false));
  // A garrison whose tile is no longer friendly, or without action points, asks nothing.
  f.builder.tile(1, 1).set_control_id(2);
  EXPECT_FALSE(f.garrison_bumpable(false));
  f.builder.tile(1, 1).set_control_id(5);
  f.garrison->set_action_points(0);
  EXPECT_FALSE(f.garrison_bumpable(false));
  EXPECT_EQ(f.draws(), 0);
}

TEST(BumpPositions, OperationalMovesNeedTheSwitchTheRailheadsAndTheMpp) {
  BUMPS f;
  UNIT& far = f.builder.unit(4, 8, 1, 5, 5);
  far.set_cost(100);
  f.builder.country(5).set_mpp(10);
  f.start();
  CAMPAIGN& campaign = *f.builder.campaign();
  EXPECT_FALSE(f.garrison_bumpable(true));
  campaign.set_operational_movement(true);
  EXPECT_FALSE(f.garrison_bumpable(false));
  EXPECT_TRUE(f.garrison_bumpable(true));
  // Its operating cost is 10 MPP.
  f.builder.country(5).set_mpp(9);
  EXPECT_FALSE(f.garrison_bumpable(true));
  f.builder.country(5).set_mpp(10);
  // With railheads, open country is no railhead, a fortification neither;
  // a friendly city of strength 5 next to it is.
  campaign.set_railheads(true);
  EXPECT_FALSE(f.garrison_bumpable(true));
  f.builder.resource(4, 8, 5);
  EXPECT_FALSE(f.garrison_bumpable(true));
  f.builder.resource(4, 7, 3, 5);
  EXPECT_TRUE(f.garrison_bumpable(true));
}

// Paratroops ready for a drop are never taken; others are.
TEST(BumpPositions, SpecialUnitsGiveWayToAnyFitUnitButPreparedParatroops) {
  BUMPS f;
  auto& paratroops = dynamic_cast<PARATROOPS&>(f.builder.unit(1, 2, 4, 5, 5));
  paratroops.set_prepared(true);
  f.start();
  auto ask = [&] {
    const bool answer = f.window->bumpable_special_unit_position(at(1, 1), false);
    EXPECT_EQ(f.unit_at(1, 1), f.garrison);
    return answer;
  };
  EXPECT_FALSE(ask());
  paratroops.set_prepared(false);
  EXPECT_TRUE(ask());
}

// A failure in the middle of the search puts the occupant back all the same.
TEST(BumpPositions, TheOccupantComesBackAfterAFailure) {
  BUMPS f;
  f.builder.unit(4, 8, 1, 5, 5);
  f.builder.campaign()->set_operational_movement(true);
  f.start();
  f.builder.country(5).set_research(nullptr);
  EXPECT_THROW(f.window->bumpable_land_garrison_position(at(1, 1), 5, true),
               game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT);
  EXPECT_EQ(f.unit_at(1, 1), f.garrison);
  EXPECT_NE(f.error_log().find("bumpable_land_garrison_position"), std::string::npos);
}

}  // namespace
}  // namespace qv7::test
