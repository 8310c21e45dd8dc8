// Movement range lists and the walks read back from them. The fills run on
// flat working arrays; each is checked against a plain transcription of its
// rules on many seeded random small maps (equal edges, order, predecessors
// and weights), and a few hand-made maps show the orders and ties.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/engineers.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/weather.hpp"
#include "common/rules/hex_grid.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::cells_of;
using test::EDGE;
using test::edges_of;
using test::RULES_FIXTURE;

// Builds small maps and compares the game's movement range lists, edge by edge, with a slow fill
// written out here. A random test draws a map, a mover and a start, asks the game for a list and
// gives the same input to the slow fill, which reads the same campaign state. The map must
// therefore stay unchanged between the two calls, and costs must be set before either. The later
// tests use fixed maps or hand-written edge lists to pin the listing order, repeated listings, and
// where a walk read back from a list ends.
void set_costs(RULES_FIXTURE& f, int river, int zone_of_control) {
  auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int v : {1, 1, 1, 1, river, zone_of_control}) costs->extend(v);
  f.campaign().set_movement_cost_list(costs);
}

// Puts the new unit on the map at once, replacing what the unit map held at that position. Without
// a control argument the unit is controlled by its own country.
template <class T = UNIT>
ref<T> make_unit_with_ap(RULES_FIXTURE& f, int x, int y, int type_id, int id, int country, int ap, int control = -1) {
  auto u = std::make_shared<T>();
  u->make(type_id, id, country, control < 0 ? country : control, 0, 0);
  u->set_action_points(ap);
  f.campaign().unit_map()->put_at(u, x, y);
  return u;
}

// Picks which of the game's three fills is transcribed. The first two differ in which side's
// hidden units and tiles count; ai_naval ignores terrain, rivers and the listing filter.
enum class VIEW { own, ai_enemy, ai_naval };

// ---- Plain transcription of the movement fills -------------------------------------

