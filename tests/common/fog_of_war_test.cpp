// Spotted lists and the two fog-of-war maps. The maps are checked against a
// plain transcription built on the public lists and the adjacency query on
// seeded random maps; hand-made maps show the values and the edge cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/engineers.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/weather.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using test::CELLS;
using test::cells_of;

template <class T = UNIT>
ref<T> spotter_unit(RULES_FIXTURE& f, int x, int y, int type_id, int id, int country, int spotting) {
  auto u = std::make_shared<T>();
  u->make(type_id, id, country, country, 0, 0);
  u->combat_target_info()->set_s(spotting);
  f.campaign().unit_map()->put_at(u, x, y);
  return u;
}

void resource_at(RULES_FIXTURE& f, int x, int y, int kind) {
  auto r = std::make_shared<RESOURCE>();
  r->set_id(kind);
  f.campaign().resource_map()->put_at(r, x, y);
}

// Every country spots from its resources with the given value.
void resource_spotting(RULES_FIXTURE& f, int spotting) {
  for (int id = 1; id <= 45; ++id)
    for (int kind = 16; kind <= 22; ++kind) {
      auto v = std::make_shared<COMBAT_TARGET_STRUCT>();
      v->set_s(spotting);
      f.country(id).combat_target_info()->put(v, kind);
    }
}

int fog(RULES_FIXTURE& f, int x, int y) { return f.campaign().fog_of_war_map()->item_at(x, y); }
int ai_fog(RULES_FIXTURE& f, int x, int y) { return f.campaign().ai_fog_of_war_map()->item_at(x, y); }

// ---- Spotted lists ---------------------------------------------------------------------

TEST(SpottedLists, SidesAndTheSeaRule) {
  RULES_FIXTURE f(16, 14);  // the Axis to move
  GAME& g = f.game();
  f.set_tile(10, 6, 2, 0, 0, 0);  // open water two steps east
  f.set_tile(12, 6, 2, 0, 0, 0);  // and three steps east
  auto corps = spotter_unit(f, 6, 6, 1, 1, 5, 4);
  spotter_unit(f, 10, 6, 2, 9, 1, 1);  // British ships
  spotter_unit(f, 12, 6, 2, 9, 1, 1);
  spotter_unit(f, 6, 9, 1, 2, 1, 1);   // a British army three steps south
  spotter_unit(f, 6, 8, 1, 2, 6, 1);   // an Italian army
  spotter_unit(f, 6, 11, 1, 2, 1, 1);  // out of range

  // A corps sees open water only within half its range.
  EXPECT_EQ(cells_of(g.calculate_spotted_unit_list(at(6, 6), true)), (CELLS{{10, 6}, {6, 9}}));
  EXPECT_EQ(cells_of(g.calculate_spotted_unit_list(at(6, 6), false)), (CELLS{{6, 6}, {6, 8}}));
  const CELLS range = cells_of(g.calculate_spotting_range_list(at(6, 6)));
  EXPECT_EQ(range.front(), (std::pair<int, int>{6, 6}));
  EXPECT_NE(std::find(range.begin(), range.end(), std::pair<int, int>{10, 6}), range.end());
  EXPECT_EQ(std::find(range.begin(), range.end(), std::pair<int, int>{12, 6}), range.end());
  EXPECT_EQ(std::find(range.begin(), range.end(), std::pair<int, int>{6, 11}), range.end());

  // Bombers and ships see open water at their full range.
  for (int id : {8, 10}) {
    spotter_unit(f, 6, 6, id == 8 ? 1 : 2, id, 5, 4);
    const auto seen = g.calculate_spotted_unit_list(at(6, 6), true);
    EXPECT_EQ(seen->count(), 3) << id;
    EXPECT_TRUE(seen->has(at(12, 6))) << id;
  }
  // On the Allied turn the sides swap.
  f.campaign().set_axis_turn(false);
  EXPECT_EQ(cells_of(g.calculate_spotted_unit_list(at(6, 6), true)), (CELLS{{6, 6}, {6, 8}}));
}

