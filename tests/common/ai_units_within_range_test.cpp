// Units within range of a position: the core search against a plain
// transcription on seeded random maps, and hand-made maps for the action
// points of the reach test, the side queries and the attack queries.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/engineers.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/research.hpp"
#include "common/model/terrain.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using test::CELLS;
using test::cells_of;

void set_movement_costs(RULES_FIXTURE& f) {
  auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
  f.campaign().set_movement_cost_list(costs);
}

template <class T = UNIT>
ref<T> unit_at(RULES_FIXTURE& f, int x, int y, int id, int country, int action_points, int type_id = 1) {
  auto u = std::make_shared<T>();
  u->make(type_id, id, country, country, 0, 0);
  u->set_action_points(action_points);
  u->set_supply(10);
  f.campaign().unit_map()->put_at(u, x, y);
  return u;
}

// The country's table entry for the unit type, with its full action points.
void set_type_points(RULES_FIXTURE& f, int country, int unit_type, int points) {
  auto info = std::make_shared<COMBAT_TARGET_STRUCT>();
  info->set_ap(points);
  f.country(country).combat_target_info()->put(info, unit_type);
}

void connect(RULES_FIXTURE& f) {
  f.game().calculate_land_connection_map(true);
  f.game().calculate_naval_connection_map(false);
}

// ---- Plain transcription of the core search -------------------------------------------

CELLS oracle_units(RULES_FIXTURE& f, int px, int py, int unit_type, int country, int range, bool extra) {
  GAME& g = f.game();
  CAMPAIGN& c = f.campaign();
  const int w = g.map_width();
  const int h = g.map_height();
  const bool computer_side = c.axis_turn() == f.options().axis_ai();
  const int kind = (unit_type <= 8 || unit_type == 13) ? 1 : 2;
  auto visited = std::make_shared<MAP<std::int32_t>>();
  auto distance = std::make_shared<MAP<std::int32_t>>();
  visited->make(w, h);
  distance->make(w, h);
  auto p = at(px, py);
  std::vector<ref<MAP_POSITION>> queue{p};
  CELLS result;
  while (!queue.empty()) {
    auto q = queue.front();
    queue.erase(queue.begin());
    const int x = q->x();
    const int y = q->y();
    visited->put_at(1, x, y);
    if (ref<UNIT> u = c.unit_map()->item_at(x, y); u && u->id() == unit_type && u->control_id() == country) {
      const auto& regions = u->type_id() == 1 ? g.land_connection_map() : g.naval_connection_map();
      if ((u->type_id() == 1 || u->type_id() == 2) && regions->item_at(px, py) == regions->item_at(x, y)) {
        const int saved_points = u->action_points();
        auto saved_occupant = c.unit_map()->item_at(px, py);
        c.unit_map()->put_at(nullptr, px, py);
        const bool friendly = g.friendly_unit(u);
        int points = u->action_points();
        if (computer_side && !friendly) {
          auto para = std::dynamic_pointer_cast<PARATROOPS>(u);
          auto eng = std::dynamic_pointer_cast<ENGINEERS>(u);
          if (u->id() == 4 && para && para->prepared()) {
            points = u->combat_target_info()->opr();
          } else if (u->id() == 3 && eng && eng->fortification_start_date()) {
            points = 1;
          } else {
            points = u->combat_target_info()->ap();
            if (u->supply() >= 1 && u->supply() <= 5 && points != 1) points -= 1;
            if (u->supply() <= 0 && points != 1) points /= 2;
          }
          if (points <= 0) points = 1;
        } else if (computer_side) {
          auto eng = std::dynamic_pointer_cast<ENGINEERS>(u);
          if (u->id() == 3 && eng && eng->fortification_start_date()) points = 0;
        }
        if (extra) points += 1;
        u->set_action_points(points);
        const bool fog = f.options().fog_of_war();
        f.options().set_fog_of_war(false);
        auto empty = std::make_shared<POSITION_LIST>();
        auto reach = computer_side && !friendly ? g.calculate_unit_movement_range_list_for_ai_enemy_units(u, q, empty)
                                                : g.calculate_unit_movement_range_list(u, q, empty);
        if (g.edge_list_has_map_position(reach, p)) result.emplace_back(x, y);
        u->set_action_points(saved_points);
        c.unit_map()->put_at(saved_occupant, px, py);
        f.options().set_fog_of_war(fog);
      }
    }
    // The neighbours as the search lists them, with its bounds.
    std::vector<std::pair<int, int>> next;
    if (x % 2 == 0) {
      if (x + 1 < w - 1 && y - 1 >= 0) next.emplace_back(x + 1, y - 1);
      if (x + 1 < w - 1) next.emplace_back(x + 1, y);
      if (x - 1 > 0) next.emplace_back(x - 1, y);
      if (x - 1 > 0 && y - 1 >= 0) next.emplace_back(x - 1, y - 1);
      if (y - 1 > 0) next.emplace_back(x, y - 1);
    } else {
      if (x + 1 < w - 1 && y > 0) next.emplace_back(x + 1, y);
      if (x + 1 < w - 1 && y + 1 < h - 1) next.emplace_back(x + 1, y + 1);
      if (x - 1 > 0 && y + 1 < h - 1) next.emplace_back(x - 1, y + 1);
      if (x - 1 > 0 && y > 0) next.emplace_back(x - 1, y);
      if (y - 1 >= 0) next.emplace_back(x, y - 1);
    }
    if (x + 2 < w - 1) next.emplace_back(x + 2, y);
    if (y + 1 < h - 1) next.emplace_back(x, y + 1);
    if (x - 2 > 0) next.emplace_back(x - 2, y);
    for (auto [nx, ny] : next) {
      auto n = at(nx, ny);
      int step = c.tile_map()->item_at(nx, ny)->movement_cost();
      if (auto t = c.terrain_map()->item_at(nx, ny)) step += t->movement_cost();
      if (!g.queueable_range_tile(range, kind, step, q, n, visited, distance)) continue;
      visited->put_at(1, nx, ny);
      queue.push_back(n);
      distance->put_at(distance->item_at(x, y) + step, nx, ny);
    }
  }
  return result;
}

