// Connection maps, path search graphs and the distances built on them. The
// searches run on flat working arrays; each is checked against a plain
// transcription of its rules, on many seeded random small maps, for equal
// edge lists (order, predecessors, weights) and equal region numbers.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/unit.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

using test::EDGE;
using test::edges_of;

// ---- Plain transcriptions -------------------------------------------------------

enum class KIND { land, naval, convoy };

struct ORACLE_SETTINGS {
  KIND kind = KIND::land;
  bool terrain_costs = false;
  bool include_neutral = false;
  bool blocked_by_units = false;
  // River crossings on land, at this cost each (weather off: no river freezes).
  bool river_crossings = false;
  int river_cost = 0;
};

std::vector<EDGE> oracle_search(RULES_FIXTURE& f, int sx, int sy, int tx, int ty, ORACLE_SETTINGS s) {
  GAME& g = f.game();
  CAMPAIGN& c = f.campaign();
  const int w = g.map_width();
  const int h = g.map_height();
  MAP<std::int32_t> visited, cost;
  visited.make(w, h);
  cost.make(w, h);
  MAP<float> remaining;
  remaining.make(w, h);
  MAP<ref<MAP_POSITION>> predecessor;
  predecessor.make(w, h);
  std::vector<std::pair<float, ref<MAP_POSITION>>> queue;  // in order of queueing
  std::vector<ref<MAP_POSITION>> waiting;
  std::vector<EDGE> result;
  auto dist = [&](int x, int y) { return g.calculate_distance_between_positions(at(x, y), at(tx, ty)); };
  auto tile = [&](int x, int y) { return c.tile_map()->item_at(x, y); };
  auto unit = [&](int x, int y) { return c.unit_map()->item_at(x, y); };
  remaining.put_at(dist(sx, sy), sx, sy);
  predecessor.put_at(at(sx, sy), sx, sy);
  queue.emplace_back(0.0f, at(sx, sy));
  ref<MAP_POSITION> last;
  while (!(last && last->x() == tx && last->y() == ty) && !(queue.empty() && waiting.empty())) {
    ref<MAP_POSITION> p;
    if (!queue.empty()) {
      std::size_t best = 0;
      for (std::size_t i = 1; i < queue.size(); ++i)
        if (queue[i].first < queue[best].first) best = i;
      p = at(queue[best].second->x(), queue[best].second->y());
      queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(best));
    } else {
      p = waiting.front();
      waiting.erase(waiting.begin());
    }
    last = p;
    visited.put_at(1, p->x(), p->y());
    const ref<MAP_POSITION> q = predecessor.item_at(p->x(), p->y());
    auto stops = [&](const MAP_POSITION& m) {
      if (m.x() == sx && m.y() == sy) return false;
      auto u = unit(m.x(), m.y());
      return u && !g.enemy_unit(u);
    };
    if (s.kind == KIND::convoy || !s.blocked_by_units || (!stops(*p) && !stops(*q)))
      result.push_back({q->x(), q->y(), p->x(), p->y(), float(cost.item_at(p->x(), p->y()))});
    if (p->x() == tx && p->y() == ty) continue;
    const int x = p->x();
    const int y = p->y();
    const bool even = x % 2 == 0;
    for (int d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(x, d);
      const int nx = x + o.dx;
      const int ny = y + o.dy;
      bool bound;
      if (s.kind == KIND::convoy) {
        bound = nx >= 0 && nx <= w - 1 && ny >= 0 && ny <= h - 1 && !(d == hex::north && even && ny < 1);
      } else {
        switch (d) {
          case hex::north_east: bound = x + 1 < w - 1 && (even ? y - 1 >= 0 : y > 0); break;
          case hex::south_east: bound = x + 1 < w - 1 && (even || y + 1 < h - 1); break;
          case hex::south_west: bound = x - 1 > 0 && (even || y + 1 < h - 1); break;
          case hex::north_west: bound = x - 1 > 0 && (even ? y - 1 >= 0 : y > 0); break;
          case hex::north: bound = even ? y - 1 > 0 : y - 1 >= 0; break;
          case hex::east: bound = x + 2 < w - 1; break;
          case hex::south: bound = y + 1 < h - 1; break;
          default: bound = x - 2 > 0; break;
        }
        bound = bound && nx >= 0 && ny >= 0 && nx < w && ny < h;
      }
      if (!bound) continue;
      auto t = tile(nx, ny);
      if (!t) continue;
      auto from = tile(x, y);
      int step = t->movement_cost();
      auto terrain = c.terrain_map()->item_at(nx, ny);
      if (s.kind == KIND::land && s.terrain_costs && terrain) step += terrain->movement_cost();
      if (s.kind == KIND::land && s.river_crossings) {
        const auto entered_river = c.river_map()->item_at(nx, ny);
        if (entered_river && g.enemy_tile(t) && ((entered_river->edge_id() >> hex::opposite(d)) & 1) != 0)
          step += s.river_cost;
        const auto left_river = c.river_map()->item_at(x, y);
        if (left_river && from && g.enemy_tile(from) && ((left_river->edge_id() >> d) & 1) != 0)
          step += s.river_cost;
      }
      bool ok;
      if (s.kind == KIND::land) {
        ok = (!terrain || terrain->movement_cost() != -1) && (t->type_id() == 1 || t->type_id() == 3) &&
             (s.include_neutral || t->control_id() != 7) &&
             !(from->type_id() != 2 && t->type_id() == 1 && edge_crossing::land_blocked(from->edge_id(), d));
      } else {
        ok = (t->type_id() == 2 || (t->type_id() == 3 && t->control_id() != 7)) &&
             !(from->type_id() == 2 && t->type_id() != 1 && edge_crossing::naval_blocked(t->edge_id(), d));
      }
      if (s.kind != KIND::convoy && s.blocked_by_units && unit(nx, ny) && g.friendly_unit(unit(nx, ny))) ok = false;
      if (visited.item_at(nx, ny) != 0 && !(cost.item_at(x, y) + step < cost.item_at(nx, ny))) ok = false;
      if (!ok) continue;
      const bool closer = dist(nx, ny) < remaining.item_at(x, y);
      if (closer) {
        queue.emplace_back(float(step), at(nx, ny));
      } else {
        bool listed = false;
        for (auto& m : waiting) listed = listed || (m->x() == nx && m->y() == ny);
        if (!listed) waiting.push_back(at(nx, ny));
      }
      visited.put_at(1, nx, ny);
      cost.put_at(cost.item_at(x, y) + step, nx, ny);
      remaining.put_at(dist(nx, ny), nx, ny);
      predecessor.put_at(p, nx, ny);
    }
  }
  return result;
}

