/*
 * Numbers the sea conditions from 0 and gives each its localization key by array position.
 */
#pragma once
// Sea conditions of a weather zone.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct SECONDARY_SEASONAL_EFFECTS_CONSTANTS {
  static constexpr std::int32_t calm = 0;
  static constexpr std::int32_t storms = 1;
  static constexpr std::int32_t ice = 2;

  // Indexed by the constants above, so ice, 2, gives "#ICE="; a further condition needs a larger
  // array size too.
  static constexpr std::array<std::string_view, 3> secondary_keys = {"#CALM=", "#STORMS=", "#ICE="};

  bool operator==(const SECONDARY_SEASONAL_EFFECTS_CONSTANTS&) const = default;
};

}  // namespace qv7
