#pragma once
// Which games keep an event: every game, or only those in which the computer
// opponent plays the Axis or the Allies.

#include <cstdint>

namespace qv7 {

struct AI_ID_CONSTANTS {
  static constexpr std::int32_t every_game = 0;
  static constexpr std::int32_t axis_ai_game = 1;
  static constexpr std::int32_t allied_ai_game = 2;

  static constexpr bool is_valid_ai_id(std::int32_t value) { return value >= 0 && value <= 2; }

  bool operator==(const AI_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