// Region numbers of the land (or sea) connection map, as the rules state
// them, with a new visited map per region.
MAP<std::int32_t> oracle_connection_map(RULES_FIXTURE& f, bool land, bool flag) {
  GAME& g = f.game();
  CAMPAIGN& c = f.campaign();
  const int w = g.map_width();
  const int h = g.map_height();
  MAP<std::int32_t> result;
  result.make(w, h);
  auto in_domain = [&](int x, int y) {
    if (land) return x >= 1 && x <= w - 2 && (x % 2 == 0 ? y >= 1 && y <= h - 2 : y >= 0 && y <= h - 2);
    return x >= 0 && x < w && y >= 0 && y < h && !(x % 2 != 0 && y == h - 1);
  };
  int region = 0;
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (!in_domain(x, y) || result.item_at(x, y) != 0) continue;
      auto seed = c.tile_map()->item_at(x, y);
      if (!seed) continue;
      if (land && (seed->type_id() != 1 || (!flag && seed->control_id() == 7))) continue;
      if (!land && (seed->type_id() != 2 || seed->country_id() != 0)) continue;
      ++region;
      MAP<std::int32_t> visited;
      visited.make(w, h);
      std::vector<std::pair<int, int>> fifo{{x, y}};
      for (std::size_t head = 0; head < fifo.size(); ++head) {
        auto [px, py] = fifo[head];
        visited.put_at(1, px, py);
        if (result.item_at(px, py) == 0) result.put_at(region, px, py);
        for (int d : hex::scan_order) {
          const hex::OFFSET& o = hex::offset(px, d);
          const int nx = px + o.dx;
          const int ny = py + o.dy;
          if (!in_domain(nx, ny)) continue;
          auto a = c.tile_map()->item_at(px, py);
          auto b = c.tile_map()->item_at(nx, ny);
          if (!b) continue;
          bool ok = false;
          if (land) {
            if ((b->type_id() == 1 || b->type_id() == 3) && (flag || b->control_id() != 7))
              ok = visited.item_at(nx, ny) == 0;
            if (a->type_id() != 2 && b->type_id() == 1 && edge_crossing::land_blocked(a->edge_id(), d)) ok = false;
          } else {
            if (b->type_id() == 2 || (b->type_id() == 3 && b->control_id() != 7)) ok = visited.item_at(nx, ny) == 0;
            const bool enemy = g.enemy_tile(b);
            if (flag && c.resource_map()->item_at(nx, ny) && enemy) ok = false;
            if (flag && b->type_id() == 3 && enemy) ok = false;
            if (a->type_id() == 2 && b->type_id() != 1 && edge_crossing::naval_blocked(b->edge_id(), d)) ok = false;
          }
          if (ok) {
            visited.put_at(1, nx, ny);
            fifo.emplace_back(nx, ny);
          }
        }
      }
    }
  return result;
}