std::vector<EDGE> oracle_fill(RULES_FIXTURE& f, const ref<UNIT>& unit, int sx, int sy, VIEW view,
                              bool avoid_ships, bool avoid_resources, const ref<POSITION_LIST>& excluded) {
  // A first-in, first-out fill: take a tile, list it if the filter allows, then queue each
  // neighbour the game's own queueable test accepts. Only that test is shared with the game's
  // fill, so step costs, order and predecessors are worked out here independently.
  GAME& g = f.game();
  CAMPAIGN& c = f.campaign();
  const int w = g.map_width();
  const int h = g.map_height();
  auto visited = std::make_shared<MAP<std::int32_t>>();
  auto cost = std::make_shared<MAP<std::int32_t>>();
  visited->make(w, h);
  cost->make(w, h);
  MAP<ref<MAP_POSITION>> predecessor;
  predecessor.make(w, h);
  // Exclusion works through the visited map alone: the excluded list is not looked at again after
  // this loop.
  for (const auto& e : excluded->items()) visited->put_at(1, e->x(), e->y());
  std::vector<ref<MAP_POSITION>> queue{at(sx, sy)};
  // The start is its own predecessor, so its edge runs from start to start at cost 0, as in {4, 4,
  // 4, 4, 0}. Each tile taken from the queue has its predecessor read, so the start needs one too.
  predecessor.put_at(queue[0], sx, sy);
  std::vector<EDGE> result;
  auto tile = [&](int x, int y) { return c.tile_map()->item_at(x, y); };
  // The id alone does not decide the special cases below: a unit with id 4 or 3 must also be of
  // the matching class, or it is treated as an ordinary mover.
  const bool air = unit->id() == 7 || unit->id() == 8;
  auto para = std::dynamic_pointer_cast<PARATROOPS>(unit);
  const bool prepared = unit->id() == 4 && para && para->prepared();
  auto eng = std::dynamic_pointer_cast<ENGINEERS>(unit);
  const bool fortifying = unit->id() == 3 && eng && eng->fortification_start_date();
  auto active = [&](int id) { return c.country(id).activation() == 100; };
  // Zone numbers count from 1 and 0 means no zone, so z must be tested before it is used as an
  // index. With the weather option off, no river is frozen.
  auto frozen = [&](int x, int y) {
    if (!f.options().weather()) return false;
    const int z = c.weather_map()->item_at(x, y);
    return z != 0 && (c.weather_zone_list()->i_th(z)->primary() == 2 || c.weather_zone_list()->i_th(z)->zone() == 1);
  };
  // The start skips the air and paratroop filter: the mover itself stands there, and the occupied
  // test would strike it off.
  bool first = true;
  while (!queue.empty()) {
    auto p = queue.front();
    queue.erase(queue.begin());
    // This matters for the start; other tiles were already marked when they were queued.
    visited->put_at(1, p->x(), p->y());
    bool listed = true;
    // The filter decides only what is listed. An unlisted tile still passes the fill on to its
    // neighbours, so a fleet can cross sea or held tiles to reach land beyond them.
    if (view != VIEW::ai_naval) {
      // This comes before the test for the start, so even the start is missing and the list is
      // empty.
      if (fortifying) {
        listed = false;
      } else if (!first && (air || prepared)) {
        auto t = tile(p->x(), p->y());
        const bool occupied = g.has_unit(p);
        const bool hidden = f.options().fog_of_war() && c.fog_of_war_map()->item_at(p->x(), p->y()) == 1;
        if (air) {
          listed = t->type_id() != 2 && !occupied && g.unit_tile_alignment_match(unit, t);
        } else if (view == VIEW::own) {
          // An occupied tile is still listed when it is an enemy tile hidden by fog, just as if it
          // were empty. Ground of the other alignment needs both countries at activation 100.
          listed = t->type_id() != 2 && (!occupied || (g.enemy_tile(t) && hidden)) &&
                   (g.unit_tile_alignment_match(unit, t) ||
                    (active(unit->country_id()) && g.enemy_tile(t) && active(t->country_id())));
        } else {
          // Same shape as the own view with the sides swapped: friendly_tile stands where
          // enemy_tile stood, and the mover's own activation is not asked for.
          listed = t->type_id() != 2 && (!occupied || (g.friendly_tile(t) && hidden)) &&
                   (g.unit_tile_alignment_match(unit, t) || (g.friendly_tile(t) && active(t->country_id())));
        }
      }
    }
    first = false;
    const auto q = predecessor.item_at(p->x(), p->y());
    // Predecessor and cost are read when the tile leaves the queue, not when it entered. A cheaper
    // way found in between therefore shows in both listings of a tile queued twice.
    if (listed) result.push_back({q->x(), q->y(), p->x(), p->y(), float(cost->item_at(p->x(), p->y()))});
    for (int d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(p->x(), d);
      const int nx = p->x() + o.dx;
      const int ny = p->y() + o.dy;
      if (!hex::interior_bound(d, p->x() % 2 != 0, nx, ny, w, h)) continue;
      auto n = at(nx, ny);
      int step;
      if (view == VIEW::ai_naval) {
        step = tile(nx, ny)->movement_cost();
      } else if (air || prepared) {
        // Air units and prepared paratroops pay 1 per tile whatever lies on it, so 3 action points
        // mean three steps.
        step = 1;
      } else {
        step = tile(nx, ny)->movement_cost();
        if (auto t = c.terrain_map()->item_at(nx, ny)) step += t->movement_cost();
        auto rn = c.river_map()->item_at(nx, ny);
        // The tile entered sees the crossing from its far side, hence the opposite bit: a step in
        // direction 1 tests bit 5 here, and bit 1 on the tile being left. Both can apply, so one
        // step may pay the river cost twice. i_th counts from 1, so entry 5 is the river cost and
        // entry 6 the zone of control.
        if (rn && !g.unit_tile_alignment_match(unit, tile(nx, ny)) && !frozen(nx, ny) &&
            ((rn->edge_id() >> ((d + 4) % 8)) & 1))
          step += c.movement_cost_list()->i_th(5);
        auto rp = c.river_map()->item_at(p->x(), p->y());
        if (rp && !g.unit_tile_alignment_match(unit, tile(p->x(), p->y())) && !frozen(p->x(), p->y()) &&
            ((rp->edge_id() >> d) & 1))
          step += c.movement_cost_list()->i_th(5);
      }
      // The surcharge needs a mover's country at activation 100 and two adjacent units; with fog
      // of war on, one hidden unit beside the tile cancels it. Air units and prepared paratroops
      // are exempt, except in the naval view, which makes no such distinction.
      if (!(view != VIEW::ai_naval && (air || prepared)) && active(unit->country_id()) &&
          g.adjacent_units(2, n, unit->type_id(), unit->type_id(), view != VIEW::ai_enemy, true) &&
          !(f.options().fog_of_war() && g.adjacent_hidden_unit(n, unit->type_id(), unit->type_id(), 1)))
        step += c.movement_cost_list()->i_th(6);
      // The clamp comes after the zone is added, so a negative zone cost can use up the tile's
      // cost but no more: 2 - 1 gives 1, and 2 - 3 gives 0.
      if (step < 0) step = 0;
      // The naval test takes resources before ships, the reverse of this function's own
      // parameters; swapping them would still compile.
      bool ok;
      if (view == VIEW::own) ok = g.queueable_unit_movement_tile(unit, step, p, n, cost, visited);
      else if (view == VIEW::ai_enemy) ok = g.queueable_unit_movement_tile_for_ai_enemy_units(unit, step, p, n, cost, visited);
      else ok = g.queueable_unit_movement_tile_for_naval_units(unit, step, p, n, cost, visited, avoid_resources, avoid_ships);
      if (!ok) continue;
      // Marking at queueing, together with the new cost, lets the queueable test compare a later
      // way with this one. An accepted cheaper way queues the tile again without removing the
      // earlier entry.
      visited->put_at(1, nx, ny);
      queue.push_back(n);
      cost->put_at(cost->item_at(p->x(), p->y()) + step, nx, ny);
      predecessor.put_at(p, nx, ny);
    }
  }
  return result;
}

