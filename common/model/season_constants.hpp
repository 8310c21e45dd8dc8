#pragma once
// Seasons of the campaign's date, and the eight season periods of the
// weather tables.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct SEASON_CONSTANTS {
  static constexpr std::int32_t all_seasons = 0;
  static constexpr std::int32_t spring = 1;
  static constexpr std::int32_t summer = 2;
  static constexpr std::int32_t fall = 3;
  static constexpr std::int32_t winter = 4;

  // Season periods of the weather tables, 1 to 8.
  static constexpr std::int32_t late_spring = 5;
  static constexpr std::int32_t early_fall = 6;
  static constexpr std::int32_t late_fall = 7;
  static constexpr std::int32_t late_winter = 8;
  static constexpr std::int32_t first_season_period = 1;
  static constexpr std::int32_t last_season_period = 8;

  // Indexed by season 0 to 4.
  static constexpr std::array<std::string_view, 5> season_keys = {
      "#ALL_SEASONS=", "#SPRING=", "#SUMMER=", "#FALL=", "#WINTER="};
  // Indexed by season period 0 to 8 (0 standing for all seasons).
  static constexpr std::array<std::string_view, 9> season_period_keys = {
      "#ALL_SEASONS=", "#SPRING=",     "#SUMMER=",    "#FALL=",       "#WINTER=",
      "#LATE_SPRING=", "#EARLY_FALL=", "#LATE_FALL=", "#LATE_WINTER="};

  static constexpr bool is_valid_season_flag(std::int32_t value) { return value >= all_seasons && value <= winter; }

  bool operator==(const SEASON_CONSTANTS&) const = default;
};

}  // namespace qv7
