// Where a new unit may be placed. The placement list is checked against a
// plain transcription on seeded random maps; hand-made maps show the kinds
// of place, the floods' reach, the free neighbours of home places and the
// air units' extra cities.

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <tuple>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using CELLS = std::vector<std::pair<int, int>>;

CELLS cells_of(const ref<POSITION_LIST>& list) {
  CELLS out;
  for (const auto& p : list->items()) out.emplace_back(p->x(), p->y());
  return out;
}

void put_resource(RULES_FIXTURE& f, int x, int y, int id, int strength) {
  auto r = std::make_shared<RESOURCE>();
  r->set_id(id);
  r->set_strength(strength);
  f.campaign().resource_map()->put_at(r, x, y);
}

ref<UNIT> new_unit(int type_id, int id, int country, int control) {
  auto u = std::make_shared<UNIT>();
  u->make(type_id, id, country, control, 0, 0);
  return u;
}

void set_capital(RULES_FIXTURE& f, int country, int x, int y) {
  f.country(country).capitals_list()->wipe_out();
  f.country(country).capitals_list()->extend(at(x, y));
}

// ---- Plain transcription -----------------------------------------------------------

// Neighbours of the placement floods, as their table gives them: order,
// frame, and no entry where the map holds no tile.
std::vector<std::tuple<int, int, int>> placement_neighbours(RULES_FIXTURE& f, int x, int y) {
  const int w = f.game().map_width();
  const int h = f.game().map_height();
  std::vector<std::tuple<int, int, int>> out;  // x, y, direction
  auto add = [&](bool inside, int nx, int ny, int d) {
    if (inside && f.campaign().tile_map()->item_at(nx, ny) && !(nx % 2 != 0 && ny == h - 1)) out.emplace_back(nx, ny, d);
  };
  if (x % 2 == 0) {
    add(x + 1 < w - 1 && y - 1 >= 0, x + 1, y - 1, 1);
    add(x + 1 < w - 1, x + 1, y, 3);
    add(x - 1 > 0, x - 1, y, 5);
    add(x - 1 > 0 && y - 1 >= 0, x - 1, y - 1, 7);
    add(y - 1 >= 1, x, y - 1, 0);
  } else {
    add(x + 1 < w - 1 && y >= 1, x + 1, y, 1);
    add(x + 1 < w - 1 && y + 1 < h - 1, x + 1, y + 1, 3);
    add(x - 1 > 0 && y + 1 < h - 1, x - 1, y + 1, 5);
    add(x - 1 > 0 && y >= 1, x - 1, y, 7);
    add(y - 1 >= 0, x, y - 1, 0);
  }
  add(x + 2 < w - 1, x + 2, y, 2);
  add(y + 1 < h - 1, x, y + 1, 4);
  add(x - 2 > 0, x - 2, y, 6);
  return out;
}

