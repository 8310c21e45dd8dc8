#include "tools/art/flag_design.hpp"

#include <cmath>

#include "tools/art/palette.hpp"

namespace qv7::art {

void draw_flag_design(Image& im, int x, int y, int w, int h, int id) {
  Rgb base = country_colour(id), accent = country_accent(id);
  Rgb third = (base.r + base.g + base.b > 420) ? Rgb{40, 40, 48} : Rgb{240, 238, 230};
  if (third == accent) third = Rgb{200, 40, 40};
  im.fill_rect(x, y, w, h, base);
  float cx = x + w / 2.0f, cy = y + h / 2.0f;
  switch (id % 7) {
    case 0:  // horizontal band
      im.fill_rect(x, y + h / 3, w, h - 2 * (h / 3), accent);
      break;
    case 1:  // vertical band at the hoist
      im.fill_rect(x, y, w / 3, h, accent);
      im.fill_ellipse(x + w * 0.65f, cy, h * 0.2f, h * 0.2f, third);
      break;
    case 2:  // off-centre cross
      im.fill_rect(x + w / 3 - 2, y, 4, h, accent);
      im.fill_rect(x, static_cast<int>(cy) - 2, w, 4, accent);
      break;
    case 3:  // diagonal band
      im.fill_polygon({{float(x), float(y + h)}, {float(x), float(y + h) - h * 0.4f}, {float(x + w) - w * 0.4f, float(y)},
                       {float(x + w), float(y)}, {float(x + w), float(y) + h * 0.4f}, {float(x) + w * 0.4f, float(y + h)}},
                      accent);
      break;
    case 4:  // canton with a star-like disc
      im.fill_rect(x, y, w / 2, h / 2, accent);
      im.fill_ellipse(x + w / 4.0f, y + h / 4.0f, h * 0.13f, h * 0.13f, third);
      im.fill_rect(x, y + h - h / 4, w, h / 4, third);
      break;
    case 5:  // triangle at the hoist
      im.fill_rect(x, y + h / 2, w, h - h / 2, third);
      im.fill_polygon({{float(x), float(y)}, {x + w * 0.45f, cy}, {float(x), float(y + h)}}, accent);
      break;
    default:  // two stripes and a disc
      im.fill_rect(x, y, w, h / 4, accent);
      im.fill_rect(x, y + h - h / 4, w, h / 4, accent);
      im.fill_ellipse(cx, cy, h * 0.18f, h * 0.18f, third);
      break;
  }
  // The neutral "country" gets a plain white flag with a grey border.
  if (id == 7) {
    im.fill_rect(x, y, w, h, Rgb{236, 236, 232});
    im.frame_rect(x, y, w, h, Rgb{150, 150, 150});
  }
}

}  // namespace qv7::art