// A random small map: land, sea and coast with owners of both sides and
// neutrals, edge bits, costs 0 to 3, terrain (some impassable), rivers,
// resources, units of every side, fog and weather zones; no tile in the
// last row of odd columns.
void randomize_with_fog_and_weather(RULES_FIXTURE& f, std::mt19937& rng) {
  // Costs, weather zones and options are set before the tiles; callers that want other costs call
  // set_costs again afterwards.
  const int w = f.game().map_width();
  const int h = f.game().map_height();
  CAMPAIGN& c = f.campaign();
  auto chance = [&](int percent) { return int(rng() % 100) < percent; };
  set_costs(f, 1 + int(rng() % 3), 1 + int(rng() % 3));
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  // Two zones match the weather map values drawn below: 1 and 2 index this list, and 0 stands for
  // no zone.
  for (int i = 0; i < 2; ++i) {
    auto z = std::make_shared<WEATHER>();
    z->set_zone(int(rng() % 3));
    z->set_primary(int(rng() % 3));
    zones->extend(z);
  }
  c.set_weather_zone_list(zones);
  f.options().set_weather(chance(50));
  f.options().set_fog_of_war(chance(50));
  // Activation 60 makes country 2 fail the test for 100, so both outcomes of the activation rules
  // turn up.
  f.country(2).set_activation(chance(50) ? 100 : 60);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (x % 2 != 0 && y == h - 1) {
        c.tile_map()->put_at(nullptr, x, y);
        continue;
      }
      // Repeated entries set the odds: half land (1), a third sea (2), a sixth coast (3).
      const int kinds[] = {1, 1, 1, 2, 2, 3};
      const int kind = kinds[rng() % 6];
      const int edge = chance(20) ? int(rng() % 65536) : 0;
      const int owners[] = {1, 2, 5, 6, 8};
      const int owner = kind == 2 && chance(50) ? 0 : owners[rng() % 5];
      // Control is drawn apart from the owner, so tiles held by a country other than their owner
      // are common.
      const int control = kind == 2 && owner == 0 ? (chance(50) ? 1 : 5) : owners[rng() % 5];
      f.set_tile(x, y, kind, edge, owner == 0 ? 1 : owner, control);
      if (owner == 0) f.tile(x, y).set_country_id(1);
      f.tile(x, y).set_movement_cost(int(rng() % 4));
      if (chance(12)) {
        auto t = std::make_shared<TERRAIN>();
        t->set_movement_cost(chance(30) ? -1 : int(rng() % 3));
        c.terrain_map()->put_at(t, x, y);
      }
      if (chance(15)) {
        auto r = std::make_shared<TERRAIN>();
        // Eight bits, one for each direction; the tile's own edge value above has sixteen.
        r->set_edge_id(int(rng() % 256));
        c.river_map()->put_at(r, x, y);
      }
      if (chance(8)) {
        auto r = std::make_shared<RESOURCE>();
        r->set_id(chance(60) ? 0 : 3);
        r->set_strength(int(rng() % 2));
        c.resource_map()->put_at(r, x, y);
      }
      if (chance(12)) {
        const int countries[] = {1, 2, 5, 8};
        f.put_unit(x, y, kind == 2 ? 2 : 1, 1, countries[rng() % 4]);
      }
      c.fog_of_war_map()->put_at(chance(30) ? 1 : 0, x, y);
      c.ai_fog_of_war_map()->put_at(chance(30) ? 1 : 0, x, y);
      c.weather_map()->put_at(int(rng() % 3), x, y);
    }
}

