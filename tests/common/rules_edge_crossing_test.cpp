// The game's random sequence and the crossing rules on tile edge bits.

#include <gtest/gtest.h>

#include "common/core/random_sequence.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/game_engine.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {
namespace {

// Holds small rules to exact numbers: a seeded number sequence, a seed built from three time
// parts, edge-bit masks that block a step by its direction, and the step geometry of staggered
// columns. The tests call these functions directly, with no map or fixture behind them, so no
// state passes from one to the next. The last test swaps hand-picked numbers for a loop that walks
// step by step and compares its count.
TEST(RandomSequence, IsTheMinimalStandardSequence) {
  RANDOM_SEQUENCE r;
  r.set_seed(1);
  const std::int32_t expected[] = {16807, 282475249, 1622650073, 984943658, 1144108930};
  for (std::int32_t v : expected) {
    r.forth();
    EXPECT_EQ(r.value(), v);
  }
  // The ten thousandth value from seed 1, the generator's classic check.
  r.set_seed(1);
  for (int i = 0; i < 10000; ++i) r.forth();
  EXPECT_EQ(r.value(), 1043618065);
}

TEST(RandomSequence, SeedOfTheTimeOfDay) {
  // The plain sum would give 0 here, and a generator that only multiplies would stay at 0 from
  // then on. The next line shows the sum itself: 851968 + 1280 + 9 = 853257.
  EXPECT_EQ(GAME_ENGINE::random_seed_of(0, 0, 0), 1);
  EXPECT_EQ(GAME_ENGINE::random_seed_of(13, 5, 9), 13 * 65536 + 5 * 256 + 9);
}

TEST(EdgeCrossing, RulesOnTheEdgeBits) {
  auto bits = [](std::initializer_list<int> b) {
    std::int32_t m = 0;
    for (int i : b) m |= 1 << i;
    return m;
  };
  using namespace edge_crossing;
  EXPECT_TRUE(land_blocked(bits({3, 12}), hex::north));
  EXPECT_FALSE(land_blocked(bits({1, 3, 7, 9, 12, 15}), hex::north));  // exempt 1+7+9+15
  EXPECT_TRUE(land_blocked(bits({1, 3, 7, 9, 12}), hex::north));
  EXPECT_FALSE(land_blocked(bits({3, 12}), hex::north_east));
  EXPECT_TRUE(land_blocked(bits({7, 9}), hex::north_east));
  for (int d = 0; d < 8; ++d) {
    // All sixteen bits include the exempting ones, so land passes in all eight directions while
    // the naval rule blocks them all.
    EXPECT_FALSE(land_blocked(0xFFFF, d));
    EXPECT_TRUE(naval_blocked(0xFFFF, d));
    EXPECT_FALSE(naval_blocked(0, d));
    EXPECT_FALSE(land_blocked(0, d));
    EXPECT_FALSE(amphibious_blocked(0, d));
    EXPECT_EQ(naval_blocked(bits({0, 6}), d), d <= hex::south);
  }
  EXPECT_TRUE(land_blocked(bits({3, 13}), hex::north));
  EXPECT_TRUE(amphibious_blocked(bits({10, 12}), hex::north));
  EXPECT_FALSE(amphibious_blocked(bits({10, 12}), hex::north_east));
  EXPECT_TRUE(amphibious_blocked(bits({4, 2}), hex::north_east));
  // Bits above 15 are never read.
  EXPECT_FALSE(naval_blocked(0x10000 | bits({0}), hex::north));
}

TEST(HexGrid, DirectionsAndWalk) {
  EXPECT_EQ(hex::direction_of(4, 4, 5, 3), hex::north_east);
  // The row change depends on the column: North East goes up a row from even column 4 but keeps
  // the row from odd column 5.
  EXPECT_EQ(hex::direction_of(5, 4, 6, 4), hex::north_east);
  EXPECT_EQ(hex::direction_of(5, 4, 6, 5), hex::south_east);
  EXPECT_EQ(hex::direction_of(4, 4, 4, 4), -1);
  EXPECT_EQ(hex::direction_of(4, 4, 7, 4), -1);
  EXPECT_EQ(hex::walk_steps(4, 4, 6, 4), 1);
  // Five North East steps do it: (5, 3), (6, 3), (7, 2), (8, 2), (9, 1).
  EXPECT_EQ(hex::walk_steps(4, 4, 9, 1), 5);
  EXPECT_EQ(hex::walk_steps(5, 4, 5, 9), 5);
  EXPECT_EQ(hex::walk_steps(3, 3, 3, 3), 0);
}

// The counted distance equals the length of the walk itself, step by step.
TEST(HexGrid, WalkCountMatchesTheWalk) {
  auto walk = [](std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) {
    std::int32_t steps = 0;
    while (x != tx || y != ty) {
      const hex::OFFSET& o = hex::offset(x, hex::walk_direction(x, y, tx, ty));
      x += o.dx;
      y += o.dy;
      ++steps;
    }
    return steps;
  };
  for (std::int32_t x = 0; x < 24; ++x)
    for (std::int32_t y = 0; y < 24; ++y)
      for (std::int32_t tx = 0; tx < 24; ++tx)
        for (std::int32_t ty = 0; ty < 24; ++ty)
          ASSERT_EQ(hex::walk_steps(x, y, tx, ty), walk(x, y, tx, ty)) << x << "," << y << " to " << tx << "," << ty;
}

}  // namespace
}  // namespace qv7
