#pragma once
#include <cstdint>

#include "platform/gfx/color.hpp"

namespace plat {

// Hatch styles of a hatched brush (8 x 8 patterns aligned to device (0, 0)).
inline constexpr std::int32_t HS_HORIZONTAL = 0;
inline constexpr std::int32_t HS_VERTICAL = 1;
inline constexpr std::int32_t HS_FDIAGONAL = 2;
inline constexpr std::int32_t HS_BDIAGONAL = 3;
inline constexpr std::int32_t HS_CROSS = 4;
inline constexpr std::int32_t HS_DIAGCROSS = 5;

// Fills areas: solid colour, nothing (null), or hatch lines in the colour
// over the background colour (opaque mode) or over what is there (transparent).
struct Brush {
  enum class Kind : std::uint8_t { solid, null, hatched };
  Kind kind = Kind::solid;
  Color color = Color::rgb(255, 255, 255);
  std::int32_t hatch = HS_HORIZONTAL;

  static constexpr Brush solid(Color c) { return Brush{Kind::solid, c, HS_HORIZONTAL}; }
  static constexpr Brush null() { return Brush{Kind::null, Color{}, HS_HORIZONTAL}; }
  static constexpr Brush hatched(std::int32_t style, Color c) { return Brush{Kind::hatched, c, style}; }
  // Whether the hatch pattern sets device pixel (x, y).
  bool hatch_bit(std::int32_t x, std::int32_t y) const;
  constexpr bool operator==(const Brush&) const = default;
};

}  // namespace plat
