#pragma once
// Pixels read straight from the X server: a probe fast enough to catch the
// moment a pop-up goes or a box comes, which screenshots through xwd are
// too slow for.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace qv7::test {

class PixelProbe {
 public:
  explicit PixelProbe(const std::string& display);
  ~PixelProbe();
  PixelProbe(const PixelProbe&) = delete;
  PixelProbe& operator=(const PixelProbe&) = delete;
  bool open() const { return display_ != nullptr; }
  // The colours (without alpha) at these points of the screen; 0 where
  // none could be read.
  std::vector<std::uint32_t> pixels(const std::vector<std::pair<int, int>>& points);

 private:
  _XDisplay* display_;
};

}  // namespace qv7::test
