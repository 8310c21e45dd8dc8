// Strike ranges: the tiles a unit can attack from where it stands.
//
// The fill is breadth first over a first-in, first-out queue from the
// unit's tile, one step per ring, neighbours in the order North East, South
// East, South West, North West, North, East, South, West, never onto the
// map's frame (column 0, the last column, the last row). A tile is marked
// when queued, so it is listed once, in the order it leaves the queue; the
// unit's own tile is never listed. Only a unit of range 1 looks at the
// tiles: the first ring is then judged by the kinds of the tiles and their
// edge bits.

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/secondary_seasonal_effects_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/rules/combat_calculations.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/layer_cells.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;
using SECONDARY = SECONDARY_SEASONAL_EFFECTS_CONSTANTS;

const TILE& tile_ref_at(const TILE* tile, std::int32_t x, std::int32_t y) {
  if (tile == nullptr) throw FAILURE("No tile at " + std::to_string(x) + "," + std::to_string(y));
  return *tile;
}

const UNIT& unit_ref(const UNIT* unit, const MAP_POSITION& position) {
  if (unit == nullptr)
    throw FAILURE("No unit at " + std::to_string(position.x()) + "," + std::to_string(position.y()));
  return *unit;
}

}  // namespace

std::int32_t COMBAT_CALCULATIONS::strike_range_in_weather(std::int32_t range, std::int32_t unit_id, bool has_zone,
                                                          std::int32_t primary, std::int32_t secondary,
                                                          bool worst_case) {
  if (!has_zone) return range;
  const bool air_fleet_or_bombers = U::is_air_unit_id(unit_id);
  const bool flies = air_fleet_or_bombers || unit_id == U::carrier_id;
  if ((air_fleet_or_bombers && worst_case) || (flies && (primary == PRIMARY::mud || primary == PRIMARY::snow)))
    return round_half_away(static_cast<double>(range) * 0.5);
  if (unit_id == U::carrier_id && secondary == SECONDARY::storms) return 0;
  return range;
}

std::int32_t COMBAT_CALCULATIONS::strike_range_at(const UNIT& unit, std::int32_t x, std::int32_t y,
                                                  bool worst_case) {
  const std::int32_t range = must(unit.combat_target_info()).sr();
  const WEATHER* zone = weather_zone_at(x, y);
  if (zone == nullptr) return range;
  return strike_range_in_weather(range, unit.id(), true, zone->primary(), zone->secondary(), worst_case);
}

bool COMBAT_CALCULATIONS::strike_step_admits(const UNIT& unit, std::int32_t range, std::int32_t step,
                                             std::int32_t cx, std::int32_t cy, std::int32_t nx, std::int32_t ny,
                                             std::int32_t current_distance, bool next_visited) {
  const bool ok = current_distance + step <= range && !next_visited;
  if (!ok || range != 1) return ok;
  const std::int32_t id = unit.id();
  if (unit.type_id() == TYPE::water_type_id && id != U::carrier_id) {
    // A ship of range 1 reaches from the sea only the water that the edge
    // bits let it into; a coast tile next to it is always in reach.
    const TILE& current = tile_ref_at(tile_at(cx, cy), cx, cy);
    if (current.type_id() == TYPE::water_type_id &&
        tile_ref_at(tile_at(nx, ny), nx, ny).type_id() != TYPE::land_type_id)
      return valid_adjacent_tile_at(cx, cy, nx, ny, 2, 2);
    return true;
  }
  if (unit.type_id() == TYPE::land_type_id && !U::is_air_unit_id(id) && id != U::rockets_id) {
    const TILE& current = tile_ref_at(tile_at(cx, cy), cx, cy);
    if (current.type_id() == TYPE::water_type_id) return true;
    const std::int32_t next = tile_ref_at(tile_at(nx, ny), nx, ny).type_id();
    if (next == TYPE::land_type_id) return valid_adjacent_tile_at(cx, cy, nx, ny, 1, 1);
    if (next == TYPE::water_type_id) return valid_adjacent_tile_at(cx, cy, nx, ny, 1, 2);
  }
  return true;
}

bool COMBAT_CALCULATIONS::queable_unit_strike_range_tile(const ref<UNIT>& unit, std::int32_t step,
                                                         const ref<MAP_POSITION>& origin,
                                                         const ref<MAP_POSITION>& current,
                                                         const ref<MAP_POSITION>& next,
                                                         const ref<MAP<std::int32_t>>& visited,
                                                         const ref<MAP<std::int32_t>>& distance,
                                                         bool worst_case) try {
  const UNIT& u = must(unit);
  const MAP_POSITION& o = must(origin);
  const MAP_POSITION& c = must(current);
  const MAP_POSITION& n = must(next);
  const std::int32_t range = strike_range_at(u, o.x(), o.y(), worst_case);
  return strike_step_admits(u, range, step, c.x(), c.y(), n.x(), n.y(), must(distance).item_at(c.x(), c.y()),
                            must(visited).item_at(n.x(), n.y()) != 0);
} catch (...) {
  rescue("queable_unit_strike_range_tile");
}

