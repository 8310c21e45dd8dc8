// Units ordered by distance from a place, and the air cover an air fleet
// would take away by moving.

#include "common/ai/ai_planning_calculations.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "common/rules/country_sides.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

TRIAL_UNIT_PLACEMENT::TRIAL_UNIT_PLACEMENT(MAP<ref<UNIT>>& unit_map, const ref<UNIT>& unit, std::int32_t x,
                                           std::int32_t y)
    : unit_map_(unit_map), saved_(unit_map.item_at(x, y)), x_(x), y_(y) {
  unit_map_.put_at(unit, x, y);
}

TRIAL_UNIT_PLACEMENT::~TRIAL_UNIT_PLACEMENT() { unit_map_.put_at(saved_, x_, y_); }

// The units of the asked side in column order (x outer, y inner), then
// ordered by step distance: a unit goes before the first one strictly
// farther away, so units at equal distance keep their column order. That
// is a stable ordering by whole step counts, done here by counting.
ref<POSITION_LIST> AI_PLANNING_CALCULATIONS::sorted_unit_distance_list_from_position(
    const ref<MAP_POSITION>& position, bool enemy) try {
  const MAP_POSITION& from = must(position);
  const std::int32_t side = enemy ? other_side() : side_to_move();
  const std::int32_t w = map_width();
  distance_cells_.clear();
  distance_steps_.clear();
  std::int32_t farthest = 0;
  const std::vector<std::int32_t>& occupied = occupied_unit_cells();
  const std::vector<ref<UNIT>>& units = campaign()->unit_map()->cells();
  const COUNTRY_SIDES sides(*campaign());
  for (const std::int32_t cell : occupied) {
    const UNIT& u = *units[static_cast<std::size_t>(cell)];
    if (sides.alignment(u.control_id()) != side) continue;
    const std::int32_t steps = hex::walk_steps(from.x(), from.y(), cell % w, cell / w);
    distance_cells_.push_back(cell);
    distance_steps_.push_back(steps);
    if (steps > farthest) farthest = steps;
  }
  const std::size_t kept = distance_cells_.size();
  distance_buckets_.assign(static_cast<std::size_t>(farthest) + 2, 0);
  for (std::int32_t steps : distance_steps_) ++distance_buckets_[static_cast<std::size_t>(steps) + 1];
  for (std::size_t d = 1; d < distance_buckets_.size(); ++d) distance_buckets_[d] += distance_buckets_[d - 1];
  distance_order_.resize(kept);
  for (std::size_t i = 0; i < kept; ++i)
    distance_order_[static_cast<std::size_t>(distance_buckets_[static_cast<std::size_t>(distance_steps_[i])]++)] =
        distance_cells_[i];
  auto result = std::make_shared<POSITION_LIST>();
  for (std::int32_t cell : distance_order_) result->extend(new_map_position(cell % w, cell / w));
  return result;
} catch (...) {
  rescue("sorted_unit_distance_list_from_position");
}

const std::vector<std::int32_t>& AI_PLANNING_CALCULATIONS::occupied_unit_cells() {
  const ref<MAP<ref<UNIT>>>& map = campaign()->unit_map();
  const std::uint64_t writes = must(map).writes().count();
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  if (occupied_cells_map_ == map && occupied_cells_writes_ == writes && occupied_cells_width_ == w &&
      occupied_cells_height_ == h)
    return occupied_cells_;
  // Row-major cells read column by column; the map has the game's size.
  const std::vector<ref<UNIT>>& units = map->cells();
  if (units.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h))
    throw FAILURE("Unit map size differs from the game's map");
  occupied_cells_.clear();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y)
      if (units[static_cast<std::size_t>(y * w + x)]) occupied_cells_.push_back(y * w + x);
  occupied_cells_map_ = map;
  occupied_cells_writes_ = writes;
  occupied_cells_width_ = w;
  occupied_cells_height_ = h;
  return occupied_cells_;
}

// The fleet is tried on its destination on the live unit map, and the
// destination's cell gets its own content back afterwards, also when a
// failure interrupts the trial.
bool AI_PLANNING_CALCULATIONS::cancel_air_fleet_move(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to) try {
  const MAP_POSITION& start = must(from);
  const MAP_POSITION& destination = must(to);
  MAP<ref<UNIT>>& unit_map = must(campaign()->unit_map());
  const ref<EDGE_LIST> reach_now = calculate_air_fleet_range_list(from, true);
  ref<EDGE_LIST> reach_after;
  {
    const TRIAL_UNIT_PLACEMENT trial(unit_map, unit_map.item_at(start.x(), start.y()), destination.x(), destination.y());
    reach_after = calculate_air_fleet_range_list(to, true);
  }

  const std::int32_t w = map_width();
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(map_height());
  if (reach_marks_.size() != cells || reach_stamp_ == UINT32_MAX) {
    reach_marks_.assign(cells, 0);
    reach_stamp_ = 0;
  }
  ++reach_stamp_;
  for (const ref<MAP_EDGE>& edge : must(reach_after)) {
    const MAP_POSITION& p = must(must(edge).node2());
    reach_marks_[static_cast<std::size_t>(p.y() * w + p.x())] = reach_stamp_;
  }

  const POSITION_LIST& threatened = must(sorted_threatened_city_by_air_list());
  const float power = must(defensive_power_map()).item_at(start.x(), start.y());
  for (const ref<MAP_EDGE>& edge : must(reach_now)) {
    const ref<MAP_POSITION>& p = must(edge).node2();
    const std::int32_t x = must(p).x();
    const std::int32_t y = p->y();
    const bool covered_after = reach_marks_[static_cast<std::size_t>(y * w + x)] == reach_stamp_;
    if (covered_after) continue;
    for (const ref<MAP_POSITION>& q : threatened)
      if (must(q).x() == x && q->y() == y) return true;
    const ref<RESOURCE>& r = campaign()->resource_map()->item_at(x, y);
    if (!r || r->id() <= RESOURCE::mine_id || r->id() == RESOURCE::fortification_id || !friendly_resource(r, p))
      continue;
    const float threat = tactical_air_threat_map()->item_at(x, y);
    if (threat == 0.0f) continue;
    const float defence = tactical_air_defence_map()->item_at(x, y);
    const float d = calculate_distance_between_positions(from, p);
    if (defence - power / d < threat) return true;
  }
  return false;
} catch (...) {
  rescue("cancel_air_fleet_move");
}

}  // namespace qv7
