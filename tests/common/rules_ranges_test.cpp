// Range lists, units within range, air ranges, nearest units and the operate
// and unload lists. The range fill is checked against a plain transcription
// on seeded random maps; hand-made maps show the orders and limits.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/weather.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using test::CELLS;
using test::cells_of;

template <class T = UNIT>
ref<T> make_unit(RULES_FIXTURE& f, int x, int y, int type_id, int id, int country, int control = -1) {
  auto u = std::make_shared<T>();
  u->make(type_id, id, country, control < 0 ? country : control, 0, 0);
  f.campaign().unit_map()->put_at(u, x, y);
  return u;
}

CELLS cells_of_one(const ref<MAP_POSITION>& p) { return {{p->x(), p->y()}}; }

// ---- Plain transcription of the range fill ---------------------------------------------

CELLS oracle_range(RULES_FIXTURE& f, int sx, int sy, int range, int movement_type, bool ignore_terrain) {
  GAME& g = f.game();
  const int w = g.map_width();
  const int h = g.map_height();
  auto visited = std::make_shared<MAP<std::int32_t>>();
  auto distance = std::make_shared<MAP<std::int32_t>>();
  visited->make(w, h);
  distance->make(w, h);
  std::vector<ref<MAP_POSITION>> queue{at(sx, sy)};
  CELLS result;
  while (!queue.empty()) {
    auto p = queue.front();
    queue.erase(queue.begin());
    visited->put_at(1, p->x(), p->y());
    if (p->x() != sx || p->y() != sy) result.emplace_back(p->x(), p->y());
    for (int d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(p->x(), d);
      const int nx = p->x() + o.dx;
      const int ny = p->y() + o.dy;
      if (!hex::interior_bound(d, p->x() % 2 != 0, nx, ny, w, h)) continue;
      // The last row of an odd column holds no tile; only a start on the
      // frame gets a step there through the bound test.
      if (nx % 2 != 0 && ny == h - 1) continue;
      int step = f.campaign().tile_map()->item_at(nx, ny)->movement_cost();
      auto t = f.campaign().terrain_map()->item_at(nx, ny);
      if (!ignore_terrain && t) step += t->movement_cost();
      if (!g.queueable_range_tile(range, movement_type, step, p, at(nx, ny), visited, distance)) continue;
      visited->put_at(1, nx, ny);
      queue.push_back(at(nx, ny));
      distance->put_at(distance->item_at(p->x(), p->y()) + step, nx, ny);
    }
  }
  return result;
}

// A map of random tile kinds, edges and costs, some terrain impassable.
std::unique_ptr<RULES_FIXTURE> random_range_map(std::mt19937& rng) {
  const int w = 4 + int(rng() % 10);
  const int h = 4 + int(rng() % 8);
  auto f = std::make_unique<RULES_FIXTURE>(w, h);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (x % 2 != 0 && y == h - 1) {
        f->campaign().tile_map()->put_at(nullptr, x, y);
        continue;
      }
      const int kinds[] = {1, 1, 2, 3};
      f->set_tile(x, y, kinds[rng() % 4], rng() % 4 == 0 ? int(rng() % 65536) : 0);
      f->tile(x, y).set_movement_cost(int(rng() % 3));
      if (rng() % 8 == 0) {
        auto t = std::make_shared<TERRAIN>();
        t->set_movement_cost(rng() % 3 == 0 ? -1 : int(rng() % 3));
        f->campaign().terrain_map()->put_at(t, x, y);
      }
    }
  return f;
}

TEST(RangeList, MatchesThePlainTranscriptionOnRandomMaps) {
  std::mt19937 rng(31);
  for (int round = 0; round < 300; ++round) {
    const auto f = random_range_map(rng);
    const int sx = 1 + int(rng() % (f->game().map_width() - 2));
    const int sy = 1 + int(rng() % (f->game().map_height() - 2));
    const int range = int(rng() % 6);
    const int type = 1 + int(rng() % 2);
    const bool ignore = rng() % 2 == 0;
    ASSERT_EQ(cells_of(f->game().calculate_range_list_from_position(at(sx, sy), range, type, ignore)),
              oracle_range(*f, sx, sy, range, type, ignore))
        << "round " << round;
  }
}