// Ids 7, 4, 3 and 12 come up one time in six each, and the plain land unit one time in three.
// Action points run from 0 to 6, so some movers cannot pay for any step that costs something.
ref<UNIT> random_mover(RULES_FIXTURE& f, std::mt19937& rng, int x, int y) {
  const int country = rng() % 2 == 0 ? 1 : 5;
  const int ap = int(rng() % 7);
  switch (rng() % 6) {
    case 0: return make_unit_with_ap<AIR_FLEET>(f, x, y, 1, 7, country, ap);
    case 1: {
      auto p = make_unit_with_ap<PARATROOPS>(f, x, y, 1, 4, country, ap);
      p->set_prepared(rng() % 2 == 0);
      return p;
    }
    case 2: {
      auto e = make_unit_with_ap<ENGINEERS>(f, x, y, 1, 3, country, ap);
      if (rng() % 3 == 0) {
        auto d = std::make_shared<DATE>();
        d->make(1940, 1, 1);
        e->set_fortification_start_date(d);
      }
      return e;
    }
    case 3: return make_unit_with_ap(f, x, y, 2, 12, country, ap);
    default: return make_unit_with_ap(f, x, y, 1, 1, country, ap);
  }
}

TEST(MovementRange, MatchesThePlainTranscriptionOnRandomMaps) {
  std::mt19937 rng(1217);
  int long_lists = 0;
  for (int round = 0; round < 400; ++round) {
    const int w = 4 + int(rng() % 9);
    const int h = 4 + int(rng() % 8);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize_with_fog_and_weather(f, rng);
    // Starts keep off the outer columns and rows. With h = 4, sy is 1 or 2, so row 3, which has no
    // tile in odd columns, is not drawn.
    const int sx = 1 + int(rng() % (w - 2));
    const int sy = 1 + int(rng() % (h - 2));
    // The mover is placed after the map is filled, or a random unit could take its position.
    auto unit = random_mover(f, rng, sx, sy);
    auto excluded = std::make_shared<POSITION_LIST>();
    if (rng() % 3 == 0) excluded->extend(at(1 + int(rng() % (w - 2)), 1 + int(rng() % (h - 2))));
    GAME& g = f.game();
    const auto own = edges_of(g.calculate_unit_movement_range_list(unit, at(sx, sy), excluded));
    ASSERT_EQ(own, oracle_fill(f, unit, sx, sy, VIEW::own, false, false, excluded)) << "own, round " << round;
    const auto enemy = edges_of(g.calculate_unit_movement_range_list_for_ai_enemy_units(unit, at(sx, sy), excluded));
    ASSERT_EQ(enemy, oracle_fill(f, unit, sx, sy, VIEW::ai_enemy, false, false, excluded)) << "enemy, round " << round;
    const bool ships = rng() % 2 == 0;
    const bool resources = rng() % 2 == 0;
    const auto naval = edges_of(g.calculate_unit_movement_range_list_for_ai_naval_units(unit, at(sx, sy), ships, resources));
    // The naval fill takes no excluded list, so the transcription gets an empty one even when the
    // two fills above had an entry.
    ASSERT_EQ(naval, oracle_fill(f, unit, sx, sy, VIEW::ai_naval, ships, resources, std::make_shared<POSITION_LIST>()))
        << "naval, round " << round;
    if (own.size() > 4) ++long_lists;
  }
  EXPECT_GT(long_lists, 40);  // the maps do not block every move
}

