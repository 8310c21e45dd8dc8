// The initial resource strength written when a campaign is saved: the
// strength table, the sources of the floods, held-back positions, the order
// of the major powers, the flood's step test and the edge-crossing rule
// between two positions.

#include <gtest/gtest.h>

#include <initializer_list>

#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_event.hpp"
#include "common/model/terrain.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

using test::resource_strength;

std::int32_t bits(std::initializer_list<int> flags) {
  std::int32_t m = 0;
  for (int b : flags) m |= 1 << b;
  return m;
}

void hold_by_event(RULES_FIXTURE& f, int x, int y, bool flag, int year) {
  auto positions = std::make_shared<GAME_LIST<ref<ANY>>>();
  positions->extend(at(x, y));
  auto date = std::make_shared<DATE>();
  date->make(year, 9, 1);
  auto event = std::make_shared<RESOURCE_EVENT>();
  event->set_list(positions);
  event->set_flag(flag);
  event->set_date(date);
  f.campaign().resource_event_list()->extend(event);
}

// British land (country 1) with its capital at (1, 1); German land (5)
// held by Britain in column 5; an island of British land beyond a strait in
// columns 8 and 9; every resource starting at strength 9.
struct BRITAIN {
  RULES_FIXTURE f{12, 6, false};
  BRITAIN() {
    for (int y = 0; y < 6; ++y)
      for (int x : {8, 9}) f.set_tile(x, y, 2, 0, 0, 0);
    f.country(1).capitals_list()->extend(at(1, 1));
    f.country(5).set_max_occupational_efficiency(50);
    for (int y = 0; y < 6; ++y) f.set_tile(5, y, 1, 0, 5, 1);
  }
  RESOURCE& put(int x, int y, int kind) { return f.put_resource(x, y, kind, 9); }
};

TEST(InitialResourceStrength, StrengthTable) {
  struct CASE {
    int x, y, kind, expected;
    const char* what;
  };
  const CASE cases[] = {
      {3, 1, 3, 10, "connected city"},
      {3, 2, 6, 5, "connected fortress"},
      {5, 1, 3, 5, "connected, occupied city, M 50"},
      {5, 2, 6, 3, "connected, occupied fortress, M 50"},
      {3, 3, 5, 0, "fortification on a tile Britain controls"},
      {10, 1, 3, 5, "cut-off city of its own"},
      {10, 3, 6, 5, "cut-off fortress of its own"},
  };
  BRITAIN b;
  for (const CASE& c : cases) b.put(c.x, c.y, c.kind);
  b.f.set_tile(11, 2, 1, 0, 5, 1);  // German land on the island
  b.put(11, 2, 3);
  b.f.game().calculate_initial_allied_resource_strength();
  for (const CASE& c : cases) EXPECT_EQ(resource_strength(b.f, c.x, c.y), c.expected) << c.what;
  EXPECT_EQ(resource_strength(b.f, 11, 2), 3) << "cut-off city of an enemy owner, M 50";
  EXPECT_EQ(b.f.game().connected_resource_map()->item_at(3, 1), 0) << "holds the last major power's map";

  // M 100: a connected occupied city 10, fortress 6.
  BRITAIN full;
  full.f.country(5).set_max_occupational_efficiency(100);
  full.put(5, 1, 3);
  full.put(5, 2, 6);
  full.f.game().calculate_initial_allied_resource_strength();
  EXPECT_EQ(resource_strength(full.f, 5, 1), 10);
  EXPECT_EQ(resource_strength(full.f, 5, 2), 6);
}