// Within the scope each fill is worked out once: asked again, and stopped
// early, it answers as the plain fill.
TEST(RangeList, RememberedFillsAnswerAsThePlainFill) {
  std::mt19937 rng(47);
  for (int round = 0; round < 100; ++round) {
    const auto f = random_range_map(rng);
    GAME& g = f->game();
    const GAME::RANGE_FILL_MEMO_SCOPE remembered(g);
    for (int ask = 0; ask < 6; ++ask) {
      const int sx = 1 + int(rng() % (g.map_width() - 2));
      const int sy = 1 + int(rng() % (g.map_height() - 2));
      const int range = int(rng() % 6);
      const int type = 1 + int(rng() % 2);
      const CELLS plain = oracle_range(*f, sx, sy, range, type, false);
      ASSERT_EQ(cells_of(g.calculate_range_list_from_position(at(sx, sy), range, type, false)), plain)
          << "round " << round << " ask " << ask;
      for (const auto& [x, y] : plain)
        ASSERT_TRUE(g.position_within_range_of_other_position(at(sx, sy), at(x, y), range, type));
      ASSERT_FALSE(g.position_within_range_of_other_position(at(sx, sy), at(0, 0), range, type));
    }
  }
  // Starts on the frame as well, longer ranges and both cost rules.
  for (int round = 0; round < 100; ++round) {
    const auto f = random_range_map(rng);
    GAME& g = f->game();
    const GAME::RANGE_FILL_MEMO_SCOPE remembered(g);
    for (int ask = 0; ask < 8; ++ask) {
      const int sx = int(rng() % g.map_width());
      const int sy = int(rng() % g.map_height());
      if (sx % 2 != 0 && sy == g.map_height() - 1) continue;
      const int range = int(rng() % 9);
      const int type = 1 + int(rng() % 2);
      const bool ignore = rng() % 2 == 0;
      ASSERT_EQ(cells_of(g.calculate_range_list_from_position(at(sx, sy), range, type, ignore)),
                oracle_range(*f, sx, sy, range, type, ignore))
          << "round " << round << " ask " << ask;
    }
  }
  // A fill that would meet a tile-less cell fails only where the plain fill
  // gets there: a search that stops before it still answers.
  RULES_FIXTURE f(12, 12);
  f.campaign().tile_map()->put_at(nullptr, 4, 8);
  const GAME::RANGE_FILL_MEMO_SCOPE remembered(f.game());
  EXPECT_TRUE(f.game().position_within_range_of_other_position(at(4, 4), at(5, 3), 5, 1));
  EXPECT_THROW(f.game().calculate_range_list_from_position(at(4, 4), 5, 1, true), std::exception);
  EXPECT_TRUE(f.game().position_within_range_of_other_position(at(4, 4), at(5, 3), 5, 1));
}

