#pragma once
// POLITICAL_ALIGNMENT_CONSTANTS: the sides a country can take.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"

namespace qv7 {

template <class T> class ARRAY;

struct POLITICAL_ALIGNMENT_CONSTANTS {
  static constexpr std::int32_t neutral_alignment = 0;
  static constexpr std::int32_t axis_alignment = 1;
  static constexpr std::int32_t allied_alignment = 2;
  // A country's activation (in percent) once it is fully at war on its side.
  static constexpr std::int32_t full_activation = 100;

  // The fixed English names "Neutral", "Axis", "Allied", indexed 0 to 2;
  // one array shared by all callers.
  static ref<ARRAY<std::string>> alignment_names();
  // Localization key of an alignment, 0 ("#PA_NEUTRAL=") to 2.
  static std::string alignment_key(std::int32_t alignment);

  bool operator==(const POLITICAL_ALIGNMENT_CONSTANTS&) const = default;
};

}  // namespace qv7
