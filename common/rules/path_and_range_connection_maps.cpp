// Connection maps: the land and sea regions of the map, numbered by flood
// fills seeded column by column (x outer, y inner). Each fill takes its
// queue first in, first out and visits neighbours North East, South East,
// South West, North West, North, East, South, West. A tile numbered by an
// earlier region keeps its number but is still expanded, so a later fill
// may run through it: the step tests are directed.

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

namespace {

// Numbers one region from its seed cell: a first-in first-out fill over the
// cells in_domain admits, taking neighbours in the scan order and entering
// those step admits (told whether the cell is already in this fill). A cell
// numbered by an earlier region keeps its number.
template <class Domain, class Step>
void number_region(MAP<std::int32_t>& result, std::int32_t region, std::int32_t seed,
                   std::vector<std::uint32_t>& visited, std::vector<std::int32_t>& fifo, std::uint32_t stamp,
                   const Domain& in_domain, const Step& step) {
  const std::int32_t w = result.width();
  fifo.clear();
  fifo.push_back(seed);
  std::size_t head = 0;
  while (head < fifo.size()) {
    const std::int32_t cell = fifo[head++];
    const std::int32_t px = cell % w;
    const std::int32_t py = cell / w;
    visited[cell] = stamp;
    if (result.item_at(px, py) == 0) result.put_at(region, px, py);
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(px, d);
      const std::int32_t nx = px + o.dx;
      const std::int32_t ny = py + o.dy;
      if (!in_domain(nx, ny)) continue;
      const std::int32_t ncell = ny * w + nx;
      if (step(px, py, nx, ny, visited[ncell] == stamp)) {
        visited[ncell] = stamp;
        fifo.push_back(ncell);
      }
    }
  }
}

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
    visited_.assign(n, 0);
    waiting_.assign(n, 0);
    cost_.assign(n, 0);
    remaining_.assign(n, 0.0f);
    predecessor_.assign(n, 0);
    stamp_ = 0;
  }
}

std::uint32_t PATH_AND_RANGE_CALCULATIONS::next_stamp() {
  if (++stamp_ == 0) {
    std::fill(visited_.begin(), visited_.end(), 0u);
    std::fill(waiting_.begin(), waiting_.end(), 0u);
    stamp_ = 1;
  }
  return stamp_;
}

// ---- Land -------------------------------------------------------------------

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

}  // namespace

