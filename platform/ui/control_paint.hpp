#pragma once
// The colours and edges the standard controls paint with, shared so that
// every control draws the same three-dimensional look.

#include <cstdint>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/win/window.hpp"

namespace plat {

inline constexpr std::uint32_t face = 0xD4D0C8;
inline constexpr std::uint32_t shadow = 0x808080;
inline constexpr std::uint32_t dark = 0x404040;
inline constexpr std::uint32_t light = 0xFFFFFF;
inline constexpr std::uint32_t highlight = 0x0A246A;

// A one-pixel frame: top and left in one colour, bottom and right in another.
inline void edge(Dc& dc, Rect r, std::uint32_t top_left, std::uint32_t bottom_right) {
  dc.fill_rect(Rect{r.left, r.top, r.right, r.top + 1}, Brush::solid(Color::from_pixel(top_left)));
  dc.fill_rect(Rect{r.left, r.top, r.left + 1, r.bottom}, Brush::solid(Color::from_pixel(top_left)));
  dc.fill_rect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, Brush::solid(Color::from_pixel(bottom_right)));
  dc.fill_rect(Rect{r.right - 1, r.top, r.right, r.bottom}, Brush::solid(Color::from_pixel(bottom_right)));
}

// The text colour of a control: black, or grey while it takes no input.
inline Color ink(const Window& w) { return Color::from_pixel(w.accepts_input() ? 0 : shadow); }

}  // namespace plat