TEST(SpottedLists, RangeByValueAndWeather) {
  RULES_FIXTURE f(20, 14);
  GAME& g = f.game();
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  auto mud = std::make_shared<WEATHER>();
  mud->set_primary(1);
  auto storm = std::make_shared<WEATHER>();
  storm->set_secondary(1);
  zones->extend(mud);
  zones->extend(storm);
  f.campaign().set_weather_zone_list(zones);
  f.options().set_weather(true);
  auto farthest = [&](int x, int y) {
    const auto list = g.calculate_spotting_range_list(at(x, y));
    int most = 0;
    for (const auto& p : list->items())
      most = std::max(most, int(g.calculate_distance_between_positions(at(x, y), p)));
    return most;
  };
  struct CASE {
    int id, type_id, value, zone, expected;
  };
  const CASE cases[] = {
      {7, 1, 3, 1, 2},   // air fleet in mud
      {11, 2, 3, 2, 2},  // carrier in storms
      {7, 1, 3, 2, 3},   // air fleet over stormy sea, clear ground
      {1, 1, 3, 1, 3},   // corps in mud
      {1, 1, 0, 0, 1},   // a value of 0 still sees the neighbours
      {1, 1, -3, 0, 1},
  };
  for (const CASE& c : cases) {
    f.campaign().weather_map()->put_at(c.zone, 8, 6);
    spotter_unit(f, 8, 6, c.type_id, c.id, 5, c.value);
    EXPECT_EQ(farthest(8, 6), c.expected) << c.id << " zone " << c.zone;
  }
  f.options().set_weather(false);
  f.campaign().weather_map()->put_at(1, 8, 6);
  spotter_unit(f, 8, 6, 1, 7, 5, 3);
  EXPECT_EQ(farthest(8, 6), 3);

  // A resource spots with its owner's value for its kind.
  auto value = std::make_shared<COMBAT_TARGET_STRUCT>();
  value->set_s(2);
  f.country(5).combat_target_info()->put(value, 3 + 16);
  f.set_tile(14, 6, 1, 0, 5, 5);
  resource_at(f, 14, 6, 3);
  EXPECT_EQ(farthest(14, 6), 2);
}

TEST(SpottedLists, ResourcesHiddenUnderUnits) {
  RULES_FIXTURE f(12, 12);
  GAME& g = f.game();
  resource_spotting(f, 3);
  f.set_tile(4, 4, 1, 0, 5, 5);
  resource_at(f, 4, 4, 4);                       // the German spotter
  resource_at(f, 6, 4, 3);                       // British city
  resource_at(f, 4, 6, 3);                       // British city under a British unit
  spotter_unit(f, 4, 6, 1, 1, 1, 1);
  f.set_tile(10, 4, 2, 0, 0, 1);                 // British port on open water, beyond half range
  resource_at(f, 10, 4, 0);
  EXPECT_EQ(cells_of(g.calculate_spotted_resource_list(at(4, 4), true)), (CELLS{{6, 4}, {10, 4}}));
  EXPECT_EQ(cells_of(g.calculate_spotted_resource_list(at(4, 4), false)), (CELLS{{4, 4}}));
}

// ---- Fog-of-war maps: plain transcription ------------------------------------------------

bool side_unit_next_to(GAME& g, int x, int y, bool enemy) {
  const int pairs[4][2] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};
  for (const auto& p : pairs)
    if (g.adjacent_units(1, at(x, y), p[0], p[1], enemy, false)) return true;
  return false;
}

bool hidden(const ref<UNIT>& u) {
  if (auto e = std::dynamic_pointer_cast<ENGINEERS>(u)) return e->fortification_start_date() != nullptr;
  if (auto p = std::dynamic_pointer_cast<PARATROOPS>(u)) return p->prepared();
  return false;
}

