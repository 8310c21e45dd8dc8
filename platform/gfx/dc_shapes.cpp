/*
 * Fills rectangles and draws lines and outlined boxes straight into the context's bitmap. The
 * public calls take logical coordinates and add origin_ once, while fill_device_span and plot_pen
 * expect device coordinates. Pixels are written only in the parts that for_each_clip hands back.
 * move_to and line_to share position_, and each replaces it with its own target.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/gfx/dc.hpp"

namespace plat {

// Writes [x0, x1) of one device row without a bounds check, so the span must be clipped and
// bitmap_ set beforehand.
void Dc::fill_device_span(std::int32_t x0, std::int32_t x1, std::int32_t y, const Brush& b) {
  std::uint32_t* d = bitmap_->row(y);
  switch (b.kind) {
    case Brush::Kind::null: return;
    case Brush::Kind::solid: std::fill(d + x0, d + x1, bitmap_->pixel_of(b.color)); return;
    case Brush::Kind::hatched: {
      // The pattern is aligned to the context's own (0, 0).
      const std::uint32_t line = bitmap_->pixel_of(b.color);
      const std::uint32_t back = bitmap_->pixel_of(bk_color_);
      const bool opaque = bk_mode_ == BkMode::OPAQUE;
      for (std::int32_t x = x0; x < x1; ++x) {
        // Taking the origin off gives the pattern position: with origin_.x = 10, device x 13 asks
        // for column 3. Gaps keep their old pixels unless the mode is OPAQUE.
        if (b.hatch_bit(x - origin_.x, y - origin_.y)) d[x] = line;
        else if (opaque) d[x] = back;
      }
      return;
    }
  }
}

bool Dc::fill_rect(const Rect& r, const Brush& b) {
  if (!bitmap_) return false;
  for_each_clip(r.offset(origin_.x, origin_.y), [&](const Rect& part) {
    for (std::int32_t row = part.top; row < part.bottom; ++row) fill_device_span(part.left, part.right, row, b);
  });
  return true;
}

Point Dc::move_to(std::int32_t x, std::int32_t y) { return std::exchange(position_, Point{x, y}); }

void Dc::plot_pen(std::int32_t dx, std::int32_t dy) {
  const std::int32_t w = std::max(pen_.width, 1);
  // Width 3 covers dx - 1 to dx + 1; width 2 covers dx - 1 and dx, so an even pen leans left and
  // up.
  const std::int32_t lo = -(w / 2);
  const std::uint32_t p = bitmap_->pixel_of(pen_.color);
  for_each_clip(Rect{dx + lo, dy + lo, dx + lo + w, dy + lo + w}, [&](const Rect& part) {
    for (std::int32_t row = part.top; row < part.bottom; ++row)
      std::fill(bitmap_->row(row) + part.left, bitmap_->row(row) + part.right, p);
  });
}

bool Dc::line_to(std::int32_t x, std::int32_t y) {
  if (!bitmap_) return false;
  // The position moves before the pen is tested, so a null pen still advances it.
  const Point from = std::exchange(position_, Point{x, y});
  if (pen_.style == PS_NULL) return true;
  // Bresenham from the current position; the end pixel is left out so that
  // joined lines do not draw their common corner twice.
  std::int32_t cx = from.x + origin_.x;
  std::int32_t cy = from.y + origin_.y;
  const std::int32_t ex = x + origin_.x;
  const std::int32_t ey = y + origin_.y;
  const std::int32_t adx = std::abs(ex - cx);
  // Kept negative so that one err serves both axes. From (0, 0) to (3, 1), err starts at 3 - 1 = 2
  // and the pixels are (0, 0), (1, 0) and (2, 1).
  const std::int32_t ady = -std::abs(ey - cy);
  const std::int32_t stepx = cx < ex ? 1 : -1;
  const std::int32_t stepy = cy < ey ? 1 : -1;
  std::int32_t err = adx + ady;
  while (cx != ex || cy != ey) {
    plot_pen(cx, cy);
    // Taken once for both tests, as the first changes err; when both pass, the step is diagonal.
    const std::int32_t e2 = 2 * err;
    if (e2 >= ady) {
      err += ady;
      cx += stepx;
    }
    if (e2 <= adx) {
      err += adx;
      cy += stepy;
    }
  }
  return true;
}

bool Dc::rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  if (!bitmap_) return false;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (pen_.style == PS_NULL) {
    fill_rect(Rect{left, top, right - 1, bottom - 1}, brush_);
    return true;
  }
  // No interior is left here, and with zero width the side loop below would plot at left - 1.
  if (right - left < 2 || bottom - top < 2) {
    fill_rect(Rect{left, top, right, bottom}, Brush::solid(pen_.color));
    return true;
  }
  // The interior goes first so that a wide pen's inner half stays on top of it.
  fill_rect(Rect{left + 1, top + 1, right - 1, bottom - 1}, brush_);
  const std::int32_t ox = origin_.x;
  const std::int32_t oy = origin_.y;
  for (std::int32_t x = left; x < right; ++x) {
    plot_pen(x + ox, top + oy);
    plot_pen(x + ox, bottom - 1 + oy);
  }
  // The corners belong to the two rows already drawn.
  for (std::int32_t y = top + 1; y < bottom - 1; ++y) {
    plot_pen(left + ox, y + oy);
    plot_pen(right - 1 + ox, y + oy);
  }
  return true;
}

}  // namespace plat
