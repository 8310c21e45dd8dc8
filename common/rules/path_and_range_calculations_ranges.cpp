// Range fills: breadth first over a first-in, first-out queue from the
// start, neighbours in the order North East, South East, South West, North
// West, North, East, South, West, never onto the map's frame. A tile's
// distance is fixed when it is first queued and never lowered; the start is
// never tested and never listed.

#include <algorithm>
#include <bit>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/grid_helpers.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

// Judges a single step from (fx, fy) to (tx, ty) and touches no fill state, so the caller supplies
// the distance so far and whether the target was taken. range_entry_table splits these same tests
// into entry costs and exits, so a rule changed here must change there too, or fills inside a memo
// scope will differ from plain ones.
bool PATH_AND_RANGE_CALCULATIONS::range_step_admits(std::int32_t range, std::int32_t movement_type,
                                                    std::int32_t step_cost, std::int32_t fx, std::int32_t fy,
                                                    std::int32_t tx, std::int32_t ty, std::int32_t from_distance,
                                                    bool to_visited) {
  // A cell with no terrain object is not blocked. Impassable terrain refuses the step even when
  // the caller leaves terrain out of the step cost.
  if (const TERRAIN* terrain = campaign()->terrain_map()->item_at(tx, ty).get())
    if (terrain->movement_cost() == TERRAIN::impassable_movement_cost) return false;
  const TILE& to = tile_ref(tile_at(tx, ty));
  // A land_and_water tile takes any movement type; other tiles must match it exactly.
  if (to.type_id() != movement_type && to.type_id() != TYPE::land_and_water_type_id) return false;
  // The limit is inclusive: with range 4 and a distance of 3, a step of 1 gives 4 and passes,
  // while a step of 2 gives 5 and is refused.
  if (from_distance + step_cost > range) return false;
  if (to_visited) return false;
  // Only the edge mask of the tile being left is read, so a crossing can be shut one way and open
  // the other. Edges matter only when a tile that is not water is left for a plain land tile;
  // entering a land_and_water tile ignores them.
  const TILE& from = tile_ref(tile_at(fx, fy));
  return !(from.type_id() != TYPE::water_type_id && to.type_id() == TYPE::land_type_id &&
           edge_crossing::land_blocked(from.edge_id(), hex::direction_of(fx, fy, tx, ty)));
}

// Answers the same step test for callers that keep their own maps: distance is read at the tile
// left, visited at the tile entered, and any value other than 0 there counts as visited. The
// handler returns no value, so it relies on rescue not coming back.
bool PATH_AND_RANGE_CALCULATIONS::queueable_range_tile(std::int32_t range, std::int32_t movement_type,
                                                       std::int32_t step_cost, const ref<MAP_POSITION>& from,
                                                       const ref<MAP_POSITION>& to,
                                                       const ref<MAP<std::int32_t>>& visited,
                                                       const ref<MAP<std::int32_t>>& distance) try {
  const MAP_POSITION& a = must(from);
  const MAP_POSITION& b = must(to);
  return range_step_admits(range, movement_type, step_cost, a.x(), a.y(), b.x(), b.y(),
                           must(distance).item_at(a.x(), a.y()), must(visited).item_at(b.x(), b.y()) != 0);
} catch (...) {
  rescue("queueable_range_tile");
}

// Hands the tiles to take in queue order, the start first, until take returns false. Inside a memo
// scope the whole fill is recorded before the first call to take, so a replay can stop at once
// without testing any further neighbours.
void PATH_AND_RANGE_CALCULATIONS::range_fill(std::int32_t sx, std::int32_t sy, std::int32_t range,
                                             std::int32_t movement_type, bool count_terrain_costs,
                                             const std::function<bool(std::int32_t, std::int32_t)>& take) {
  // A null answer means the memo declined, because the question does not fit its key or the
  // recording failed, and the plain fill below then runs. The local pointer shares ownership of
  // the list, so the replay survives a nested fill in take that makes the memo forget its entries.
  if (range_memo_depth_ > 0)
    if (const RANGE_FILL_CELLS cells = remembered_range_fill(sx, sy, range, movement_type, count_terrain_costs)) {
      const std::int32_t w = map_width();
      // Cells are stored as y * w + x: on a map 10 wide, 37 gives x = 7 and y = 3.
      for (const std::int32_t p : *cells)
        if (!take(p % w, p / w)) return;
      return;
    }
  plain_range_fill(sx, sy, range, movement_type, count_terrain_costs, take);
}

