#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

std::int32_t UNIT_SUPPLY_CALCULATIONS::supply_steps(std::int32_t map_width,
                                                    std::int32_t map_height, std::int32_t x,
                                                    std::int32_t y, TILE_STEP (&steps)[8]) {
  const std::int32_t w = map_width;
  const std::int32_t h = map_height;
  const bool even = (x & 1) == 0;
  std::int32_t n = 0;
  auto add = [&](std::int32_t sx, std::int32_t sy, std::int32_t direction) {
    if (sx < 0 || sy < 0 || sx > w - 1 || sy > h - 1) return;
    if ((sx & 1) != 0 && sy == h - 1) return;  // no tile there
    steps[n++] = {sx, sy, direction};
  };
  add(x, y - 1, 0);
  add(x + 2, y, 2);
  add(x, y + 1, 4);
  add(x - 2, y, 6);
  add(x + 1, even ? y - 1 : y, 1);
  add(x + 1, even ? y : y + 1, 3);
  add(x - 1, even ? y : y + 1, 5);
  add(x - 1, even ? y - 1 : y, 7);
  return n;
}

// The supply fills step across tile edges by the same crossing rules as
// movement.
bool UNIT_SUPPLY_CALCULATIONS::land_passage_blocked(std::int32_t origin_edge_bits,
                                                    std::int32_t direction) {
  return edge_crossing::land_blocked(origin_edge_bits, direction);
}

bool UNIT_SUPPLY_CALCULATIONS::naval_passage_blocked(std::int32_t destination_edge_bits,
                                                     std::int32_t direction) {
  return edge_crossing::naval_blocked(destination_edge_bits, direction);
}


bool UNIT_SUPPLY_CALCULATIONS::land_supply_step_open(
    const TILE* from, const TILE* to, const TERRAIN* to_terrain, bool to_held_by_side,
    bool both_fully_active, std::int32_t anchor_control_id, std::int32_t cost_from,
    std::int32_t step_cost, std::int32_t reach, std::int32_t direction, bool to_queued,
    std::int32_t cost_to) {
  if (to_terrain && to_terrain->movement_cost() == -1) return false;
  if (!to || !from) return false;
  if (to->type_id() != 1 && to->type_id() != 3) return false;
  if (!to_held_by_side) return false;
  if (!both_fully_active && anchor_control_id != to->control_id()) return false;
  const std::int32_t cost = cost_from + step_cost;
  if (cost > reach) return false;
  if (from->type_id() != 2 && to->type_id() == 1 &&
      land_passage_blocked(from->edge_id(), direction))
    return false;
  return !to_queued || cost < cost_to;
}

}  // namespace qv7