// A random small map: land, sea and coast, some edge bits, costs 1 to 3,
// impassable terrain, neutral control, owned water, resources and units of
// both sides and of a neutral country; no tile in the last row of odd
// columns.
void randomize(RULES_FIXTURE& f, std::mt19937& rng) {
  const int w = f.game().map_width();
  const int h = f.game().map_height();
  auto chance = [&](int percent) { return int(rng() % 100) < percent; };
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      if (x % 2 != 0 && y == h - 1) {
        f.campaign().tile_map()->put_at(nullptr, x, y);
        continue;
      }
      const int kinds[] = {1, 1, 1, 2, 2, 3};
      const int kind = kinds[rng() % 6];
      const int edge = chance(25) ? int(rng() % 65536) : 0;
      const int owner = kind == 2 ? (chance(20) ? 1 : 0) : 1 + int(rng() % 6);
      const int control = chance(15) ? 7 : (kind == 2 ? owner : 1 + int(rng() % 6));
      f.set_tile(x, y, kind, edge, owner, control);
      f.tile(x, y).set_movement_cost(1 + int(rng() % 3));
      if (chance(10)) {
        auto t = std::make_shared<TERRAIN>();
        t->set_movement_cost(chance(40) ? -1 : int(rng() % 3));
        f.campaign().terrain_map()->put_at(t, x, y);
      }
      if (chance(8)) f.campaign().resource_map()->put_at(std::make_shared<RESOURCE>(), x, y);
      if (chance(10)) {
        const int countries[] = {1, 5, 7};
        f.put_unit(x, y, kind == 2 ? 2 : 1, 1, countries[rng() % 3]);
      }
    }
}

// A search drawn at random on f's map: its start, goal and settings, and the
// land path the game finds.
struct DRAWN_SEARCH {
  int sx = 0, sy = 0, tx = 0, ty = 0;
  ORACLE_SETTINGS settings;
  std::vector<EDGE> land;
};

// Draws a start, a goal and settings, and checks the game's land and naval
// searches between them against the plain transcription.
DRAWN_SEARCH check_land_and_naval_search(RULES_FIXTURE& f, std::mt19937& rng, int w, int h, const std::string& where) {
  DRAWN_SEARCH d;
  d.sx = 1 + int(rng() % (w - 2));
  d.sy = 1 + int(rng() % (h - 2));
  d.tx = 1 + int(rng() % (w - 2));
  d.ty = 1 + int(rng() % (h - 2));
  ORACLE_SETTINGS& s = d.settings;
  s.terrain_costs = rng() % 2 == 0;
  s.include_neutral = rng() % 2 == 0;
  s.blocked_by_units = rng() % 2 == 0;
  GAME& g = f.game();
  d.land = edges_of(g.calculate_land_path_list(at(d.sx, d.sy), at(d.tx, d.ty), nullptr, false, s.terrain_costs, false,
                                               s.blocked_by_units, s.include_neutral));
  s.kind = KIND::land;
  EXPECT_EQ(d.land, oracle_search(f, d.sx, d.sy, d.tx, d.ty, s)) << "land, " << where;
  const auto naval = edges_of(g.calculate_naval_path_list(at(d.sx, d.sy), at(d.tx, d.ty), nullptr, false, false,
                                                          false, false, s.blocked_by_units));
  s.kind = KIND::naval;
  EXPECT_EQ(naval, oracle_search(f, d.sx, d.sy, d.tx, d.ty, s)) << "naval, " << where;
  return d;
}

