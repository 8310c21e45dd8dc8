#pragma once
// Bounds of a country's diplomatic chit table (by country id).

#include <cstdint>

namespace qv7 {

struct DIPLOMACY_CONSTANTS {
  static constexpr std::int32_t first_chit_country_id = 1;
  static constexpr std::int32_t last_chit_country_id = 45;

  bool operator==(const DIPLOMACY_CONSTANTS&) const = default;
};

}  // namespace qv7