// The list begins with the start cell. Null means no scope is open or the memo declined, not an
// empty fill, so a caller must be ready to run the fill itself.
PATH_AND_RANGE_CALCULATIONS::RANGE_FILL_CELLS PATH_AND_RANGE_CALCULATIONS::range_fill_cells(
    std::int32_t sx, std::int32_t sy, std::int32_t range, std::int32_t movement_type, bool count_terrain_costs) {
  if (range_memo_depth_ == 0) return nullptr;
  return remembered_range_fill(sx, sy, range, movement_type, count_terrain_costs);
}

void PATH_AND_RANGE_CALCULATIONS::size_range_arrays() {
  const std::size_t cells = static_cast<std::size_t>(map_width()) * static_cast<std::size_t>(map_height());
  // Only the cell count is compared. A map of another shape but equal size can reuse the arrays,
  // because marks from earlier passes do not match the new stamp.
  if (range_visited_.size() == cells) return;
  range_visited_.assign(cells, 0);
  range_distance_.assign(cells, 0);
  // The stamp may restart only because the marks were just zeroed; resetting one without the other
  // could make old marks look current.
  range_stamp_ = 0;
}

// The walk both fills share: entered answers a neighbour's cost of entry,
// or -1 when the fill may not enter it.
template <class ENTERED, class TAKE>
void PATH_AND_RANGE_CALCULATIONS::walk_range(std::int32_t sx, std::int32_t sy, const ENTERED& entered,
                                             const TAKE& take) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  // Sizing comes before the stamp is advanced, since it may set the stamp back to 0.
  size_range_arrays();
  // A new stamp outdates all earlier marks without clearing the array. Distances are not cleared
  // either, so one means something only where the mark equals this stamp.
  const std::uint32_t stamp = advance_pass_stamp(range_stamp_, {&range_visited_});
  if (!hex::on_map(sx, sy, w, h)) throw FAILURE("Range start outside the map");
  // The queue, marks and distances belong to the object, so neither callback may start another
  // walk or recording on it: that would overwrite this one midway.
  std::vector<std::int32_t>& queue = range_queue_;
  queue.clear();
  queue.push_back(sy * w + sx);
  range_distance_[static_cast<std::size_t>(sy * w + sx)] = 0;
  // The queue grows during the loop, so it is read by index; a push may move its storage and would
  // invalidate iterators.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::int32_t p = queue[head];
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    // This matters for the start, which was queued unmarked and could otherwise be queued again by
    // a neighbour. Later tiles already got their mark when queued.
    range_visited_[static_cast<std::size_t>(p)] = stamp;
    // The answer is acted on only after this tile's neighbours are tested, so a failure among them
    // still surfaces even when take asked to stop here.
    const bool go_on = take(px, py);
    const std::int32_t from_distance = range_distance_[static_cast<std::size_t>(p)];
    const bool odd = px % 2 != 0;
    // The scan order is part of the result, not just of the listing. If a tile is first reached at
    // distance 5 with range 5, a neighbour costing 1 is refused from it, even if a later route
    // would have reached the tile at 3.
    for (std::int32_t d : hex::scan_order) {
      const hex::OFFSET& o = hex::offset(px, d);
      const std::int32_t nx = px + o.dx;
      const std::int32_t ny = py + o.dy;
      // The last row of an odd column holds no tile, whatever the bound test
      // lets through from a start on the frame.
      if (!hex::interior_bound(d, odd, nx, ny, w, h) || (nx % 2 != 0 && ny == h - 1)) continue;
      const std::size_t n = static_cast<std::size_t>(ny * w + nx);
      if (range_visited_[n] == stamp) continue;  // the admission test refuses it anyway
      // A step cost of 0 is valid, so only a negative answer refuses. A refused cell stays
      // unmarked and can still be entered from another tile.
      const std::int32_t step = entered(p, static_cast<std::int32_t>(n), d, from_distance);
      if (step < 0) continue;
      range_visited_[n] = stamp;
      queue.push_back(static_cast<std::int32_t>(n));
      range_distance_[n] = from_distance + step;
    }
    if (!go_on) return;
  }
}

