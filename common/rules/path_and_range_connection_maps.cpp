// Connection maps: the land and sea regions of the map, numbered by flood
// fills seeded column by column (x outer, y inner). Each fill takes its
// queue first in, first out and visits neighbours North East, South East,
// South West, North West, North, East, South, West, entering a neighbour
// when the directed step test admits it.
//
// The rules give every region's fill a visited map of its own, so a later
// fill may run into tiles of an earlier region and expand them again. That
// never numbers anything: whatever a later fill reaches from such a tile,
// the earlier fill reached from its own seed through the same tile, and the
// step tests depend on the two tiles alone. Taking each tile once in the
// whole computation therefore gives the same numbers.

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/rules/country_sides.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/layer_cells.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
}  // namespace

bool PATH_AND_RANGE_CALCULATIONS::land_edge_crossing_blocked(std::int32_t mask, std::int32_t direction) {
  return edge_crossing::land_blocked(mask, direction);
}

bool PATH_AND_RANGE_CALCULATIONS::naval_edge_crossing_blocked(std::int32_t mask, std::int32_t direction) {
  return edge_crossing::naval_blocked(mask, direction);
}

void PATH_AND_RANGE_CALCULATIONS::prepare_scratch() {
  const std::int32_t cells = map_width() * map_height();
  if (cells != scratch_cells_) {
    scratch_cells_ = cells;
    const auto n = static_cast<std::size_t>(cells);
    marks_.assign(n, SEARCH_MARK{});
    waiting_.assign(n, 0);
    around_stamp_.assign(n, 0);
    around_.assign(n, 0);
    remaining_.assign(n, 0.0f);
    predecessor_.assign(n, 0);
    stamp_ = 0;
  }
}

std::uint32_t PATH_AND_RANGE_CALCULATIONS::next_stamp() {
  if (stamp_ + 1 == 0)
    for (SEARCH_MARK& mark : marks_) mark.visited = 0;
  return advance_pass_stamp(stamp_, {&waiting_, &around_stamp_});
}

// ---- The fill -----------------------------------------------------------------

namespace {

bool interior_tile(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  if (x < 1 || x > w - 2) return false;
  if (x % 2 == 0) return y >= 1 && y <= h - 2;
  return y >= 0 && y <= h - 2;
}

bool naval_domain(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  if (!hex::on_map(x, y, w, h)) return false;
  return !(x % 2 != 0 && y == h - 1);
}

// Numbers the regions into numbers (w * h cells, all 0): every cell of the
// domain that is still 0 and that seeds admits starts the next region,
// which a first-in, first-out fill spreads over the cells of the domain
// that step (from tile, to cell, direction) admits. A cell takes its number
// when it is queued, which it is at most once in the whole computation, so
// a number other than 0 also marks the cells already queued.
template <class DOMAIN, class SEED, class STEP>
void number_regions(std::vector<std::int32_t>& numbers, const std::vector<ref<TILE>>& tiles, std::int32_t w,
                    std::int32_t h, std::vector<std::int32_t>& fifo, const DOMAIN& in_domain, const SEED& seeds,
                    const STEP& step) {
  std::int32_t region = 0;
  for (std::int32_t x = 0; x < w; ++x) {
    for (std::int32_t y = 0; y < h; ++y) {
      const std::int32_t seed = y * w + x;
      if (!in_domain(x, y) || numbers[seed] != 0 || !seeds(seed)) continue;
      ++region;
      fifo.clear();
      fifo.push_back(seed);
      numbers[seed] = region;
      for (std::size_t head = 0; head < fifo.size(); ++head) {
        const std::int32_t cell = fifo[head];
        const TILE* from = tiles[cell].get();
        const std::int32_t px = cell % w;
        const std::int32_t py = cell / w;
        for (std::int32_t d : hex::scan_order) {
          const hex::OFFSET& o = hex::offset(px, d);
          const std::int32_t nx = px + o.dx;
          const std::int32_t ny = py + o.dy;
          if (!in_domain(nx, ny)) continue;
          const std::int32_t next = ny * w + nx;
          if (numbers[next] != 0 || !step(from, next, d)) continue;
          numbers[next] = region;
          fifo.push_back(next);
        }
      }
    }
  }
}

// A new map of the numbers, made before the fill as the connection maps
// are.
ref<MAP<std::int32_t>> new_region_map(std::int32_t w, std::int32_t h) {
  auto result = std::make_shared<MAP<std::int32_t>>();
  result->make(w, h);
  return result;
}

void copy_regions(const std::vector<std::int32_t>& numbers, MAP<std::int32_t>& result) {
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] != 0) result.put(numbers[i], static_cast<std::int32_t>(i) + 1);
}

}  // namespace

// ---- Land -------------------------------------------------------------------

