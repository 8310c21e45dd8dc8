// Path search graphs. A greedy best-first search towards the destination:
// a step that brings the search strictly closer (in straight map steps)
// goes into a priority queue ordered by the cost of that single step, least
// first and first queued among equals; any other admissible step waits in a
// first-in, first-out list drawn on only when the queue is empty. Every
// position taken records one edge (predecessor, position, summed cost), the
// start's own edge first. A position reached again at a strictly lower
// summed cost is admitted again and may be taken again.

#include <algorithm>
#include <limits>
#include <optional>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/pool_allocator.hpp"
#include "common/core/write_count.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/movement_cost_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "common/model/weather_zone_constants.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/layer_cells.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using ZONE = WEATHER_ZONE_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;

// How many times, on average, a search may take each cell of the map.
constexpr std::size_t taken_per_cell = 64;

// Sums are worked out in 64 bits and tested here, so a total that would overflow the 32-bit step
// and cost fields is noticed before anything is decided on it.
bool in_range(std::int64_t sum) {
  return sum >= std::numeric_limits<std::int32_t>::min() && sum <= std::numeric_limits<std::int32_t>::max();
}

// The convoy search may enter the frame: every neighbour inside the grid,
// but a North step from an even column never reaches row 0.
bool convoy_bound(std::int32_t d, bool odd_column, std::int32_t nx, std::int32_t ny, std::int32_t w,
                  std::int32_t h) {
  if (!hex::on_map(nx, ny, w, h)) return false;
  // The other searches use hex::interior_bound instead. Here only this one direction and column
  // parity is held off row 0, and the outer rows and columns stay open to the convoy.
  if (d == hex::north && !odd_column) return ny >= 1;
  return true;
}

}  // namespace

// ---- Step costs -------------------------------------------------------------

bool PATH_AND_RANGE_CALCULATIONS::river_frozen(std::int32_t x, std::int32_t y) {
  // With the weather option off no river counts as frozen, so crossings are charged whatever the
  // weather map holds.
  if (!must(options()).weather()) return false;
  const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
  // Zone 0 means the cell has no weather zone. It has to leave here because the zone list is read
  // by positions that start at 1.
  if (zone == 0) return false;
  const WEATHER& weather = must(campaign()->weather_zone_list()->i_th(zone));
  return weather.primary() == PRIMARY::snow || weather.zone() == ZONE::frozen;
}

// Tells whether entering the cell costs the mover a zone of control charge. The two member flags
// hold answers about one mover (-1 unknown, 0 no, 1 yes), so they are good only while the same
// unit is asked about; run_path_search resets both before each search. The tests that read a
// cached flag or a plain count come before the closer look at the units around.
bool PATH_AND_RANGE_CALCULATIONS::zone_of_control(std::int32_t nx, std::int32_t ny, const UNIT& unit) {
  if (zone_mover_active_ < 0) zone_mover_active_ = activation_of(unit.country_id()) == ALIGN::full_activation ? 1 : 0;
  if (zone_mover_active_ == 0) return false;
  const std::int32_t kind = unit.type_id();
  // Mostly fewer than two units of the kind stand around at all, and then
  // none of the tests below can count two.
  const UNITS_AROUND around = units_of_type_around(nx, ny, kind);
  if (around.count < 2) return false;
  // Units hostile to the mover: enemy units when it is friendly, else
  // friendly ones.
  if (zone_hostile_are_enemy_ < 0)
    zone_hostile_are_enemy_ = friendly_alignment(alignment_of(unit.control_id())) ? 1 : 0;
  const bool hostile_are_enemy = zone_hostile_are_enemy_ != 0;
  // A single hostile unit exerts no zone: at least two fully active ones of the mover's own kind
  // must stand around the cell.
  if (fully_active_count_among(nx, ny, around, kind, hostile_are_enemy) < 2) return false;
  // Under fog of war a hidden unit found around the cell cancels the charge, so the path cost does
  // not reflect units the player cannot see.
  if (must(options()).fog_of_war() && hidden_unit_around(nx, ny, kind, kind, 1, nullptr, nullptr)) return false;
  return true;
}

// What the units and resources around a cell decide depends on that cell
// alone for the length of a search: it is worked out once per search.
template <class WORK>
bool PATH_AND_RANGE_CALCULATIONS::around_cell(std::int32_t cell, std::uint8_t known, std::uint8_t value,
                                              const WORK& work) {
  // The stamp clears a cell's answers lazily: the first question about a cell in a new search
  // finds an old stamp and wipes its bits, which saves clearing the whole array for each search.
  if (around_stamp_[cell] != stamp_) {
    around_stamp_[cell] = stamp_;
    around_[cell] = 0;
  }
  // Two bits are kept for each question, so that a remembered "no" (known set, value clear)
  // differs from a question not yet asked (both clear). The work therefore runs at most once per
  // cell, question and search, and its result must not depend on the direction the cell is entered
  // from.
  if ((around_[cell] & known) == 0) around_[cell] |= known | (work() ? value : 0);
  return (around_[cell] & value) != 0;
}

