/*
 * Holds one source of clip rectangles at a time, a fixed list or a window's region function;
 * setting either clears the other.
 */
#include "platform/dd/clipper.hpp"

#include <utility>

#include "platform/dd/dd_result.hpp"

namespace plat {

std::int32_t Clipper::set_clip_list(std::vector<Rect> rects) {
  rects_ = std::move(rects);
  window_region_ = nullptr;
  return DD_OK;
}

std::int32_t Clipper::set_hwnd(Region window_region) {
  window_region_ = std::move(window_region);
  rects_.clear();
  return DD_OK;
}

// The region function is called anew on each query, so its result is never kept here.
std::vector<Rect> Clipper::clip_rects() const { return window_region_ ? window_region_() : rects_; }

}  // namespace plat
