#pragma once
// RESOURCE_ID_CONSTANTS: the kinds of resources (RESOURCE.id).

#include <cstdint>
#include <string>

namespace qv7 {

struct RESOURCE_ID_CONSTANTS {
  static constexpr std::int32_t port_id = 0;
  static constexpr std::int32_t oil_id = 1;
  static constexpr std::int32_t mine_id = 2;
  static constexpr std::int32_t city_id = 3;
  static constexpr std::int32_t capital_id = 4;
  static constexpr std::int32_t fortification_id = 5;
  static constexpr std::int32_t fortress_id = 6;

  // Localization key of a resource kind, 0 to 6.
  static std::string resource_id_key(std::int32_t id);

  bool operator==(const RESOURCE_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