TEST(PathSearch, MatchesThePlainTranscriptionOnRandomMaps) {
  std::mt19937 rng(20261217);
  int reached = 0;
  for (int round = 0; round < 300; ++round) {
    const int w = 4 + int(rng() % 9);
    const int h = 4 + int(rng() % 8);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize(f, rng);
    DRAWN_SEARCH d = check_land_and_naval_search(f, rng, w, h, "round " + std::to_string(round));
    const int cx = int(rng() % w);
    const int cy = int(rng() % (h - 1));
    const auto convoy = edges_of(f.game().calculate_naval_convoy_path_list(at(cx, cy), at(d.tx, d.ty)));
    d.settings.kind = KIND::convoy;
    ASSERT_EQ(convoy, oracle_search(f, cx, cy, d.tx, d.ty, d.settings)) << "convoy, round " << round;
    if (!d.land.empty() && d.land.back().x2 == d.tx && d.land.back().y2 == d.ty) ++reached;
  }
  EXPECT_GT(reached, 30);  // the maps are not all blocked
}

// Free steps (tiles of cost 0) let a search reach a position again at the
// cost it has; they turn up between two searches of the same map, so the
// searches must not go on from the costs of the map before.
TEST(PathSearch, MatchesThePlainTranscriptionWhereStepsCostNothing) {
  std::mt19937 rng(20261228);
  for (int round = 0; round < 150; ++round) {
    const int w = 4 + int(rng() % 9);
    const int h = 4 + int(rng() % 8);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize(f, rng);
    for (int pass = 0; pass < 2; ++pass) {
      const std::string where = "round " + std::to_string(round) + " pass " + std::to_string(pass);
      DRAWN_SEARCH d = check_land_and_naval_search(f, rng, w, h, where);
      d.settings.kind = KIND::convoy;
      const auto convoy = edges_of(f.game().calculate_naval_convoy_path_list(at(d.sx, d.sy), at(d.tx, d.ty)));
      ASSERT_EQ(convoy, oracle_search(f, d.sx, d.sy, d.tx, d.ty, d.settings)) << "convoy, " << where;
      for (int cell = 0; cell < w * h / 3; ++cell) {
        const int x = int(rng() % w), y = int(rng() % (h - 1));
        f.tile(x, y).set_movement_cost(0);
      }
    }
  }
}

// A river crossing's cost, dearer or cheaper than nothing, is part of the
// step: a cheaper crossing lets a search reach a position again at a lower
// sum than the tiles' costs alone would.
TEST(PathSearch, MatchesThePlainTranscriptionWithRiverCrossings) {
  std::mt19937 rng(281226);
  for (int round = 0; round < 200; ++round) {
    const int w = 4 + int(rng() % 9);
    const int h = 4 + int(rng() % 8);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize(f, rng);
    // Tiles of cost 2 or more: two cheaper crossings still leave no step
    // below 0, so no search goes round a cycle for ever.
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (const auto& tile = f.campaign().tile_map()->item_at(x, y)) tile->set_movement_cost(tile->movement_cost() + 1);
    ORACLE_SETTINGS s;
    s.river_crossings = true;
    const int river_costs[] = {-1, 0, 2};
    s.river_cost = river_costs[rng() % 3];
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, s.river_cost, 1}) costs->extend(v);
    f.campaign().set_movement_cost_list(costs);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y)
        if (rng() % 4 == 0) {
          auto river = std::make_shared<TERRAIN>();
          river->set_edge_id(int(rng() % 256));
          f.campaign().river_map()->put_at(river, x, y);
        }
    const int sx = 1 + int(rng() % (w - 2));
    const int sy = 1 + int(rng() % (h - 2));
    const int tx = 1 + int(rng() % (w - 2));
    const int ty = 1 + int(rng() % (h - 2));
    s.terrain_costs = rng() % 2 == 0;
    s.include_neutral = rng() % 2 == 0;
    const auto land = edges_of(f.game().calculate_land_path_list(at(sx, sy), at(tx, ty), nullptr, true,
                                                                 s.terrain_costs, false, false, s.include_neutral));
    ASSERT_EQ(land, oracle_search(f, sx, sy, tx, ty, s)) << "round " << round << " river cost " << s.river_cost;
  }
}