// The maps as the rules describe them, from the lists, one spotter at a time.
std::vector<int> oracle_fog(RULES_FIXTURE& f, bool ai_view, std::vector<int> v) {
  GAME& g = f.game();
  CAMPAIGN& c = f.campaign();
  const int w = g.map_width();
  const int h = g.map_height();
  auto value = [&](int x, int y) -> int& { return v[size_t(y * w + x)]; };
  auto set3 = [&](int x, int y) { value(x, y) = 3; };
  auto set2 = [&](int x, int y) { if (value(x, y) != 3) value(x, y) = 2; };
  auto set1 = [&](int x, int y) { if (value(x, y) == 0) value(x, y) = 1; };
  const bool viewer_enemy = ai_view;  // the viewer's units, as the side words put it
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      auto p = at(x, y);
      auto u = c.unit_map()->item_at(x, y);
      auto r = c.resource_map()->item_at(x, y);
      auto t = c.tile_map()->item_at(x, y);
      auto viewers_unit = [&](const ref<UNIT>& unit) { return ai_view ? g.enemy_unit(unit) : g.friendly_unit(unit); };
      auto viewers_resource = [&] { return ai_view ? g.enemy_resource(r, p) : g.friendly_resource(r, p); };
      const bool spotter = (u && viewers_unit(u)) ||
                           (!g.has_unit(p) && r && viewers_resource() && c.country(t->country_id()).alignment() != 0);
      if (spotter) {
        auto units = g.calculate_spotted_unit_list(p, !ai_view);
        auto resources = g.calculate_spotted_resource_list(p, !ai_view);
        for (const auto& q : units->items()) {
          if (side_unit_next_to(g, q->x(), q->y(), viewer_enemy))
            set3(q->x(), q->y());
          else if (!hidden(c.unit_map()->item_at(q->x(), q->y())))
            set2(q->x(), q->y());
        }
        for (const auto& q : resources->items())
          if (side_unit_next_to(g, q->x(), q->y(), viewer_enemy)) set3(q->x(), q->y());
        const auto range = ai_view ? g.calculate_spotting_range_list(p) : nullptr;
        if (range)
          for (const auto& q : range->items()) {
            auto there = c.unit_map()->item_at(q->x(), q->y());
            if (side_unit_next_to(g, q->x(), q->y(), viewer_enemy))
              set3(q->x(), q->y());
            else if (!(there && g.enemy_unit(there)))
              set2(q->x(), q->y());
          }
      }
      if (u) {
        if (viewers_unit(u)) set3(x, y); else set1(x, y);
      } else if (r) {
        if (viewers_resource()) set3(x, y); else set1(x, y);
      }
      if (ai_view) set1(x, y);
    }
  return v;
}

std::vector<int> cells(const ref<MAP<std::int32_t>>& m) { return m->cells(); }

// Random terrain, owners, weather, resources and units (some hidden) over
// the whole map.
void random_world(RULES_FIXTURE& f, std::mt19937& rng) {
  const int w = f.game().map_width();
  const int h = f.game().map_height();
  resource_spotting(f, int(rng() % 4));
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  auto bad = std::make_shared<WEATHER>();
  bad->set_primary(2);
  bad->set_secondary(1);
  zones->extend(bad);
  f.campaign().set_weather_zone_list(zones);
  f.options().set_weather(rng() % 2 == 0);
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const int kind = rng() % 5 == 0 ? 2 : (rng() % 6 == 0 ? 3 : 1);
      const int owner = int(rng() % 8);  // the sea, the majors, neutral
      const int control = int(rng() % 8);
      f.set_tile(x, y, kind, rng() % 5 == 0 ? int(rng() % 65536) : 0, owner, control);
      if (rng() % 9 == 0) f.campaign().weather_map()->put_at(1, x, y);
      if (rng() % 7 == 0) resource_at(f, x, y, int(rng() % 7));
      if (rng() % 5 == 0) {
        const int id = int(rng() % 16);
        const int type_id = (id >= 9 && id != 13) ? 2 : 1;
        const int country = 1 + int(rng() % 7);
        const int s = int(rng() % 5);
        ref<UNIT> u;
        if (id == 3) {
          auto e = spotter_unit<ENGINEERS>(f, x, y, type_id, id, country, s);
          if (rng() % 2) e->set_fortification_start_date(f.campaign().date());
        } else if (id == 4) {
          spotter_unit<PARATROOPS>(f, x, y, type_id, id, country, s)->set_prepared(rng() % 2 == 0);
        } else {
          spotter_unit(f, x, y, type_id, id, country, s);
        }
      }
    }
}