void PATH_AND_RANGE_CALCULATIONS::plain_range_fill(std::int32_t sx, std::int32_t sy, std::int32_t range,
                                                   std::int32_t movement_type, bool count_terrain_costs,
                                                   const std::function<bool(std::int32_t, std::int32_t)>& take) {
  const std::int32_t w = map_width();
  const MAP<ref<TERRAIN>>& terrains = *campaign()->terrain_map();
  const auto entered = [&](std::int32_t p, std::int32_t n, std::int32_t, std::int32_t from_distance) {
    const std::int32_t nx = n % w;
    const std::int32_t ny = n / w;
    // The cost is that of the cell entered, never of the one left: tile cost 1 with terrain cost 2
    // makes a step of 3, or 1 when terrain costs are not counted.
    std::int32_t step = tile_ref(tile_at(nx, ny)).movement_cost();
    if (count_terrain_costs)
      if (const TERRAIN* terrain = terrains.item_at(nx, ny).get()) step += terrain->movement_cost();
    // Visited is passed as false because walk_range has already skipped the marked cells.
    return range_step_admits(range, movement_type, step, p % w, p / w, nx, ny, from_distance, false) ? step : -1;
  };
  walk_range(sx, sy, entered, take);
}

// The plain fill's walk and admission tests on the cells copied while the
// map stands still. The fill runs whole, so the order tiles leave the queue
// is the order they join it: the queue is the record. Every tile the walk
// can enter exists, so no test of the plain fill can fail here.
bool PATH_AND_RANGE_CALCULATIONS::record_range_fill(std::int32_t sx, std::int32_t sy, std::int32_t range,
                                                    RANGE_ENTRY_TABLE& table, std::vector<std::int32_t>& cells) {
  const std::int32_t w = map_width();
  if (!hex::on_map(sx, sy, w, map_height())) throw FAILURE("Range start outside the map");
  size_range_arrays();
  // Stays true only while every cell entered costs nothing and none is refused for range. The fill
  // is then the same for any range from 0 up, which lets keep_free_fill share it with other
  // starts.
  bool free = true;
  const std::uint32_t stamp = advance_pass_stamp(range_stamp_, {&range_visited_});
  const std::size_t start = static_cast<std::size_t>(sy * w + sx);
  cells.push_back(static_cast<std::int32_t>(start));
  range_visited_[start] = stamp;
  range_distance_[start] = 0;
  for (std::size_t head = 0; head < cells.size(); ++head) {
    const std::size_t p = static_cast<std::size_t>(cells[head]);
    const std::int32_t from_distance = range_distance_[p];
    const std::int32_t* neighbours = &range_neighbours_[p * 8];
    // The exits in scan order, lowest bit first.
    for (unsigned exits = table.exits[p]; exits != 0; exits &= exits - 1) {
      // Exit bits are set only for neighbours that exist and pass the type, terrain and edge
      // tests, so this index is not -1. Bits 2 and 5 set, for instance, give neighbour 2 first,
      // then 5.
      const std::int32_t n = neighbours[std::countr_zero(exits)];
      const std::size_t at = static_cast<std::size_t>(n);
      if (range_visited_[at] == stamp) continue;
      const std::int32_t distance = from_distance + table.entry_cost[at];
      // The cell is left unmarked: with range 4, a cell costing 2 is refused from distance 3 but
      // can still be taken from distance 2.
      if (distance > range) {
        free = false;
        continue;
      }
      if (distance != 0) free = false;
      range_visited_[at] = stamp;
      range_distance_[at] = distance;
      // The list being filled is also the queue, so this push both records the cell and schedules
      // its own neighbours.
      cells.push_back(n);
    }
  }
  return free;
}

