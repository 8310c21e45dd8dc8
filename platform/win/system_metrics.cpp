/*
 * Maps an index to a size, asking screen_info() anew on each call and caching nothing.
 */
#include "platform/win/system_metrics.hpp"

#include "platform/core/screen_info.hpp"

namespace plat {

std::int32_t get_system_metrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return screen_info().width;
    case SM_CYSCREEN:
      return screen_info().height;
    case SM_CYMENU:
      return 19;
    case SM_CYSIZE:
      return 18;
    // Indices 32 and 33 both give 4, keeping borders equal.
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    default:
      return 0;
  }
}

}  // namespace plat