TEST(RangeList, OrderOfTheFirstRings) {
  RULES_FIXTURE f(12, 12);
  const CELLS one = cells_of(f.game().calculate_range_list_from_position(at(4, 4), 1, 1, true));
  EXPECT_EQ(one, (CELLS{{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {4, 5}, {2, 4}}));
  const CELLS two = cells_of(f.game().calculate_range_list_from_position(at(4, 4), 2, 1, true));
  ASSERT_GT(two.size(), 8u);
  EXPECT_EQ(two[8], (std::pair<int, int>{6, 3}));
  EXPECT_TRUE(f.game().calculate_range_list_from_position(at(4, 4), 0, 1, true)->is_empty());
  // A large range lists every interior tile but the start.
  EXPECT_EQ(f.game().calculate_range_list_from_position(at(4, 4), 100, 1, true)->count(), 10 * 10 + 5 * 1 - 1);
}

TEST(RangeList, ReachabilityAndUnitCounts) {
  RULES_FIXTURE f(12, 12);
  GAME& g = f.game();
  auto forest = std::make_shared<TERRAIN>();
  forest->set_movement_cost(3);
  f.campaign().terrain_map()->put_at(forest, 5, 4);
  EXPECT_TRUE(g.position_within_range_of_other_position(at(4, 4), at(4, 4), 0, 2));
  EXPECT_TRUE(g.position_within_range_of_other_position(at(4, 4), at(4, 5), 1, 1));
  EXPECT_FALSE(g.position_within_range_of_other_position(at(4, 4), at(4, 5), 0, 1));
  EXPECT_FALSE(g.position_within_range_of_other_position(at(4, 4), at(5, 4), 3, 1));
  EXPECT_TRUE(g.position_within_range_of_other_position(at(4, 4), at(5, 4), 4, 1));
  EXPECT_FALSE(g.position_within_range_of_other_position(at(4, 4), at(0, 4), 50, 1));

  f.put_unit(4, 4, 1, 1, 5);       // Axis, on the position
  f.put_unit(6, 4, 1, 1, 6);       // Axis, one step
  f.put_unit(3, 4, 1, 1, 1, 5);    // British, commanded by Germany
  EXPECT_TRUE(g.any_axis_units_within_range_of_position(1, at(4, 4), 1, 0));
  EXPECT_TRUE(g.any_axis_units_within_range_of_position(3, at(4, 4), 1, 1));
  EXPECT_FALSE(g.any_axis_units_within_range_of_position(4, at(4, 4), 1, 1));
  EXPECT_FALSE(g.any_allied_units_within_range_of_position(1, at(4, 4), 1, 5));
  EXPECT_TRUE(g.any_allied_units_within_range_of_position(0, at(4, 4), 1, 0));
  EXPECT_TRUE(g.any_country_units_within_range_of_position(2, at(4, 4), 1, 1, 5));
  EXPECT_TRUE(g.any_country_units_within_range_of_position(1, at(4, 4), 1, 1, 1));
}

TEST(AirRanges, FloodWeatherAndScans) {
  RULES_FIXTURE f(16, 16);
  GAME& g = f.game();
  f.country(5).set_cooperative(true);
  f.country(2).set_cooperative(true);
  auto fleet = make_unit<AIR_FLEET>(f, 8, 8, 1, 7, 5);
  fleet->combat_target_info()->set_sr(2);
  fleet->combat_target_info()->set_s(1);
  fleet->set_strength(10);
  fleet->set_supply(10);
  fleet->set_action_points(1);
  f.set_tile(9, 8, 2, 0, 1, 1);  // sea does not stop it
  auto list = g.calculate_air_fleet_range_list(at(8, 8), false);
  ASSERT_EQ(list->count(), 8 + 16);
  EXPECT_EQ(list->first()->weight(), 1.0f);
  EXPECT_EQ(list->last()->weight(), 2.0f);
  for (const auto& e : list->items())
    EXPECT_EQ(e->weight(), g.calculate_distance_between_positions(at(8, 8), e->node2()));
  // Mud halves the range (2 -> 1) unless the weather is ignored.
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  auto mud = std::make_shared<WEATHER>();
  mud->set_primary(1);
  zones->extend(mud);
  f.campaign().set_weather_zone_list(zones);
  f.campaign().weather_map()->put_at(1, 8, 8);
  f.options().set_weather(true);
  EXPECT_EQ(g.calculate_air_fleet_range_list(at(8, 8), false)->count(), 8);
  EXPECT_EQ(g.calculate_air_fleet_range_list(at(8, 8), true)->count(), 24);

  // Scans: Germany's fleet reaches (8, 10) at range 1 in mud only in own-country mode.
  EXPECT_FALSE(g.air_fleet_within_range_of_position(at(8, 10), 5, false, false, false, false, false));
  EXPECT_TRUE(g.air_fleet_within_range_of_position(at(8, 10), 5, false, false, false, false, true));
  EXPECT_TRUE(g.air_fleet_within_range_of_position(at(8, 9), 6, false, true, true, true, false));
  EXPECT_FALSE(g.air_fleet_within_range_of_position(at(8, 8), 5, false, false, false, false, false));
  fleet->set_mode(3);
  EXPECT_FALSE(g.air_fleet_within_range_of_position(at(8, 9), 5, false, false, true, false, false));
  fleet->set_mode(0);
  fleet->set_strength(4);
  EXPECT_FALSE(g.air_fleet_within_range_of_position(at(8, 9), 5, false, false, false, false, false));
  fleet->set_strength(10);
  // Axis on turn: the fleet is friendly; the readiest friendly fleet is it.
  EXPECT_TRUE(g.friendly_air_fleet_within_range_of_position(at(8, 9), false, false, false, false, false));
  EXPECT_FALSE(g.enemy_air_fleet_within_range_of_position(at(8, 9), false, false, false, false, false));
  fleet->set_morale(6.0f);
  auto best = g.friendly_air_fleet_position_within_range_of_position(at(8, 9), false, false, false, false, false);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(cells_of(g.friendly_air_fleet_position_list_within_range_of_position(at(8, 9), false, false, false, false, false)),
            (CELLS{{8, 8}, {8, 8}}));  // once for Germany, once for Italy
  // A carrier in a storm zone has no range outside own-country mode.
  auto carrier = make_unit<CARRIER>(f, 3, 3, 2, 11, 1);
  carrier->combat_target_info()->set_sr(3);
  carrier->set_strength(10);
  carrier->set_supply(10);
  auto storm = std::make_shared<WEATHER>();
  storm->set_secondary(1);
  zones->extend(storm);
  f.campaign().weather_map()->put_at(2, 3, 3);
  EXPECT_FALSE(g.air_fleet_within_range_of_position(at(3, 4), 1, false, false, false, false, false));
  EXPECT_TRUE(g.air_fleet_within_range_of_position(at(3, 4), 1, false, false, false, false, true));
  // Bombers: action points, or the s value with the s-limit flag.
  auto bomber = make_unit(f, 12, 4, 1, 8, 2);
  bomber->set_action_points(3);
  bomber->combat_target_info()->set_s(5);
  EXPECT_TRUE(g.bomber_within_range_of_position(at(12, 7), 1, false, false, false));
  EXPECT_FALSE(g.bomber_within_range_of_position(at(12, 8), 1, false, false, false));
  EXPECT_TRUE(g.bomber_within_range_of_position(at(12, 8), 1, true, false, false));
  EXPECT_TRUE(g.enemy_bomber_within_range_of_position(at(12, 7), false, false, false));
}

// With the s-limit flag an air fleet must also be within its s value of the
// position; own-country mode takes sr alone, and the weather still halves
// the range before either limit.
TEST(AirRanges, SLimitAlsoBoundsTheDistance) {
  RULES_FIXTURE f(16, 16);
  GAME& g = f.game();
  f.country(5).set_cooperative(true);
  auto fleet = make_unit<AIR_FLEET>(f, 8, 4, 1, 7, 5);
  fleet->combat_target_info()->set_sr(4);
  fleet->combat_target_info()->set_s(2);
  fleet->set_strength(10);
  fleet->set_supply(10);
  auto far = make_unit<AIR_FLEET>(f, 8, 12, 1, 7, 5);
  far->combat_target_info()->set_sr(4);
  far->combat_target_info()->set_s(4);
  far->set_strength(10);
  far->set_supply(10);
  ASSERT_EQ(g.calculate_distance_between_positions(at(8, 4), at(8, 7)), 3.0f);
  ASSERT_EQ(g.calculate_distance_between_positions(at(8, 12), at(8, 7)), 5.0f);
  // (8, 7) is 3 from the first fleet: within sr 4, beyond s 2.
  EXPECT_TRUE(g.air_fleet_within_range_of_position(at(8, 7), 5, false, false, false, false, false));
  EXPECT_FALSE(g.air_fleet_within_range_of_position(at(8, 7), 5, true, false, false, false, false));
  EXPECT_TRUE(g.air_fleet_within_range_of_position(at(8, 7), 5, true, false, false, false, true));
  EXPECT_TRUE(g.air_fleet_within_range_of_position(at(8, 6), 5, true, false, false, false, false));
  // (8, 9) is 5 from the first fleet and 3 from the second, within both of
  // its limits; (8, 8) is 4 from each: only the second's s reaches it.
  EXPECT_EQ(cells_of(g.air_fleet_position_list_within_range_of_position(at(8, 8), 5, false, false, false, false, false)),
            (CELLS{{8, 4}, {8, 12}}));
  EXPECT_EQ(cells_of(g.air_fleet_position_list_within_range_of_position(at(8, 8), 5, true, false, false, false, false)),
            (CELLS{{8, 12}}));
  EXPECT_EQ(cells_of(g.friendly_air_fleet_position_list_within_range_of_position(at(8, 9), true, false, false, false,
                                                                                 false)),
            (CELLS{{8, 12}, {8, 12}}));  // once for Germany, once for Italy
  // Mud halves sr 4 to 2: s 4 no longer matters.
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  auto mud = std::make_shared<WEATHER>();
  mud->set_primary(1);
  zones->extend(mud);
  f.campaign().set_weather_zone_list(zones);
  f.campaign().weather_map()->put_at(1, 8, 12);
  f.options().set_weather(true);
  EXPECT_FALSE(g.air_fleet_within_range_of_position(at(8, 9), 5, true, false, false, false, false));
  EXPECT_TRUE(g.air_fleet_within_range_of_position(at(8, 10), 5, true, false, false, false, false));
}

TEST(NearestUnits, OrderTiesAndEarlyStop) {
  RULES_FIXTURE f(16, 12);
  GAME& g = f.game();
  auto list = std::make_shared<POSITION_LIST>();
  auto add = [&](int x, int y, int type, int country) {
    f.put_unit(x, y, type, 1, country);
    list->extend(at(x, y));
  };
  add(8, 2, 1, 5);   // German, 4 steps from (8, 6)
  add(8, 10, 1, 6);  // Italian, 4 steps
  add(12, 6, 2, 5);  // German ship
  add(6, 6, 1, 5);   // German, 1 step: ends the search
  add(8, 6, 1, 5);   // on the position, never looked at
  auto nearest = g.calculate_nearest_land_unit_position(at(8, 6), 1, list, false, true, false, true, false, false, 8);
  ASSERT_NE(nearest, nullptr);
  EXPECT_EQ(nearest, list->i_th(4));
  list->go_i_th(4);
  list->remove();
  list->go_i_th(4);
  list->remove();
  nearest = g.calculate_nearest_land_unit_position(at(8, 6), 1, list, false, true, false, true, false, false, 8);
  EXPECT_EQ(nearest, list->i_th(1));
  EXPECT_EQ(g.calculate_nearest_land_unit_position(at(8, 6), 1, list, false, true, false, true, false, false, 3), nullptr);
  EXPECT_EQ(g.calculate_nearest_naval_unit_position(at(8, 6), 1, list, false, true, false, true, 8), list->i_th(3));
  EXPECT_EQ(g.calculate_nearest_land_unit_position(at(8, 6), 5, list, false, true, false, true, false, false, 8), nullptr);
  EXPECT_EQ(g.calculate_nearest_land_unit_position(at(8, 6), 1, std::make_shared<POSITION_LIST>(), false, true, false,
                                                   true, false, false, 8),
            nullptr);
  // Weighted direction: west first, then east; the last majority holds.
  auto around = std::make_shared<POSITION_LIST>();
  f.put_unit(3, 8, 1, 1, 5);
  f.put_unit(5, 8, 1, 1, 5);
  around->extend(at(3, 8));
  EXPECT_EQ(g.weighted_enemy_unit_direction(at(4, 8), 1, around, 1.5f), 6);
  around->extend(at(5, 8));
  EXPECT_EQ(g.weighted_enemy_unit_direction(at(4, 8), 1, around, 1.5f), 6);
  EXPECT_EQ(g.weighted_enemy_unit_direction(at(4, 8), 5, around, 1.5f), 0);
}

// The map forms read only the tiles near the position, yet answer as the
// list forms given every unit on the map, ties and early stop included.
// Active-only asks a land search's enemies to be active too, a naval
// search's friends only.
TEST(NearestUnits, ActiveOnlyTestsEnemiesOnLandOnly) {
  RULES_FIXTURE f(12, 10);
  GAME& g = f.game();
  f.put_unit(4, 4, 1, 1, 2);  // French corps
  f.set_tile(8, 4, 2);
  f.put_unit(8, 4, 2, 10, 2);  // French ship
  f.country(2).set_activation(50);
  const ref<POSITION_LIST> all = g.unit_position_list();
  EXPECT_EQ(g.calculate_nearest_land_unit_position(at(5, 5), 5, all, false, true, true, true, false, false, 8), nullptr);
  EXPECT_NE(g.calculate_nearest_land_unit_position(at(5, 5), 5, all, false, true, false, true, false, false, 8), nullptr);
  EXPECT_NE(g.calculate_nearest_naval_unit_position(at(5, 5), 5, all, false, true, true, true, 8), nullptr);
  EXPECT_EQ(g.calculate_nearest_naval_unit_position(at(5, 5), 1, all, false, false, true, true, 8), nullptr);
  EXPECT_NE(g.calculate_nearest_naval_unit_position(at(5, 5), 1, all, false, false, false, true, 8), nullptr);
}

TEST(NearestUnits, OnTheMapAnswersAsTheWholeUnitList) {
  std::mt19937 rng(53);
  for (int round = 0; round < 40; ++round) {
    const int w = 8 + int(rng() % 14);
    const int h = 8 + int(rng() % 10);
    RULES_FIXTURE f(w, h);
    GAME& g = f.game();
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        const int kind = rng() % 3 == 0 ? 2 : 1;
        f.set_tile(x, y, kind);
        if (rng() % 3 == 0) f.put_unit(x, y, kind, 1, 1 + int(rng() % 6));
      }
    for (int k = 1; k <= 6; ++k) f.country(k).set_activation(rng() % 3 == 0 ? 50 : 100);
    g.calculate_land_connection_map(true);
    g.calculate_naval_connection_map(false);
    const ref<POSITION_LIST> all = g.unit_position_list();
    for (int ask = 0; ask < 12; ++ask) {
      const auto p = at(int(rng() % w), int(rng() % h));
      const int country = 1 + int(rng() % 6);
      const bool same_region = rng() % 2 == 0;
      const bool enemies = rng() % 2 == 0;
      const bool active_only = rng() % 2 == 0;
      const bool straight = rng() % 2 == 0;
      const int maximum = int(rng() % 9);
      const auto land = g.calculate_nearest_land_unit_position(p, country, all, same_region, enemies, active_only,
                                                               straight, true, false, maximum);
      const auto land_on_map = g.calculate_nearest_land_unit_position_on_map(p, country, same_region, enemies,
                                                                             active_only, straight, true, false, maximum);
      ASSERT_EQ(land ? cells_of_one(land) : CELLS{}, land_on_map ? cells_of_one(land_on_map) : CELLS{})
          << "round " << round << " ask " << ask;
      const auto naval = g.calculate_nearest_naval_unit_position(p, country, all, same_region, enemies, active_only,
                                                                 straight, maximum);
      const auto naval_on_map = g.calculate_nearest_naval_unit_position_on_map(p, country, same_region, enemies,
                                                                               active_only, straight, maximum);
      ASSERT_EQ(naval ? cells_of_one(naval) : CELLS{}, naval_on_map ? cells_of_one(naval_on_map) : CELLS{})
          << "round " << round << " ask " << ask;
    }
  }
}

