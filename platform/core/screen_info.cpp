/*
 * Keeps one record for the whole process, made on first use and changed through the returned
 * reference.
 */
#include "platform/core/screen_info.hpp"

namespace plat {

ScreenInfo& screen_info() {
  static ScreenInfo info;
  return info;
}

}  // namespace plat
