#pragma once
#include <cstdint>

#include "platform/gfx/color.hpp"

namespace plat {

inline constexpr std::int32_t PS_SOLID = 0;
inline constexpr std::int32_t PS_NULL = 5;

// Draws lines and rectangle outlines. A null pen draws nothing.
struct Pen {
  std::int32_t style = PS_SOLID;
  std::int32_t width = 1;
  Color color{};

  static constexpr Pen solid(std::int32_t w, Color c) { return Pen{PS_SOLID, w, c}; }
  static constexpr Pen null() { return Pen{PS_NULL, 1, Color{}}; }
  constexpr bool operator==(const Pen&) const = default;
};

}  // namespace plat