TEST(OperateLists, TargetsNeighboursAndAirSearch) {
  RULES_FIXTURE f(14, 12);
  GAME& g = f.game();
  auto city = [&](int x, int y, int strength) {
    auto r = std::make_shared<RESOURCE>();
    r->set_id(3);
    r->set_strength(strength);
    f.campaign().resource_map()->put_at(r, x, y);
  };
  make_unit<LAND_UNIT>(f, 4, 4, 1, 1, 1);
  city(4, 4, 5);  // the unit stands on it: target, not listed itself
  city(8, 4, 4);  // too weak for the ordinary list
  auto list = g.calculate_unit_operate_list(at(4, 4));
  EXPECT_EQ(cells_of(list), (CELLS{{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {4, 5}, {2, 4}}));
  auto event = g.calculate_unit_event_operate_list(at(4, 4));
  EXPECT_EQ(event->count(), 8 + 1 + 8);
  // Water cuts the land; an air fleet of a major power still reaches.
  for (int y = 0; y < 12; ++y) f.set_tile(6, y, 2, 0, 0, 1);
  for (int y = 0; y < 12; ++y) f.set_tile(7, y, 2, 0, 0, 1);
  city(10, 6, 6);
  EXPECT_EQ(g.calculate_unit_operate_list(at(4, 4))->count(), 7);
  make_unit<AIR_FLEET>(f, 2, 2, 1, 7, 1);
  const CELLS air = cells_of(g.calculate_unit_operate_list(at(2, 2)));
  EXPECT_EQ(air.size(), 7u + 1u + 8u);
  EXPECT_EQ(air[7], (std::pair<int, int>{10, 6}));
}

TEST(UnloadList, ReachOwnersAndFreedom) {
  RULES_FIXTURE f(10, 10);
  GAME& g = f.game();
  f.set_tile(4, 4, 2, 0, 0, 1);
  f.set_tile(5, 3, 2, 0, 0, 1);
  f.set_tile(5, 4, 3, 0, 1, 1);
  f.set_tile(3, 4, 1, 0, 9, 9);  // a neutral country's tile
  f.put_unit(4, 3, 1, 1, 1);
  auto list = g.calculate_unit_unload_list(at(4, 4), 1, true, false);
  EXPECT_EQ(cells_of(list), (CELLS{{5, 4}, {3, 3}, {6, 4}, {4, 5}, {2, 4}}));
  EXPECT_EQ(g.calculate_unit_unload_list(at(4, 4), 1, false, true)->count(), 7);
}

}  // namespace
}  // namespace qv7
