#pragma once
#include <cstdint>

namespace plat {

// A colour as the drawing calls take it: 0x00BBGGRR (red in the low byte).
// Pixels in buffers are 0x00RRGGBB; to_pixel/from_pixel convert between them.
struct Color {
  std::uint32_t value = 0;

  static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Color{static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
                 (static_cast<std::uint32_t>(b) << 16)};
  }
  constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(value & 0xFF); }
  constexpr std::uint8_t green() const { return static_cast<std::uint8_t>((value >> 8) & 0xFF); }
  constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>((value >> 16) & 0xFF); }

  constexpr std::uint32_t to_pixel() const {
    return (static_cast<std::uint32_t>(red()) << 16) | (static_cast<std::uint32_t>(green()) << 8) | blue();
  }
  static constexpr Color from_pixel(std::uint32_t p) {
    return rgb(static_cast<std::uint8_t>((p >> 16) & 0xFF), static_cast<std::uint8_t>((p >> 8) & 0xFF),
               static_cast<std::uint8_t>(p & 0xFF));
  }
  constexpr bool operator==(const Color&) const = default;
};

// Returned by a pixel query outside the drawable area.
inline constexpr Color CLR_INVALID{0xFFFFFFFFu};

}  // namespace plat