TEST(FogOfWar, MatchesThePlainTranscriptionOnRandomMaps) {
  std::mt19937 rng(1944);
  for (int round = 0; round < 120; ++round) {
    const int w = 6 + int(rng() % 12);
    const int h = 5 + int(rng() % 10);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    random_world(f, rng);
    // Earlier values stay when the maps are not reset.
    auto old = std::make_shared<MAP<std::int32_t>>();
    old->make(w, h);
    for (int i = 1; i <= w * h; ++i) old->put(int(rng() % 4), i);
    f.campaign().set_fog_of_war_map(old);
    auto old_ai = std::make_shared<MAP<std::int32_t>>();
    old_ai->make(w, h);
    for (int i = 1; i <= w * h; ++i) old_ai->put(int(rng() % 3), i);
    f.campaign().set_ai_fog_of_war_map(old_ai);
    const auto expected_kept = oracle_fog(f, false, old->cells());
    const auto expected_kept_ai = oracle_fog(f, true, old_ai->cells());
    const auto expected = oracle_fog(f, false, std::vector<int>(size_t(w * h), 0));
    const auto expected_ai = oracle_fog(f, true, std::vector<int>(size_t(w * h), 0));

    f.game().calculate_fog_of_war(false);
    f.game().calculate_ai_fog_of_war(false);
    ASSERT_EQ(cells(f.campaign().fog_of_war_map()), expected_kept) << "round " << round;
    ASSERT_EQ(cells(f.campaign().ai_fog_of_war_map()), expected_kept_ai) << "round " << round;
    f.game().calculate_fog_of_war(true);
    f.game().calculate_ai_fog_of_war(true);
    EXPECT_NE(f.campaign().fog_of_war_map(), old);
    ASSERT_EQ(cells(f.campaign().fog_of_war_map()), expected) << "round " << round;
    ASSERT_EQ(cells(f.campaign().ai_fog_of_war_map()), expected_ai) << "round " << round;
  }
}

// The other side's view is kept between calculations and recomputed around
// what changed; after every change of a long seeded series it must be what
// the rules give from scratch.
TEST(FogOfWar, KeptViewFollowsEveryChange) {
  std::mt19937 rng(1939);
  for (int round = 0; round < 16; ++round) {
    const int w = 12 + int(rng() % 14);
    const int h = 9 + int(rng() % 10);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    random_world(f, rng);
    GAME& g = f.game();
    CAMPAIGN& c = f.campaign();
    const auto random_cell = [&] { return std::pair<int, int>{int(rng() % unsigned(w)), int(rng() % unsigned(h))}; };
    const auto random_unit = [&]() -> std::pair<int, int> {
      for (int tries = 0; tries < 400; ++tries) {
        const auto [x, y] = random_cell();
        if (c.unit_map()->item_at(x, y)) return {x, y};
      }
      return {-1, -1};
    };
    for (int step = 0; step < 60; ++step) {
      const int change = int(rng() % 20);
      const auto [ux, uy] = random_unit();
      const auto [x, y] = random_cell();
      if (change < 8 && ux >= 0 && !c.unit_map()->item_at(x, y)) {  // a move, mostly a short one
        const int tx = change < 6 ? std::clamp(ux + int(rng() % 7) - 3, 0, w - 1) : x;
        const int ty = change < 6 ? std::clamp(uy + int(rng() % 5) - 2, 0, h - 1) : y;
        if (!c.unit_map()->item_at(tx, ty)) {
          c.unit_map()->put_at(c.unit_map()->item_at(ux, uy), tx, ty);
          c.unit_map()->put_at(nullptr, ux, uy);
        }
      } else if (change == 8 && ux >= 0) {  // destroyed
        c.unit_map()->put_at(nullptr, ux, uy);
      } else if (change == 9) {  // a new unit
        spotter_unit(f, x, y, rng() % 3 == 0 ? 2 : 1, int(rng() % 9), 1 + int(rng() % 7), int(rng() % 5));
      } else if (change == 10 || change == 11) {  // a tile taken
        c.tile_map()->item_at(x, y)->set_control_id(int(rng() % 8));
      } else if (change == 12 && ux >= 0) {  // engineers start building, paratroops get ready
        const ref<UNIT>& u = c.unit_map()->item_at(ux, uy);
        if (auto e = std::dynamic_pointer_cast<ENGINEERS>(u))
          e->set_fortification_start_date(e->fortification_start_date() ? nullptr : c.date());
        else if (auto p = std::dynamic_pointer_cast<PARATROOPS>(u))
          p->set_prepared(!p->prepared());
      } else if (change == 13 && ux >= 0) {  // a new spotting value
        c.unit_map()->item_at(ux, uy)->combat_target_info()->set_s(int(rng() % 6));
      } else if (change == 14) {  // a country changes sides
        f.country(1 + int(rng() % 7)).set_alignment(int(rng() % 3));
      } else if (change == 15) {  // the weather
        if (rng() % 2) f.options().set_weather(!f.options().weather());
        else c.weather_map()->put_at(c.weather_map()->item_at(x, y) == 0 ? 1 : 0, x, y);
      } else if (change == 16) {  // a resource built or lost
        if (c.resource_map()->item_at(x, y)) c.resource_map()->put_at(nullptr, x, y);
        else resource_at(f, x, y, int(rng() % 7));
      } else if (change == 17) {  // the other side's turn
        c.set_axis_turn(!c.axis_turn());
      } else if (change == 18 && ux >= 0) {  // a unit changes hands
        c.unit_map()->item_at(ux, uy)->set_control_id(1 + int(rng() % 7));
      }
      if (step % 9 == 4) {  // raised onto the map as it is
        auto old = std::make_shared<MAP<std::int32_t>>();
        old->make(w, h);
        for (int i = 1; i <= w * h; ++i) old->put(int(rng() % 4), i);
        c.set_ai_fog_of_war_map(old);
        const auto expected = oracle_fog(f, true, old->cells());
        g.calculate_ai_fog_of_war(false);
        ASSERT_EQ(cells(c.ai_fog_of_war_map()), expected) << "round " << round << ", step " << step;
      } else {
        const auto expected = oracle_fog(f, true, std::vector<int>(size_t(w * h), 0));
        g.calculate_ai_fog_of_war(true);
        ASSERT_EQ(cells(c.ai_fog_of_war_map()), expected) << "round " << round << ", step " << step;
      }
    }
  }
}

