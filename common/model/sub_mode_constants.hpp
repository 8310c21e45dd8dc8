#pragma once
// SUB_MODE_CONSTANTS: the modes of a submarine (SUB.mode).

#include <cstdint>

namespace qv7 {

struct SUB_MODE_CONSTANTS {
  static constexpr std::int32_t sub_hunt_mode = 0;
  static constexpr std::int32_t sub_silent_mode = 1;

  bool operator==(const SUB_MODE_CONSTANTS&) const = default;
};

}  // namespace qv7
