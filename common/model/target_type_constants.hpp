#pragma once
// TARGET_TYPE_CONSTANTS: the target types of units (COMBAT_TARGET_STRUCT.tt),
// also the order of the attack and defence values.

#include <cstdint>
#include <string>

namespace qv7 {

struct TARGET_TYPE_CONSTANTS {
  static constexpr std::int32_t soft_target = 0;
  static constexpr std::int32_t tank_target = 1;
  static constexpr std::int32_t air_target = 2;
  static constexpr std::int32_t bomber_target = 3;
  static constexpr std::int32_t naval_target = 4;
  static constexpr std::int32_t naval_carrier_target = 5;
  static constexpr std::int32_t submarine_target = 6;
  static constexpr std::int32_t strategic_target = 7;

  // Localization key of a target type, 0 ("#SOFT=") to 7.
  static std::string target_type_key(std::int32_t type);

  bool operator==(const TARGET_TYPE_CONSTANTS&) const = default;
};

}  // namespace qv7