CELLS oracle_placement(RULES_FIXTURE& f, const ref<UNIT>& u) {
  GAME& g = f.game();
  CAMPAIGN& c = f.campaign();
  const int w = g.map_width();
  const int h = g.map_height();
  auto fresh = [&] {
    auto m = std::make_shared<MAP<std::int32_t>>();
    m->make(w, h);
    return m;
  };
  auto visited = fresh();
  auto marked = fresh();
  auto tile = [&](int x, int y) { return c.tile_map()->item_at(x, y); };
  auto open_control = [&](int control) {
    if (control == u->control_id()) return true;
    return control != 0 && c.country(control).cooperative() && c.country(u->control_id()).cooperative() &&
           c.country(control).alignment() == c.country(u->control_id()).alignment();
  };
  auto step = [&](int fx, int fy, int tx, int ty, int d) {
    auto from = tile(fx, fy);
    auto to = tile(tx, ty);
    auto terrain = c.terrain_map()->item_at(tx, ty);
    if (terrain && terrain->movement_cost() == -1) return false;
    if (to->type_id() == 2 && (to->country_id() == 0 || from->type_id() == 2)) return false;
    if (to->type_id() == 1 && from->type_id() == 2) return false;
    if (u->country_id() >= 1 && u->country_id() <= 6) {
      if (!open_control(to->control_id())) return false;
    } else if (u->country_id() >= 8 && u->country_id() <= 45) {
      if (to->country_id() != u->country_id()) return false;
    } else {
      return false;
    }
    if (visited->item_at(tx, ty) != 0) return false;
    if (from->type_id() != 2 && to->type_id() == 1 && edge_crossing::land_blocked(from->edge_id(), d)) return false;
    return true;
  };
  const COUNTRY& country = c.country(u->country_id());
  auto candidate = [&](int x, int y, bool second) {
    if (second && marked->item_at(x, y) != 0) return false;
    auto r = c.resource_map()->item_at(x, y);
    if (!r || r->strength() <= 4) return false;
    if (u->type_id() == 1 && r->id() != 3 && r->id() != 4) return false;
    if (u->type_id() == 2 && r->id() != 0) return false;
    if (u->type_id() != 1 && u->type_id() != 2) return false;
    if (tile(x, y)->control_id() != u->control_id()) return false;
    if (country.build_flag() != 0 && tile(x, y)->country_id() != u->country_id()) return false;
    if (second && r->id() == 4 && g.enemy_tile(tile(x, y))) return false;
    return true;
  };
  CELLS candidates;
  auto flood = [&](int sx, int sy, bool second) {
    std::deque<std::pair<int, int>> queue{{sx, sy}};
    while (!queue.empty()) {
      auto [px, py] = queue.front();
      queue.pop_front();
      visited->put_at(1, px, py);
      if (!tile(px, py)) continue;
      if (candidate(px, py, second)) {
        candidates.emplace_back(px, py);
        marked->put_at(1, px, py);
      }
      for (auto [nx, ny, d] : placement_neighbours(f, px, py)) {
        if (!step(px, py, nx, ny, d)) continue;
        visited->put_at(1, nx, ny);
        queue.emplace_back(nx, ny);
      }
    }
  };
  if (!country.capitals_list()->is_empty())
    flood(country.capitals_list()->first()->x(), country.capitals_list()->first()->y(), false);
  for (const auto& p : country.industrial_centers_list()->items()) flood(p->x(), p->y(), true);
  if ((u->id() == 7 || u->id() == 8) && candidates.size() >= 2)
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        auto t = tile(x, y);
        if (!t) continue;
        auto r = c.resource_map()->item_at(x, y);
        const bool major = u->country_id() >= 1 && u->country_id() <= 6;
        if ((major || t->country_id() == u->country_id()) && r && (r->id() == 3 || r->id() == 4) &&
            r->strength() > 4 && marked->item_at(x, y) == 0 && t->control_id() == u->control_id() &&
            ((c.country(t->country_id()).cooperative() && c.country(u->country_id()).cooperative()) ||
             t->control_id() == u->country_id() || t->country_id() == u->country_id()) &&
            (country.build_flag() == 0 || t->country_id() == u->country_id()))
          candidates.emplace_back(x, y);
      }
  CELLS result;
  auto zero_cost = fresh();
  auto zero_visited = fresh();
  for (auto [px, py] : candidates) {
    if (!c.unit_map()->item_at(px, py)) result.emplace_back(px, py);
    if (tile(px, py)->country_id() != u->country_id() || g.occupied_tile(tile(px, py))) continue;
    for (auto [nx, ny, d] : placement_neighbours(f, px, py)) {
      auto t = tile(nx, ny);
      if (c.unit_map()->item_at(nx, ny)) continue;
      if (t->type_id() != u->type_id() && t->type_id() != 3) continue;
      if (!open_control(t->control_id()) && !(u->type_id() == 2 && t->type_id() == 2)) continue;
      if (!g.queueable_unit_movement_tile(u, 0, at(px, py), at(nx, ny), zero_cost, zero_visited)) continue;
      result.emplace_back(nx, ny);
    }
  }
  return result;
}

