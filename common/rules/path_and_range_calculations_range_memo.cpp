// Remembered range fills: while a scope is open the map's tiles and terrain
// are copied into flat cells, and each fill's tiles, in order, are worked
// out once from them and replayed when the same fill is asked again.

#include <bit>
#include <memory>
#include <utility>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
}  // namespace

PATH_AND_RANGE_CALCULATIONS::RANGE_FILL_MEMO_SCOPE::RANGE_FILL_MEMO_SCOPE(PATH_AND_RANGE_CALCULATIONS& rules)
    : rules_(rules) {
  if (rules_.range_memo_depth_++ == 0) {
    rules_.forget_range_fills();
    rules_.copy_range_cells();
  }
}

PATH_AND_RANGE_CALCULATIONS::RANGE_FILL_MEMO_SCOPE::~RANGE_FILL_MEMO_SCOPE() {
  if (--rules_.range_memo_depth_ == 0) {
    rules_.forget_range_fills();
    rules_.range_cells_.clear();
    rules_.range_neighbours_.clear();
    rules_.range_entry_tables_.clear();
    rules_.range_cells_complete_ = false;
  }
}

// Forgets every remembered fill, the count of their cells and their
// occupied cells.
void PATH_AND_RANGE_CALCULATIONS::forget_range_fills() {
  range_memo_.clear();
  range_memo_cells_ = 0;
  occupied_fills_.clear();
  occupied_fills_map_ = nullptr;
}

void PATH_AND_RANGE_CALCULATIONS::copy_range_cells() {
  range_cells_.clear();
  range_neighbours_.clear();
  range_entry_tables_.clear();
  range_cells_complete_ = false;
  const CAMPAIGN* c = campaign().get();
  if (c == nullptr || !c->tile_map() || !c->terrain_map()) return;
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  range_cells_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  range_neighbours_.resize(range_cells_.size() * 8);
  range_cells_complete_ = true;
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * w + x);
      RANGE_CELL& cell = range_cells_[at];
      if (const TILE* tile = tile_at(x, y)) {
        cell.tile = true;
        cell.tile_cost = tile->movement_cost();
        cell.tile_type = tile->type_id();
        if (tile->type_id() != TYPE::water_type_id)
          for (std::size_t k = 0; k < 8; ++k)
            if (edge_crossing::land_blocked(tile->edge_id(), hex::scan_order[k]))
              cell.land_exits_blocked |= static_cast<std::uint8_t>(1u << k);
      } else if (x % 2 == 0 || y != h - 1) {
        range_cells_complete_ = false;
      }
      if (const TERRAIN* terrain = c->terrain_map()->item_at(x, y).get()) {
        cell.terrain_cost = terrain->movement_cost();
        cell.impassable = terrain->movement_cost() == TERRAIN::impassable_movement_cost;
      }
      const bool odd = x % 2 != 0;
      for (std::size_t k = 0; k < 8; ++k) {
        const std::int32_t d = hex::scan_order[k];
        const hex::OFFSET& o = hex::offset(x, d);
        const std::int32_t nx = x + o.dx;
        const std::int32_t ny = y + o.dy;
        // The range walk's bound test, the last row of an odd column included.
        const bool open = hex::interior_bound(d, odd, nx, ny, w, h) && !(nx % 2 != 0 && ny == h - 1);
        range_neighbours_[at * 8 + k] = open ? ny * w + nx : -1;
      }
    }
}

// The plain fill's admission tests, taken apart: those of the cell entered
// alone give its entry cost, those of the step give the exits. The range
// test is the fill's own.
PATH_AND_RANGE_CALCULATIONS::RANGE_ENTRY_TABLE& PATH_AND_RANGE_CALCULATIONS::range_entry_table(
    std::int32_t movement_type, bool count_terrain_costs) {
  const std::int32_t kind = movement_type * 2 + (count_terrain_costs ? 1 : 0);
  for (RANGE_ENTRY_TABLE& table : range_entry_tables_)
    if (table.kind == kind) return table;
  RANGE_ENTRY_TABLE& table = range_entry_tables_.emplace_back();
  table.kind = kind;
  const std::size_t cells = range_cells_.size();
  table.entry_cost.assign(cells, -1);
  table.exits.assign(cells, 0);
  for (std::size_t at = 0; at < cells; ++at) {
    const RANGE_CELL& to = range_cells_[at];
    if (to.impassable || (to.tile_type != movement_type && to.tile_type != TYPE::land_and_water_type_id)) continue;
    table.entry_cost[at] = to.tile_cost + (count_terrain_costs ? to.terrain_cost : 0);
  }
  for (std::size_t at = 0; at < cells; ++at) {
    const RANGE_CELL& from = range_cells_[at];
    for (std::size_t k = 0; k < 8; ++k) {
      const std::int32_t n = range_neighbours_[at * 8 + k];
      if (n < 0 || table.entry_cost[static_cast<std::size_t>(n)] < 0) continue;
      if (range_cells_[static_cast<std::size_t>(n)].tile_type == TYPE::land_type_id &&
          (from.land_exits_blocked >> k & 1u) != 0)
        continue;
      table.exits[at] |= static_cast<std::uint8_t>(1u << k);
    }
  }
  table.free_fill_of.assign(cells, -1);
  return table;
}

