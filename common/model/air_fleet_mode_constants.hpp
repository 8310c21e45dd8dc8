#pragma once
// AIR_FLEET_MODE_CONSTANTS: the air modes of air fleets and of a carrier's
// aircraft (AIR_FLEET.mode, CARRIER.mode).

#include <cstdint>

namespace qv7 {

struct AIR_FLEET_MODE_CONSTANTS {
  static constexpr std::int32_t air_auto_mode = 0;
  static constexpr std::int32_t air_intercept_mode = 1;
  static constexpr std::int32_t air_escort_mode = 2;
  static constexpr std::int32_t air_ground_mode = 3;

  bool operator==(const AIR_FLEET_MODE_CONSTANTS&) const = default;
};

}  // namespace qv7