// Each look around the cell is made only when its own flag is set, and the first hit ends the
// test. The search remembers the combined answer under one pair of bits, which works because the
// three flags do not change during a search.
bool PATH_AND_RANGE_CALCULATIONS::naval_path_avoided(std::int32_t x, std::int32_t y, bool avoid_enemy_resources,
                                                     bool avoid_enemy_land_units, bool avoid_enemy_naval_units) {
  if (avoid_enemy_resources && adjacent_resource(new_map_position(x, y), 2, true, false)) return true;
  if (avoid_enemy_land_units && unit_count_around(x, y, 2, 1, true, false, nullptr) >= 1) return true;
  return avoid_enemy_naval_units && unit_count_around(x, y, 2, 2, true, false, nullptr) >= 1;
}

// Prices one step from cell p to its neighbour n, where direction points from p to n. With a tile
// cost of 2, a terrain cost of 1 and a crossing item of 3, a step over rivers on both sides costs
// 2 + 1 + 3 + 3 = 9. A charge added here must also be added to added_step_costs, or the search's
// early refusal would work with wrong limits.
std::int32_t PATH_AND_RANGE_CALCULATIONS::land_step_cost(const GROUND& ground, std::int32_t p, std::int32_t n,
                                                         std::int32_t direction, const SEARCH_SETTINGS& s) {
  const std::int32_t w = map_width();
  const GROUND_CELLS::CELL& entered = ground[static_cast<std::size_t>(n)];
  std::int32_t cost = entered.tile_cost;
  if (s.count_terrain_costs && entered.terrain) cost += entered.terrain_cost;
  if (s.count_river_crossings) {
    const CAMPAIGN& c = *campaign();
    // The entered cell is charged for a river on the edge that faces back to the cell left, hence
    // the opposite direction. The crossing costs only when that cell is under enemy control and
    // its river is not frozen.
    if (entered.river && enemy_alignment(alignment_of(entered.control_id)) && !river_frozen(n % w, n / w) &&
        ((entered.river_edges >> hex::opposite(direction)) & 1) != 0)
      cost += c.movement_cost_list()->i_th(MOVEMENT_COST_CONSTANTS::river_crossing_cost_item);
    const GROUND_CELLS::CELL& left = ground[static_cast<std::size_t>(p)];
    // The cell left is tested on the edge the step goes out through. Its tile flag is tested here
    // because the start may lack a tile, while the entered cell has already passed that test in
    // the search.
    if (left.river && left.tile && enemy_alignment(alignment_of(left.control_id)) && !river_frozen(p % w, p / w) &&
        ((left.river_edges >> direction) & 1) != 0)
      cost += c.movement_cost_list()->i_th(MOVEMENT_COST_CONSTANTS::river_crossing_cost_item);
  }
  if (s.count_enemy_adjacency && s.unit != nullptr &&
      around_cell(n, around_zone_known, around_zone, [&] { return zone_of_control(n % w, n / w, *s.unit); }))
    cost += campaign()->movement_cost_list()->i_th(MOVEMENT_COST_CONSTANTS::zone_of_control_cost_item);
  return cost;
}

// Sea steps read neither terrain nor rivers. Convoy searches are priced here too, and
// added_step_costs counts no zone charge for them, so convoy settings must not combine a unit with
// count_enemy_adjacency.
std::int32_t PATH_AND_RANGE_CALCULATIONS::naval_step_cost(const GROUND& ground, std::int32_t n,
                                                          const SEARCH_SETTINGS& s) {
  const std::int32_t w = map_width();
  std::int32_t cost = ground[static_cast<std::size_t>(n)].tile_cost;
  if (s.count_enemy_adjacency && s.unit != nullptr &&
      around_cell(n, around_zone_known, around_zone, [&] { return zone_of_control(n % w, n / w, *s.unit); }))
    cost += campaign()->movement_cost_list()->i_th(MOVEMENT_COST_CONSTANTS::zone_of_control_cost_item);
  return cost;
}

// ---- Admission tests ----------------------------------------------------------

bool PATH_AND_RANGE_CALCULATIONS::land_path_open(const GROUND_CELLS::CELL& from, const GROUND_CELLS::CELL& to,
                                                 const UNIT* unit, std::int32_t direction, bool blocked_by_units,
                                                 bool include_neutral) {
  // The impassable value is a marker and not a price, so it closes the cell even for a search that
  // does not count terrain costs.
  if (to.terrain && to.terrain_cost == TERRAIN::impassable_movement_cost) return false;
  if (to.type_id != TYPE::land_type_id && to.type_id != TYPE::land_and_water_type_id) return false;
  if (!include_neutral && to.control_id == neutral_id) return false;
  // The edge is tested only when the step goes into a pure land cell from a tile that is not
  // water. Steps into land-and-water cells, and steps out of a cell without a tile, skip it.
  if (from.tile && from.type_id != TYPE::water_type_id && to.type_id == TYPE::land_type_id &&
      edge_crossing::land_blocked(from.edge_id, direction))
    return false;
  return !blocked_by_friendly_unit(unit, blocked_by_units);
}

