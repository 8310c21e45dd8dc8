// The position a computer-moved unit takes toward a distant destination:
// the scan of its movement list (ties, skipped positions, thresholds), the
// movement path taken when no listed position is nearer, the operational
// moves, the safety tests of the unit types, and positions without a tile.

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using CELL = std::pair<int, int>;
using CELL_LIST = std::initializer_list<CELL>;
constexpr CELL stays{-1, -1};

// The Allies (country 1) move and the computer plays them.
struct MAP_FIXTURE : RULES_FIXTURE {
  MAP_FIXTURE(int w, int h) : RULES_FIXTURE(w, h, false) {
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    campaign().set_movement_cost_list(costs);
    for (int k = 1; k <= 6; ++k)
      for (int type = 0; type <= 15; ++type) set_points(k, type, 0);
    options().set_axis_ai(false);
  }

  void set_points(int country_id, int unit_type, int points) {
    auto info = std::make_shared<COMBAT_TARGET_STRUCT>();
    info->set_ap(points);
    country(country_id).combat_target_info()->put(info, unit_type);
  }
  void connect() {
    game().calculate_land_connection_map(false);
    game().calculate_naval_connection_map(false);
  }
  template <class T = LAND_UNIT>
  ref<T> place(int x, int y, int id, int country_id, int action_points, int type_id = 1) {
    auto u = std::make_shared<T>();
    u->make(type_id, id, country_id, country_id, 0, 0);
    u->set_action_points(action_points);
    u->set_supply(10);
    campaign().unit_map()->put_at(u, x, y);
    return u;
  }
  void put_resource(int x, int y, int id) {
    auto r = std::make_shared<RESOURCE>();
    r->set_id(id);
    r->set_type_id(1);
    campaign().resource_map()->put_at(r, x, y);
  }
  // A movement list from (sx, sy): the start's own edge, then the cells.
  static ref<EDGE_LIST> reach(int sx, int sy, CELL_LIST cells) {
    auto list = std::make_shared<EDGE_LIST>();
    auto start = at(sx, sy);
    auto own = std::make_shared<MAP_EDGE>();
    own->make(start, start, 0.0f);
    list->extend(own);
    for (const CELL& c : cells) {
      auto e = std::make_shared<MAP_EDGE>();
      e->make(start, at(c.first, c.second), 1.0f);
      list->extend(e);
    }
    return list;
  }
  static ref<POSITION_LIST> positions(CELL_LIST cells) {
    auto list = std::make_shared<POSITION_LIST>();
    for (const CELL& c : cells) list->extend(at(c.first, c.second));
    return list;
  }
  CELL ask(CELL s, CELL d, const ref<EDGE_LIST>& movement, const ref<POSITION_LIST>& operate, int extra_range,
           int radius, bool threat_checks, bool any_distance) {
    const ref<MAP_POSITION> p = game().calculate_position_nearest_desired_destination_position(
        at(s.first, s.second), at(d.first, d.second), movement, operate, extra_range, radius, threat_checks,
        any_distance);
    return p ? CELL{p->x(), p->y()} : stays;
  }
};

// Mainland in columns 0 to 7, sea in 8 and 9, an island in 10 to 13. The
// destination lies on the island, so a mainland unit measures every
// distance to it straight: from the start (2, 4) it is 5, from (6, 3) and
// (6, 5) 4, from (6, 4), (7, 3) and (7, 4) 3.
struct ISLAND : MAP_FIXTURE {
  ISLAND() : MAP_FIXTURE(14, 8) {
    for (int x = 8; x <= 9; ++x)
      for (int y = 0; y < 8; ++y) set_tile(x, y, 2, 0, 0, 0);
    connect();
  }
  float straight(CELL a) { return game().calculate_distance_between_positions(at(a.first, a.second), at(12, 4)); }
};

constexpr CELL start{2, 4};
constexpr CELL island_goal{12, 4};

TEST(PositionNearestDestination, IslandDistancesAreStraight) {
  ISLAND f;
  EXPECT_EQ(f.straight(start), 5.0f);
  for (CELL c : {CELL{6, 3}, CELL{6, 5}}) EXPECT_EQ(f.straight(c), 4.0f);
  for (CELL c : {CELL{6, 4}, CELL{7, 3}, CELL{7, 4}}) EXPECT_EQ(f.straight(c), 3.0f);
}