// Random tile kinds, edges, terrain and units of both sides. With free
// steps only a few tiles in a fixed pattern cost anything to enter (some
// terrain is still impassable).
std::unique_ptr<RULES_FIXTURE> random_units_map(std::mt19937& rng, bool free_steps) {
  const int w = 5 + int(rng() % 8);
  const int h = 5 + int(rng() % 6);
  const bool axis_turn = rng() % 2 == 0;
  auto made = std::make_unique<RULES_FIXTURE>(w, h, axis_turn);
  RULES_FIXTURE& f = *made;
  set_movement_costs(f);
  f.options().set_axis_ai(rng() % 2 == 0);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const int kinds[] = {1, 1, 1, 2, 3};
      f.set_tile(x, y, kinds[rng() % 5], rng() % 6 == 0 ? int(rng() % 65536) : 0, 5, rng() % 2 ? 5 : 1);
      const int tile_cost = 1 + int(rng() % 2);
      f.tile(x, y).set_movement_cost(!free_steps || (x * 3 + y) % 11 == 0 ? tile_cost : 0);
      if (rng() % 10 == 0) {
        auto t = std::make_shared<TERRAIN>();
        const bool impassable = rng() % 4 == 0;
        t->set_movement_cost(impassable ? -1 : free_steps ? 0 : 1);
        f.campaign().terrain_map()->put_at(t, x, y);
      }
      if (rng() % 4 == 0) {
        const int ids[] = {1, 1, 2, 3, 4, 10};
        const int id = ids[rng() % 6];
        const int country = rng() % 3 == 0 ? 1 : 5;
        ref<UNIT> u;
        if (id == 3) {
          auto e = unit_at<ENGINEERS>(f, x, y, id, country, 0);
          if (rng() % 2) e->set_fortification_start_date(std::make_shared<DATE>());
          u = e;
        } else if (id == 4) {
          auto p = unit_at<PARATROOPS>(f, x, y, id, country, 0);
          p->set_prepared(rng() % 2 == 0);
          u = p;
        } else {
          u = unit_at(f, x, y, id, country, 0, id == 10 ? 2 : 1);
        }
        u->set_action_points(int(rng() % 4));
        u->set_supply(int(rng() % 8));
        u->combat_target_info()->set_ap(int(rng() % 4));
        u->combat_target_info()->set_opr(int(rng() % 5));
      }
    }
  connect(f);
  return made;
}

