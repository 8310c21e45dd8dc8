// The coastal landing position of an amphibious plan: a breadth-first
// search over land from the plan's land goal for the water position nearest
// the plan country's capital. The editor checks and compiles the amphibious
// plan scripts with it.

#include <deque>

#include "common/ai/ai_position_calculations.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/grid_helpers.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

namespace {

using TYPE = TYPE_ID_CONSTANTS;

}  // namespace

// Judges one step and changes neither map. The caller must record the step itself, and only after
// this test, because the last check compares the new way with what the maps held before.
bool AI_POSITION_CALCULATIONS::queueable_coastal_position_tile_from_land_position(
    std::int32_t step_range, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& next_position,
    const ref<MAP<std::int32_t>>& queued_map, const ref<MAP<std::int32_t>>& distance_map) try {
  const MAP_POSITION& p = must(position);
  const MAP_POSITION& n = must(next_position);
  const TILE* from = tile_at(p.x(), p.y());
  const TILE* to = tile_at(n.x(), n.y());
  // A neighbour without a tile is refused here, before its type is read.
  if (from == nullptr || to == nullptr) return false;
  if (to->type_id() != TYPE::land_type_id && to->type_id() != TYPE::land_and_water_type_id) return false;
  // The start has distance 0 from the zeroed map, so with step_range 2 its neighbours cost 1,
  // theirs cost 2, and a third step is refused.
  const std::int32_t steps = must(distance_map).item_at(p.x(), p.y()) + 1;
  if (steps > step_range) return false;
  // The edge rule applies only to a step onto pure land from a tile that is not pure water; a step
  // onto a land-and-water tile is never blocked by an edge. The edge is read from the tile being
  // left.
  if (from->type_id() != TYPE::water_type_id && to->type_id() == TYPE::land_type_id &&
      edge_crossing::land_blocked(from->edge_id(), hex::direction_of(p.x(), p.y(), n.x(), n.y())))
    return false;
  if (must(queued_map).item_at(n.x(), n.y()) != 0 && steps >= distance_map->item_at(n.x(), n.y())) return false;
  return true;
} catch (...) {
  rescue("queueable_coastal_position_tile_from_land_position");
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_coastal_position_from_land_position(
    const ref<MAP_POSITION>& start_position, const ref<MAP_POSITION>& target_position, std::int32_t step_range) try {
  const MAP_POSITION& start = must(start_position);
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  if (!hex::on_map(start.x(), start.y(), w, h)) throw FAILURE("Start outside the map");
  // The second pass runs only if the first found nothing, so a far landing on land without a
  // resource beats a nearer one on a resource tile. Each pass starts with fresh maps and a fresh
  // best distance.
  for (const bool resources_allowed : {false, true}) {
    const ref<MAP<std::int32_t>> queued = zero_map(w, h);
    const ref<MAP<std::int32_t>> distance = zero_map(w, h);
    float best = 1000.0f;
    ref<MAP_POSITION> result;
    std::deque<ref<MAP_POSITION>> queue{new_map_position(start.x(), start.y())};
    while (!queue.empty()) {
      const ref<MAP_POSITION> p = queue.front();
      queue.pop_front();
      // Tiles queued below are marked already, so this matters for the start: unmarked, it would
      // be queued again from its first neighbour with distance 2.
      queued->put_at(1, p->x(), p->y());
      // Only the landing is withheld from a resource tile in the first pass; the search still
      // spreads through it.
      if (adjacent_tile_type(p, TYPE::land_type_id, TYPE::water_type_id, true) &&
          (resources_allowed || !has_resource(p))) {
        const ref<POSITION_LIST> waters = adjacent_tile_type_list(p, TYPE::land_type_id, TYPE::water_type_id, true);
        for (const ref<MAP_POSITION>& water : waters->items()) {
          if (resource_at(water->x(), water->y()) != nullptr) continue;
          // The distance runs from the water tile to the target, not from the start. The start
          // limits the search only through step_range, and a landing two steps away can win over
          // one beside the start.
          const float d = calculate_distance_between_positions(water, target_position);
          if (d < best) {
            best = d;
            result = water;
          }
        }
      }
      for (const std::int32_t direction : hex::scan_order) {
        const hex::OFFSET& o = hex::offset(p->x(), direction);
        const std::int32_t nx = p->x() + o.dx;
        const std::int32_t ny = p->y() + o.dy;
        if (!hex::interior_bound(direction, p->x() % 2 != 0, nx, ny, w, h) || !hex::on_map(nx, ny, w, h)) continue;
        const ref<MAP_POSITION> next = new_map_position(nx, ny);
        if (!queueable_coastal_position_tile_from_land_position(step_range, p, next, queued, distance)) continue;
        queued->put_at(1, nx, ny);
        queue.push_back(next);
        distance->put_at(distance->item_at(p->x(), p->y()) + 1, nx, ny);
      }
    }
    if (result) return result;
  }
  return nullptr;
} catch (...) {
  rescue("calculate_nearest_coastal_position_from_land_position");
}

}  // namespace qv7