TEST(PositionNearestDestination, MovementListTakesTheFirstNearestAllowedPosition) {
  // (6, 4) holds a unit; what (7, 3) holds decides whether it may be taken;
  // (6, 3) and (6, 5) tie, so the one listed first wins.
  struct CASE {
    int resource_id;  // -1 none
    int controller;
    bool reversed;
    CELL expected;
  };
  for (const CASE& k : {CASE{-1, 1, false, {7, 3}}, CASE{0, 5, false, {6, 3}}, CASE{0, 5, true, {6, 5}},
                        CASE{3, 5, false, {7, 3}}, CASE{0, 1, false, {7, 3}}, CASE{3, 7, false, {6, 3}}}) {
    ISLAND f;
    f.place(2, 4, 1, 1, 2);
    f.place(6, 4, 2, 1, 0);
    f.place(12, 4, 2, 1, 0);  // a friendly unit on the destination: no movement path
    f.set_tile(7, 3, 1, 0, k.controller == 7 ? 7 : 1, k.controller);
    if (k.resource_id >= 0) f.put_resource(7, 3, k.resource_id);
    const auto movement = k.reversed ? f.reach(2, 4, {{6, 4}, {7, 3}, {6, 5}, {6, 3}})
                                     : f.reach(2, 4, {{6, 4}, {7, 3}, {6, 3}, {6, 5}});
    EXPECT_EQ(f.ask(start, island_goal, movement, f.positions({}), 0, 0, false, false), k.expected)
        << "resource " << k.resource_id << " controller " << k.controller;
  }
}

TEST(PositionNearestDestination, OrdinaryMoveThresholds) {
  // An air fleet walks no movement path, so only the list counts.
  struct CASE {
    CELL_LIST cells;
    int action_points;
    int extra_range;
    bool any_distance;
    CELL expected;
  };
  const CASE cases[] = {
      {{{0, 4}, {4, 3}, {4, 5}}, 2, 0, false, stays},  // none nearer than the start
      {{{0, 4}, {4, 5}, {4, 3}}, 2, 0, true, {4, 5}},   // any distance: the nearest, first of equals
      {{{6, 3}}, 2, 0, false, {6, 3}},
      {{{6, 3}}, 2, 4, false, stays},  // 2 + 4 points exceed the distance 5: no ordinary move
      {{{6, 3}}, 1, 4, false, {6, 3}},  // 1 + 4 do not
  };
  for (const CASE& k : cases) {
    ISLAND f;
    f.place<AIR_FLEET>(2, 4, 7, 1, k.action_points);
    EXPECT_EQ(f.ask(start, island_goal, f.reach(2, 4, k.cells), f.positions({}), k.extra_range, 0, false,
                    k.any_distance),
              k.expected)
        << "points " << k.action_points << " extra " << k.extra_range << " any " << k.any_distance;
  }
}

// ---- Movement path ---------------------------------------------------------------------------

// A land corridor in column 2 between seas; the unit at (2, 1) with 2
// action points reaches (2, 3) on its way to (2, 8), and its movement list
// names nothing but its start.
TEST(PositionNearestDestination, MovementPathWhenNoListedPositionIsNearer) {
  enum class MOVER { corps, paratroops, prepared_paratroops, engineers, fortifying_engineers, hq, air_fleet };
  struct CASE {
    MOVER mover;
    bool friend_at_goal;
    CELL expected;
  };
  for (const CASE& k : {CASE{MOVER::corps, false, {2, 3}}, CASE{MOVER::corps, true, stays},
                        CASE{MOVER::hq, false, {2, 3}}, CASE{MOVER::paratroops, false, {2, 3}},
                        CASE{MOVER::prepared_paratroops, false, stays}, CASE{MOVER::engineers, false, {2, 3}},
                        CASE{MOVER::fortifying_engineers, false, stays}, CASE{MOVER::air_fleet, false, stays}}) {
    MAP_FIXTURE f(6, 10);
    for (int x = 0; x < 6; ++x)
      for (int y = 0; y < 10; ++y)
        if (x != 2) f.set_tile(x, y, 2, 0, 0, 0);
    f.connect();
    switch (k.mover) {
      case MOVER::corps: f.place(2, 1, 1, 1, 2); break;
      case MOVER::hq: f.place<HQ>(2, 1, 0, 1, 2); break;
      case MOVER::paratroops: f.place<PARATROOPS>(2, 1, 4, 1, 2); break;
      case MOVER::prepared_paratroops: f.place<PARATROOPS>(2, 1, 4, 1, 2)->set_prepared(true); break;
      case MOVER::engineers: f.place<ENGINEERS>(2, 1, 3, 1, 2); break;
      case MOVER::fortifying_engineers:
        f.place<ENGINEERS>(2, 1, 3, 1, 2)->set_fortification_start_date(std::make_shared<DATE>());
        break;
      case MOVER::air_fleet: f.place<AIR_FLEET>(2, 1, 7, 1, 2); break;
    }
    if (k.friend_at_goal) f.place(2, 8, 2, 1, 0);
    EXPECT_EQ(f.ask({2, 1}, {2, 8}, f.reach(2, 1, {}), f.positions({}), 0, 0, false, false), k.expected)
        << "mover " << int(k.mover) << " friend " << k.friend_at_goal;
  }
}