// A fill from a tile T the free fill took reaches the start back when every
// step between the fill's tiles can be taken back (the neighbour's
// neighbour the other way is the tile, and an exit; direction
// scan_order[k ^ 2] is the opposite of scan_order[k]), and from there every
// tile; it enters no other, as no step leads out of the free fill, and
// entering the start costs nothing, so it is free too. (The map's frame is
// left but never entered, so a fill from a tile on it is not kept.)
void PATH_AND_RANGE_CALCULATIONS::keep_free_fill(RANGE_ENTRY_TABLE& table, std::size_t start,
                                                 const RANGE_FILL_CELLS& cells) {
  if (table.entry_cost[start] != 0 || table.free_fill_of[start] >= 0) return;
  for (const std::int32_t p : *cells) {
    const auto at = static_cast<std::size_t>(p);
    for (unsigned exits = table.exits[at]; exits != 0; exits &= exits - 1) {
      const auto k = static_cast<std::size_t>(std::countr_zero(exits));
      const auto n = static_cast<std::size_t>(range_neighbours_[at * 8 + k]);
      const std::size_t back = k ^ 2u;
      if (range_neighbours_[n * 8 + back] != p || (table.exits[n] >> back & 1u) == 0) return;
    }
  }
  const auto index = static_cast<std::int32_t>(table.free_fills.size());
  table.free_fills.push_back(cells);
  for (const std::int32_t p : *cells) table.free_fill_of[static_cast<std::size_t>(p)] = index;
}

PATH_AND_RANGE_CALCULATIONS::RANGE_FILL_CELLS PATH_AND_RANGE_CALCULATIONS::range_fill_cells_in_any_order(
    std::int32_t sx, std::int32_t sy, std::int32_t range, std::int32_t movement_type, bool count_terrain_costs) {
  if (range_memo_depth_ == 0) return nullptr;
  const std::int32_t w = map_width();
  if (range >= 0 && range_cells_complete_ && hex::on_map(sx, sy, w, map_height()) &&
      range_cells_.size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(map_height())) {
    const RANGE_ENTRY_TABLE& table = range_entry_table(movement_type, count_terrain_costs);
    const std::int32_t free = table.free_fill_of[static_cast<std::size_t>(sy * w + sx)];
    if (free >= 0) return table.free_fills[static_cast<std::size_t>(free)];
  }
  return remembered_range_fill(sx, sy, range, movement_type, count_terrain_costs);
}

PATH_AND_RANGE_CALCULATIONS::RANGE_FILL_CELLS PATH_AND_RANGE_CALCULATIONS::remembered_range_fill(
    std::int32_t sx, std::int32_t sy, std::int32_t range, std::int32_t movement_type, bool count_terrain_costs) {
  // Beyond these bounds the key cannot hold the question: such a fill runs plainly.
  constexpr std::int32_t key_limit = 1 << 20;
  const std::int32_t w = map_width();
  if (!hex::on_map(sx, sy, w, map_height()) || range < 0 || range >= key_limit || movement_type < 0 ||
      movement_type >= 1024)
    return nullptr;
  const std::uint64_t key = static_cast<std::uint64_t>(sy * w + sx) << 32 | static_cast<std::uint64_t>(range) << 11 |
                            static_cast<std::uint64_t>(movement_type) << 1 | (count_terrain_costs ? 1u : 0u);
  if (const auto found = range_memo_.find(key); found != range_memo_.end()) return found->second;

  auto cells = std::make_shared<std::vector<std::int32_t>>();
  try {
    // The copied cells serve only the map they were copied from.
    const std::size_t map_cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(map_height());
    const std::size_t start = static_cast<std::size_t>(sy * w + sx);
    if (range_cells_complete_ && range_cells_.size() == map_cells && range_cells_[start].tile) {
      RANGE_ENTRY_TABLE& table = range_entry_table(movement_type, count_terrain_costs);
      if (record_range_fill(sx, sy, range, table, *cells)) keep_free_fill(table, start, cells);
    } else
      plain_range_fill(sx, sy, range, movement_type, count_terrain_costs, [&](std::int32_t x, std::int32_t y) {
        cells->push_back(y * w + x);
        return true;
      });
  } catch (...) {
    // A fill that fails past where its caller would have stopped must fail
    // only if the caller gets there: leave it to the plain fill.
    return nullptr;
  }
  // Bounded memory: a long scope starts afresh rather than grow without end.
  constexpr std::size_t cell_limit = std::size_t{8} << 20;
  if (range_memo_cells_ + cells->size() > cell_limit) forget_range_fills();
  range_memo_cells_ += cells->size();
  return range_memo_.emplace(key, std::move(cells)).first->second;
}

PATH_AND_RANGE_CALCULATIONS::RANGE_FILL_CELLS PATH_AND_RANGE_CALCULATIONS::occupied_range_fill_cells(
    const RANGE_FILL_CELLS& fill) {
  const MAP<ref<UNIT>>& units = must(campaign()->unit_map());
  const std::vector<ref<UNIT>>& occupants = units.cells();
  if (!fill || occupants.size() != range_cells_.size()) return nullptr;
  if (occupied_fills_map_ != &units || occupied_fills_writes_ != units.writes().count()) {
    occupied_fills_.clear();
    occupied_fills_map_ = &units;
    occupied_fills_writes_ = units.writes().count();
  }
  RANGE_FILL_CELLS& listed = occupied_fills_[fill.get()];
  if (!listed) {
    auto cells = std::make_shared<std::vector<std::int32_t>>();
    for (const std::int32_t p : *fill)
      if (occupants[static_cast<std::size_t>(p)] != nullptr) cells->push_back(p);
    listed = std::move(cells);
  }
  return listed;
}

void PATH_AND_RANGE_CALCULATIONS::unit_map_as_listed() {
  const MAP<ref<UNIT>>& units = must(campaign()->unit_map());
  if (occupied_fills_map_ == &units) occupied_fills_writes_ = units.writes().count();
}

}  // namespace qv7
