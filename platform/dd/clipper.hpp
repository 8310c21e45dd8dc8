#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/gfx/rect.hpp"

namespace plat {

// Limits copies onto a surface to a region: a fixed list of rectangles, or
// the visible area of a window, asked for at each copy (the window layer
// supplies it in surface coordinates).
class Clipper {
 public:
  using Region = std::function<std::vector<Rect>()>;

  std::int32_t set_clip_list(std::vector<Rect> rects);
  std::int32_t set_hwnd(Region window_region);
  std::vector<Rect> clip_rects() const;

 private:
  std::vector<Rect> rects_;
  Region window_region_;
};

}  // namespace plat