// ---- Operational moves -------------------------------------------------------------------------

TEST(PositionNearestDestination, OperationalMoves) {
  // (7, 3) holds an enemy port, so the movement list never yields it.
  struct CASE {
    CELL_LIST listed;
    CELL_LIST operational;
    int radius;
    CELL expected;
  };
  const CASE cases[] = {
      {{}, {{7, 4}}, 0, {7, 4}},
      {{}, {{0, 4}, {7, 4}}, 0, {7, 4}},  // farther than the start: not considered
      // While nothing listed was taken, any position nearer than the start
      // replaces the one before, even a nearer one.
      {{}, {{7, 4}, {6, 3}}, 0, {6, 3}},
      {{}, {{7, 4}}, 2, stays},           // 3 from the destination, beyond the radius
      {{}, {{7, 4}}, 3, {7, 4}},
      // A listed position counts only while nothing of the list was taken.
      {{{7, 3}}, {{7, 3}}, 0, {7, 3}},
      {{{7, 3}, {6, 3}}, {{7, 3}}, 0, {6, 3}},
      {{{7, 3}, {6, 3}}, {{7, 4}}, 0, {7, 4}},
      // The ordinary move stands when it lies within land range 3 of the
      // operational one.
      {{{6, 3}}, {{7, 4}}, 3, {6, 3}},
  };
  for (const CASE& k : cases) {
    ISLAND f;
    f.place(2, 4, 1, 1, 2);
    f.place(12, 4, 2, 1, 0);
    f.set_tile(7, 3, 1, 0, 5, 5);
    f.put_resource(7, 3, 0);
    EXPECT_EQ(f.ask(start, island_goal, f.reach(2, 4, k.listed), f.positions(k.operational), 0, k.radius, false,
                    false),
              k.expected)
        << "radius " << k.radius << " expected " << k.expected.first << "," << k.expected.second;
  }
}

// ---- Safety tests ------------------------------------------------------------------------------

