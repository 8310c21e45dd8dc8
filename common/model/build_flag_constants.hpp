#pragma once
// BUILD_FLAG_CONSTANTS: where a country may place new units.

#include <cstdint>
#include <string>

namespace qv7 {

struct BUILD_FLAG_CONSTANTS {
  static constexpr std::int32_t build_none = 0;
  static constexpr std::int32_t build_home = 1;

  // Localization key of a build flag, 0 ("#BUILD_NONE=") or 1.
  static std::string build_flag_key(std::int32_t flag);

  bool operator==(const BUILD_FLAG_CONSTANTS&) const = default;
};

}  // namespace qv7