TEST(PurchasePlacement, MatchesThePlainTranscriptionOnRandomMaps) {
  std::mt19937 rng(1940);
  const int countries[] = {1, 2, 5, 6, 8, 9};
  for (int round = 0; round < 400; ++round) {
    const int w = 5 + int(rng() % 10);
    const int h = 5 + int(rng() % 7);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    for (int id : {8, 9}) f.country(id).set_alignment(int(rng() % 3));
    for (int id : countries) {
      f.country(id).set_cooperative(rng() % 2 == 0);
      f.country(id).set_build_flag(rng() % 4 == 0 ? 1 : 0);
    }
    auto pick = [&] { return countries[rng() % 6]; };
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        if (x % 2 != 0 && y == h - 1) {
          f.campaign().tile_map()->put_at(nullptr, x, y);
          continue;
        }
        const int kinds[] = {1, 1, 1, 2, 3};
        const int kind = kinds[rng() % 5];
        // Owners in four blocks, with strays.
        const int block = countries[(round + (2 * x / w) + 2 * (2 * y / h)) % 6];
        const int owner = kind == 2 && rng() % 2 == 0 ? 0 : rng() % 8 == 0 ? pick() : block;
        const int control = rng() % 5 == 0 ? pick() : owner;
        f.set_tile(x, y, kind, rng() % 8 == 0 ? int(rng() % 65536) : 0, owner, control);
        if (rng() % 10 == 0) {
          auto t = std::make_shared<TERRAIN>();
          t->set_movement_cost(rng() % 2 == 0 ? -1 : 1);
          f.campaign().terrain_map()->put_at(t, x, y);
        }
        if (rng() % 3 == 0) {
          const int ids[] = {0, 3, 4, 2};
          put_resource(f, x, y, ids[rng() % 4], 3 + int(rng() % 8));
        }
        if (rng() % 6 == 0) f.put_unit(x, y, kind == 2 ? 2 : 1, kind == 2 ? 9 : 1, pick());
      }
    // Capitals and industrial centres mostly on the country's own tiles.
    for (int id : countries) {
      std::vector<std::pair<int, int>> own;
      for (int x = 0; x < w; ++x)
        for (int y = 0; y < h - 1; ++y)
          if (f.tile(x, y).control_id() == id) own.emplace_back(x, y);
      auto somewhere = [&] {
        if (!own.empty() && rng() % 4 != 0) return own[rng() % own.size()];
        return std::pair<int, int>{int(rng() % w), int(rng() % (h - 1))};
      };
      if (rng() % 5 != 0) {
        auto [x, y] = somewhere();
        set_capital(f, id, x, y);
      }
      for (int n = int(rng() % 3); n > 0; --n) {
        auto [x, y] = somewhere();
        f.country(id).industrial_centers_list()->extend(at(x, y));
      }
    }
    const int types[][2] = {{1, 1}, {1, 6}, {1, 7}, {1, 8}, {2, 9}, {2, 14}};
    const auto& type = types[rng() % 6];
    const int country = pick();
    auto unit = new_unit(type[0], type[1], country, rng() % 4 == 0 ? pick() : country);
    unit->set_action_points(int(rng() % 3));
    auto list = f.game().calculate_unit_purchase_placement_list(unit);
    ASSERT_EQ(cells_of(list), oracle_placement(f, unit)) << "round " << round;
    EXPECT_TRUE(list->object_comparison());
  }
}

// ---- Hand-made maps ------------------------------------------------------------------

// A 12 x 8 map of Romanian land (minor 8, on the Axis side) held by
// Germany, with a strip of open sea in columns 8 and 9 (east steps jump a
// column) and an island beyond it.
struct CONQUEST {
  RULES_FIXTURE f{12, 8};
  CONQUEST() {
    f.country(8).set_alignment(1);
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 8; ++y) {
        const bool sea = x == 8 || x == 9;
        f.set_tile(x, y, sea ? 2 : 1, 0, sea ? 0 : 8, sea ? 0 : 5);
      }
    set_capital(f, 5, 2, 3);
    put_resource(f, 2, 3, 4, 10);  // capital
    put_resource(f, 4, 3, 3, 5);   // city, strong enough
    put_resource(f, 6, 3, 3, 4);   // city, too weak
    f.set_tile(2, 5, 3, 0, 8, 5);
    put_resource(f, 2, 5, 0, 10);  // port
    put_resource(f, 10, 3, 3, 6);  // island city
  }
};

TEST(PurchasePlacement, KindsStrengthAndReachOfThePlaces) {
  CONQUEST m;
  GAME& g = m.f.game();
  auto corps = new_unit(1, 1, 5, 5);
  auto battleship = new_unit(2, 9, 5, 5);
  // The island lies across sea of no country: only an industrial centre
  // there makes it a place.
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(corps)), (CELLS{{2, 3}, {4, 3}}));
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(battleship)), (CELLS{{2, 5}}));
  m.f.country(5).industrial_centers_list()->extend(at(10, 3));
  m.f.country(5).industrial_centers_list()->extend(at(4, 3));  // reached before: not listed again
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(corps)), (CELLS{{2, 3}, {4, 3}, {10, 3}}));
  // A German unit standing on the capital takes it; the neighbours are not
  // offered on conquered land.
  m.f.put_unit(2, 3, 1, 1, 5);
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(corps)), (CELLS{{4, 3}, {10, 3}}));
  // A country that builds only at home gets nothing on conquered land.
  m.f.country(5).set_build_flag(1);
  EXPECT_TRUE(g.calculate_unit_purchase_placement_list(corps)->is_empty());
}

