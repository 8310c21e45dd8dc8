#pragma once
// Levels of the computer opponent's script entries; an entry is used while
// its level is at most the game's difficulty plus 2.

#include <cstdint>

namespace qv7 {

struct LEVEL_ID_CONSTANTS {
  static constexpr std::int32_t first_level_id = 0;
  static constexpr std::int32_t last_level_id = 4;

  static constexpr bool is_valid_level_id(std::int32_t value) { return value >= 0 && value <= 4; }

  bool operator==(const LEVEL_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