bool PATH_AND_RANGE_CALCULATIONS::naval_path_enters(const GROUND_CELLS::CELL& from, const GROUND_CELLS::CELL& to,
                                                    std::int32_t direction) {
  // Water can be entered whoever controls it; a land-and-water cell only when its control is not
  // neutral. Pure land is refused.
  if (!(to.type_id == TYPE::water_type_id || (to.type_id == TYPE::land_and_water_type_id && to.control_id != neutral_id)))
    return false;
  // Only steps out of a water cell are tested against blocked edges. The edge id read is that of
  // the cell entered, whereas land_path_open reads that of the cell left.
  return !(from.tile && from.type_id == TYPE::water_type_id && to.type_id != TYPE::land_type_id &&
           edge_crossing::naval_blocked(to.edge_id, direction));
}

// The unit is the one standing on the cell to be entered; an empty cell never blocks. This test
// asks for a friendly alignment, which is narrower than the search's edge_stopped_by, where
// anything but an enemy counts.
bool PATH_AND_RANGE_CALCULATIONS::blocked_by_friendly_unit(const UNIT* unit, bool blocked_by_units) {
  return blocked_by_units && unit != nullptr && friendly_alignment(alignment_of(unit->control_id()));
}

bool PATH_AND_RANGE_CALCULATIONS::land_path_admits(std::int32_t step_cost, std::int32_t fx, std::int32_t fy,
                                                   std::int32_t tx, std::int32_t ty, bool to_visited,
                                                   std::int32_t from_cost, std::int32_t to_cost,
                                                   bool blocked_by_units, bool include_neutral) {
  const TILE* to = tile_at(tx, ty);
  if (to == nullptr) return false;
  // The cell left is read without its terrain and the unit is passed separately, because
  // land_path_open looks only at the tile fields of that cell.
  if (!land_path_open(GROUND_CELLS::read(tile_at(fx, fy), nullptr, nullptr),
                      GROUND_CELLS::read(to, campaign()->terrain_map()->item_at(tx, ty).get(), nullptr),
                      unit_at(tx, ty), hex::direction_of(fx, fy, tx, ty), blocked_by_units, include_neutral))
    return false;
  // A visited cell is admitted only at a strictly lower sum. Coming from cost 4 with a step of 3,
  // a cell reached before at 8 is admitted again, while one reached at 7 is refused.
  return !to_visited || from_cost + step_cost < to_cost;
}