bool PATH_AND_RANGE_CALCULATIONS::land_connection_step(std::int32_t fx, std::int32_t fy, std::int32_t tx,
                                                       std::int32_t ty, bool to_visited, bool include_neutral,
                                                       bool special) {
  const TILE* b = tile_at(tx, ty);
  if (b == nullptr) return false;
  bool answer = false;
  if (b->type_id() == 1 || b->type_id() == 3) {
    if (special)
      answer = b->control_id() != 7 && activation_of(b->country_id()) == 100 && !to_visited;
    else if (include_neutral || b->control_id() != 7)
      answer = !to_visited;
  }
  const TILE* a = tile_at(fx, fy);
  if (a != nullptr && a->type_id() != 2 && b->type_id() == 1 &&
      edge_crossing::land_blocked(a->edge_id(), hex::direction_of(fx, fy, tx, ty)))
    answer = false;
  return answer;
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_land_connection_tile(const ref<MAP_POSITION>& from,
                                                                 const ref<MAP_POSITION>& to,
                                                                 const ref<MAP<std::int32_t>>& visited,
                                                                 bool include_neutral) try {
  return land_connection_step(must(from).x(), from->y(), must(to).x(), to->y(),
                              must(visited).item_at(to->x(), to->y()) != 0, include_neutral, false);
} catch (...) {
  rescue("queueable_land_connection_tile");
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_land_connection_tile_special(const ref<MAP_POSITION>& from,
                                                                         const ref<MAP_POSITION>& to,
                                                                         const ref<MAP<std::int32_t>>& visited) try {
  return land_connection_step(must(from).x(), from->y(), must(to).x(), to->y(),
                              must(visited).item_at(to->x(), to->y()) != 0, false, true);
} catch (...) {
  rescue("queueable_land_connection_tile_special");
}

void PATH_AND_RANGE_CALCULATIONS::fill_land_connection_map(bool include_neutral, bool special) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  auto result = std::make_shared<MAP<std::int32_t>>();
  result->make(w, h);
  set_land_connection_map(result);
  prepare_scratch();
  const auto in_domain = [w, h](std::int32_t x, std::int32_t y) { return interior_tile(x, y, w, h); };
  std::int32_t region = 0;
  for (std::int32_t x = 0; x < w; ++x) {
    for (std::int32_t y = 0; y < h; ++y) {
      if (!interior_tile(x, y, w, h) || result->item_at(x, y) != 0) continue;
      const TILE* seed = tile_at(x, y);
      if (seed == nullptr || seed->type_id() != 1) continue;
      if (special) {
        if (seed->control_id() == 7 || activation_of(seed->country_id()) != 100) continue;
      } else if (!include_neutral && seed->control_id() == 7) {
        continue;
      }
      ++region;
      // Each region's fill has a fresh visited map: the stamp.
      const std::uint32_t stamp = next_stamp();
      number_region(*result, region, y * w + x, visited_, fifo_, stamp, in_domain,
                    [&](std::int32_t px, std::int32_t py, std::int32_t nx, std::int32_t ny, bool seen) {
                      return land_connection_step(px, py, nx, ny, seen, include_neutral, special);
                    });
    }
  }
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

bool PATH_AND_RANGE_CALCULATIONS::naval_connection_step(std::int32_t fx, std::int32_t fy, std::int32_t tx,
                                                        std::int32_t ty, bool to_visited, bool avoid_enemy_coast) {
  const TILE* b = tile_at(tx, ty);
  if (b == nullptr) return false;
  bool answer = false;
  if (b->type_id() == 2 || (b->type_id() == 3 && b->control_id() != 7)) answer = !to_visited;
  if (avoid_enemy_coast) {
    const bool enemy = enemy_alignment(alignment_of(b->control_id()));
    if (enemy && resource_at(tx, ty) != nullptr) answer = false;
    if (enemy && b->type_id() == 3) answer = false;
  }
  const TILE* a = tile_at(fx, fy);
  if (a != nullptr && a->type_id() == 2 && b->type_id() != 1 &&
      edge_crossing::naval_blocked(b->edge_id(), hex::direction_of(fx, fy, tx, ty)))
    answer = false;
  return answer;
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_naval_connection_tile(const ref<MAP_POSITION>& from,
                                                                  const ref<MAP_POSITION>& to,
                                                                  const ref<MAP<std::int32_t>>& visited,
                                                                  bool avoid_enemy_coast) try {
  return naval_connection_step(must(from).x(), from->y(), must(to).x(), to->y(),
                               must(visited).item_at(to->x(), to->y()) != 0, avoid_enemy_coast);
} catch (...) {
  rescue("queueable_naval_connection_tile");
}

void PATH_AND_RANGE_CALCULATIONS::calculate_naval_connection_map(bool avoid_enemy_coast) try {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  auto result = std::make_shared<MAP<std::int32_t>>();
  result->make(w, h);
  set_naval_connection_map(result);
  prepare_scratch();
  const auto in_domain = [w, h](std::int32_t x, std::int32_t y) { return naval_domain(x, y, w, h); };
  std::int32_t region = 0;
  for (std::int32_t x = 0; x < w; ++x) {
    for (std::int32_t y = 0; y < h; ++y) {
      if (!naval_domain(x, y, w, h) || result->item_at(x, y) != 0) continue;
      const TILE* seed = tile_at(x, y);
      if (seed == nullptr || seed->type_id() != 2 || seed->country_id() != 0) continue;
      ++region;
      const std::uint32_t stamp = next_stamp();
      number_region(*result, region, y * w + x, visited_, fifo_, stamp, in_domain,
                    [&](std::int32_t px, std::int32_t py, std::int32_t nx, std::int32_t ny, bool seen) {
                      return naval_connection_step(px, py, nx, ny, seen, avoid_enemy_coast);
                    });
    }
  }
} catch (...) {
  rescue("calculate_naval_connection_map");
}

}  // namespace qv7