TEST(InitialResourceStrength, SourcesAndHeldPositions) {
  // No capital, no industrial centre: the power's resources end at 0.
  {
    BRITAIN b;
    b.f.country(1).capitals_list()->wipe_out();
    b.put(3, 1, 3);
    b.f.game().calculate_initial_allied_resource_strength();
    EXPECT_EQ(resource_strength(b.f, 3, 1), 0);
  }
  // An occupied first capital starts no flood, so neither does the cut-off
  // pass that follows a flood; an industrial centre floods.
  {
    BRITAIN b;
    b.f.set_tile(1, 1, 1, 0, 1, 5);
    b.put(3, 1, 3);
    b.f.game().calculate_initial_allied_resource_strength();
    EXPECT_EQ(resource_strength(b.f, 3, 1), 0);
    b.f.country(1).industrial_centers_list()->extend(at(3, 4));
    b.f.game().calculate_initial_allied_resource_strength();
    EXPECT_EQ(resource_strength(b.f, 3, 1), 10);
  }
  // Resource events: one in force from now on holds its resource back (reset
  // only), one dated before the campaign or switched off holds nothing.
  {
    BRITAIN b;
    b.put(3, 1, 3);
    b.put(3, 2, 3);
    b.put(3, 3, 3);
    hold_by_event(b.f, 3, 1, true, 1939);
    hold_by_event(b.f, 3, 2, true, 1938);
    hold_by_event(b.f, 3, 3, false, 1940);
    b.f.game().calculate_initial_allied_resource_strength();
    EXPECT_EQ(resource_strength(b.f, 3, 1), 0);
    EXPECT_EQ(resource_strength(b.f, 3, 2), 10);
    EXPECT_EQ(resource_strength(b.f, 3, 3), 10);
  }
  // A side without major powers changes nothing; a minor's tile is left alone.
  {
    BRITAIN b;
    b.f.set_tile(3, 4, 1, 0, 20, 20);
    b.put(3, 4, 3);
    b.put(3, 1, 3);
    for (int id = 1; id <= 6; ++id) b.f.country(id).set_alignment(2);
    b.f.game().calculate_initial_axis_resource_strength();
    EXPECT_EQ(resource_strength(b.f, 3, 1), 9);
    EXPECT_EQ(resource_strength(b.f, 3, 4), 9);
  }
}

TEST(InitialResourceStrength, NeutralHeldMinorResources) {
  // A resource held neutral (control 7) on an Axis minor's land belongs to
  // the minor's parent in the cut-off pass only.
  for (int parent : {5, 6}) {
    RULES_FIXTURE f(8, 4, true);
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 4; ++y) f.set_tile(x, y, 1, 0, 5, 5);
    f.country(5).capitals_list()->extend(at(0, 0));
    f.set_tile(6, 2, 1, 0, 20, 7);
    f.country(20).set_alignment(1);
    f.country(20).set_axis_parent_id(parent);
    f.put_resource(6, 2, 3, 9);
    f.game().calculate_initial_axis_resource_strength();
    EXPECT_EQ(resource_strength(f, 6, 2), parent == 5 ? 5 : 9) << "parent " << parent;
  }
}

TEST(InitialResourceStrength, StepTest) {
  RULES_FIXTURE f(8, 6, false);
  auto queued = std::make_shared<MAP<std::int32_t>>();
  queued->make(8, 6);
  auto step = [&](int x, int y, int nx, int ny) {
    return f.game().queueable_initial_resource_strength_tile(1, at(x, y), at(nx, ny), queued);
  };
  EXPECT_TRUE(step(2, 2, 2, 1));
  queued->put_at(1, 2, 1);
  EXPECT_FALSE(step(2, 2, 2, 1)) << "already queued";
  queued->put_at(0, 2, 1);

  auto mountain = std::make_shared<TERRAIN>();
  mountain->set_movement_cost(TERRAIN::impassable_movement_cost);
  f.campaign().terrain_map()->put_at(mountain, 2, 1);
  EXPECT_FALSE(step(2, 2, 2, 1)) << "impassable terrain";
  f.campaign().terrain_map()->put_at(nullptr, 2, 1);

  // Tile types: from water only onto land-and-water; the open sea never.
  f.set_tile(2, 2, 2, 0, 1, 1);
  f.set_tile(2, 3, 3, 0, 1, 1);
  EXPECT_FALSE(step(2, 2, 2, 1)) << "water to land";
  EXPECT_TRUE(step(2, 2, 2, 3)) << "water to land and water";
  f.set_tile(2, 1, 2, 0, 1, 1);
  EXPECT_FALSE(step(2, 2, 2, 1)) << "water to water";
  f.set_tile(2, 1, 2, 0, 0, 0);
  EXPECT_FALSE(step(2, 3, 2, 1)) << "open sea";

  // Edges: flags 3 and 12 block the step up onto land, not onto land and water.
  f.set_tile(4, 2, 1, bits({3, 12}), 1, 1);
  EXPECT_FALSE(step(4, 2, 4, 1));
  f.set_tile(4, 1, 3, 0, 1, 1);
  EXPECT_TRUE(step(4, 2, 4, 1));

  // Activation and alignment: a French tile passes only at full activation;
  // an annexed owner's occupier passes whatever its side.
  f.set_tile(6, 1, 1, 0, 2, 2);
  f.country(2).set_cooperative(true);
  f.country(1).set_cooperative(true);
  EXPECT_TRUE(step(6, 2, 6, 1));
  f.country(2).set_activation(90);
  EXPECT_FALSE(step(6, 2, 6, 1));
  f.country(2).set_activation(100);
  f.set_tile(6, 3, 1, 0, 30, 5);
  EXPECT_FALSE(step(6, 2, 6, 3)) << "enemy controller";
  f.country(30).set_annexed(true);
  f.country(30).set_occupier_id(5);
  f.country(30).set_cooperative(true);
  f.country(5).set_cooperative(true);
  EXPECT_TRUE(step(6, 2, 6, 3)) << "annexed owner's occupier";
}