// The movement list offers (6, 4), distance 3, then (7, 2), distance 4;
// the operational list the two the other way round, since any operational
// position nearer than the start replaces the one before while nothing was
// listed. The hazard is near (6, 4) only.
TEST(PositionNearestDestination, SafetyTestsOfTheUnitType) {
  enum class HAZARD { enemy_beside, neutral_beside, neutral_beside_city, enemy_in_reach };
  struct CASE {
    int unit_type;
    bool threat_checks;
    HAZARD hazard;
    bool operational;
    CELL expected;
  };
  const CELL near{6, 4};
  const CELL far{7, 2};
  const CASE cases[] = {
      {0, false, HAZARD::enemy_beside, false, far},
      {1, false, HAZARD::enemy_beside, false, near},
      {1, true, HAZARD::enemy_beside, false, far},
      {1, true, HAZARD::enemy_beside, true, far},
      {5, false, HAZARD::neutral_beside, false, far},
      {5, false, HAZARD::neutral_beside_city, false, near},
      {1, true, HAZARD::neutral_beside, false, near},
      {0, true, HAZARD::enemy_in_reach, false, far},
      {0, false, HAZARD::enemy_in_reach, false, near},
      {7, true, HAZARD::enemy_in_reach, false, far},
      // Headquarters keep out of the enemy's reach when they operate, asked
      // or not.
      {0, false, HAZARD::enemy_in_reach, true, far},
      {7, false, HAZARD::enemy_in_reach, true, near},
  };
  for (const CASE& k : cases) {
    ISLAND f;
    if (k.unit_type == 0)
      f.place<HQ>(2, 4, 0, 1, 2);
    else if (k.unit_type == 7)
      f.place<AIR_FLEET>(2, 4, 7, 1, 2);
    else
      f.place(2, 4, k.unit_type, 1, 2);
    f.place(12, 4, 2, 1, 0);
    switch (k.hazard) {
      case HAZARD::enemy_beside: f.place(7, 4, 1, 5, 0); break;
      case HAZARD::neutral_beside_city: f.put_resource(6, 4, 3); [[fallthrough]];
      case HAZARD::neutral_beside: f.set_tile(7, 4, 1, 0, 7, 7); break;
      case HAZARD::enemy_in_reach:
        // Two steps from (6, 4), more than three from (7, 2): it reaches the
        // first with its 2 points and the extra one, not the second.
        f.set_points(5, 1, 2);
        f.place(6, 6, 1, 5, 0);
        break;
    }
    const CELL expected = k.expected;
    const CELL got = k.operational
                         ? f.ask(start, island_goal, f.reach(2, 4, {}), f.positions({far, near}), 0, 0,
                                 k.threat_checks, false)
                         : f.ask(start, island_goal, f.reach(2, 4, {near, far}), f.positions({}), 0, 0,
                                 k.threat_checks, false);
    EXPECT_EQ(got, expected) << "type " << k.unit_type << " checks " << k.threat_checks << " hazard "
                             << int(k.hazard) << " operational " << k.operational;
  }
}

// Ships in the strait (columns 8 and 9) head for (8, 7) with points to
// spare; their list offers (8, 6), then (8, 5). An enemy corps or an enemy
// city stands ashore at (7, 6), beside (8, 6) only.
TEST(PositionNearestDestination, ShipsKeepAwayFromEnemyShores) {
  enum class SHORE { empty, corps, city };
  struct CASE {
    int unit_type;
    bool threat_checks;
    SHORE shore;
    CELL expected;
  };
  const CASE cases[] = {
      {12, false, SHORE::empty, {8, 6}}, {12, false, SHORE::corps, {8, 5}}, {9, false, SHORE::corps, {8, 5}},
      {14, false, SHORE::corps, {8, 6}}, {14, true, SHORE::city, {8, 5}},   {10, true, SHORE::city, {8, 5}},
      {12, false, SHORE::city, {8, 6}},
  };
  for (const CASE& k : cases) {
    ISLAND f;
    f.place<UNIT>(8, 1, k.unit_type, 1, 20, 2);
    if (k.shore != SHORE::empty) f.set_tile(7, 6, 1, 0, 5, 5);
    if (k.shore == SHORE::corps) f.place(7, 6, 1, 5, 0);
    if (k.shore == SHORE::city) f.put_resource(7, 6, 3);
    GAME& g = f.game();
    ASSERT_LT(g.calculate_distance_between_naval_positions(at(8, 6), at(8, 7)),
              g.calculate_distance_between_naval_positions(at(8, 5), at(8, 7)));
    ASSERT_LT(g.calculate_distance_between_naval_positions(at(8, 5), at(8, 7)),
              g.calculate_distance_between_naval_positions(at(8, 1), at(8, 7)));
    EXPECT_EQ(f.ask({8, 1}, {8, 7}, f.reach(8, 1, {{8, 6}, {8, 5}}), f.positions({}), 0, 0, k.threat_checks, false),
              k.expected)
        << "type " << k.unit_type << " checks " << k.threat_checks << " shore " << int(k.shore);
  }
}

// ---- Positions without a tile ------------------------------------------------------------------

TEST(PositionNearestDestination, PositionWithoutATileIsNeverChosen) {
  ISLAND f;
  f.place(2, 4, 1, 1, 2);
  f.place(12, 4, 2, 1, 0);
  f.campaign().tile_map()->put_at(nullptr, 7, 4);
  EXPECT_EQ(f.ask(start, island_goal, f.reach(2, 4, {{7, 4}, {6, 3}}), f.positions({}), 0, 0, false, false),
            (CELL{6, 3}));
  EXPECT_EQ(f.ask(start, island_goal, f.reach(2, 4, {}), f.positions({{7, 4}}), 0, 0, false, false), stays);
}

}  // namespace
}  // namespace qv7