// Between two calculations the kept view reads again only the positions
// that held something and the cells of the unit and resource layers written
// since. Bursts of up to twelve writes (beyond what the layers' journals
// keep), trial placements taken back, units put on positions that were empty
// and far from all else, resources, and layers replaced by equal copies must
// each give what the rules give from scratch.
TEST(FogOfWar, KeptViewReadsTheWrittenCellsAgain) {
  std::mt19937 rng(1945);
  for (int round = 0; round < 12; ++round) {
    const int w = 10 + int(rng() % 16);
    const int h = 8 + int(rng() % 12);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    random_world(f, rng);
    GAME& g = f.game();
    CAMPAIGN& c = f.campaign();
    const auto random_cell = [&] { return std::pair<int, int>{int(rng() % unsigned(w)), int(rng() % unsigned(h))}; };
    for (int step = 0; step < 80; ++step) {
      const int writes = int(rng() % 13);
      for (int n = 0; n < writes; ++n) {
        const auto [x, y] = random_cell();
        const auto [tx, ty] = random_cell();
        const ref<UNIT> unit = c.unit_map()->item_at(x, y);
        const int change = int(rng() % 6);
        if (change <= 1 && unit && !c.unit_map()->item_at(tx, ty)) {  // a move anywhere
          c.unit_map()->put_at(unit, tx, ty);
          c.unit_map()->put_at(nullptr, x, y);
        } else if (change == 2 && !unit) {  // a trial placement, taken back
          spotter_unit(f, x, y, 1, int(rng() % 9), 1 + int(rng() % 7), int(rng() % 5));
          c.unit_map()->put_at(nullptr, x, y);
        } else if (change == 3) {  // a new unit, or one lost
          if (unit) c.unit_map()->put_at(nullptr, x, y);
          else spotter_unit(f, x, y, rng() % 3 == 0 ? 2 : 1, int(rng() % 9), 1 + int(rng() % 7), 1 + int(rng() % 5));
        } else if (change == 4) {  // a resource built or lost
          if (c.resource_map()->item_at(x, y)) c.resource_map()->put_at(nullptr, x, y);
          else resource_at(f, x, y, int(rng() % 7));
        } else if (rng() % 4 == 0) {  // a layer replaced by an equal copy
          if (rng() % 2) c.set_unit_map(std::make_shared<MAP<ref<UNIT>>>(*c.unit_map()));
          else c.set_resource_map(std::make_shared<MAP<ref<RESOURCE>>>(*c.resource_map()));
        }
      }
      const auto expected = oracle_fog(f, true, std::vector<int>(size_t(w * h), 0));
      g.calculate_ai_fog_of_war(true);
      ASSERT_EQ(cells(c.ai_fog_of_war_map()), expected) << "round " << round << ", step " << step;
    }
  }
}

