#pragma once
// MOVEMENT_COST_CONSTANTS: mixed into the map objects that carry a movement
// cost; the rules that read the cost state the values they expect.

#include <cstdint>

namespace qv7 {

struct MOVEMENT_COST_CONSTANTS {
  // Items of the campaign's movement_cost_list, counted from 1, that are
  // surcharges rather than terrain costs.
  static constexpr std::int32_t river_crossing_cost_item = 5;
  static constexpr std::int32_t zone_of_control_cost_item = 6;
  // The movement cost of terrain that land units never enter.
  static constexpr std::int32_t impassable_movement_cost = -1;

  bool operator==(const MOVEMENT_COST_CONSTANTS&) const = default;
};

}  // namespace qv7