TEST(ConnectionMaps, MatchThePlainTranscriptionOnRandomMaps) {
  std::mt19937 rng(4711);
  for (int round = 0; round < 200; ++round) {
    const int w = 3 + int(rng() % 12);
    const int h = 3 + int(rng() % 10);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize(f, rng);
    const bool flag = rng() % 2 == 0;
    f.game().calculate_land_connection_map(flag);
    EXPECT_TRUE(f.game().land_connection_map()->is_equal(oracle_connection_map(f, true, flag))) << round;
    f.game().calculate_naval_connection_map(flag);
    EXPECT_TRUE(f.game().naval_connection_map()->is_equal(oracle_connection_map(f, false, flag))) << round;
  }
}

TEST(PathSearch, OpenLandFromAnInteriorStart) {
  RULES_FIXTURE f(12, 12);
  // Start equal to destination: the single edge (start, start, 0).
  EXPECT_EQ(edges_of(f.game().calculate_land_path_list(at(5, 5), at(5, 5), nullptr, false, false, false, false, false)),
            (std::vector<EDGE>{{5, 5, 5, 5, 0.0f}}));
  // Towards (8, 5), two walk steps away: only North East (6, 5) and East
  // (7, 5) come closer; South East (6, 6) is two steps away too and waits.
  // The two are queued in that order with equal priority and taken so; (8, 5)
  // is queued from (6, 5) behind (7, 5), and (7, 5) reaches it at no lower
  // cost.
  EXPECT_EQ(edges_of(f.game().calculate_land_path_list(at(5, 5), at(8, 5), nullptr, false, false, false, false, false)),
            (std::vector<EDGE>{{5, 5, 5, 5, 0.0f}, {5, 5, 6, 5, 1.0f}, {5, 5, 7, 5, 1.0f}, {6, 5, 8, 5, 2.0f}}));
  EXPECT_EQ(f.game().calculate_distance_between_land_positions(at(5, 5), at(8, 5), false, false), 2.0f);
}

// Steps that cost less than nothing (a campaign the check refuses, handed
// to the rules all the same) let a position be taken again around a cycle,
// each time cheaper: the search still ends, within a bound by the map's
// cells, towards a target off the map or on it.
TEST(PathSearch, StepsBelowNothingEndWithinABoundByTheMapsCells) {
  RULES_FIXTURE f(12, 10);
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 10; ++y) f.tile(x, y).set_movement_cost(-2);
  for (const auto& target : {at(-1, -1), at(11, 8)}) {
    const auto edges = f.game().calculate_land_path_list(at(5, 5), target, nullptr, false, false, false, false, false);
    EXPECT_LE(edges->count(), 12 * 10 * 64);
  }
}

// The zone-of-control surcharge follows the units as they stand at each
// call, also when the same rules object searches again.
TEST(PathSearch, ZoneOfControlFollowsTheUnitsOfEachCall) {
  RULES_FIXTURE f(12, 8, true);
  GAME& g = f.game();
  auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int v : {1, 1, 1, 1, 1, 3}) costs->extend(v);
  f.campaign().set_movement_cost_list(costs);
  auto mover = std::make_shared<UNIT>();
  mover->make(1, 1, 5, 5, 0, 0);  // an Axis corps on the Axis turn
  // From (2, 3) towards (6, 3) the search goes East through (4, 3); two
  // Allied units next to (4, 3) make entering it cost 1 + 3.
  f.put_unit(4, 2, 1, 1, 1);
  f.put_unit(4, 4, 1, 1, 1);
  auto weight_to_target = [&] {
    const auto edges = edges_of(g.calculate_land_path_list(at(2, 3), at(6, 3), mover, false, false, true, false, false));
    return edges.back().x2 == 6 && edges.back().y2 == 3 ? edges.back().w : -1.0f;
  };
  EXPECT_EQ(weight_to_target(), 5.0f);
  f.campaign().unit_map()->put_at(nullptr, 4, 4);  // one unit is not enough
  EXPECT_EQ(weight_to_target(), 2.0f);
  f.put_unit(4, 4, 1, 1, 1);
  EXPECT_EQ(weight_to_target(), 5.0f);
  // With fog of war, one hidden unit around (4, 3) cancels the surcharge.
  f.options().set_fog_of_war(true);
  f.campaign().fog_of_war_map()->put_at(1, 4, 2);
  EXPECT_EQ(weight_to_target(), 2.0f);
}

