/*
 * Numbers the land conditions and lists their localization keys in the same order.
 */
#pragma once
// Land conditions of a weather zone.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct PRIMARY_SEASONAL_EFFECTS_CONSTANTS {
  static constexpr std::int32_t clear = 0;
  static constexpr std::int32_t mud = 1;
  static constexpr std::int32_t snow = 2;

  // Indexed by condition: mud is 1 and gives "#MUD=".
  static constexpr std::array<std::string_view, 3> primary_keys = {"#CLEAR=", "#MUD=", "#SNOW="};

  bool operator==(const PRIMARY_SEASONAL_EFFECTS_CONSTANTS&) const = default;
};

}  // namespace qv7