// A question of the core search at a position off the map's frame.
struct QUESTION {
  int x;
  int y;
  int unit_type;
  int country;
  int range;
  bool extra;
};

QUESTION random_question(std::mt19937& rng, RULES_FIXTURE& f) {
  QUESTION q{};
  q.x = 1 + int(rng() % (f.game().map_width() - 2));
  q.y = 1 + int(rng() % (f.game().map_height() - 2));
  const int ids[] = {1, 2, 3, 4, 10};
  q.unit_type = ids[rng() % 5];
  q.country = rng() % 3 == 0 ? 1 : 5;
  q.range = int(rng() % 7);
  q.extra = rng() % 3 == 0;
  return q;
}

TEST(UnitsWithinRange, CoreSearchMatchesThePlainTranscriptionOnRandomMaps) {
  std::mt19937 rng(6201);
  for (int round = 0; round < 150; ++round) {
    const auto made = random_units_map(rng, false);
    RULES_FIXTURE& f = *made;
    const int w = f.game().map_width();
    const int h = f.game().map_height();
    const auto [px, py, unit_type, country, range, extra] = random_question(rng, f);
    const CELLS expected = oracle_units(f, px, py, unit_type, country, range, extra);
    ASSERT_EQ(cells_of(f.game().unit_position_list_within_range_of_position(at(px, py), unit_type, country, range,
                                                                             extra)),
              expected)
        << "round " << round;
    for (int count = 1; count <= 3; ++count)
      ASSERT_EQ(f.game().units_within_range_of_position(count, at(px, py), unit_type, country, range, extra),
                int(expected.size()) >= count)
          << "round " << round << " count " << count;
    // With the ranges remembered, asked again and after another position.
    const int qx = int(rng() % w);
    const int qy = int(rng() % h);
    const CELLS expected_there = oracle_units(f, qx, qy, unit_type, country, range, extra);
    const GAME::REACH_MEMO_SCOPE remembered(f.game());
    for (const auto& [x, y, cells] : {std::tuple{px, py, expected}, std::tuple{qx, qy, expected_there},
                                      std::tuple{px, py, expected}})
      ASSERT_EQ(cells_of(f.game().unit_position_list_within_range_of_position(at(x, y), unit_type, country, range,
                                                                               extra)),
                cells)
          << "round " << round << " remembered at " << x << "," << y;
    // A reaching unit off the map when the fills are first replayed, then
    // put back within the scope: each replay reads the map as it then stands.
    if (!expected.empty()) {
      const auto [ux, uy] = expected.back();
      MAP<ref<UNIT>>& units = *f.campaign().unit_map();
      const ref<UNIT> lifted = units.item_at(ux, uy);
      units.put_at(nullptr, ux, uy);
      const CELLS without = oracle_units(f, px, py, unit_type, country, range, extra);
      const GAME::RANGE_FILL_MEMO_SCOPE lifted_first(f.game());
      ASSERT_EQ(cells_of(f.game().unit_position_list_within_range_of_position(at(px, py), unit_type, country, range,
                                                                               extra)),
                without)
          << "round " << round << " lifted";
      units.put_at(lifted, ux, uy);
      ASSERT_EQ(cells_of(f.game().unit_position_list_within_range_of_position(at(px, py), unit_type, country, range,
                                                                               extra)),
                expected)
          << "round " << round << " put back";
    }
    // With the range fills remembered as well: recorded, then replayed.
    const GAME::RANGE_FILL_MEMO_SCOPE still_map(f.game());
    for (int pass = 0; pass < 2; ++pass) {
      ASSERT_EQ(cells_of(f.game().unit_position_list_within_range_of_position(at(px, py), unit_type, country, range,
                                                                               extra)),
                expected)
          << "round " << round << " replay " << pass;
      for (int count = 1; count <= 3; ++count)
        ASSERT_EQ(f.game().units_within_range_of_position(count, at(px, py), unit_type, country, range, extra),
                  int(expected.size()) >= count)
            << "round " << round << " replay " << pass << " count " << count;
    }
  }
}