TEST(Distances, UseThePathWhereConnectedAndTheStepCountOtherwise) {
  RULES_FIXTURE f(12, 8);
  GAME& g = f.game();
  // Water in columns 6 and 7 splits the land (a single column would not: an
  // East step from column 5 lands in column 7); costs 2 on the left part.
  for (int x : {6, 7})
    for (int y = 0; y < 8; ++y) f.set_tile(x, y, 2, 0, 0, 0);
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 8; ++y) f.tile(x, y).set_movement_cost(2);
  // No connection map yet: it is computed on demand.
  EXPECT_EQ(g.calculate_distance_between_land_positions(at(2, 3), at(4, 3), false, false), 2.0f);
  ASSERT_TRUE(g.land_connection_map());
  EXPECT_NE(g.land_connection_map()->item_at(2, 3), g.land_connection_map()->item_at(8, 3));
  EXPECT_EQ(g.calculate_distance_between_land_positions(at(2, 3), at(8, 3), false, false), 3.0f);
  // Connected, but the search misses the target (impassable terrain all
  // around it): the step count, not the weight of the first edge.
  for (int d = 0; d < 8; ++d) {
    const hex::OFFSET& o = hex::offset(9, d);
    auto t = std::make_shared<TERRAIN>();
    t->set_movement_cost(-1);
    f.campaign().terrain_map()->put_at(t, 9 + o.dx, 4 + o.dy);
  }
  g.calculate_land_connection_map(false);
  ASSERT_EQ(g.land_connection_map()->item_at(9, 4), g.land_connection_map()->item_at(8, 1));
  EXPECT_EQ(g.calculate_distance_between_land_positions(at(8, 1), at(9, 4), false, false),
            g.calculate_distance_between_positions(at(8, 1), at(9, 4)));
}

// The bound the nearest-place loops skip searches by: wherever a distance
// is below a bound, the bound must say it may be, on maps whose steps all
// cost a point or more and after a tile or terrain that costs less (0, or a
// negative terrain cost) turns up on the same map.
TEST(Distances, TheBoundNeverHidesANearerPlace) {
  std::mt19937 rng(5151);
  int skipped = 0;
  for (int round = 0; round < 60; ++round) {
    const int w = 4 + int(rng() % 9);
    const int h = 4 + int(rng() % 8);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    randomize(f, rng);
    GAME& g = f.game();
    for (int pass = 0; pass < 2; ++pass) {
      const bool neutral = rng() % 2 == 0;
      g.calculate_land_connection_map(neutral);
      g.calculate_naval_connection_map(false);
      for (int pair = 0; pair < 40; ++pair) {
        const int x = int(rng() % w), y = int(rng() % (h - 1));
        const int tx = int(rng() % w), ty = int(rng() % (h - 1));
        for (const bool terrain : {false, true}) {
          const float d = g.calculate_distance_between_land_positions(at(x, y), at(tx, ty), terrain, neutral);
          ASSERT_TRUE(g.land_distance_may_be_below(x, y, tx, ty, terrain, d + 0.5f))
              << "land, round " << round << " pass " << pass;
          if (!g.land_distance_may_be_below(x, y, tx, ty, terrain, d)) ++skipped;
        }
        const float d = g.calculate_distance_between_naval_positions(at(x, y), at(tx, ty));
        ASSERT_TRUE(g.naval_distance_may_be_below(x, y, tx, ty, d + 0.5f)) << "naval, round " << round;
      }
      // A free step, or terrain that lowers the cost, on the same map.
      const int cx = int(rng() % w), cy = int(rng() % (h - 1));
      if (rng() % 2 == 0) {
        f.tile(cx, cy).set_movement_cost(0);
      } else {
        auto t = std::make_shared<TERRAIN>();
        t->set_movement_cost(-2);
        f.campaign().terrain_map()->put_at(t, cx, cy);
      }
    }
  }
  EXPECT_GT(skipped, 500);  // the bound does skip searches
}


