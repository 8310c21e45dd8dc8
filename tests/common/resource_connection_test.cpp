// The resource pass of a side on hand-made maps: connection to capitals and
// industrial centres, caps on occupied and cut-off tiles, resource events,
// neutral-held minor resources and the kinds of tiles a connection crosses.

#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/terrain.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

using test::resource_strength;

void hold_by_event(RULES_FIXTURE& f, int x, int y, bool flag) {
  auto positions = std::make_shared<GAME_LIST<ref<ANY>>>();
  positions->extend(at(x, y));
  auto event = std::make_shared<RESOURCE_EVENT>();
  event->set_list(positions);
  event->set_flag(flag);
  f.campaign().resource_event_list()->extend(event);
}

// British land with a capital at (1, 1), a sea strait in columns 10 and 11
// and a British island beyond it.
struct LINKED_BRITAIN {
  RULES_FIXTURE f;
  explicit LINKED_BRITAIN(bool axis_turn) : f(16, 8, axis_turn) {
    for (int y = 0; y < 8; ++y)
      for (int x : {10, 11}) f.set_tile(x, y, 2, 0, 0, 0);
    f.country(1).capitals_list()->extend(at(1, 1));
    f.country(5).set_max_occupational_efficiency(50);
    f.country(6).set_max_occupational_efficiency(100);
    f.put_resource(1, 1, 4, 10);
    f.put_resource(3, 1, 3, 7);
    f.put_resource(5, 1, 3, 10);
    f.put_resource(7, 1, 6, 5);
    f.put_resource(7, 2, 6, 4);
    f.put_resource(9, 1, 5, 3);
    f.put_resource(3, 3, 3, -2);
    f.set_tile(5, 3, 1, 0, 5, 1);  // German land held by Britain
    f.put_resource(5, 3, 3, 8);
    f.set_tile(7, 3, 1, 0, 5, 1);
    f.put_resource(7, 3, 3, 3);
    f.set_tile(9, 3, 1, 0, 6, 1);  // Italian land held by Britain
    f.put_resource(9, 3, 6, 9);
    f.put_resource(3, 5, 3, 7);
    hold_by_event(f, 3, 5, true);
    f.put_resource(5, 5, 3, 7);
    hold_by_event(f, 5, 5, false);
    f.put_resource(13, 2, 3, 8);  // on the island
    f.put_resource(14, 4, 3, 3);
    f.put_resource(13, 5, 3, -2);
  }
};

TEST(ResourceConnection, CapsAndGrowthOfASide) {
  struct CASE {
    int x, y, allies_to_move, axis_to_move;
    const char* what;
  };
  const CASE cases[] = {
      {3, 1, 8, 7, "connected city grows before its side moves"},
      {5, 1, 10, 10, "at the cap"},
      {7, 1, 5, 5, "connected fortress at its cap"},
      {7, 2, 5, 4, "connected fortress grows"},
      {9, 1, 3, 3, "fortification"},
      {3, 3, -2, -2, "negative, connected, not occupied"},
      {5, 3, 5, 5, "occupied, efficiency 50: cap 5"},
      {7, 3, 4, 3, "occupied, below the cap"},
      {9, 3, 6, 6, "occupied fortress, efficiency 100: cap 6"},
      {3, 5, 7, 7, "held by a resource event in force"},
      {5, 5, 8, 7, "resource event not in force"},
      {13, 2, 5, 5, "cut off"},
      {14, 4, 4, 3, "cut off, below 5"},
      {13, 5, 5, 5, "negative, cut off"},
  };
  for (bool axis_turn : {false, true}) {
    LINKED_BRITAIN b(axis_turn);
    b.f.game().calculate_allied_resource_strength();
    for (const CASE& c : cases)
      EXPECT_EQ(resource_strength(b.f, c.x, c.y), axis_turn ? c.axis_to_move : c.allies_to_move)
          << c.what << (axis_turn ? ", Axis to move" : ", Allies to move");
    const auto& connected = *b.f.game().connected_resource_map();
    EXPECT_EQ(connected.item_at(3, 1), 1);
    EXPECT_EQ(connected.item_at(9, 1), 0);   // fortifications are not handled
    EXPECT_EQ(connected.item_at(3, 5), 0);   // nor event positions
    EXPECT_EQ(connected.item_at(13, 2), 0);
    // The Axis pass leaves British resources alone and starts a new map.
    b.f.game().calculate_axis_resource_strength();
    EXPECT_EQ(resource_strength(b.f, 3, 1), axis_turn ? 7 : 8);
    EXPECT_EQ(b.f.game().connected_resource_map()->item_at(3, 1), 0);
  }
}