// Where no step costs anything a fill takes every tile its start leads to,
// whatever the range; the count form may then read the tiles of a fill from
// another start that takes the same ones. A few tiles that cost something
// keep other fills apart. Many positions asked in one scope, some by the
// list form first.
TEST(UnitsWithinRange, CountsWhereStepsAreFreeMatchThePlainTranscription) {
  std::mt19937 rng(7301);
  for (int round = 0; round < 60; ++round) {
    const auto made = random_units_map(rng, true);
    RULES_FIXTURE& f = *made;
    const GAME::REACH_MEMO_SCOPE remembered(f.game());
    const GAME::RANGE_FILL_MEMO_SCOPE still_map(f.game());
    for (int ask = 0; ask < 12; ++ask) {
      const auto [px, py, unit_type, country, range, extra] = random_question(rng, f);
      const CELLS expected = oracle_units(f, px, py, unit_type, country, range, extra);
      if (rng() % 2 == 0) {
        ASSERT_EQ(cells_of(f.game().unit_position_list_within_range_of_position(at(px, py), unit_type, country,
                                                                                 range, extra)),
                  expected)
            << "round " << round << " ask " << ask;
      }
      for (int count = 1; count <= 3; ++count)
        ASSERT_EQ(f.game().units_within_range_of_position(count, at(px, py), unit_type, country, range, extra),
                  int(expected.size()) >= count)
            << "round " << round << " ask " << ask << " count " << count;
    }
  }
}

// ---- Hand-made cases -----------------------------------------------------------------------

// A land map of Allied (UK) tiles; the Axis moves and, with axis_ai, the
// computer plays it.
struct LAND : RULES_FIXTURE {
  explicit LAND(bool computer_moves = true) : RULES_FIXTURE(12, 12, true) {
    set_movement_costs(*this);
    for (int k = 1; k <= 6; ++k)
      for (int type = 0; type <= 15; ++type) set_type_points(*this, k, type, 0);
    options().set_axis_ai(computer_moves);
    connect(*this);
  }
};

TEST(UnitsWithinRange, ReachTestLeavesTheCampaignAsItWas) {
  LAND f;
  f.options().set_fog_of_war(true);
  auto own = unit_at(f, 4, 4, 1, 5, 3);   // on the searched position itself
  auto near = unit_at(f, 4, 6, 1, 5, 2);  // two steps south
  auto far = unit_at(f, 4, 8, 1, 5, 2);   // four steps: out of its reach
  EXPECT_EQ(cells_of(f.game().unit_position_list_within_range_of_position(at(4, 4), 1, 5, 6, false)),
            (CELLS{{4, 4}, {4, 6}}));
  EXPECT_TRUE(f.game().units_within_range_of_position(2, at(4, 4), 1, 5, 6, false));
  EXPECT_FALSE(f.game().units_within_range_of_position(3, at(4, 4), 1, 5, 6, false));
  // A fill radius short of the unit finds no candidate.
  EXPECT_TRUE(f.game().unit_position_list_within_range_of_position(at(4, 7), 1, 5, 0, false)->is_empty());
  EXPECT_EQ(f.campaign().unit_map()->item_at(4, 4), own);
  EXPECT_EQ(own->action_points(), 3);
  EXPECT_EQ(near->action_points(), 2);
  EXPECT_EQ(far->action_points(), 2);
  EXPECT_TRUE(f.options().fog_of_war());
}

