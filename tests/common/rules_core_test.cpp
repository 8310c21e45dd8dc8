// The rules object's random numbers, the map geometry of its neighbour scans,
// the crossing test and the sides of units, tiles and resources.

#include <gtest/gtest.h>

#include <map>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/random_sequence.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

TEST(RandomNumbers, DrawsFollowTheSeededSequence) {
  RULES_FIXTURE f(4, 4);
  // Seed 1, advanced once: the first draw takes 282475249 / (2^31 - 1).
  f.game().seed_random(1);
  EXPECT_EQ(f.game().random_integer(1, 100), 14);  // 99 * 0.1315 + 1
  f.game().seed_random(1);
  EXPECT_TRUE(f.game().random_boolean(14));
  f.game().seed_random(1);
  EXPECT_FALSE(f.game().random_boolean(13));
}

TEST(RandomNumbers, BoundsComeOutHalfAsOften) {
  RULES_FIXTURE f(4, 4);
  struct CASE {
    std::int32_t lower, upper;
  };
  for (CASE c : {CASE{1, 3}, CASE{-1, 1}, CASE{3, 1}}) {
    std::map<std::int32_t, int> counts;
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) ++counts[f.game().random_integer(c.lower, c.upper)];
    const std::int32_t low = std::min(c.lower, c.upper);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_NEAR(counts[low] / double(draws), 0.25, 0.01);
    EXPECT_NEAR(counts[low + 1] / double(draws), 0.5, 0.01);
    EXPECT_NEAR(counts[low + 2] / double(draws), 0.25, 0.01);
  }
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(f.game().random_integer(5, 5), 5);
    EXPECT_TRUE(f.game().random_boolean(100));
    EXPECT_FALSE(f.game().random_boolean(0));
    EXPECT_FALSE(f.game().random_boolean(-5));
  }
}

TEST(RulesSetUp, MakeCreatesTheWorkingTables) {
  RULES_FIXTURE f(7, 5);
  GAME& g = f.game();
  EXPECT_EQ(g.map_width(), 7);
  EXPECT_EQ(g.map_height(), 5);
  EXPECT_EQ(g.resource_info_array()->lower(), 1);
  EXPECT_EQ(g.resource_info_array()->upper(), 45);
  EXPECT_EQ(g.total_offensive_power_info_array()->upper(), 6);
  EXPECT_EQ(g.tactical_naval_defence_map()->width(), 7);
  EXPECT_EQ(g.tactical_naval_defence_map()->height(), 5);
  EXPECT_FALSE(g.land_connection_map());
  EXPECT_FALSE(g.sorted_amphibious_transport_list());
  // The prototype files are missing in the fixture's folder.
  EXPECT_FALSE(g.unit_sprite_data_list());
  EXPECT_FALSE(g.resource_sprite_data_list());
}

// The positions a scan visits, read from a map full of enemy units.
std::vector<std::pair<int, int>> scan(RULES_FIXTURE& f, std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 0; i < f.game().map_width(); ++i)
    for (std::int32_t j = 0; j < f.game().map_height(); ++j) f.put_unit(i, j, 1, 1, 1);
  std::vector<std::pair<int, int>> visited;
  const auto list = f.game().adjacent_unit_position_list(at(x, y), 1, 1, true, false);
  for (const auto& p : list->items())
    visited.emplace_back(p->x(), p->y());
  return visited;
}