namespace {

// Whether the fill may step in direction d to (nx, ny): never onto the
// frame, nor onto the last row of an odd column, which holds no tile (only a
// step from a start in the last row could reach it).
bool strike_step_on_map(std::int32_t d, bool odd_column, std::int32_t nx, std::int32_t ny, std::int32_t w,
                        std::int32_t h) {
  return hex::interior_bound(d, odd_column, nx, ny, w, h) && !(nx % 2 != 0 && ny == h - 1);
}

// The breadth-first fill from cell s of a w by h grid: admits(px, py, nx,
// ny, distance of p, whether n was reached) decides each step, visit(p) is
// called for every cell leaving the queue but the start. visited and
// distance hold a cell each; a cell is reached when visited holds stamp.
template <class ADMITS, class VISIT>
void strike_fill(std::int32_t s, std::int32_t w, std::int32_t h, std::int32_t range, std::uint32_t stamp,
                 std::vector<std::uint32_t>& visited, std::vector<std::int32_t>& distance,
                 std::vector<std::int32_t>& queue, ADMITS&& admits, VISIT&& visit) {
  queue.clear();
  queue.push_back(s);
  distance[static_cast<std::size_t>(s)] = 0;
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::int32_t p = queue[head];
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    visited[static_cast<std::size_t>(p)] = stamp;
    if (p != s) visit(p);
    const std::int32_t from_distance = distance[static_cast<std::size_t>(p)];
    // Nothing further can be admitted from the outermost ring.
    if (from_distance + 1 > range) continue;
    const bool odd = px % 2 != 0;
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(px, d);
      const std::int32_t nx = px + o.dx;
      const std::int32_t ny = py + o.dy;
      if (!strike_step_on_map(d, odd, nx, ny, w, h)) continue;
      const std::size_t n = static_cast<std::size_t>(ny * w + nx);
      if (!admits(px, py, nx, ny, from_distance, visited[n] == stamp)) continue;
      visited[n] = stamp;
      queue.push_back(static_cast<std::int32_t>(n));
      distance[n] = from_distance + 1;
    }
  }
}

}  // namespace

// Beyond range 1 a step is admitted by its distance alone, so a fill that
// meets no edge of the map visits the same offsets from every start of a
// column parity: they are found once, by the fill on a grid with room on
// every side.
const std::vector<hex::OFFSET>& COMBAT_CALCULATIONS::open_strike_order(std::int32_t range, bool odd_column) {
  const std::size_t key = static_cast<std::size_t>(range) * 2 + (odd_column ? 1 : 0);
  if (open_strike_orders_.size() <= key) open_strike_orders_.resize(key + 1);
  std::vector<hex::OFFSET>& order = open_strike_orders_[key];
  if (!order.empty()) return order;
  const std::int32_t w = 4 * range + 8;
  const std::int32_t h = 2 * range + 6;
  const std::int32_t sx = 2 * range + 4 + (odd_column ? 1 : 0);
  const std::int32_t sy = range + 3;
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::vector<std::uint32_t> visited(cells, 0);
  std::vector<std::int32_t> distance(cells, 0);
  std::vector<std::int32_t> queue;
  strike_fill(
      sy * w + sx, w, h, range, 1, visited, distance, queue,
      [&](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t from_distance, bool reached) {
        return from_distance + 1 <= range && !reached;
      },
      [&](std::int32_t p) { order.push_back(hex::OFFSET{p % w - sx, p / w - sy}); });
  return order;
}