TEST(UnitsWithinRange, UnitInAnotherRegionIsNeverTested) {
  LAND f(false);
  unit_at(f, 4, 6, 1, 5, 5);
  EXPECT_TRUE(f.game().units_within_range_of_position(1, at(4, 4), 1, 5, 6, false));
  // Same tiles, but the map says the unit's tile is another land mass.
  f.game().land_connection_map()->put_at(99, 4, 6);
  EXPECT_FALSE(f.game().units_within_range_of_position(1, at(4, 4), 1, 5, 6, false));
}

TEST(UnitsWithinRange, ComputerCreditsTheOtherSideWithItsTurnsPoints) {
  // An Allied corps with no points left, full points ap and the given
  // supply, placed `steps` tiles south of the searched position.
  struct CASE {
    int ap;
    int supply;
    int expected_points;
  };
  for (const CASE& k : {CASE{3, 0, 1}, CASE{3, 3, 2}, CASE{3, 6, 3}, CASE{1, 0, 1}, CASE{4, 0, 2}, CASE{0, 8, 1}}) {
    for (int steps : {k.expected_points, k.expected_points + 1}) {
      LAND f;
      auto u = unit_at(f, 4, 4 + steps, 1, 1, 0);
      u->combat_target_info()->set_ap(k.ap);
      u->set_supply(k.supply);
      EXPECT_EQ(f.game().units_within_range_of_position(1, at(4, 4), 1, 1, 9, false), steps == k.expected_points)
          << "ap " << k.ap << " supply " << k.supply << " steps " << steps;
      EXPECT_EQ(u->action_points(), 0);
    }
  }
  // Prepared paratroops are credited with their operational range.
  LAND f;
  auto para = unit_at<PARATROOPS>(f, 4, 7, 4, 1, 0);
  para->combat_target_info()->set_ap(1);
  para->combat_target_info()->set_opr(3);
  para->set_prepared(true);
  EXPECT_TRUE(f.game().units_within_range_of_position(1, at(4, 4), 4, 1, 9, false));
  para->set_prepared(false);
  EXPECT_FALSE(f.game().units_within_range_of_position(1, at(4, 4), 4, 1, 9, false));
  // Outside the computer's turn the unit's own points count.
  auto corps = unit_at(f, 6, 4, 1, 1, 0);
  corps->combat_target_info()->set_ap(5);
  EXPECT_TRUE(f.game().units_within_range_of_position(1, at(6, 5), 1, 1, 9, false));
  f.options().set_axis_ai(false);
  EXPECT_FALSE(f.game().units_within_range_of_position(1, at(6, 5), 1, 1, 9, false));
  EXPECT_TRUE(f.game().units_within_range_of_position(1, at(6, 5), 1, 1, 9, true));
}

// The remembered ranges follow the unit map and the tested points by
// themselves; other changes wait for forget_reach_memo.
TEST(UnitsWithinRange, RememberedReachFollowsMovesAndIsForgottenOnRequest) {
  LAND f;
  auto corps = unit_at(f, 4, 7, 1, 1, 0);  // Allied: the computer's enemy, three steps south
  corps->combat_target_info()->set_ap(3);
  corps->set_supply(6);
  auto reaches = [&] { return f.game().units_within_range_of_position(1, at(4, 4), 1, 1, 9, false); };
  const GAME::REACH_MEMO_SCOPE remembered(f.game());
  EXPECT_TRUE(reaches());
  f.campaign().unit_map()->put_at(nullptr, 4, 7);
  f.campaign().unit_map()->put_at(corps, 4, 8);
  EXPECT_FALSE(reaches());
  f.campaign().unit_map()->put_at(nullptr, 4, 8);
  f.campaign().unit_map()->put_at(corps, 4, 7);
  EXPECT_TRUE(reaches());
  corps->set_supply(3);  // two points now
  EXPECT_FALSE(reaches());
  corps->set_supply(6);
  EXPECT_TRUE(reaches());
  // Impassable ground on the way is no write of the unit map.
  auto mountains = std::make_shared<TERRAIN>();
  mountains->set_movement_cost(-1);
  for (auto [x, y] : CELLS{{3, 5}, {4, 5}, {5, 5}, {3, 6}, {4, 6}, {5, 6}})
    f.campaign().terrain_map()->put_at(mountains, x, y);
  f.game().forget_reach_memo();
  EXPECT_FALSE(reaches());
}

