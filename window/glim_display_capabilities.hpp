#pragma once
// Device capabilities of the screen, by the indexes the callers pass.

#include <cstdint>

namespace qv7::window {

struct GLIM_DISPLAY_CAPABILITIES {
  static constexpr std::int32_t HORZRES = 8;
  static constexpr std::int32_t VERTRES = 10;
  static constexpr std::int32_t BITSPIXEL = 12;
  static constexpr std::int32_t PLANES = 14;

  // The screen's capability of that index; 0 for an index it does not know.
  static std::int32_t device_capability(std::int32_t index);
};

}  // namespace qv7::window