// Returns a new list of new positions in fill order. The flag is the reverse of the fill's
// count_terrain_costs, hence the negation in the call.
ref<POSITION_LIST> PATH_AND_RANGE_CALCULATIONS::calculate_range_list_from_position(const ref<MAP_POSITION>& position,
                                                                                  std::int32_t range,
                                                                                  std::int32_t movement_type,
                                                                                  bool ignore_terrain_costs) try {
  const MAP_POSITION& start = must(position);
  auto result = std::make_shared<POSITION_LIST>();
  result->compare_objects();
  range_fill(start.x(), start.y(), range, movement_type, !ignore_terrain_costs, [&](std::int32_t x, std::int32_t y) {
    // The fill hands out its start as well, so it is filtered out here by coordinates.
    if (x != start.x() || y != start.y()) result->extend(new_map_position(x, y));
    return true;
  });
  return result;
} catch (...) {
  rescue("calculate_range_list_from_position");
}

// Terrain costs are counted. A position is within range of itself, even at range 0, because the
// start is the first tile handed out.
bool PATH_AND_RANGE_CALCULATIONS::position_within_range_of_other_position(const ref<MAP_POSITION>& position,
                                                                          const ref<MAP_POSITION>& other_position,
                                                                          std::int32_t range,
                                                                          std::int32_t movement_type) try {
  const MAP_POSITION& start = must(position);
  const MAP_POSITION& other = must(other_position);
  bool found = false;
  range_fill(start.x(), start.y(), range, movement_type, true, [&](std::int32_t x, std::int32_t y) {
    // Overwriting found on each tile is sound because the fill stops at the first match, leaving
    // true as the last value written.
    found = x == other.x() && y == other.y();
    return !found;
  });
  return found;
} catch (...) {
  rescue("position_within_range_of_other_position");
}

// A unit on the start tile counts too, and a minimum of 0 or less gives true. Failures are not
// caught here but pass to the public queries below, which rescue them under their own names.
bool PATH_AND_RANGE_CALCULATIONS::units_within_range(std::int32_t minimum_count, const ref<MAP_POSITION>& position,
                                                     std::int32_t movement_type, std::int32_t range,
                                                     const std::function<bool(const UNIT&)>& matches) {
  const MAP_POSITION& start = must(position);
  std::int32_t count = 0;
  // The fill runs to the end: reaching the minimum does not stop it.
  range_fill(start.x(), start.y(), range, movement_type, true, [&](std::int32_t x, std::int32_t y) {
    if (const UNIT* unit = unit_at(x, y))
      if (matches(*unit)) ++count;
    return true;
  });
  return count >= minimum_count;
}

// The side is judged by the unit's control_id, not its country_id.
bool PATH_AND_RANGE_CALCULATIONS::any_axis_units_within_range_of_position(std::int32_t minimum_count,
                                                                          const ref<MAP_POSITION>& position,
                                                                          std::int32_t movement_type,
                                                                          std::int32_t range) try {
  return units_within_range(minimum_count, position, movement_type, range,
                            [&](const UNIT& unit) { return alignment_of(unit.control_id()) == ALIGN::axis_alignment; });
} catch (...) {
  rescue("any_axis_units_within_range_of_position");
}

bool PATH_AND_RANGE_CALCULATIONS::any_allied_units_within_range_of_position(std::int32_t minimum_count,
                                                                            const ref<MAP_POSITION>& position,
                                                                            std::int32_t movement_type,
                                                                            std::int32_t range) try {
  return units_within_range(minimum_count, position, movement_type, range, [&](const UNIT& unit) {
    return alignment_of(unit.control_id()) == ALIGN::allied_alignment;
  });
} catch (...) {
  rescue("any_allied_units_within_range_of_position");
}

// A unit matches by either id but is counted once: one with country_id 3 and control_id 5 counts
// for country 3 and for country 5.
bool PATH_AND_RANGE_CALCULATIONS::any_country_units_within_range_of_position(std::int32_t minimum_count,
                                                                             const ref<MAP_POSITION>& position,
                                                                             std::int32_t movement_type,
                                                                             std::int32_t range,
                                                                             std::int32_t country_id) try {
  return units_within_range(minimum_count, position, movement_type, range, [&](const UNIT& unit) {
    return unit.country_id() == country_id || unit.control_id() == country_id;
  });
} catch (...) {
  rescue("any_country_units_within_range_of_position");
}

}  // namespace qv7