TEST(UnitsWithinRange, ComputersOwnFortifyingEngineersStayPut) {
  LAND f;
  auto engineers = unit_at<ENGINEERS>(f, 4, 5, 3, 5, 4);
  EXPECT_TRUE(f.game().units_within_range_of_position(1, at(4, 4), 3, 5, 9, false));
  engineers->set_fortification_start_date(std::make_shared<DATE>());
  EXPECT_FALSE(f.game().units_within_range_of_position(1, at(4, 4), 3, 5, 9, false));
  EXPECT_EQ(engineers->action_points(), 4);
}

// ---- Side queries ------------------------------------------------------------------------

TEST(UnitsWithinRange, SideQueryCountsOnePowerAtATime) {
  LAND f(false);
  for (int k = 1; k <= 6; ++k) set_type_points(f, k, 1, 3);
  unit_at(f, 4, 6, 1, 5, 3);  // German
  unit_at(f, 6, 4, 1, 6, 3);  // Italian
  EXPECT_TRUE(f.game().friendly_units_within_range_of_position(1, at(4, 4), 1, 1.0f, true, false));
  EXPECT_FALSE(f.game().friendly_units_within_range_of_position(2, at(4, 4), 1, 1.0f, true, false));
  EXPECT_FALSE(f.game().enemy_units_within_range_of_position(1, at(4, 4), 1, 1.0f, true, false));
  unit_at(f, 2, 4, 1, 5, 3);  // a second German corps
  EXPECT_TRUE(f.game().friendly_units_within_range_of_position(2, at(4, 4), 1, 1.0f, true, false));
  // The list runs power by power; an inactive power takes no part when
  // only active countries count.
  EXPECT_EQ(cells_of(f.game().friendly_unit_position_within_range_of_position(at(4, 4), 1, 1.0f, true, false)),
            (CELLS{{2, 4}, {4, 6}, {6, 4}}));
  f.country(6).set_activation(80);
  EXPECT_EQ(cells_of(f.game().friendly_unit_position_within_range_of_position(at(4, 4), 1, 1.0f, true, false)),
            (CELLS{{2, 4}, {4, 6}}));
  // The other side, which the computer does not play, sees the same units
  // as enemies.
  f.country(6).set_activation(100);
  f.options().set_axis_ai(true);
  f.campaign().set_axis_turn(false);
  EXPECT_TRUE(f.game().enemy_units_within_range_of_position(1, at(4, 4), 1, 1.0f, false, false));
  EXPECT_FALSE(f.game().friendly_units_within_range_of_position(1, at(4, 4), 1, 1.0f, false, false));
}

TEST(UnitsWithinRange, SideQueryRangeAddsResearchAndScales) {
  // The unit stands 3 fill steps away on German ground (at sea for the
  // amphibious transport): found with a range of 3 or more.
  struct CASE {
    int unit_type;
    int motorization;
    int amphibious;
    float factor;
    bool found;
  };
  for (const CASE& k : {CASE{1, 0, 0, 1.0f, false}, CASE{1, 1, 0, 1.0f, true}, CASE{1, 0, 0, 1.5f, true},
                        CASE{1, 0, 0, 1.24f, false}, CASE{1, 0, 1, 1.0f, false}, CASE{15, 0, 1, 1.0f, true},
                        CASE{15, 1, 0, 1.0f, false}, CASE{7, 1, 0, 1.0f, false}, CASE{7, 0, 0, 1.5f, true}}) {
    LAND f(false);
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 12; ++y) f.set_tile(x, y, 1, 0, 5, 5);
    if (k.unit_type == 15)
      for (int y = 2; y < 10; ++y) f.set_tile(4, y, 2, 0, 0, 0);
    connect(f);
    set_type_points(f, 5, k.unit_type, 2);
    f.country(5).research()->level_array()->put(k.motorization, 9);
    f.country(5).research()->level_array()->put(k.amphibious, 12);
    unit_at(f, 4, 7, k.unit_type, 5, 9, k.unit_type == 15 ? 2 : 1);
    EXPECT_EQ(f.game().friendly_units_within_range_of_position(1, at(4, 4), k.unit_type, k.factor, true, false),
              k.found)
        << "type " << k.unit_type << " factor " << k.factor;
  }
}