TEST(ResourceConnection, SourcesOfAFill) {
  RULES_FIXTURE f(12, 6, false);
  f.set_tile(1, 1, 1, 0, 1, 5);  // the capital is held by Germany
  f.country(1).capitals_list()->extend(at(1, 1));
  f.country(1).capitals_list()->extend(at(3, 3));  // later capitals start no fill
  f.put_resource(7, 1, 3, 7);
  f.game().calculate_allied_resource_strength();
  EXPECT_EQ(resource_strength(f, 7, 1), 5);
  f.put_resource(7, 1, 3, 7);
  f.country(1).industrial_centers_list()->extend(at(5, 3));
  f.game().calculate_allied_resource_strength();
  EXPECT_EQ(resource_strength(f, 7, 1), 8);
  // A French fill enters British land only when both cooperate.
  f.country(1).industrial_centers_list()->wipe_out();
  f.country(2).capitals_list()->extend(at(9, 4));
  for (bool cooperative : {false, true}) {
    f.country(1).set_cooperative(cooperative);
    f.country(2).set_cooperative(cooperative);
    f.put_resource(7, 1, 3, 7);
    f.game().calculate_allied_resource_strength();
    EXPECT_EQ(resource_strength(f, 7, 1), cooperative ? 8 : 5);
  }
}

// Land in columns 0 to 3 and 6 to 9, two columns of water between: a
// connection crosses owned water (a lake) from land to coast, never the sea
// and never from water into water or land.
TEST(ResourceConnection, CrossingWater) {
  struct CASE {
    int water_owner, far_kind, expected;
  };
  const CASE cases[] = {{0, 3, 5}, {1, 3, 8}, {1, 1, 5}};
  for (const CASE& c : cases) {
    RULES_FIXTURE f(10, 6, false);
    for (int y = 0; y < 6; ++y) {
      f.set_tile(4, y, 2, 0, c.water_owner, c.water_owner);
      f.set_tile(5, y, 2, 0, c.water_owner, c.water_owner);
      f.set_tile(6, y, c.far_kind);
      f.set_tile(7, y, c.far_kind);
    }
    f.country(1).capitals_list()->extend(at(1, 2));
    f.put_resource(8, 2, 3, 7);
    f.game().calculate_allied_resource_strength();
    EXPECT_EQ(resource_strength(f, 8, 2), c.expected) << c.water_owner << " " << c.far_kind;
  }
  // The step test on its own: sea is never entered, water never from water.
  RULES_FIXTURE f(10, 6);
  f.set_tile(4, 2, 2, 0, 0, 0);
  f.set_tile(5, 2, 2, 0, 1, 1);
  f.set_tile(4, 3, 2, 0, 1, 1);
  auto visited = std::make_shared<MAP<std::int32_t>>();
  visited->make(10, 6);
  GAME& g = f.game();
  EXPECT_FALSE(g.queueable_resource_strength_tile(1, at(2, 2), at(4, 2), visited));
  EXPECT_TRUE(g.queueable_resource_strength_tile(1, at(3, 2), at(5, 2), visited));
  EXPECT_FALSE(g.queueable_resource_strength_tile(1, at(4, 3), at(5, 2), visited));
  EXPECT_FALSE(g.queueable_resource_strength_tile(1, at(5, 2), at(7, 2), visited));  // land from water
  visited->put_at(1, 5, 2);
  EXPECT_FALSE(g.queueable_resource_strength_tile(1, at(3, 2), at(5, 2), visited));
  // Edges close a step into land only; impassable terrain closes any.
  f.set_tile(6, 4, 1, (1 << 0) | (1 << 6));  // closes the step east
  EXPECT_FALSE(g.queueable_resource_strength_tile(1, at(6, 4), at(8, 4), visited));
  EXPECT_TRUE(g.queueable_resource_strength_tile(1, at(6, 4), at(6, 5), visited));
  f.set_tile(8, 4, 3);
  EXPECT_TRUE(g.queueable_resource_strength_tile(1, at(6, 4), at(8, 4), visited));
  auto mountains = std::make_shared<TERRAIN>();
  mountains->set_movement_cost(-1);
  f.campaign().terrain_map()->put_at(mountains, 6, 5);
  EXPECT_FALSE(g.queueable_resource_strength_tile(1, at(6, 4), at(6, 5), visited));
}

TEST(ResourceConnection, ResourcesOfMinorCountries) {
  for (bool axis_turn : {false, true}) {
    RULES_FIXTURE f(10, 6, axis_turn);
    f.country(8).set_alignment(1);
    f.country(8).set_axis_parent_id(5);
    f.country(9).set_alignment(1);
    f.set_tile(3, 3, 1, 0, 8, 7);  // held neutral, parent Germany
    f.put_resource(3, 3, 3, 3);
    f.set_tile(5, 3, 1, 0, 8, 7);
    f.put_resource(5, 3, 3, 7);
    f.set_tile(7, 3, 1, 0, 9, 9);  // held by the minor itself, no fill
    f.put_resource(7, 3, 3, 8);
    f.game().calculate_axis_resource_strength();
    EXPECT_EQ(resource_strength(f, 3, 3), 4);
    EXPECT_EQ(resource_strength(f, 5, 3), 5);
    EXPECT_EQ(resource_strength(f, 7, 3), 8);
  }
}

}  // namespace
}  // namespace qv7
