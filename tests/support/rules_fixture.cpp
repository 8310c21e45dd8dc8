/*
 * Builds a small campaign with a game on it, and turns positions, edges and log text into plain
 * values that tests can compare. The constructor makes countries and tiles first, then the
 * campaign from them, then the game from the campaign, options and a temporary folder. The set and
 * put methods afterwards change that same campaign in place, and the free functions read from the
 * fixture or convert lists without changing them.
 */
#include "tests/support/rules_fixture.hpp"

#include <fstream>
#include <sstream>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/hq.hpp"
#include "common/model/transport.hpp"

namespace qv7::test {

ref<MAP_POSITION> at(std::int32_t x, std::int32_t y) { return new_map_position(x, y); }

MAP_POSITION position(std::int32_t x, std::int32_t y) {
  MAP_POSITION p;
  p.make(x, y);
  return p;
}

// The file name is appended directly, so the execution path has to end in a separator. Backslashes
// become slashes first, because a POSIX system takes a backslash as part of a name.
std::string error_log(RULES_FIXTURE& f) {
  std::string path = f.game().execution_path();
  for (char& c : path)
    if (c == '\\') c = '/';
  std::ifstream in(path + "ERROR/errorlog.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

CELLS cells_of(const ref<POSITION_LIST>& list) { return cells_of(*list); }

CELLS cells_of(const POSITION_LIST& list) {
  CELLS out;
  for (const auto& p : list.items()) out.emplace_back(p->x(), p->y());
  return out;
}

CELL cell(const ref<MAP_POSITION>& p) { return p ? CELL{p->x(), p->y()} : none; }

ref<EDGE_LIST> reach(const std::vector<CELL>& list) {
  auto l = std::make_shared<EDGE_LIST>();
  for (auto [x, y] : list) {
    // Both ends get a position object of their own, so changing one end leaves the other alone.
    auto e = std::make_shared<MAP_EDGE>();
    e->make(at(x, y), at(x, y), 0.0f);
    l->extend(e);
  }
  return l;
}

// Lets a failed comparison print readable edges, such as (1,2)->(3,4)=0.5.
std::ostream& operator<<(std::ostream& out, const EDGE& e) {
  return out << "(" << e.x1 << "," << e.y1 << ")->(" << e.x2 << "," << e.y2 << ")=" << e.w;
}

std::vector<EDGE> edges_of(const ref<EDGE_LIST>& list) {
  std::vector<EDGE> out;
  for (const auto& e : list->items())
    out.push_back({e->node1()->x(), e->node1()->y(), e->node2()->x(), e->node2()->y(), e->weight()});
  return out;
}

// Call this only for a cell that holds a resource, for instance after put_resource, as the
// strength is read straight from the item found there.
std::int32_t resource_strength(RULES_FIXTURE& f, std::int32_t x, std::int32_t y) {
  return f.campaign().resource_map()->item_at(x, y)->strength();
}

namespace {

template <class T>
ref<MAP<T>> grid(std::int32_t w, std::int32_t h) {
  auto m = std::make_shared<MAP<T>>();
  m->make(w, h);
  return m;
}

}  // namespace

void run_game_start_calls(GAME& game) {
  game.reset_maximum_surrender_mpp();
  game.calculate_maximum_surrender_mpp();
  game.calculate_land_connection_map(false);
  game.calculate_naval_connection_map(true);
}

RULES_FIXTURE::RULES_FIXTURE(std::int32_t w, std::int32_t h, bool axis_turn) {
  // The array runs from 1 to 45, so a country's id is also its index.
  auto countries = std::make_shared<ARRAY<ref<COUNTRY>>>(1, 45);
  for (std::int32_t id = 1; id <= 45; ++id) {
    auto c = std::make_shared<COUNTRY>();
    std::int32_t alignment = 0;
    if (id >= 1 && id <= 4) alignment = 2;
    if (id == 5 || id == 6) alignment = 1;
    c->make(id, alignment);
    c->set_activation(100);
    // A major power leads itself, as in the shipped campaigns.
    if (id <= 6) c->set_parent_id(id);
    countries->put(c, id);
  }
  auto tiles = grid<ref<TILE>>(w, h);
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      // Each cell gets a tile object of its own, so set_tile on one cell doesn't alter its
      // neighbours.
      auto t = std::make_shared<TILE>();
      t->set_type_id(1);
      t->set_movement_cost(1);
      t->set_country_id(1);
      t->set_control_id(1);
      tiles->put_at(t, x, y);
    }
  auto date = std::make_shared<DATE>();
  date->make(1939, 9, 1);
  auto end_date = std::make_shared<DATE>();
  end_date->make(1945, 12, 31);
  campaign_ = std::make_shared<CAMPAIGN>();
  // Several neighbouring arguments have the same type, so the compiler won't notice if two of
  // these layers are swapped; keep the order in step with CAMPAIGN's make.
  campaign_->make(countries, tiles, grid<ref<TERRAIN>>(w, h), grid<ref<TERRAIN>>(w, h), grid<ref<RESOURCE>>(w, h),
                  grid<ref<UNIT>>(w, h), grid<std::int32_t>(w, h), grid<std::int32_t>(w, h),
                  grid<std::int32_t>(w, h), grid<std::int32_t>(w, h), grid<ref<PLAN_EVENT>>(w, h),
                  grid<ref<GAME_LIST<ref<MAP_POSITION>>>>(w, h), date, end_date, "test", "", at(0, 0));
  campaign_->set_axis_turn(axis_turn);
  options_ = std::make_shared<OPTIONS>();
  game_ = std::make_unique<GAME>();
  // The game gets the same campaign and options pointers that the fixture keeps. The folder is
  // declared before the game, so it is destroyed after it.
  game_->make(campaign_, options_, folder_.program());
  // A fixed seed makes the game's random draws repeat from one run to the next.
  game_->seed_random(1);
}

COUNTRY& RULES_FIXTURE::country(std::int32_t id) { return *campaign_->country_array()->item(id); }

TILE& RULES_FIXTURE::tile(std::int32_t x, std::int32_t y) { return *campaign_->tile_map()->item_at(x, y); }

void RULES_FIXTURE::set_tile(std::int32_t x, std::int32_t y, std::int32_t type_id, std::int32_t edge_id,
                             std::int32_t country_id, std::int32_t control_id) {
  // The movement cost is not touched, so a tile keeps the constructor's 1 whatever kind it
  // becomes.
  TILE& t = tile(x, y);
  t.set_type_id(type_id);
  t.set_edge_id(edge_id);
  t.set_country_id(country_id);
  t.set_control_id(control_id);
}

// A negative control_id stands for the owner: country 5 with -1 is commanded by 5, with 2 by 2.
// Kind and type are passed on as given, so the caller has to choose a matching pair.
ref<UNIT> RULES_FIXTURE::put_unit(std::int32_t x, std::int32_t y, std::int32_t type_id, std::int32_t unit_id,
                                  std::int32_t country_id, std::int32_t control_id) {
  ref<UNIT> u;
  // Type 0 has to be a real HQ and type 14 a real TRANSPORT for casts to those classes to succeed.
  // The other types, 15 included, are plain UNIT objects here.
  if (unit_id == 0) {
    auto hq = std::make_shared<HQ>();
    hq->make(type_id, unit_id, country_id, control_id < 0 ? country_id : control_id, 0, 0);
    u = hq;
  } else if (unit_id == 14) {
    auto t = std::make_shared<TRANSPORT>();
    t->make(type_id, unit_id, country_id, control_id < 0 ? country_id : control_id, 0, 0);
    u = t;
  } else {
    u = std::make_shared<UNIT>();
    u->make(type_id, unit_id, country_id, control_id < 0 ? country_id : control_id, 0, 0);
  }
  campaign_->unit_map()->put_at(u, x, y);
  return u;
}

}  // namespace qv7::test

namespace qv7::test {

// The resource map owns the new resource once this returns, so use the reference only while the
// resource stays on the map; putting another on the same cell replaces it.
RESOURCE& RULES_FIXTURE::put_resource(std::int32_t x, std::int32_t y, std::int32_t kind, std::int32_t strength) {
  auto r = std::make_shared<RESOURCE>();
  r->set_id(kind);
  r->set_strength(strength);
  campaign_->resource_map()->put_at(r, x, y);
  return *r;
}

}  // namespace qv7::test
