/*
 * A screen size, depth and refresh rate; equality compares all four fields.
 */
#pragma once
#include <cstdint>

namespace plat {

struct DisplayMode {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t bits_per_pixel = 32;
  std::int32_t refresh_rate = 0;
  constexpr bool operator==(const DisplayMode&) const = default;
};

}  // namespace plat