// A zone of control whose cost is negative makes a step cheaper, so a step
// the action points cannot pay without it may still be taken: the fills
// must work the zone out for every step then, as for a cost of 0 or more.
TEST(MovementRange, MatchesThePlainTranscriptionWhereZonesOfControlCostLittle) {
  std::mt19937 rng(20261228);
  for (int round = 0; round < 200; ++round) {
    const int w = 4 + int(rng() % 9);
    const int h = 4 + int(rng() % 8);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize_with_fog_and_weather(f, rng);
    const int zone_costs[] = {-3, -1, 0, 2};
    // This replaces the costs that randomize_with_fog_and_weather has just set, so it must follow
    // that call.
    set_costs(f, int(rng() % 3), zone_costs[rng() % 4]);
    const int sx = 1 + int(rng() % (w - 2));
    const int sy = 1 + int(rng() % (h - 2));
    auto unit = random_mover(f, rng, sx, sy);
    const auto none = std::make_shared<POSITION_LIST>();
    GAME& g = f.game();
    ASSERT_EQ(edges_of(g.calculate_unit_movement_range_list(unit, at(sx, sy), none)),
              oracle_fill(f, unit, sx, sy, VIEW::own, false, false, none))
        << "own, round " << round;
    ASSERT_EQ(edges_of(g.calculate_unit_movement_range_list_for_ai_enemy_units(unit, at(sx, sy), none)),
              oracle_fill(f, unit, sx, sy, VIEW::ai_enemy, false, false, none))
        << "enemy, round " << round;
    ASSERT_EQ(edges_of(g.calculate_unit_movement_range_list_for_ai_naval_units(unit, at(sx, sy), false, false)),
              oracle_fill(f, unit, sx, sy, VIEW::ai_naval, false, false, none))
        << "naval, round " << round;
  }
}

// The fills read the countries and the zones of control once per fill: on
// one map, fills after a country's activation changed and after units moved
// must see the change.
TEST(MovementRange, EachFillSeesTheCountriesAndUnitsOfItsMoment) {
  std::mt19937 rng(3301);
  for (int round = 0; round < 80; ++round) {
    const int w = 5 + int(rng() % 8);
    const int h = 5 + int(rng() % 7);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize_with_fog_and_weather(f, rng);
    const int sx = 1 + int(rng() % (w - 2));
    const int sy = 1 + int(rng() % (h - 2));
    auto unit = make_unit_with_ap(f, sx, sy, 1, 1, rng() % 2 == 0 ? 1 : 5, 3 + int(rng() % 4));
    const auto none = std::make_shared<POSITION_LIST>();
    GAME& g = f.game();
    // Each pass checks the state left by the one before: the first as drawn, the second with the
    // mover's country at 60, the third with it back at 100. The units placed below add up from
    // pass to pass.
    for (int pass = 0; pass < 3; ++pass) {
      ASSERT_EQ(edges_of(g.calculate_unit_movement_range_list(unit, at(sx, sy), none)),
                oracle_fill(f, unit, sx, sy, VIEW::own, false, false, none))
          << "round " << round << " pass " << pass;
      ASSERT_EQ(edges_of(g.calculate_unit_movement_range_list_for_ai_enemy_units(unit, at(sx, sy), none)),
                oracle_fill(f, unit, sx, sy, VIEW::ai_enemy, false, false, none))
          << "round " << round << " pass " << pass;
      f.country(2).set_activation(f.country(2).activation() == 100 ? 60 : 100);
      f.country(unit->country_id()).set_activation(pass == 0 ? 60 : 100);
      // Two enemy corps beside a neighbour of the start: a zone of control
      // there from now on.
      const hex::OFFSET& o = hex::offset(sx, int(rng() % 8));
      const int nx = sx + o.dx, ny = sy + o.dy;
      // Two units are needed because a single one makes no zone. Fewer are placed when there is no
      // room, and the comparison still holds, since both fills read the same unit map.
      for (int d = 0, placed = 0; d < 8 && placed < 2; ++d) {
        const hex::OFFSET& e = hex::offset(nx, d);
        const int ex = nx + e.dx, ey = ny + e.dy;
        // Skips positions off the map, the last row, which lacks tiles in odd columns, and the
        // start where the mover stands.
        if (ex < 0 || ey < 0 || ex >= w || ey >= h - 1 || (ex == sx && ey == sy)) continue;
        if (f.campaign().unit_map()->item_at(ex, ey)) continue;
        f.put_unit(ex, ey, 1, 1, unit->country_id() == 1 ? 5 : 1);
        ++placed;
      }
    }
  }
}