bool PATH_AND_RANGE_CALCULATIONS::land_connection_step(const COUNTRY_SIDES& sides, const TILE* a, const TILE& b,
                                                       std::int32_t direction, bool to_visited, bool include_neutral,
                                                       bool special) {
  bool answer = false;
  if (b.type_id() == TYPE::land_type_id || b.type_id() == TYPE::land_and_water_type_id) {
    if (special)
      answer =
          b.control_id() != neutral_id && sides.activation(b.country_id()) == ALIGN::full_activation && !to_visited;
    else if (include_neutral || b.control_id() != neutral_id)
      answer = !to_visited;
  }
  if (answer && a != nullptr && a->type_id() != TYPE::water_type_id && b.type_id() == TYPE::land_type_id &&
      edge_crossing::land_blocked(a->edge_id(), direction))
    answer = false;
  return answer;
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_land_connection_tile(const ref<MAP_POSITION>& from,
                                                                 const ref<MAP_POSITION>& to,
                                                                 const ref<MAP<std::int32_t>>& visited,
                                                                 bool include_neutral) try {
  const TILE* b = tile_at(must(to).x(), to->y());
  const bool to_visited = must(visited).item_at(to->x(), to->y()) != 0;
  if (b == nullptr) return false;
  return land_connection_step(COUNTRY_SIDES(*campaign()), tile_at(must(from).x(), from->y()), *b,
                              hex::direction_of(from->x(), from->y(), to->x(), to->y()), to_visited,
                              include_neutral, false);
} catch (...) {
  rescue("queueable_land_connection_tile");
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_land_connection_tile_special(const ref<MAP_POSITION>& from,
                                                                         const ref<MAP_POSITION>& to,
                                                                         const ref<MAP<std::int32_t>>& visited) try {
  const TILE* b = tile_at(must(to).x(), to->y());
  const bool to_visited = must(visited).item_at(to->x(), to->y()) != 0;
  if (b == nullptr) return false;
  return land_connection_step(COUNTRY_SIDES(*campaign()), tile_at(must(from).x(), from->y()), *b,
                              hex::direction_of(from->x(), from->y(), to->x(), to->y()), to_visited, false, true);
} catch (...) {
  rescue("queueable_land_connection_tile_special");
}

void PATH_AND_RANGE_CALCULATIONS::read_land_cells(std::vector<LAND_CELL_READ>& cells, bool special) {
  const GROUND& layers = ground();
  const COUNTRY_SIDES sides(*campaign());
  cells.resize(layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const GROUND_CELLS::CELL& cell = layers[i];
    LAND_CELL_READ& read = cells[i];
    read.type_id = cell.type_id;
    read.edge_id = cell.edge_id;
    read.flags = 0;
    if (!cell.tile) continue;
    read.flags = 1;
    if (cell.control_id == neutral_id) read.flags |= 2;
    if (!special) continue;
    if (cell.country_id < sea_id || cell.country_id > last_country_id)
      read.flags |= 8;
    else if (sides.activation(cell.country_id) == ALIGN::full_activation)
      read.flags |= 4;
  }
}

void PATH_AND_RANGE_CALCULATIONS::fill_land_connection_map(bool include_neutral, bool special) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const ref<MAP<ref<TILE>>>& tile_map = campaign()->tile_map();
  REMEMBERED_REGIONS& remembered = remembered_land_regions_[special ? 2 : include_neutral ? 1 : 0];
  const bool same_objects = remembered.regions && remembered.campaign == campaign() && remembered.tiles == tile_map &&
                            remembered.region_writes == remembered.regions->writes().count() &&
                            remembered.regions->width() == w && remembered.regions->height() == h;
  if (same_objects && remembered.tile_map_writes == tile_map->writes().count() &&
      remembered.object_writes == OBJECT_WRITES::count()) {
    set_land_connection_map(remembered.regions);
    return;
  }
  // Most writes between two fills set what the fill does not read, or the
  // value a tile held already: the cells read tell.
  read_land_cells(land_cells_read_, special);
  if (same_objects && land_cells_read_ == remembered.cells_read) {
    remembered.tile_map_writes = tile_map->writes().count();
    remembered.object_writes = OBJECT_WRITES::count();
    set_land_connection_map(remembered.regions);
    return;
  }
  auto result = new_region_map(w, h);
  set_land_connection_map(result);
  const std::vector<ref<TILE>>& tiles = layer_cells(tile_map, w, h);
  regions_.assign(tiles.size(), 0);
  // Nothing changes a country while the map is numbered: each is read once.
  const COUNTRY_SIDES sides(*campaign());
  const auto in_domain = [w, h](std::int32_t x, std::int32_t y) { return interior_tile(x, y, w, h); };
  const auto seeds = [&](std::int32_t cell) {
    const TILE* seed = tiles[cell].get();
    if (seed == nullptr || seed->type_id() != TYPE::land_type_id) return false;
    if (special)
      return seed->control_id() != neutral_id && sides.activation(seed->country_id()) == ALIGN::full_activation;
    return include_neutral || seed->control_id() != neutral_id;
  };
  const auto step = [&](const TILE* a, std::int32_t to, std::int32_t d) {
    const TILE* b = tiles[to].get();
    return b != nullptr && land_connection_step(sides, a, *b, d, false, include_neutral, special);
  };
  number_regions(regions_, tiles, w, h, fifo_, in_domain, seeds, step);
  copy_regions(regions_, *result);
  // The land maps do not read the resources: those members stay empty.
  remembered = {result, campaign(), tile_map, tile_map->writes().count(), OBJECT_WRITES::count(),
                result->writes().count(), nullptr, 0, false, {}};
  remembered.cells_read.swap(land_cells_read_);
}

void PATH_AND_RANGE_CALCULATIONS::calculate_land_connection_map(bool include_neutral) try {
  fill_land_connection_map(include_neutral, false);
} catch (...) {
  rescue("calculate_land_connection_map");
}

void PATH_AND_RANGE_CALCULATIONS::calculate_land_connection_map_special() try {
  fill_land_connection_map(false, true);
} catch (...) {
  rescue("calculate_land_connection_map_special");
}

// ---- Sea --------------------------------------------------------------------

bool PATH_AND_RANGE_CALCULATIONS::naval_connection_step(const TILE* a, const TILE& b, bool b_has_resource,
                                                        std::int32_t direction, bool to_visited,
                                                        bool avoid_enemy_coast) {
  bool answer = false;
  if (b.type_id() == TYPE::water_type_id ||
      (b.type_id() == TYPE::land_and_water_type_id && b.control_id() != neutral_id))
    answer = !to_visited;
  if (answer && avoid_enemy_coast && (b_has_resource || b.type_id() == TYPE::land_and_water_type_id) &&
      enemy_alignment(alignment_of(b.control_id())))
    answer = false;
  if (answer && a != nullptr && a->type_id() == TYPE::water_type_id && b.type_id() != TYPE::land_type_id &&
      edge_crossing::naval_blocked(b.edge_id(), direction))
    answer = false;
  return answer;
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_naval_connection_tile(const ref<MAP_POSITION>& from,
                                                                  const ref<MAP_POSITION>& to,
                                                                  const ref<MAP<std::int32_t>>& visited,
                                                                  bool avoid_enemy_coast) try {
  const TILE* b = tile_at(must(to).x(), to->y());
  const bool to_visited = must(visited).item_at(to->x(), to->y()) != 0;
  if (b == nullptr) return false;
  return naval_connection_step(tile_at(must(from).x(), from->y()), *b, resource_at(to->x(), to->y()) != nullptr,
                               hex::direction_of(from->x(), from->y(), to->x(), to->y()), to_visited,
                               avoid_enemy_coast);
} catch (...) {
  rescue("queueable_naval_connection_tile");
}

void PATH_AND_RANGE_CALCULATIONS::calculate_naval_connection_map(bool avoid_enemy_coast) try {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const ref<MAP<ref<TILE>>>& tile_map = campaign()->tile_map();
  const ref<MAP<ref<RESOURCE>>>& resource_map = campaign()->resource_map();
  REMEMBERED_REGIONS& remembered = remembered_naval_regions_[avoid_enemy_coast ? 1 : 0];
  // Avoiding the enemy's coast reads which side is to move.
  const bool axis_turn = avoid_enemy_coast && campaign()->axis_turn();
  if (remembered.regions && remembered.campaign == campaign() && remembered.tiles == tile_map &&
      remembered.tile_map_writes == tile_map->writes().count() &&
      remembered.object_writes == OBJECT_WRITES::count() &&
      remembered.region_writes == remembered.regions->writes().count() && remembered.regions->width() == w &&
      remembered.regions->height() == h && remembered.resources == resource_map &&
      remembered.resource_map_writes == must(resource_map).writes().count() && remembered.axis_turn == axis_turn) {
    set_naval_connection_map(remembered.regions);
    return;
  }
  auto result = new_region_map(w, h);
  set_naval_connection_map(result);
  const std::vector<ref<TILE>>& tiles = layer_cells(tile_map, w, h);
  const std::vector<ref<RESOURCE>>& resources = layer_cells(resource_map, w, h);
  regions_.assign(tiles.size(), 0);
  const auto in_domain = [w, h](std::int32_t x, std::int32_t y) { return naval_domain(x, y, w, h); };
  const auto seeds = [&](std::int32_t cell) {
    const TILE* seed = tiles[cell].get();
    return seed != nullptr && seed->type_id() == TYPE::water_type_id && seed->country_id() == sea_id;
  };
  const auto step = [&](const TILE* a, std::int32_t to, std::int32_t d) {
    const TILE* b = tiles[to].get();
    return b != nullptr && naval_connection_step(a, *b, resources[to] != nullptr, d, false, avoid_enemy_coast);
  };
  number_regions(regions_, tiles, w, h, fifo_, in_domain, seeds, step);
  copy_regions(regions_, *result);
  remembered = {result,
                campaign(),
                tile_map,
                tile_map->writes().count(),
                OBJECT_WRITES::count(),
                result->writes().count(),
                resource_map,
                resource_map->writes().count(),
                axis_turn,
                {}};
} catch (...) {
  rescue("calculate_naval_connection_map");
}

}  // namespace qv7
