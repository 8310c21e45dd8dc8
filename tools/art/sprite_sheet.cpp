/*
 * Makes derived copies of keyed pictures, a lighter one and a glow; both return a new image and
 * leave the source alone.
 */
#include "tools/art/sprite_sheet.hpp"

#include <algorithm>

namespace qv7::art {

Image lightened(const Image& source, float amount) {
  Image out = source;
  for (auto& p : out.pixels())
    if (!(p == key_colour)) {
      p = lighter(p, amount);
      // A lightened pixel that lands on the key would become a hole, so it is moved one step off.
      if (p == key_colour) p = Rgb{254, 0, 254};
    }
  return out;
}

Image outline_of(const Image& source, Rgb colour, int width) {
  const int w = source.width(), h = source.height();
  std::vector<std::uint8_t> solid(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) solid[static_cast<std::size_t>(y) * w + x] = !(source.at(x, y) == key_colour);
  Image out(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (solid[static_cast<std::size_t>(y) * w + x]) continue;
      bool near = false;
      for (int dy = -width; dy <= width && !near; ++dy)
        for (int dx = -width; dx <= width && !near; ++dx) {
          int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
          // The + 1 rounds the disc: width 2 keeps offset (1, 2) with 5 but drops (2, 2) with 8.
          if (dx * dx + dy * dy > width * width + 1) continue;
          near = solid[static_cast<std::size_t>(yy) * w + xx];
        }
      if (near) out.put(x, y, colour);
    }
  return out;
}

}  // namespace qv7::art