TEST(MovementRange, OpenGroundOrderAndOneStep) {
  RULES_FIXTURE f(12, 12);
  set_costs(f, 1, 1);
  auto unit = make_unit_with_ap(f, 4, 4, 1, 1, 1, 1);
  const auto edges = edges_of(f.game().calculate_unit_movement_range_list(unit, at(4, 4), std::make_shared<POSITION_LIST>()));
  // One action point reaches just the eight neighbours, so the list shows the scan order: North
  // East, South East, South West, North West, North, East, South, West.
  const std::vector<EDGE> expected = {{4, 4, 4, 4, 0}, {4, 4, 5, 3, 1}, {4, 4, 5, 4, 1}, {4, 4, 3, 4, 1},
                                      {4, 4, 3, 3, 1}, {4, 4, 4, 3, 1}, {4, 4, 6, 4, 1}, {4, 4, 4, 5, 1},
                                      {4, 4, 2, 4, 1}};
  EXPECT_EQ(edges, expected);
  // Engineers building a fortification list nothing; their walk is the start.
  auto engineers = make_unit_with_ap<ENGINEERS>(f, 8, 8, 1, 3, 1, 3);
  auto date = std::make_shared<DATE>();
  date->make(1940, 1, 1);
  engineers->set_fortification_start_date(date);
  auto none = f.game().calculate_unit_movement_range_list(engineers, at(8, 8), std::make_shared<POSITION_LIST>());
  EXPECT_TRUE(none->is_empty());
  EXPECT_EQ(cells_of(f.game().calculate_shortest_unit_movement_path(engineers, at(8, 8), at(9, 8), none, false)),
            (std::vector<std::pair<int, int>>{{8, 8}}));
}

TEST(MovementRange, CheaperWayRequeuesAndListsTwice) {
  RULES_FIXTURE f(12, 12);
  set_costs(f, 1, 1);
  // North East of (4, 4) is (5, 3) at cost 3; (6, 3) lies beyond it and
  // East of the North neighbour (4, 3) of cost 1.
  f.tile(5, 3).set_movement_cost(3);
  // Five action points let the dearer way, 3 + 1 = 4, be queued first. With fewer than 4 it could
  // not be paid and (6, 3) would be listed once.
  auto unit = make_unit_with_ap(f, 4, 4, 1, 1, 1, 5);
  const auto edges = edges_of(f.game().calculate_unit_movement_range_list(unit, at(4, 4), std::make_shared<POSITION_LIST>()));
  std::vector<EDGE> at_6_3;
  for (const EDGE& e : edges)
    if (e.x2 == 6 && e.y2 == 3) at_6_3.push_back(e);
  // Queued first from (5, 3) at 4, then from (4, 3) at 2 before it left the
  // queue: both listings show the cheaper way.
  ASSERT_EQ(at_6_3.size(), 2u);
  EXPECT_EQ(at_6_3[0], (EDGE{4, 3, 6, 3, 2}));
  EXPECT_EQ(at_6_3[1], (EDGE{4, 3, 6, 3, 2}));
}

TEST(MovementRange, ExcludedFrameAndActionPoints) {
  RULES_FIXTURE f(8, 8);
  set_costs(f, 1, 1);
  auto unit = make_unit_with_ap(f, 2, 2, 1, 1, 1, 2);
  auto excluded = std::make_shared<POSITION_LIST>();
  // (3, 2) is one South East step from the start at cost 1, so only the exclusion can keep it out
  // of the list.
  excluded->extend(at(3, 2));
  const auto edges = edges_of(f.game().calculate_unit_movement_range_list(unit, at(2, 2), excluded));
  for (const EDGE& e : edges) {
    EXPECT_FALSE(e.x2 == 3 && e.y2 == 2) << "excluded tile listed";
    // One West step would reach (0, 2) and two North steps (2, 0). Both are affordable, so it is
    // the frame rule that keeps them out.
    EXPECT_TRUE(e.x2 >= 1 && e.x2 <= 6) << "frame column listed";
    EXPECT_LE(e.w, 2.0f);
    if (e.x2 % 2 == 0) { EXPECT_GE(e.y2, 1) << "row 0 of an even column listed"; }
  }
}

TEST(MovementRange, AirFleetListsOnlyFreeMatchingLand) {
  RULES_FIXTURE f(10, 10);
  set_costs(f, 1, 1);
  f.set_tile(5, 3, 2, 0, 1, 1);              // sea
  f.set_tile(5, 4, 1, 0, 5, 5);              // an Axis tile
  f.put_unit(3, 4, 1, 1, 1);                 // a friendly unit
  auto fleet = make_unit_with_ap<AIR_FLEET>(f, 4, 4, 1, 7, 1, 1);
  const auto edges = edges_of(f.game().calculate_unit_movement_range_list(fleet, at(4, 4), std::make_shared<POSITION_LIST>()));
  // Three of the eight neighbours are missing, one for each obstacle set above. The start is
  // listed although the fleet itself occupies it.
  const std::vector<EDGE> expected = {{4, 4, 4, 4, 0}, {4, 4, 3, 3, 1}, {4, 4, 4, 3, 1}, {4, 4, 6, 4, 1},
                                      {4, 4, 4, 5, 1}, {4, 4, 2, 4, 1}};
  EXPECT_EQ(edges, expected);
}