TEST(PurchasePlacement, TheFloodLeavesWaterOnlyForTheCoast) {
  CONQUEST m;
  auto corps = new_unit(1, 1, 5, 5);
  // Romania's own water may be entered from land, but leads on to no land.
  for (int x : {8, 9})
    for (int y = 0; y < 8; ++y) m.f.set_tile(x, y, 2, 0, 8, 5);
  EXPECT_EQ(cells_of(m.f.game().calculate_unit_purchase_placement_list(corps)), (CELLS{{2, 3}, {4, 3}}));
  // A coast tile in the strip joins the island.
  m.f.set_tile(8, 3, 3, 0, 8, 5);
  EXPECT_EQ(cells_of(m.f.game().calculate_unit_purchase_placement_list(corps)), (CELLS{{2, 3}, {4, 3}, {10, 3}}));
}

TEST(PurchasePlacement, FreeNeighboursOfHomePlaces) {
  RULES_FIXTURE f(8, 8);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) f.set_tile(x, y, 1, 0, 5, 5);
  set_capital(f, 5, 3, 3);
  put_resource(f, 3, 3, 4, 10);
  f.country(5).set_cooperative(true);
  f.country(6).set_cooperative(true);
  // Neighbours of (3, 3) in order: (4, 3), (4, 4), (2, 4), (2, 3), (3, 2),
  // (5, 3), (3, 4), (1, 3).
  f.put_unit(4, 3, 1, 1, 5);  // taken
  auto swamp = std::make_shared<TERRAIN>();
  swamp->set_movement_cost(-1);
  f.campaign().terrain_map()->put_at(swamp, 4, 4);  // impassable
  f.set_tile(2, 4, 2, 0, 0, 0);                     // open sea
  f.set_tile(3, 3, 1, (1 << 2) | (1 << 12), 5, 5);  // the capital's north edge closed
  f.set_tile(5, 3, 1, 0, 5, 1);                     // held by Britain
  f.set_tile(1, 3, 1, 0, 5, 6);                     // held by cooperative Italy
  auto corps = new_unit(1, 1, 5, 5);
  corps->set_action_points(0);
  GAME& g = f.game();
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(corps)), (CELLS{{3, 3}, {2, 3}, {3, 4}, {1, 3}}));
  f.put_unit(3, 3, 1, 1, 5);
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(corps)), (CELLS{{2, 3}, {3, 4}, {1, 3}}));
  // A second home city next to the capital: it is listed as a free place
  // and as the capital's neighbour, and the neighbours the two share are
  // listed once for each.
  put_resource(f, 2, 3, 3, 5);
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(corps)),
            (CELLS{{2, 3}, {3, 4}, {1, 3}, {2, 3}, {3, 2}, {1, 3}, {1, 2}, {2, 2}}));
}

TEST(PurchasePlacement, AirUnitsTakeEveryCityOnceTheyHaveTwoPlaces) {
  CONQUEST m;
  GAME& g = m.f.game();
  put_resource(m.f, 10, 5, 3, 7);  // a second city on the island
  auto air = new_unit(1, 7, 5, 5);
  m.f.campaign().resource_map()->put_at(nullptr, 4, 3);  // one place only
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(air)), (CELLS{{2, 3}}));
  put_resource(m.f, 4, 3, 3, 5);  // two places: every other city held by Germany joins
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(air)), (CELLS{{2, 3}, {4, 3}, {10, 3}, {10, 5}}));
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(new_unit(1, 8, 5, 5))),
            (CELLS{{2, 3}, {4, 3}, {10, 3}, {10, 5}}));
  EXPECT_EQ(cells_of(g.calculate_unit_purchase_placement_list(new_unit(1, 1, 5, 5))), (CELLS{{2, 3}, {4, 3}}));
}

}  // namespace
}  // namespace qv7
