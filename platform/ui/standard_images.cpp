/*
 * Draws a strip of 15 tool-bar pictures, 240 x 16 pixels, in code on a grey ground. Each drawn
 * picture has its own Painter, whose ox shifts local coordinates 0 to 15 into one cell, so the
 * cell number is also the image's index in the strip. Later strokes cover earlier ones, so the
 * order of calls within a picture matters.
 */
#include "platform/ui/standard_images.hpp"

#include <cstdint>
#include <cstdlib>

namespace plat {

namespace {

constexpr std::uint32_t grey = 0xC0C0C0;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

struct Painter {
  Bitmap& b;
  std::int32_t ox;
  // Points outside the 16 x 16 cell are dropped, so a stroke cannot spill into the neighbouring
  // picture.
  void put(std::int32_t x, std::int32_t y, std::uint32_t p) {
    if (x >= 0 && x < 16 && y >= 0 && y < 16) b.put_pixel(ox + x, y, p);
  }
  // Both corners are inclusive: 3, 1 to 12, 14 covers 10 x 14 pixels, the outermost ring in the
  // edge colour.
  void box(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint32_t fill, std::uint32_t edge) {
    for (std::int32_t y = y0; y <= y1; ++y) {
      for (std::int32_t x = x0; x <= x1; ++x) put(x, y, (x == x0 || x == x1 || y == y0 || y == y1) ? edge : fill);
    }
  }
};

// A bent arrow: a shaft along row 6 from the middle, turning down, with its
// head at one side.
void arrow(Painter& p, bool to_left, std::uint32_t colour) {
  // Column k of the head is 2k + 1 pixels tall: pointing left, column 2 holds row 6 alone and
  // column 5 holds rows 3 to 9, where the shaft joins it.
  for (std::int32_t k = 0; k < 4; ++k) {
    const std::int32_t hx = to_left ? 2 + k : 13 - k;
    for (std::int32_t y = 6 - k; y <= 6 + k; ++y) p.put(hx, y, colour);
  }
  for (std::int32_t x = 5; x <= 10; ++x) {
    p.put(x, 5, colour);
    p.put(x, 6, colour);
    p.put(x, 7, colour);
  }
  // The downward part starts just past the shaft's far end and is two pixels wide: columns 11 and
  // 12 for a left arrow, 4 and 3 for a right one.
  const std::int32_t bend = to_left ? 11 : 4;
  for (std::int32_t y = 6; y <= 12; ++y) {
    p.put(bend, y, colour);
    p.put(bend + (to_left ? 1 : -1), y + 1 > 12 ? 12 : y, colour);
  }
}

}  // namespace

std::shared_ptr<Bitmap> standard_small_images() {
  auto strip = Bitmap::make(15 * 16, 16);
  strip->fill(grey);
  Painter undo{*strip, 3 * 16};
  arrow(undo, true, 0x000080);
  Painter redo{*strip, 4 * 16};
  arrow(redo, false, 0x000080);
  Painter del{*strip, 5 * 16};
  for (std::int32_t k = 2; k <= 12; ++k) {
    del.put(k + 1, k, 0xC00000);
    del.put(k + 2, k, 0xC00000);
    del.put(15 - k, k, 0xC00000);
    del.put(14 - k, k, 0xC00000);
  }
  Painter page{*strip, 6 * 16};
  page.box(3, 1, 12, 14, white, black);
  // Folds the page's top right corner. The black lines must follow the grey diagonal, since at k =
  // 3 both reach pixel (9, 4).
  for (std::int32_t k = 0; k < 4; ++k) {
    page.put(12 - k, 1 + k, grey);
    page.put(9, 1 + k, black);
    page.put(9 + k, 4, black);
  }
  Painter folder{*strip, 7 * 16};
  folder.box(1, 4, 7, 6, 0xFFFF00, black);
  // Row 6 is shared with the tab above, so the front's top edge replaces the tab's lower one.
  folder.box(1, 6, 13, 13, 0xC0C000, black);
  for (std::int32_t x = 3; x <= 14; ++x) folder.put(x, 8, 0xFFFF00);
  Painter disk{*strip, 8 * 16};
  disk.box(1, 1, 14, 14, 0x008080, black);
  disk.box(4, 2, 11, 7, white, black);
  disk.box(5, 10, 10, 14, 0xC0C0C0, black);
  return strip;
}

}  // namespace plat
