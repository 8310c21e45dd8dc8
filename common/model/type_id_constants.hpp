#pragma once
// TYPE_ID_CONSTANTS: the domain of a map object (its type_id).

#include <cstdint>
#include <string>

namespace qv7 {

struct TYPE_ID_CONSTANTS {
  static constexpr std::int32_t land_type_id = 1;
  static constexpr std::int32_t water_type_id = 2;
  static constexpr std::int32_t land_and_water_type_id = 3;

  // Localization key of a domain, 1 to 3 ("#LAND=", "#WATER=", "#LAND_+_WATER=").
  static std::string type_id_key(std::int32_t type_id);

  bool operator==(const TYPE_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