TEST(InitialResourceStrength, AFailureInTheStepTestIsLoggedAtEachLevel) {
  BRITAIN b;
  b.put(1, 1, 4);
  b.f.campaign().tile_map()->put_at(nullptr, 1, 0);  // a map position without a tile
  EXPECT_THROW(b.f.game().calculate_initial_allied_resource_strength(), FAILURE);
  const std::string log = test::error_log(b.f);
  const auto step = log.find("FAILED(queueable_initial_resource_strength_tile)");
  const auto flood = log.find("FAILED(calculate_initial_resource_strength)");
  const auto driver = log.find("FAILED(calculate_initial_allied_resource_strength)");
  ASSERT_NE(driver, std::string::npos) << log;
  EXPECT_LT(step, flood);
  EXPECT_LT(flood, driver);
  EXPECT_EQ(resource_strength(b.f, 1, 1), 10) << "what was set before the failure stays";
}

TEST(InitialResourceStrength, EdgeCrossingBetweenPositions) {
  using edge_crossing::edge_crossing_blocked;
  struct CASE {
    int x, y, nx, ny;
    std::initializer_list<int> flags;
    bool blocked;
  };
  const CASE cases[] = {
      {4, 4, 4, 3, {}, false},
      {4, 4, 4, 3, {3}, false},
      {4, 4, 4, 3, {3, 12}, true},
      {4, 4, 4, 3, {3, 12, 1, 7, 9, 15}, false},
      {4, 4, 4, 3, {6, 13}, true},
      {4, 4, 4, 3, {1, 6, 8, 13, 15}, false},
      {4, 4, 4, 5, {0, 11}, true},
      {4, 4, 4, 5, {0, 7, 9, 11, 14}, false},
      {4, 4, 6, 4, {1, 6}, true},
      {4, 4, 6, 4, {1, 2, 4, 6, 11, 13}, false},
      {4, 4, 2, 4, {8, 14}, true},
      {4, 4, 2, 4, {3, 5, 8, 10, 12, 14}, false},
      {4, 4, 5, 3, {7, 9}, true},    // upper right from an even column
      {5, 4, 6, 4, {7, 9}, true},    // upper right from an odd column
      {4, 4, 5, 4, {7, 9}, false},   // lower right from an even column
      {4, 4, 5, 3, {1, 7, 9, 15}, false},
      {4, 4, 3, 4, {5, 14}, true},   // lower left
      {4, 4, 3, 4, {3, 5, 10, 12, 14}, false},
      {4, 4, 4, 6, {3, 12}, false},  // not a neighbour
      {4, 4, 4, 4, {3, 12}, false},
  };
  for (const CASE& c : cases)
    EXPECT_EQ(edge_crossing_blocked(c.x, c.y, c.nx, c.ny, bits(c.flags)), c.blocked)
        << "(" << c.x << "," << c.y << ") to (" << c.nx << "," << c.ny << ")";
}

}  // namespace
}  // namespace qv7