// ---- Fog-of-war maps: hand-made cases ------------------------------------------------------

TEST(FogOfWar, EmptyMap) {
  RULES_FIXTURE f(8, 6);
  f.game().calculate_fog_of_war(true);
  f.game().calculate_ai_fog_of_war(true);
  EXPECT_EQ(cells(f.campaign().fog_of_war_map()), std::vector<int>(48, 0));
  EXPECT_EQ(cells(f.campaign().ai_fog_of_war_map()), std::vector<int>(48, 1));
}

TEST(FogOfWar, WhatTheSideToMoveSees) {
  RULES_FIXTURE f(20, 14);  // the Axis to move; the land is British
  GAME& g = f.game();
  resource_spotting(f, 1);
  spotter_unit(f, 6, 6, 1, 1, 5, 2);       // German corps, range 2
  spotter_unit(f, 10, 6, 1, 2, 1, 1);      // British army two steps away
  spotter_unit(f, 8, 6, 1, 2, 1, 1);       // British army next to the corps
  auto engineers = spotter_unit<ENGINEERS>(f, 6, 8, 1, 3, 1, 1);
  engineers->set_fortification_start_date(f.campaign().date());
  spotter_unit<PARATROOPS>(f, 7, 7, 1, 4, 1, 1)->set_prepared(true);
  resource_at(f, 6, 4, 3);                 // British city in range, not adjacent
  resource_at(f, 6, 5, 3);                 // British city next to the corps
  spotter_unit(f, 16, 6, 1, 1, 1, 1);      // far away
  f.set_tile(14, 10, 1, 0, 7, 5);          // German city on neutral land
  resource_at(f, 14, 10, 3);
  spotter_unit(f, 16, 10, 1, 1, 1, 1);     // next to it, but the city spots nothing
  f.set_tile(2, 10, 1, 0, 5, 5);           // German city on German land spots
  resource_at(f, 2, 10, 3);
  spotter_unit(f, 4, 10, 1, 1, 1, 1);

  g.calculate_fog_of_war(true);
  struct CASE {
    int x, y, value;
  };
  const CASE cases[] = {
      {6, 6, 3},   {10, 6, 2}, {8, 6, 3},  {6, 8, 1},   {7, 7, 1},
      {6, 4, 1},   {6, 5, 3},  {16, 6, 1}, {14, 10, 3}, {16, 10, 1},
      {2, 10, 3},  {4, 10, 2}, {12, 2, 0},
  };
  for (const CASE& c : cases) EXPECT_EQ(fog(f, c.x, c.y), c.value) << c.x << "," << c.y;

  // Without a reset what was revealed stays revealed.
  f.campaign().unit_map()->put_at(nullptr, 8, 6);
  g.calculate_fog_of_war(false);
  EXPECT_EQ(fog(f, 8, 6), 3);
  g.calculate_fog_of_war(true);
  EXPECT_EQ(fog(f, 8, 6), 0);
}

TEST(FogOfWar, WhatTheOtherSideSees) {
  RULES_FIXTURE f(20, 14);  // the Axis to move: the Allies watch
  GAME& g = f.game();
  spotter_unit(f, 6, 6, 1, 1, 1, 2);       // British corps, range 2
  spotter_unit(f, 8, 6, 1, 2, 5, 1);       // German army next to it
  spotter_unit(f, 10, 6, 1, 2, 5, 1);      // German army two steps away
  spotter_unit(f, 16, 6, 1, 2, 5, 1);      // far away
  auto engineers = spotter_unit<ENGINEERS>(f, 6, 8, 1, 3, 5, 1);
  engineers->set_fortification_start_date(f.campaign().date());

  g.calculate_ai_fog_of_war(true);
  EXPECT_EQ(ai_fog(f, 6, 6), 3);
  EXPECT_EQ(ai_fog(f, 8, 6), 3);
  EXPECT_EQ(ai_fog(f, 10, 6), 2);
  EXPECT_EQ(ai_fog(f, 16, 6), 1);
  EXPECT_EQ(ai_fog(f, 6, 4), 2);   // empty, in range
  EXPECT_EQ(ai_fog(f, 12, 2), 1);  // empty, out of range
  // The range list marks building engineers like any other tile in range.
  EXPECT_EQ(ai_fog(f, 6, 8), 2);
}

}  // namespace
}  // namespace qv7