// ---- Walks -------------------------------------------------------------------------

ref<EDGE_LIST> chain(std::initializer_list<EDGE> edges) {
  // Each entry gives the predecessor, the tile reached and the total cost from the start, not the
  // cost of that one step.
  auto list = std::make_shared<EDGE_LIST>();
  for (const EDGE& e : edges) {
    auto m = std::make_shared<MAP_EDGE>();
    m->make(at(e.x1, e.y1), at(e.x2, e.y2), e.w);
    list->extend(m);
  }
  return list;
}

TEST(Walks, ReadBackCutsAndUnlistedTargets) {
  RULES_FIXTURE f(12, 12);
  GAME& g = f.game();
  auto list = chain({{4, 4, 4, 4, 0}, {4, 4, 5, 4, 2}, {5, 4, 6, 4, 3}, {6, 4, 7, 4, 4}, {7, 4, 8, 4, 5}});
  using CELLS = std::vector<std::pair<int, int>>;
  EXPECT_EQ(cells_of(g.calculate_shortest_path(at(4, 4), at(8, 4), list)), (CELLS{{4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}}));
  // The range is inclusive: (6, 4) at weight 3 stays, while (7, 4) at 4 is cut.
  EXPECT_EQ(cells_of(g.calculate_shortest_path_restricted_by_weighted_range(at(4, 4), at(8, 4), list, 3)),
            (CELLS{{4, 4}, {5, 4}, {6, 4}}));
  // A walk is the start followed by the tiles up to the target, so a target equal to the start
  // appears twice, and an unlisted target follows the start directly.
  EXPECT_EQ(cells_of(g.calculate_shortest_path(at(4, 4), at(4, 4), list)), (CELLS{{4, 4}, {4, 4}}));
  EXPECT_EQ(cells_of(g.calculate_shortest_path(at(4, 4), at(9, 9), list)), (CELLS{{4, 4}, {9, 9}}));
  // A chain that never leads back to the start is refused, not walked for ever.
  auto loop = chain({{4, 4, 4, 4, 0}, {6, 6, 5, 5, 1}, {5, 5, 6, 6, 1}});
  EXPECT_THROW(g.calculate_shortest_path(at(4, 4), at(5, 5), loop), FAILURE);
}

TEST(Walks, HiddenUnitsStopAndLaidWalks) {
  RULES_FIXTURE f(12, 12);
  GAME& g = f.game();
  auto unit = make_unit_with_ap(f, 4, 4, 1, 1, 1, 5);
  auto list = chain({{4, 4, 4, 4, 0}, {4, 4, 6, 4, 1}, {6, 4, 8, 4, 2}});
  f.put_unit(7, 3, 1, 1, 5);
  f.campaign().fog_of_war_map()->put_at(1, 7, 3);
  using CELLS = std::vector<std::pair<int, int>>;
  // The hidden unit on (7, 3) is the North East neighbour of (6, 4), so the walk stops there, one
  // listed step short of its target.
  EXPECT_EQ(cells_of(g.calculate_shortest_unit_movement_path(unit, at(4, 4), at(8, 4), list, true)),
            (CELLS{{4, 4}, {6, 4}}));
  EXPECT_EQ(cells_of(g.calculate_shortest_unit_movement_path(unit, at(4, 4), at(8, 4), list, false)),
            (CELLS{{4, 4}, {6, 4}, {8, 4}}));
  auto laid = std::make_shared<POSITION_LIST>();
  for (auto [x, y] : CELLS{{4, 4}, {4, 5}, {4, 6}, {4, 5}, {4, 6}}) laid->extend(at(x, y));
  // The laid walk passes (4, 5) twice. With false it ends at the first visit; with true it is not
  // cut at the target, and all five positions remain.
  EXPECT_EQ(cells_of(g.calculate_shortest_unit_controlled_movement_path(unit, at(4, 4), at(4, 5), laid, false)),
            (CELLS{{4, 4}, {4, 5}}));
  EXPECT_EQ(g.calculate_shortest_unit_controlled_movement_path(unit, at(4, 4), at(4, 5), laid, true)->count(), 5);
}

