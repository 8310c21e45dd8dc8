#pragma once
// What the program may ask about the screen: its size and colour depth. The
// host sets it at start-up (and after a mode change); headless runs keep the
// defaults unless a test sets them.

#include <cstdint>

namespace plat {

struct ScreenInfo {
  std::int32_t width = 1024;
  std::int32_t height = 768;
  std::int32_t bits_per_pixel = 32;
};

ScreenInfo& screen_info();

}  // namespace plat