bool PATH_AND_RANGE_CALCULATIONS::naval_path_admits(std::int32_t step_cost, std::int32_t fx, std::int32_t fy,
                                                    std::int32_t tx, std::int32_t ty, bool to_visited,
                                                    std::int32_t from_cost, std::int32_t to_cost,
                                                    bool avoid_enemy_resources, bool avoid_enemy_land_units,
                                                    bool avoid_enemy_naval_units, bool blocked_by_units) {
  const TILE* to = tile_at(tx, ty);
  if (to == nullptr || !naval_path_enters(GROUND_CELLS::read(tile_at(fx, fy), nullptr, nullptr),
                                          GROUND_CELLS::read(to, nullptr, nullptr), hex::direction_of(fx, fy, tx, ty)))
    return false;
  // The looks at resources and units around the cell come after the plain tile test, so they are
  // not made for cells a ship could not enter anyway.
  if (naval_path_avoided(tx, ty, avoid_enemy_resources, avoid_enemy_land_units, avoid_enemy_naval_units))
    return false;
  if (blocked_by_friendly_unit(unit_at(tx, ty), blocked_by_units)) return false;
  return !to_visited || from_cost + step_cost < to_cost;
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_land_path_tile(
    std::int32_t step_cost, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
    const ref<MAP_POSITION>& destination, const ref<MAP<std::int32_t>>& visited, const ref<MAP<std::int32_t>>& cost,
    const ref<MAP<float>>& remaining, bool blocked_by_units, bool include_neutral) try {
  const MAP_POSITION& f = must(from);
  const MAP_POSITION& t = must(to);
  if (!land_path_admits(step_cost, f.x(), f.y(), t.x(), t.y(), must(visited).item_at(t.x(), t.y()) != 0,
                        must(cost).item_at(f.x(), f.y()), cost->item_at(t.x(), t.y()), blocked_by_units,
                        include_neutral))
    return false;
  // Only a strictly shorter distance to the destination qualifies for the queue. A sideways step,
  // say from distance 5 to distance 5, fails here and is left to the listable test.
  return step_distance(t.x(), t.y(), must(destination).x(), destination->y()) < must(remaining).item_at(f.x(), f.y());
} catch (...) {
  rescue("queueable_land_path_tile");
}

bool PATH_AND_RANGE_CALCULATIONS::listable_land_path_tile(std::int32_t step_cost, const ref<MAP_POSITION>& from,
                                                          const ref<MAP_POSITION>& to,
                                                          const ref<MAP<std::int32_t>>& visited,
                                                          const ref<MAP<std::int32_t>>& cost, bool blocked_by_units,
                                                          bool include_neutral) try {
  const MAP_POSITION& f = must(from);
  const MAP_POSITION& t = must(to);
  // No distance is compared, so this also accepts the tiles that queueable_land_path_tile accepts
  // with the same arguments. To tell the two apart, the queueable test has to be asked first.
  return land_path_admits(step_cost, f.x(), f.y(), t.x(), t.y(), must(visited).item_at(t.x(), t.y()) != 0,
                          must(cost).item_at(f.x(), f.y()), cost->item_at(t.x(), t.y()), blocked_by_units,
                          include_neutral);
} catch (...) {
  rescue("listable_land_path_tile");
}

bool PATH_AND_RANGE_CALCULATIONS::queueable_naval_path_tile(
    std::int32_t step_cost, const ref<MAP_POSITION>& current, const ref<MAP_POSITION>& neighbour,
    const ref<MAP_POSITION>& destination, const ref<MAP<std::int32_t>>& visited, const ref<MAP<std::int32_t>>& cost,
    const ref<MAP<float>>& remaining, bool avoid_enemy_resources, bool avoid_enemy_land_units,
    bool avoid_enemy_naval_units, bool blocked_by_units) try {
  const MAP_POSITION& f = must(current);
  const MAP_POSITION& t = must(neighbour);
  if (!naval_path_admits(step_cost, f.x(), f.y(), t.x(), t.y(), must(visited).item_at(t.x(), t.y()) != 0,
                         must(cost).item_at(f.x(), f.y()), cost->item_at(t.x(), t.y()), avoid_enemy_resources,
                         avoid_enemy_land_units, avoid_enemy_naval_units, blocked_by_units))
    return false;
  // The distance left is read from the map at the current position, so that entry must be filled
  // in before its neighbours are tested.
  return step_distance(t.x(), t.y(), must(destination).x(), destination->y()) < must(remaining).item_at(f.x(), f.y());
} catch (...) {
  rescue("queueable_naval_path_tile");
}

bool PATH_AND_RANGE_CALCULATIONS::listable_naval_path_tile(std::int32_t step_cost, const ref<MAP_POSITION>& current,
                                                           const ref<MAP_POSITION>& neighbour,
                                                           const ref<MAP<std::int32_t>>& visited,
                                                           const ref<MAP<std::int32_t>>& cost,
                                                           bool avoid_enemy_resources, bool avoid_enemy_land_units,
                                                           bool avoid_enemy_naval_units, bool blocked_by_units) try {
  const MAP_POSITION& f = must(current);
  const MAP_POSITION& t = must(neighbour);
  // As on land, the distance is left out, so a tile fit for the queue passes here as well.
  return naval_path_admits(step_cost, f.x(), f.y(), t.x(), t.y(), must(visited).item_at(t.x(), t.y()) != 0,
                           must(cost).item_at(f.x(), f.y()), cost->item_at(t.x(), t.y()), avoid_enemy_resources,
                           avoid_enemy_land_units, avoid_enemy_naval_units, blocked_by_units);
} catch (...) {
  rescue("listable_naval_path_tile");
}

// ---- The search -------------------------------------------------------------------

bool PATH_AND_RANGE_CALCULATIONS::run_path_search(std::int32_t sx, std::int32_t sy, std::int32_t tx,
                                                  std::int32_t ty, const SEARCH_SETTINGS& s) {
  // Returns true only when the target itself is taken. Running out of cells, hitting the bound on
  // the work and stopping next to the target all return false, yet leave the edges recorded so far
  // in search_edges_ for the caller to read.
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  if (!hex::on_map(sx, sy, w, h)) throw FAILURE("Search start outside the map");
  const CAMPAIGN& c = *campaign();
  const GROUND& layers = ground();
  const std::vector<ref<UNIT>>& units = layer_cells(c.unit_map(), w, h);
  prepare_scratch();
  // A fresh stamp outdates the visited and waiting marks of earlier searches without clearing
  // them: a mark counts only if it equals this stamp.
  const std::uint32_t stamp = next_stamp();
  zone_mover_active_ = -1;
  zone_hostile_are_enemy_ = -1;
  search_edges_.clear();
  heap_.clear();
  fifo_.clear();
  std::size_t fifo_head = 0;
  std::uint32_t order = 0;
  std::size_t taken = 0;

  // Least distance on top; among equal distances the entry queued first.
  auto later = [](const QUEUE_ENTRY& a, const QUEUE_ENTRY& b) {
    // The standard heap functions keep the greatest entry on top, so the comparison is turned
    // round to bring up the least. Of two entries with distance 2, queued as number 3 and number
    // 5, number 3 comes out first.
    return a.distance > b.distance || (a.distance == b.distance && a.order > b.order);
  };
  auto push = [&](std::int32_t cell, float distance) {
    heap_.push_back({distance, order++, cell});
    std::push_heap(heap_.begin(), heap_.end(), later);
  };

  // Cells are numbered row by row: on a map 10 wide, position (3, 2) is cell 2 * 10 + 3 = 23.
  const std::int32_t start = sy * w + sx;
  // A target off the map becomes -1, which no cell equals, so the search runs on without ever
  // reporting it reached.
  const std::int32_t target = hex::on_map(tx, ty, w, h) ? ty * w + tx : -1;
  marks_[start].cost = 0;
  remaining_[start] = step_distance(sx, sy, tx, ty);
  // The start is its own predecessor, which makes the first recorded edge lead from the start to
  // itself at cost 0.
  predecessor_[start] = start;
  push(start, 0.0f);

  const bool land = s.kind == SEARCH_KIND::land;
  const bool convoy = s.kind == SEARCH_KIND::convoy;
  const ADDED_STEP_COSTS added = added_step_costs(s);
  const bool terrain_counted = land && s.count_terrain_costs;
  const bool blocking = !convoy && s.blocked_by_units;
  const bool avoiding = !convoy && (s.avoid_enemy_resources || s.avoid_enemy_land_units || s.avoid_enemy_naval_units);
  // A unit on a cell other than the start that is not an enemy stops the
  // edges into and out of that cell.
  auto edge_stopped_by = [&](std::int32_t cell) {
    if (cell == start) return false;
    const UNIT* unit = units[cell].get();
    return unit != nullptr && !enemy_alignment(alignment_of(unit->control_id()));
  };

  // A position is taken again only at a lower summed cost: with steps that
  // cost nothing or more, rarely (a search of a shipped campaign takes
  // fewer positions than the map has cells), but steps below nothing could
  // lower the sum around a cycle without end. The work stops at a bound by
  // the map's cells far above what a sound map needs.
  const std::size_t most_taken = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * taken_per_cell;
  bool reached = false;
  while (!(heap_.empty() && fifo_head == fifo_.size()) && taken < most_taken) {
    ++taken;
    std::int32_t p;
    if (!heap_.empty()) {
      std::pop_heap(heap_.begin(), heap_.end(), later);
      p = heap_.back().cell;
      heap_.pop_back();
    } else {
      // The list is read through a moving head and keeps its used entries until the next search
      // clears it, so taking one costs no shifting.
      p = fifo_[fifo_head++];
      // Clearing the mark lets the cell be listed again if a cheaper way to it turns up later.
      waiting_[p] = 0;
    }
    marks_[p].visited = stamp;
    // Predecessor and cost are read when the position is taken, not when it was queued. A cell
    // queued twice is therefore taken twice, and both edges show the best way known at that
    // moment.
    const std::int32_t q = predecessor_[p];
    // A stopped edge is left out of the record, but the search still goes on through the cell and
    // can still end at the target. With blocking on, the last recorded edge therefore need not
    // lead into the target.
    if (!blocking || (!edge_stopped_by(p) && !edge_stopped_by(q))) {
      search_edges_.push_back({q, p, static_cast<float>(marks_[p].cost)});
      // This ends the search with a false result, the last edge leading into a cell one step from
      // the target. A start already one step away stops after recording its own edge.
      if (s.stop_next_to_target && remaining_[p] == 1.0f) break;
    }
    if (p == target) {
      reached = true;
      break;
    }
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    const bool odd = px % 2 != 0;
    const GROUND_CELLS::CELL& from = layers[static_cast<std::size_t>(p)];
    const std::int32_t p_cost = marks_[p].cost;
    const float p_remaining = remaining_[p];
    // The scan order matters to the result: among steps of equal cost the neighbour scanned first
    // is queued first and so taken first.
    for (std::int32_t d : hex::scan_order) {
      // The offset depends on the column as well as the direction, because neighbouring hex
      // columns are shifted against each other.
      const hex::OFFSET& o = hex::offset(px, d);
      const std::int32_t nx = px + o.dx;
      const std::int32_t ny = py + o.dy;
      if (convoy ? !convoy_bound(d, odd, nx, ny, w, h)
                 : (!hex::interior_bound(d, odd, nx, ny, w, h) || !hex::on_map(nx, ny, w, h)))
        continue;
      const std::int32_t n = ny * w + nx;
      // A position without a tile is never entered.
      const GROUND_CELLS::CELL& to = layers[static_cast<std::size_t>(n)];
      if (!to.tile) continue;
      // A neighbour reached before is admitted again only at a summed cost
      // strictly below its own. A step costs the cell's own cost (and its
      // terrain's) plus what crossings and zones add: where even the least
      // such step would not bring the sum below, the neighbour is refused
      // whatever its tests and step cost, which are not worked out. The
      // step and the sum stay in range whatever the step, so this is the
      // comparison made below.
      if (added.known && marks_[n].visited == stamp) {
        // For a cell already reached at 7, coming from cost 5 with an entry cost of 2 and nothing
        // added gives 7, which is not below 7, so it is refused here. If a charge could lower the
        // step by 1, the least sum would be 6 and the full tests have to decide.
        std::int64_t entered = to.tile_cost;
        if (terrain_counted && to.terrain) entered += to.terrain_cost;
        const std::int64_t least_step = entered + added.least;
        const std::int64_t most_step = entered + added.most;
        if (p_cost + least_step >= marks_[n].cost && in_range(least_step) && in_range(most_step) &&
            in_range(p_cost + least_step) && in_range(p_cost + most_step))
          continue;
      }
      // The admission conditions first, then the step cost for the last
      // one: a lower summed cost where the neighbour was reached before.
      if (land) {
        if (!land_path_open(from, to, units[n].get(), d, s.blocked_by_units, s.include_neutral))
          continue;
      } else {
        if (!naval_path_enters(from, to, d)) continue;
        if (avoiding && around_cell(n, around_avoided_known, around_avoided, [&] {
              return naval_path_avoided(nx, ny, s.avoid_enemy_resources, s.avoid_enemy_land_units,
                                        s.avoid_enemy_naval_units);
            }))
          continue;
        if (blocking && blocked_by_friendly_unit(units[n].get(), true)) continue;
      }
      const std::int32_t step = land ? land_step_cost(layers, p, n, d, s) : naval_step_cost(layers, n, s);
      const bool n_visited = marks_[n].visited == stamp;
      // Equal sums are refused as well; otherwise steps that cost nothing could pass the search
      // back and forth between two cells.
      if (n_visited && !(p_cost + step < marks_[n].cost)) continue;
      const float n_remaining = step_distance(nx, ny, tx, ty);
      // The cell is marked on admission, before it is taken, so that other cells reaching it
      // meanwhile have to beat this sum.
      marks_[n].visited = stamp;
      marks_[n].cost = p_cost + step;
      remaining_[n] = n_remaining;
      predecessor_[n] = p;
      // The queue is ordered by the step alone and not by the sum: a step of 1 arriving at a total
      // of 10 is taken before a step of 3 arriving at a total of 5. The path found is therefore
      // not certain to be the cheapest.
      if (n_remaining < p_remaining) {
        push(n, static_cast<float>(step));
      } else if (waiting_[n] != stamp) {
        waiting_[n] = stamp;
        fifo_.push_back(n);
      }
    }
  }
  return reached;
}

// Turns the cell numbers of the last search back into positions, in the order the cells were
// taken. It must be called before another search runs, since each search clears the recorded
// edges.
ref<EDGE_LIST> PATH_AND_RANGE_CALCULATIONS::recorded_edge_list() const {
  const std::int32_t w = map_width();
  auto list = std::make_shared<EDGE_LIST>();
  for (const SEARCH_EDGE& e : search_edges_) {
    auto edge = make_pooled<MAP_EDGE>();
    edge->make(new_map_position(e.from % w, e.from / w), new_map_position(e.to % w, e.to / w), e.weight);
    list->extend(edge);
  }
  return list;
}

// Bundles the land options for the search. The settings keep a plain pointer, so the unit must
// outlive the search that uses them.
PATH_AND_RANGE_CALCULATIONS::SEARCH_SETTINGS PATH_AND_RANGE_CALCULATIONS::land_search(
    const UNIT* unit, bool count_river_crossings, bool count_terrain_costs, bool count_enemy_adjacency,
    bool blocked_by_units, bool include_neutral) {
  SEARCH_SETTINGS s;
  s.kind = SEARCH_KIND::land;
  s.unit = unit;
  s.count_river_crossings = count_river_crossings;
  s.count_terrain_costs = count_terrain_costs;
  s.count_enemy_adjacency = count_enemy_adjacency;
  s.blocked_by_units = blocked_by_units;
  s.include_neutral = include_neutral;
  return s;
}

// The sea counterpart of land_search. Terrain and river options are not set, as naval_step_cost
// does not read them.
PATH_AND_RANGE_CALCULATIONS::SEARCH_SETTINGS PATH_AND_RANGE_CALCULATIONS::naval_search(
    const UNIT* unit, bool avoid_enemy_resources, bool count_enemy_adjacency, bool avoid_enemy_land_units,
    bool avoid_enemy_naval_units, bool blocked_by_units) {
  SEARCH_SETTINGS s;
  s.kind = SEARCH_KIND::naval;
  s.unit = unit;
  s.avoid_enemy_resources = avoid_enemy_resources;
  s.count_enemy_adjacency = count_enemy_adjacency;
  s.avoid_enemy_land_units = avoid_enemy_land_units;
  s.avoid_enemy_naval_units = avoid_enemy_naval_units;
  s.blocked_by_units = blocked_by_units;
  return s;
}

ref<EDGE_LIST> PATH_AND_RANGE_CALCULATIONS::calculate_land_path_list(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
    bool count_river_crossings, bool count_terrain_costs, bool count_enemy_adjacency, bool blocked_by_units,
    bool include_neutral) try {
  const SEARCH_SETTINGS s = land_search(unit.get(), count_river_crossings, count_terrain_costs,
                                        count_enemy_adjacency, blocked_by_units, include_neutral);
  // The result of the search is not looked at: the edge list comes back even when the target was
  // not reached, and the caller has to check whether an edge leads into it.
  run_path_search(must(position).x(), position->y(), must(target_position).x(), target_position->y(), s);
  return recorded_edge_list();
} catch (...) {
  rescue("calculate_land_path_list");
}

ref<EDGE_LIST> PATH_AND_RANGE_CALCULATIONS::calculate_naval_path_list(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
    bool avoid_enemy_resources, bool count_enemy_adjacency, bool avoid_enemy_land_units,
    bool avoid_enemy_naval_units, bool blocked_by_units) try {
  const SEARCH_SETTINGS s = naval_search(unit.get(), avoid_enemy_resources, count_enemy_adjacency,
                                         avoid_enemy_land_units, avoid_enemy_naval_units, blocked_by_units);
  // As on land, a failed search still yields its edges, starting with the start's own edge unless
  // blocking leaves some out.
  run_path_search(must(position).x(), position->y(), must(target_position).x(), target_position->y(), s);
  return recorded_edge_list();
} catch (...) {
  rescue("calculate_naval_path_list");
}

ref<EDGE_LIST> PATH_AND_RANGE_CALCULATIONS::calculate_naval_convoy_path_list(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position) try {
  SEARCH_SETTINGS s;
  // No unit or avoidance is set for a convoy; the kind alone opens the frame of the map to it and
  // switches off the blocking and avoiding tests.
  s.kind = SEARCH_KIND::convoy;
  run_path_search(must(position).x(), position->y(), must(target_position).x(), target_position->y(), s);
  return recorded_edge_list();
} catch (...) {
  rescue("calculate_naval_convoy_path_list");
}

bool PATH_AND_RANGE_CALCULATIONS::SEARCH_LAYERS_STAMP::current(const ref<CAMPAIGN>& now) const {
  const CAMPAIGN& c = *now;
  // Remembered results hold only while the campaign and its two maps are the same objects and no
  // write has been counted since, either on those maps or on the objects. A change that bypasses
  // these counters would leave old results in use.
  return campaign == now && tiles == c.tile_map() && terrain == c.terrain_map() &&
         tile_map_writes == must(c.tile_map()).writes().count() &&
         terrain_map_writes == must(c.terrain_map()).writes().count() && object_writes == OBJECT_WRITES::count();
}

// Records exactly what current compares. A value added to one of the two has to be added to the
// other.
void PATH_AND_RANGE_CALCULATIONS::SEARCH_LAYERS_STAMP::take(const ref<CAMPAIGN>& now) {
  const CAMPAIGN& c = *now;
  campaign = now;
  tiles = c.tile_map();
  terrain = c.terrain_map();
  tile_map_writes = must(c.tile_map()).writes().count();
  terrain_map_writes = must(c.terrain_map()).writes().count();
  object_writes = OBJECT_WRITES::count();
}

// The distances need only the weight of the edge into the target, which is
// the last edge recorded: the search stops when it takes the target.
template <class SEARCH>
float PATH_AND_RANGE_CALCULATIONS::remembered_path_weight(std::uint64_t kind, std::int32_t x, std::int32_t y,
                                                          std::int32_t tx, std::int32_t ty, const SEARCH& search) {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  // Positions off the map are the search's to refuse.
  if (!hex::on_map(x, y, w, h) || !hex::on_map(tx, ty, w, h)) return search();
  REMEMBERED_WEIGHTS& r = remembered_weights_;
  // A full store is emptied in one go instead of dropping single entries, so its size stays
  // bounded at the price of repeating some searches.
  if (!r.stamp.current(campaign()) || r.weights.size() > remembered_weights_kept) {
    r.weights.clear();
    r.stamp.take(campaign());
  }
  const std::uint64_t cells = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(h);
  // Kind, start and target are packed like digits of one number. On a map of 100 cells, kind 1
  // from cell 23 to cell 45 gives (1 * 100 + 23) * 100 + 45 = 12345. Start and target are each
  // below the cell count, so two different questions cannot share a key.
  const std::uint64_t key = (kind * cells + static_cast<std::uint64_t>(y * w + x)) * cells +
                            static_cast<std::uint64_t>(ty * w + tx);
  if (const auto found = r.weights.find(key); found != r.weights.end()) return found->second;
  const float weight = search();
  // Failed searches are remembered too, with the weight they return; a search that throws leaves
  // nothing behind.
  r.weights.emplace(key, weight);
  return weight;
}

float PATH_AND_RANGE_CALCULATIONS::land_path_weight(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty,
                                                    bool terrain_costs, bool neutral_allowed) {
  // The two options give kinds 0 to 3. A further option that changes the cost or the admission
  // needs its own kinds, or it would be handed weights remembered for other settings.
  return remembered_path_weight((terrain_costs ? 1u : 0u) + (neutral_allowed ? 2u : 0u), x, y, tx, ty, [&] {
    SEARCH_SETTINGS s;
    s.kind = SEARCH_KIND::land;
    s.count_terrain_costs = terrain_costs;
    s.include_neutral = neutral_allowed;
    // The last edge holds the summed cost into the target only if that edge was recorded, so these
    // settings must not switch on blocking by units. An unreachable target gives -1.
    return run_path_search(x, y, tx, ty, s) ? search_edges_.back().weight : -1.0f;
  });
}

float PATH_AND_RANGE_CALCULATIONS::naval_path_weight(std::int32_t x, std::int32_t y, std::int32_t tx,
                                                     std::int32_t ty) {
  // Kind 4 follows the four land kinds and must stay distinct from them, as both share one store.
  return remembered_path_weight(4, x, y, tx, ty, [&] {
    SEARCH_SETTINGS s;
    s.kind = SEARCH_KIND::naval;
    return run_path_search(x, y, tx, ty, s) ? search_edges_.back().weight : -1.0f;
  });
}

// ---- Bounds on the distances ----------------------------------------------------------

const PATH_AND_RANGE_CALCULATIONS::LEAST_STEP_COSTS& PATH_AND_RANGE_CALCULATIONS::least_step_costs() {
  LEAST_STEP_COSTS& l = least_step_costs_;
  if (l.stamp.current(campaign())) return l;
  l.stamp.take(campaign());
  // Both minima begin at 1 and can only fall, because callers merely ask whether some step costs
  // less than 1. Tile costs of 2 and 3 leave the value at 1, while a tile cost of 0 brings it to
  // 0.
  l.tile = 1;
  l.tile_and_terrain = 1;
  for (const GROUND_CELLS::CELL& cell : ground()) {
    if (!cell.tile) continue;
    l.tile = std::min(l.tile, cell.tile_cost);
    // Impassable terrain is never entered by a land search; the sea
    // searches read the tile alone.
    const bool passable = !cell.terrain || cell.terrain_cost != TERRAIN::impassable_movement_cost;
    if (passable) l.tile_and_terrain = std::min(l.tile_and_terrain, cell.tile_cost + cell.terrain_cost);
  }
  return l;
}

// A land step may cross two rivers, one leaving its cell and one entering
// the next, and a step of either kind may enter a zone of control; each adds
// its item of the cost list.
PATH_AND_RANGE_CALCULATIONS::ADDED_STEP_COSTS PATH_AND_RANGE_CALCULATIONS::added_step_costs(
    const SEARCH_SETTINGS& s) const {
  // Works out how far the charges can move a step below or above the cell's own cost. If an item
  // cannot be read, the function returns before setting known, and the search then skips its early
  // refusal and tests the neighbour in full.
  ADDED_STEP_COSTS added;
  auto add_item = [&](std::int32_t item, std::int64_t times) {
    const std::optional<std::int32_t> listed = movement_cost_item(item);
    if (!listed) return false;
    // A negative item lowers only the least and a positive one raises only the most. A crossing
    // item of -1 counted twice with a zone item of 2 adds -2 to the least and 2 to the most.
    const std::int64_t cost = times * *listed;
    added.least += std::min<std::int64_t>(cost, 0);
    added.most += std::max<std::int64_t>(cost, 0);
    return true;
  };
  if (s.kind == SEARCH_KIND::land && s.count_river_crossings &&
      !add_item(MOVEMENT_COST_CONSTANTS::river_crossing_cost_item, 2))
    return added;
  if (s.kind != SEARCH_KIND::convoy && s.count_enemy_adjacency && s.unit != nullptr &&
      !add_item(MOVEMENT_COST_CONSTANTS::zone_of_control_cost_item, 1))
    return added;
  added.known = true;
  return added;
}

std::optional<std::int32_t> PATH_AND_RANGE_CALCULATIONS::movement_cost_item(std::int32_t item) const {
  const GAME_LIST<std::int32_t>* costs = campaign()->movement_cost_list().get();
  // Items are numbered from 1. A missing list or an item outside it gives an empty result here,
  // where the step cost functions would read the list directly.
  if (costs == nullptr || item < 1 || item > costs->count()) return std::nullopt;
  return costs->i_th(item);
}

bool PATH_AND_RANGE_CALCULATIONS::land_distance_may_be_below(std::int32_t x, std::int32_t y, std::int32_t tx,
                                                             std::int32_t ty, bool terrain_costs, float bound) {
  // Positions off the map are the search's to refuse.
  if (!hex::on_map(x, y, map_width(), map_height()) || !hex::on_map(tx, ty, map_width(), map_height())) return true;
  // If no step costs less than 1, a path costs at least as much as its number of steps, and that
  // is at least the straight distance. With a distance of 6, a bound of 5 and a least step of 1,
  // the answer is false and no search is needed; a step of cost 0 somewhere on the map makes it
  // true.
  if (step_distance(x, y, tx, ty) < bound) return true;
  const LEAST_STEP_COSTS& l = least_step_costs();
  // True means only that a search has to decide. Crossing and zone charges are not considered, so
  // the bound suits only searches that count neither.
  return (terrain_costs ? l.tile_and_terrain : l.tile) < 1;
}

bool PATH_AND_RANGE_CALCULATIONS::naval_distance_may_be_below(std::int32_t x, std::int32_t y, std::int32_t tx,
                                                              std::int32_t ty, float bound) {
  if (!hex::on_map(x, y, map_width(), map_height()) || !hex::on_map(tx, ty, map_width(), map_height())) return true;
  if (step_distance(x, y, tx, ty) < bound) return true;
  // Sea searches pay the tile cost alone, so the minimum without terrain applies. It is taken over
  // land tiles too, which can make the answer true without need but never wrongly false.
  return least_step_costs().tile < 1;
}

}  // namespace qv7
