/*
 * Answers from the platform's screen record, fetched anew on each call; PLANES is fixed at 1, so
 * BITSPIXEL alone carries the colour depth.
 */
#include "window/glim_display_capabilities.hpp"

#include "platform/core/screen_info.hpp"

namespace qv7::window {

std::int32_t GLIM_DISPLAY_CAPABILITIES::device_capability(std::int32_t index) {
  const plat::ScreenInfo& screen = plat::screen_info();
  switch (index) {
    case HORZRES:
      return screen.width;
    case VERTRES:
      return screen.height;
    case BITSPIXEL:
      return screen.bits_per_pixel;
    case PLANES:
      return 1;
    default:
      return 0;
  }
}

}  // namespace qv7::window