// ---- Attack preparation ----------------------------------------------------------------------

TEST(UnitsWithinRange, OffensiveGoalIsReachedThroughAnEmptyNeighbour) {
  LAND f(false);
  for (int k = 1; k <= 6; ++k) set_type_points(f, k, 2, 3);
  unit_at(f, 4, 4, 1, 1, 0);  // the goal, held by an enemy
  auto army = unit_at(f, 4, 8, 2, 5, 3);  // four steps from the goal, three from (4, 5)
  EXPECT_TRUE(f.game().friendly_units_within_range_of_offensive_goal_position(at(4, 4)));
  army->set_action_points(2);
  EXPECT_FALSE(f.game().friendly_units_within_range_of_offensive_goal_position(at(4, 4)));
}

TEST(UnitsWithinRange, CurrentAttackPositionIsNeededOnlyByAFreeUnit) {
  // An enemy target at (4, 4) whose neighbours other than (4, 5) hold
  // German rockets (no attacking type), and a German army south of (4, 5).
  auto setup = [](LAND& f, int army_x, int army_y, int army_points) {
    for (int k = 1; k <= 6; ++k) set_type_points(f, k, 2, 3);
    unit_at(f, 4, 4, 1, 1, 0);
    for (auto [x, y] : CELLS{{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {2, 4}}) unit_at(f, x, y, 5, 5, 0);
    unit_at(f, army_x, army_y, 2, 5, army_points);
  };
  {
    LAND f(false);
    setup(f, 4, 6, 1);
    EXPECT_TRUE(f.game().friendly_units_within_range_of_current_attack_position(at(4, 5), at(4, 4)));
  }
  {
    // With (5, 4) free the army can attack from there as well.
    LAND f(false);
    setup(f, 4, 6, 3);
    EXPECT_TRUE(f.game().friendly_units_within_range_of_current_attack_position(at(4, 5), at(4, 4)));
    f.campaign().unit_map()->put_at(nullptr, 5, 4);
    EXPECT_FALSE(f.game().friendly_units_within_range_of_current_attack_position(at(4, 5), at(4, 4)));
  }
  {
    // A plan other than an offensive holds the army.
    LAND f(false);
    setup(f, 4, 6, 1);
    auto plan = std::make_shared<PLAN_EVENT>();
    plan->set_id(9);
    f.campaign().plan_map()->put_at(plan, 4, 6);
    EXPECT_FALSE(f.game().friendly_units_within_range_of_current_attack_position(at(4, 5), at(4, 4)));
    plan->set_id(8);
    EXPECT_TRUE(f.game().friendly_units_within_range_of_current_attack_position(at(4, 5), at(4, 4)));
  }
  {
    // The army already stands next to the target.
    LAND f(false);
    setup(f, 4, 6, 1);
    f.campaign().unit_map()->put_at(nullptr, 4, 6);
    f.campaign().unit_map()->item_at(3, 4)->set_id(2);
    f.campaign().unit_map()->item_at(3, 4)->set_action_points(1);
    EXPECT_FALSE(f.game().friendly_units_within_range_of_current_attack_position(at(4, 5), at(4, 4)));
  }
}

}  // namespace
}  // namespace qv7