ref<POSITION_LIST> COMBAT_CALCULATIONS::strike_range_list(const ref<MAP_POSITION>& position, bool worst_case,
                                                          bool targets_only) {
  const MAP_POSITION& start = must(position);
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  if (!hex::on_map(start.x(), start.y(), w, h))
    throw FAILURE("Position " + std::to_string(start.x()) + "," + std::to_string(start.y()) + " outside the map");
  const UNIT& unit = unit_ref(unit_at(start.x(), start.y()), start);
  const std::int32_t range = strike_range_at(unit, start.x(), start.y(), worst_case);

  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  // A target list takes only the tiles where a unit or a resource stands,
  // read from the layers' cells: the fills ask it of every tile they reach.
  const CAMPAIGN& c = *campaign();
  const std::vector<ref<UNIT>>& units = layer_cells(c.unit_map(), w, h);
  const std::vector<ref<RESOURCE>>& resources = layer_cells(c.resource_map(), w, h);
  auto occupied = [&](std::int32_t px, std::int32_t py) {
    const std::size_t cell = static_cast<std::size_t>(py * w + px);
    return units[cell] != nullptr || resources[cell] != nullptr;
  };
  auto list = [&](std::int32_t px, std::int32_t py) {
    if (!targets_only || occupied(px, py)) result->extend(new_map_position(px, py));
  };
  // A step moves at most two columns and one row: a fill of this range
  // from here stays off the frame and off the last row.
  const std::int32_t x = start.x();
  const std::int32_t y = start.y();
  if (range > 1 && x - 2 * range >= 1 && x + 2 * range <= w - 2 && y - range >= 1 && y + range <= h - 2) {
    for (const hex::OFFSET& o : open_strike_order(range, x % 2 != 0)) list(x + o.dx, y + o.dy);
    return result;
  }

  // Range 1 reaches the first ring, from which nothing is queued: the
  // neighbours are listed in the fill's order as they are admitted, and a
  // target list asks about the step only to a tile where something stands.
  if (range == 1) {
    const bool odd = x % 2 != 0;
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(x, d);
      const std::int32_t nx = x + o.dx;
      const std::int32_t ny = y + o.dy;
      if (!strike_step_on_map(d, odd, nx, ny, w, h)) continue;
      if (targets_only && !occupied(nx, ny)) continue;
      if (strike_step_admits(unit, range, 1, x, y, nx, ny, 0, false)) result->extend(new_map_position(nx, ny));
    }
    return result;
  }

  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (strike_visited_.size() != cells) {
    strike_visited_.assign(cells, 0);
    strike_distance_.assign(cells, 0);
    strike_stamp_ = 0;
  }
  const std::uint32_t stamp = advance_pass_stamp(strike_stamp_, {&strike_visited_});
  strike_fill(
      y * w + x, w, h, range, stamp, strike_visited_, strike_distance_, strike_queue_,
      [&](std::int32_t px, std::int32_t py, std::int32_t nx, std::int32_t ny, std::int32_t from_distance,
          bool reached) { return strike_step_admits(unit, range, 1, px, py, nx, ny, from_distance, reached); },
      [&](std::int32_t p) { list(p % w, p / w); });
  return result;
}

ref<POSITION_LIST> COMBAT_CALCULATIONS::calculate_unit_strike_range_list(const ref<MAP_POSITION>& position) try {
  return strike_range_list(position, false, false);
} catch (...) {
  rescue("calculate_unit_strike_range_list");
}

ref<POSITION_LIST> COMBAT_CALCULATIONS::calculate_unit_strike_range_target_list(const ref<MAP_POSITION>& position) try {
  return strike_range_list(position, false, true);
} catch (...) {
  rescue("calculate_unit_strike_range_target_list");
}

ref<POSITION_LIST> COMBAT_CALCULATIONS::calculate_worst_case_air_unit_strike_range_list(
    const ref<MAP_POSITION>& position) try {
  return strike_range_list(position, true, false);
} catch (...) {
  rescue("calculate_worst_case_air_unit_strike_range_list");
}

ref<POSITION_LIST> COMBAT_CALCULATIONS::calculate_best_attack_unit_strike_range_list(
    const ref<MAP_POSITION>& position, const ref<POSITION_LIST>& first_list, const ref<POSITION_LIST>& second_list,
    bool worst_case) try {
  const MAP_POSITION& p = must(position);
  const UNIT& unit = unit_ref(must(campaign()->unit_map()).item_at(p.x(), p.y()).get(), p);
  const float range = static_cast<float>(strike_range_at(unit, p.x(), p.y(), worst_case));
  auto result = std::make_shared<POSITION_LIST>();
  result->compare_references();
  if (first_list)
    for (const ref<MAP_POSITION>& candidate : first_list->items())
      if (step_distance(must(candidate).x(), candidate->y(), p.x(), p.y()) <= range) result->extend(candidate);
  if (second_list)
    for (const ref<MAP_POSITION>& candidate : second_list->items())
      if (step_distance(must(candidate).x(), candidate->y(), p.x(), p.y()) <= range && !result->has(candidate))
        result->extend(candidate);
  return result;
} catch (...) {
  rescue("calculate_best_attack_unit_strike_range_list");
}

}  // namespace qv7
