#pragma once
// Where the screen's picture shows in a window of any size: scaled by one
// factor both ways to the largest size that fits, centred, with black bands
// beside it; and which pixel of the picture a pixel of the window shows.

#include <cstdint>
#include <optional>

#include "platform/gfx/rect.hpp"

namespace plat {

class PicturePlace {
 public:
  // Sizes in pixels; an empty window or picture has no place.
  PicturePlace(std::int32_t window_width, std::int32_t window_height, std::int32_t picture_width,
               std::int32_t picture_height);

  // The window's pixels the picture covers.
  const Rect& on_window() const { return place_; }
  // The picture's pixel that the window pixel shows: the one under its
  // centre, except that the picture's first and last column and row on the
  // window stand for the picture's own, however far it is shrunk. None in
  // the bands or outside the window.
  std::optional<Point> pixel_at(Point window) const;
  // The same scale carried on beyond the picture, for a press in a band:
  // it may lie outside the picture.
  Point nearest_place(Point window) const;

 private:
  static std::int32_t picture_coordinate(std::int32_t offset, std::int32_t shown, std::int32_t size);

  std::int32_t picture_width_;
  std::int32_t picture_height_;
  Rect place_{};
};

}  // namespace plat
