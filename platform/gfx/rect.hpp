/*
 * Supplies the integer rectangle and point that drawing, clipping and text layout pass around. The
 * operations return new values and neither reorder nor check edges, so a rectangle may be inverted
 * and is then treated as empty.
 */
#pragma once
#include <algorithm>
#include <cstdint>

namespace plat {

// A rectangle with exclusive right and bottom edges.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;

  static constexpr Rect xywh(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    return Rect{x, y, x + w, y + h};
  }
  // Negative when the edges are inverted.
  constexpr std::int32_t width() const { return right - left; }
  constexpr std::int32_t height() const { return bottom - top; }
  constexpr bool is_empty() const { return right <= left || bottom <= top; }
  constexpr bool contains(std::int32_t x, std::int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
  constexpr bool contains(const Rect& r) const {
    return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
  }
  // Rectangles that do not meet give inverted edges: 0 to 4 with 6 to 9 gives left 6 and right 4,
  // which is_empty() reports.
  constexpr Rect intersect(const Rect& r) const {
    return Rect{std::max(left, r.left), std::max(top, r.top), std::min(right, r.right), std::min(bottom, r.bottom)};
  }
  constexpr Rect offset(std::int32_t dx, std::int32_t dy) const {
    return Rect{left + dx, top + dy, right + dx, bottom + dy};
  }
  constexpr bool operator==(const Rect&) const = default;
};

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  constexpr bool operator==(const Point&) const = default;
};

}  // namespace plat