// A random small map of the size drawn, with zones of control and river
// crossings in its cost list.
std::unique_ptr<RULES_FIXTURE> random_costed_map(std::mt19937& rng) {
  const int w = 4 + int(rng() % 9);
  const int h = 4 + int(rng() % 8);
  auto f = std::make_unique<RULES_FIXTURE>(w, h, rng() % 2 == 0);
  randomize(*f, rng);
  auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int v : {1, 1, 1, 1, 1, 3}) costs->extend(v);
  f->campaign().set_movement_cost_list(costs);
  return f;
}

// The unit on the start, or a new land unit of country 1 or 5 under 5.
ref<UNIT> mover_on(RULES_FIXTURE& f, std::mt19937& rng, int x, int y, int type_id) {
  ref<UNIT> mover = f.campaign().unit_map()->item_at(x, y);
  if (mover) return mover;
  mover = std::make_shared<UNIT>();
  const int country = rng() % 2 == 0 ? 1 : 5;
  mover->make(type_id, 1, country, 5, 0, 0);
  return mover;
}

// The reach along a searched path matches the walk read back from the
// search's path list and cut at the range, for land and naval searches with
// the zone of control and the avoidance tests, at ranges from none to more
// than any path weighs.
TEST(PathReach, MatchesTheWalkReadBackFromThePathList) {
  std::mt19937 rng(20261228);
  int inside = 0;
  int cut = 0;
  for (int round = 0; round < 300; ++round) {
    const auto map = random_costed_map(rng);
    RULES_FIXTURE& f = *map;
    const int w = f.game().map_width();
    const int h = f.game().map_height();
    GAME& g = f.game();
    auto listed_reach = [&](const ref<EDGE_LIST>& list, int sx, int sy, int tx, int ty, int range) {
      if (!g.edge_list_has_map_position(list, at(tx, ty))) return std::pair{-1, -1};
      const auto walk = g.calculate_shortest_path_restricted_by_weighted_range(at(sx, sy), at(tx, ty), list, range);
      return walk->is_empty() ? std::pair{-1, -1} : std::pair{walk->last()->x(), walk->last()->y()};
    };
    auto place = [](const ref<MAP_POSITION>& p) { return p ? std::pair{p->x(), p->y()} : std::pair{-1, -1}; };
    for (int pair = 0; pair < 6; ++pair) {
      const int sx = int(rng() % w), sy = int(rng() % (h - 1));
      const int tx = int(rng() % w), ty = int(rng() % (h - 1));
      const bool river = rng() % 2 == 0, terrain = rng() % 2 == 0, zone = rng() % 2 == 0;
      const bool neutral = rng() % 2 == 0, resources = rng() % 2 == 0, land_units = rng() % 2 == 0;
      const bool naval_units = rng() % 2 == 0;
      const int range = int(rng() % 14) - 1;
      const ref<UNIT> mover = mover_on(f, rng, sx, sy, 1);
      const auto land = listed_reach(
          g.calculate_land_path_list(at(sx, sy), at(tx, ty), mover, river, terrain, zone, false, neutral), sx, sy,
          tx, ty, range);
      ASSERT_EQ(place(g.calculate_land_path_reach(at(sx, sy), at(tx, ty), mover, river, terrain, zone, neutral, range)),
                land)
          << "land, round " << round << " pair " << pair;
      const auto naval = listed_reach(g.calculate_naval_path_list(at(sx, sy), at(tx, ty), mover, resources, zone,
                                                                  land_units, naval_units, false),
                                      sx, sy, tx, ty, range);
      ASSERT_EQ(place(g.calculate_naval_path_reach(at(sx, sy), at(tx, ty), mover, resources, zone, land_units,
                                                   naval_units, range)),
                naval)
          << "naval, round " << round << " pair " << pair;
      for (const auto& reach : {land, naval}) {
        if (reach.first >= 0) ++inside;
        if (reach.first >= 0 && reach != std::pair{tx, ty}) ++cut;
      }
    }
  }
  EXPECT_GT(inside, 300);  // the searches often take the target
  EXPECT_GT(cut, 100);     // and the range often ends the walk before it
}

