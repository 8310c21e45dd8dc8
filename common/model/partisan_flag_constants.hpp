#pragma once
// When partisans rise: never, while the country has not surrendered, after
// it has surrendered, or in both cases.

#include <cstdint>

namespace qv7 {

struct PARTISAN_FLAG_CONSTANTS {
  static constexpr std::int32_t partisans_none = 0;
  static constexpr std::int32_t partisans_on_invasion = 1;
  static constexpr std::int32_t partisans_after_surrender = 2;
  static constexpr std::int32_t partisans_full = 3;

  static constexpr bool is_valid_partisan_flag(std::int32_t value) { return value >= 0 && value <= 3; }

  bool operator==(const PARTISAN_FLAG_CONSTANTS&) const = default;
};

}  // namespace qv7
