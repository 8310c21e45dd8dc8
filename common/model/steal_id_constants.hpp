#pragma once
// Which units serving other plans a plan may take over: none, those of
// offensives, those of defensive plans, or both.

#include <cstdint>

namespace qv7 {

struct STEAL_ID_CONSTANTS {
  static constexpr std::int32_t steal_none = 0;
  static constexpr std::int32_t steal_offensive = 1;
  static constexpr std::int32_t steal_defensive = 2;
  static constexpr std::int32_t steal_both = 3;

  static constexpr bool is_valid_steal_id(std::int32_t value) { return value >= 0 && value <= 3; }

  bool operator==(const STEAL_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