// The walk read from the land search's own edges is the walk read back from
// its path list and cut by the action points, the borders and the enemies,
// with and without the stop at hidden units, and where a friendly unit holds
// the target of a search that units block.
TEST(LandPathWalk, MatchesTheWalkReadFromThePathList) {
  std::mt19937 rng(20261229);
  int longer = 0;
  int held = 0;
  for (int round = 0; round < 300; ++round) {
    const auto map = random_costed_map(rng);
    RULES_FIXTURE& f = *map;
    const int w = f.game().map_width();
    const int h = f.game().map_height();
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) f.campaign().fog_of_war_map()->put_at(rng() % 4 == 0 ? 1 : 0, x, y);
    f.options().set_fog_of_war(rng() % 2 == 0);
    GAME& g = f.game();
    auto cells = [](const ref<POSITION_LIST>& walk) {
      std::vector<std::pair<int, int>> out;
      if (walk)
        for (const auto& p : walk->items()) out.emplace_back(p->x(), p->y());
      return out;
    };
    for (int pair = 0; pair < 6; ++pair) {
      const int sx = int(rng() % w), sy = int(rng() % (h - 1));
      const int tx = int(rng() % w), ty = int(rng() % (h - 1));
      const bool river = rng() % 2 == 0, terrain = rng() % 2 == 0, zone = rng() % 2 == 0;
      const bool blocked = rng() % 2 == 0, neutral = rng() % 2 == 0, stop = rng() % 2 == 0;
      const int type_id = rng() % 3 == 0 ? 2 : 1;
      const ref<UNIT> mover = mover_on(f, rng, sx, sy, type_id);
      mover->set_action_points(int(rng() % 12));
      const int friendly_country = f.campaign().axis_turn() ? 5 : 1;
      if ((sx != tx || sy != ty) && !f.campaign().unit_map()->item_at(tx, ty) && rng() % 3 == 0)
        f.put_unit(tx, ty, 1, 1, friendly_country);
      const ref<UNIT>& on_target = f.campaign().unit_map()->item_at(tx, ty);
      if (blocked && (sx != tx || sy != ty) && on_target && g.friendly_unit(on_target)) ++held;
      const auto list = g.calculate_land_path_list(at(sx, sy), at(tx, ty), mover, river, terrain, zone, blocked, neutral);
      const auto listed =
          list->is_empty() ? std::vector<std::pair<int, int>>{}
                           : cells(g.calculate_shortest_unit_movement_path_restricted_by_action_points(
                                 mover, at(sx, sy), at(tx, ty), list, stop));
      const auto read = cells(g.land_path_walk_restricted_by_action_points(mover, at(sx, sy), at(tx, ty), river,
                                                                            terrain, zone, blocked, neutral, stop));
      ASSERT_EQ(read, listed) << "round " << round << " pair " << pair;
      if (read.size() > 2) ++longer;
    }
  }
  EXPECT_GT(longer, 100);  // many walks go several steps
  EXPECT_GT(held, 100);    // and many search for a target they never enter
}

TEST(EdgeLists, IndexWeightAndMembership) {
  RULES_FIXTURE f(6, 6);
  GAME& g = f.game();
  auto list = std::make_shared<EDGE_LIST>();
  EXPECT_EQ(g.return_edge_list_index(list, at(1, 1)), 0);
  EXPECT_FALSE(g.edge_list_has_map_position(list, at(1, 1)));
  for (auto [x, y, w] : {std::tuple{1, 1, 0.0f}, {2, 1, 3.0f}, {2, 1, 5.0f}}) {
    auto e = std::make_shared<MAP_EDGE>();
    e->make(at(1, 1), at(x, y), w);
    list->extend(e);
  }
  EXPECT_EQ(g.return_edge_list_index(list, at(2, 1)), 2);
  EXPECT_EQ(g.return_edge_list_weight(list, at(2, 1)), 3.0f);
  EXPECT_EQ(list->index(), 2);
  EXPECT_TRUE(g.edge_list_has_map_position(list, at(2, 1)));
  EXPECT_FALSE(g.edge_list_has_map_position(list, at(3, 1)));
}

}  // namespace
}  // namespace qv7