TEST(Neighbourhood, ScanOrderAtTheCornersAndFrame) {
  using V = std::vector<std::pair<int, int>>;
  {
    RULES_FIXTURE f(10, 10);
    EXPECT_EQ(scan(f, 0, 0), (V{{1, 0}, {2, 0}, {0, 1}}));
  }
  {
    RULES_FIXTURE f(10, 10);
    EXPECT_EQ(scan(f, 9, 9), (V{{8, 9}, {9, 8}, {7, 9}}));
  }
  {
    RULES_FIXTURE f(10, 10);
    EXPECT_EQ(scan(f, 8, 9), (V{{9, 8}, {9, 9}, {7, 9}, {7, 8}, {8, 8}, {6, 9}}));
  }
  {
    RULES_FIXTURE f(10, 10);
    // Interior, even and odd columns: NE, SE, SW, NW, N, E, S, W.
    EXPECT_EQ(scan(f, 4, 4), (V{{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {4, 5}, {2, 4}}));
  }
  {
    RULES_FIXTURE f(10, 10);
    EXPECT_EQ(scan(f, 5, 4), (V{{6, 4}, {6, 5}, {4, 5}, {4, 4}, {5, 3}, {7, 4}, {5, 5}, {3, 4}}));
  }
}

TEST(Neighbourhood, StepDistance) {
  RULES_FIXTURE f(12, 12);
  struct CASE {
    int x, y, tx, ty;
    float steps;
  };
  for (CASE c : {CASE{4, 4, 6, 4, 1}, CASE{4, 4, 9, 1, 5}, CASE{5, 4, 5, 9, 5}, CASE{3, 3, 3, 3, 0},
                 CASE{9, 1, 4, 4, 5},
                 // South-east steps gain only a row every two columns: eleven
                 // of them reach (11, 5), then six steps South.
                 CASE{0, 0, 11, 11, 17}}) {
    EXPECT_EQ(f.game().calculate_distance_between_positions(at(c.x, c.y), at(c.tx, c.ty)), c.steps)
        << c.x << "," << c.y << " -> " << c.tx << "," << c.ty;
  }
}

TEST(EdgeCrossing, ValidAdjacentTileByKinds) {
  // Mover at (4, 4) (even column), neighbour North (4, 3).
  struct CASE {
    std::int32_t from_type, from_edge, from_country, to_type, to_edge, movement, tile_type;
    bool valid;
  };
  const std::int32_t n_land = (1 << 3) | (1 << 12);    // rule L North
  const std::int32_t n_amph = (1 << 10) | (1 << 12);   // rule A North
  const std::int32_t n_naval = (1 << 2) | (1 << 9);    // rule W North
  const std::int32_t s_land = (1 << 3) | (1 << 5);     // rule L South (the way back)
  const CASE cases[] = {
      {1, 0, 1, 1, 0, 3, 1, false},           // no mover kind 3
      {1, 0, 1, 1, 0, 1, 0, false},           // no tile kind 0
      {1, 0, 1, 1, 0, 1, 4, false},
      {1, 0, 1, 2, 0, 1, 1, false},           // land wanted, water there
      {1, 0, 1, 1, 0, 1, 3, false},           // coast wanted exactly
      {1, 0, 1, 3, 0, 1, 3, true},
      {1, n_land, 1, 1, 0, 1, 1, false},      // L on the tile left
      {1, n_land, 1, 3, 0, 1, 3, false},      // also for tile kind 3
      {1, 0, 1, 1, n_land, 1, 1, true},       // not on the tile entered
      {1, 0, 1, 2, n_amph, 1, 2, false},      // A on the tile entered
      {1, n_amph, 1, 2, 0, 1, 2, true},
      {2, 0, 0, 2, n_naval, 2, 2, false},     // W on the tile entered
      {2, 0, 0, 3, n_naval, 2, 3, false},
      {2, n_naval, 0, 2, 0, 2, 2, true},
      {2, 1, 0, 1, s_land, 2, 1, true},       // sea tile: never blocked
      {2, 1, 5, 1, s_land, 2, 1, false},      // owned, masked: L back on target
      {2, 0, 5, 1, s_land, 2, 1, true},       // owned, mask 0: no test
  };
  for (const CASE& c : cases) {
    RULES_FIXTURE f(8, 8);
    f.set_tile(4, 4, c.from_type, c.from_edge, c.from_country, 1);
    f.set_tile(4, 3, c.to_type, c.to_edge, 1, 1);
    EXPECT_EQ(f.game().valid_adjacent_tile(at(4, 4), at(4, 3), c.movement, c.tile_type), c.valid)
        << c.from_type << "/" << c.from_edge << " -> " << c.to_type << "/" << c.to_edge << " kinds " << c.movement
        << "," << c.tile_type;
  }
  RULES_FIXTURE f(8, 8);
  // Not a neighbour: only the kinds count.
  f.set_tile(4, 4, 1, 0xFFFF);
  EXPECT_TRUE(f.game().valid_adjacent_tile(at(4, 4), at(4, 4), 1, 1));
}

TEST(Alignment, SidesSeenFromTheTurn) {
  RULES_FIXTURE f(6, 6, true);
  GAME& g = f.game();
  auto german = f.put_unit(1, 1, 1, 1, 5);
  auto neutral = f.put_unit(2, 1, 1, 1, 7);
  auto minor_under_german_command = f.put_unit(3, 1, 1, 1, 20, 5);
  EXPECT_TRUE(g.friendly_unit(german));
  EXPECT_FALSE(g.enemy_unit(german));
  EXPECT_FALSE(g.friendly_unit(neutral));
  EXPECT_FALSE(g.enemy_unit(neutral));
  EXPECT_TRUE(g.friendly_unit(minor_under_german_command));
  f.campaign().set_axis_turn(false);
  EXPECT_TRUE(g.enemy_unit(german));
  EXPECT_FALSE(g.enemy_unit(neutral));
  // The sea answers neutral.
  EXPECT_FALSE(g.axis_country(0));
  EXPECT_FALSE(g.allied_country(0));

  f.set_tile(2, 2, 1, 0, 1, 2);
  EXPECT_FALSE(g.occupied_tile(f.campaign().tile_map()->item_at(2, 2)));
  f.set_tile(2, 2, 1, 0, 1, 5);
  EXPECT_TRUE(g.occupied_tile(f.campaign().tile_map()->item_at(2, 2)));
  EXPECT_TRUE(g.enemy_resource(std::make_shared<RESOURCE>(), at(2, 2)));  // Allied turn: Axis is enemy
  f.campaign().set_axis_turn(true);
  EXPECT_TRUE(g.friendly_resource(std::make_shared<RESOURCE>(), at(2, 2)));

  // A German unit on an Axis minor's tile: only when both are fully active.
  f.country(20).set_alignment(1);
  f.country(20).set_activation(80);
  f.set_tile(3, 3, 1, 0, 20, 20);
  auto tile = f.campaign().tile_map()->item_at(3, 3);
  EXPECT_FALSE(g.unit_tile_alignment_match(german, tile));
  f.country(20).set_activation(100);
  EXPECT_TRUE(g.unit_tile_alignment_match(german, tile));
  f.country(20).set_activation(10);
  auto own = f.put_unit(4, 4, 1, 1, 20);
  EXPECT_TRUE(g.unit_tile_alignment_match(own, tile));

  g.remove_unit(at(1, 1));
  EXPECT_FALSE(g.has_unit(at(1, 1)));
  g.add_unit(german, at(1, 1));
  g.add_unit(neutral, at(1, 1));
  EXPECT_EQ(f.campaign().unit_map()->item_at(1, 1), neutral);
  g.set_new_tile_control(at(3, 3), 5);
  g.set_new_tile_country_id(at(3, 3), 6);
  g.set_auxilary_control_id(at(3, 3), 9);
  EXPECT_EQ(f.tile(3, 3).control_id(), 5);
  EXPECT_EQ(f.tile(3, 3).country_id(), 6);
  EXPECT_EQ(f.campaign().control_map()->item_at(3, 3), 9);
}

}  // namespace
}  // namespace qv7
