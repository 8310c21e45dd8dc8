/*
 * Keeps one X connection for the object's life and reads single pixels of the root window through
 * it.
 */
#include "tests/xvfb/pixel_probe.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace qv7::test {

PixelProbe::PixelProbe(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

PixelProbe::~PixelProbe() {
  if (display_) XCloseDisplay(display_);
}

// Call only when open() holds. A failed read still adds its 0, so results stay in step with the
// points.
std::vector<std::uint32_t> PixelProbe::pixels(const std::vector<std::pair<int, int>>& points) {
  std::vector<std::uint32_t> out;
  for (const auto& [x, y] : points) {
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, y, 1, 1, AllPlanes, ZPixmap);
    out.push_back(image ? static_cast<std::uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu : 0);
    if (image) XDestroyImage(image);
  }
  return out;
}

}  // namespace qv7::test
