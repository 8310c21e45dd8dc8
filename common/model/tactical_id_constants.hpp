#pragma once
// Ways in which a tactical condition's city or port may be threatened.

#include <cstdint>

namespace qv7 {

struct TACTICAL_ID_CONSTANTS {
  static constexpr std::int32_t tactical_any = 0;
  static constexpr std::int32_t tactical_land = 1;
  static constexpr std::int32_t tactical_air = 2;
  static constexpr std::int32_t tactical_sea = 3;

  static constexpr bool is_valid_tactical_id(std::int32_t value) { return value >= 0 && value <= 3; }

  bool operator==(const TACTICAL_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
