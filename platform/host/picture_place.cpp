#include "platform/host/picture_place.hpp"

namespace plat {

namespace {

// a / b rounded down, also below 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

PicturePlace::PicturePlace(std::int32_t window_width, std::int32_t window_height, std::int32_t picture_width,
                           std::int32_t picture_height)
    : picture_width_(picture_width), picture_height_(picture_height) {
  if (window_width <= 0 || window_height <= 0 || picture_width <= 0 || picture_height <= 0) return;
  const std::int64_t ww = window_width, wh = window_height, pw = picture_width, ph = picture_height;
  std::int64_t w = ww, h = wh;
  // The side that fits first sets the scale; the other is rounded to the
  // nearest pixel.
  if (ww * ph > wh * pw) {
    w = (pw * wh * 2 + ph) / (ph * 2);
  } else {
    h = (ph * ww * 2 + pw) / (pw * 2);
  }
  if (w < 1) w = 1;
  if (h < 1) h = 1;
  place_ = Rect::xywh(static_cast<std::int32_t>((ww - w) / 2), static_cast<std::int32_t>((wh - h) / 2),
                      static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
}

// The picture coordinate under the centre of the window pixel `offset`
// pixels from the picture's first, of `shown` pixels showing `size`; the
// first and last pixel shown stand for the picture's first and last.
std::int32_t PicturePlace::picture_coordinate(std::int32_t offset, std::int32_t shown, std::int32_t size) {
  if (offset == 0) return 0;
  if (offset == shown - 1) return size - 1;
  return static_cast<std::int32_t>(
      floor_div((2 * static_cast<std::int64_t>(offset) + 1) * size, 2 * static_cast<std::int64_t>(shown)));
}

std::optional<Point> PicturePlace::pixel_at(Point window) const {
  if (place_.is_empty() || !place_.contains(window.x, window.y)) return std::nullopt;
  return nearest_place(window);
}

Point PicturePlace::nearest_place(Point window) const {
  if (place_.is_empty()) return window;
  return {picture_coordinate(window.x - place_.left, place_.width(), picture_width_),
          picture_coordinate(window.y - place_.top, place_.height(), picture_height_)};
}

}  // namespace plat
