#pragma once
// MOVEMENT_COST_CONSTANTS: mixed into the map objects that carry a movement
// cost; the rules that read the cost state the values they expect.

namespace qv7 {

struct MOVEMENT_COST_CONSTANTS {
  bool operator==(const MOVEMENT_COST_CONSTANTS&) const = default;
};

}  // namespace qv7
