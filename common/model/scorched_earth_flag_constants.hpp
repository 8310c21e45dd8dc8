#pragma once
// SCORCHED_EARTH_FLAG_CONSTANTS: when the resources of a country's tiles are
// destroyed as land units take them: on invasion (a unit of another side
// takes the tile), on liberation (a unit of the owner's side), or both.

#include <cstdint>
#include <string>

namespace qv7 {

struct SCORCHED_EARTH_FLAG_CONSTANTS {
  static constexpr std::int32_t scorched_none = 0;
  static constexpr std::int32_t scorched_on_invasion = 1;
  static constexpr std::int32_t scorched_on_liberation = 2;
  static constexpr std::int32_t scorched_full = 3;

  // Localization key of a flag, 0 ("#SCORCHED_NONE=") to 3.
  static std::string scorched_earth_flag_key(std::int32_t flag);

  bool operator==(const SCORCHED_EARTH_FLAG_CONSTANTS&) const = default;
};

}  // namespace qv7