// A walk cut short beside a hidden enemy on a tile it was only passing
// through (a friendly unit holds it) ends on the last free tile before it.
TEST(Walks, CutShortWalksNeverEndOnAHeldTile) {
  RULES_FIXTURE f(12, 12);
  GAME& g = f.game();
  auto unit = make_unit_with_ap(f, 2, 4, 1, 1, 1, 5);
  auto list = chain({{2, 4, 2, 4, 0}, {2, 4, 4, 4, 1}, {4, 4, 6, 4, 2}, {6, 4, 8, 4, 3}});
  auto laid = std::make_shared<POSITION_LIST>();
  for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 4}, {4, 4}, {6, 4}, {8, 4}}) laid->extend(at(x, y));
  f.put_unit(7, 3, 1, 1, 5);
  f.campaign().fog_of_war_map()->put_at(1, 7, 3);
  using CELLS = std::vector<std::pair<int, int>>;
  struct CASE {
    std::vector<std::pair<int, int>> held;
    CELLS walk;
  };
  // The stop falls on (6, 4), beside (7, 3). If that is held, the walk backs up to (4, 4); if that
  // is held too, only the start is left.
  for (const CASE& c : {CASE{{}, {{2, 4}, {4, 4}, {6, 4}}}, CASE{{{6, 4}}, {{2, 4}, {4, 4}}},
                        CASE{{{6, 4}, {4, 4}}, {{2, 4}}}}) {
    for (auto [x, y] : c.held) f.put_unit(x, y, 1, 1, 5);
    EXPECT_EQ(cells_of(g.calculate_shortest_unit_movement_path(unit, at(2, 4), at(8, 4), list, true)), c.walk);
    EXPECT_EQ(cells_of(g.calculate_shortest_unit_controlled_movement_path(unit, at(2, 4), at(8, 4), laid, true)),
              c.walk);
    // Without the stop the walk passes the held tiles as before.
    EXPECT_EQ(g.calculate_shortest_unit_movement_path(unit, at(2, 4), at(8, 4), list, false)->count(), 4);
    // Clears the held tiles so that the next case starts with just the mover and the hidden unit.
    for (auto [x, y] : c.held) f.campaign().unit_map()->put_at(nullptr, x, y);
  }
}

TEST(Walks, RestrictedByActionPointsCountriesAndEnemies) {
  RULES_FIXTURE f(14, 10);
  GAME& g = f.game();
  set_costs(f, 1, 1);
  auto unit = make_unit_with_ap(f, 2, 4, 1, 1, 1, 3);
  auto list = chain({{2, 4, 2, 4, 0}, {2, 4, 4, 4, 1}, {4, 4, 6, 4, 2}, {6, 4, 8, 4, 3}, {8, 4, 10, 4, 4}});
  using CELLS = std::vector<std::pair<int, int>>;
  // Target out of reach: nearest listed (10, 4), cut at 3 action points.
  EXPECT_EQ(cells_of(g.calculate_shortest_unit_movement_path_restricted_by_action_points(unit, at(2, 4), at(12, 4), list, false)),
            (CELLS{{2, 4}, {4, 4}, {6, 4}, {8, 4}}));
  // Control 7 ends the walk on the tile before, although the action points would still reach (8,
  // 4).
  f.tile(6, 4).set_control_id(7);
  EXPECT_EQ(cells_of(g.calculate_shortest_unit_movement_path_restricted_by_action_points(unit, at(2, 4), at(12, 4), list, false)),
            (CELLS{{2, 4}, {4, 4}}));
  f.tile(6, 4).set_control_id(1);
  f.put_unit(4, 4, 1, 1, 5);  // an Axis unit on the Axis turn is friendly
  EXPECT_EQ(g.calculate_shortest_unit_movement_path_restricted_by_action_points(unit, at(2, 4), at(12, 4), list, false)->count(), 4);
  // The same unit on (4, 4) is an enemy once the turn changes, so the walk cannot leave the start.
  f.campaign().set_axis_turn(false);
  EXPECT_EQ(cells_of(g.calculate_shortest_unit_movement_path_restricted_by_action_points(unit, at(2, 4), at(12, 4), list, false)),
            (CELLS{{2, 4}}));
  // When the start itself has control 7, not even the start is kept and the walk is empty, so
  // callers must not assume a first position.
  f.tile(2, 4).set_control_id(7);
  EXPECT_TRUE(g.calculate_shortest_unit_movement_path_restricted_by_action_points(unit, at(2, 4), at(12, 4), list, false)->is_empty());
}

}  // namespace
}  // namespace qv7
