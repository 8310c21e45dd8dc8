#pragma once
// HQ_MODE_CONSTANTS: the modes of a headquarters (HQ.mode).

#include <cstdint>

namespace qv7 {

struct HQ_MODE_CONSTANTS {
  static constexpr std::int32_t hq_auto_mode = 0;
  static constexpr std::int32_t hq_auto_assisted_mode = 1;
  static constexpr std::int32_t hq_manual_mode = 2;

  bool operator==(const HQ_MODE_CONSTANTS&) const = default;
};

}  // namespace qv7
