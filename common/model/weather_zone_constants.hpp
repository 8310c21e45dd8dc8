/*
 * Numbers the climates and pairs each with its localization key.
 */
#pragma once
// Climates of the weather zones.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct WEATHER_ZONE_CONSTANTS {
  static constexpr std::int32_t temperate = 0;
  static constexpr std::int32_t frozen = 1;
  static constexpr std::int32_t desert = 2;

  // Indexed by the codes above, so the order has to match: weather_zone_keys[desert] is entry 2,
  // "#DESERT=".
  static constexpr std::array<std::string_view, 3> weather_zone_keys = {"#TEMPERATE=", "#FROZEN=", "#DESERT="};

  bool operator==(const WEATHER_ZONE_CONSTANTS&) const = default;
};

}  // namespace qv7
