/*
 * Draws the editor's pictures pixel by pixel into bitmaps, with no image files involved. The
 * tool-bar strip and the cursors share one small set of drawing helpers, each working in
 * coordinates local to a cell and ending in a single clipped pixel write. The filled-tile mask is
 * computed row by row without them. Callers depend on fixed positions: the order of the strip's
 * cells gives the tool bar its picture offsets, and a cursor's hot spot is counted from the whole
 * picture's corner.
 */
#include "editor/display/editor_resources.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/core/failure.hpp"
#include "platform/win/cursor.hpp"

namespace qv7::editor {

namespace {

constexpr std::uint32_t grey = 0xC0C0C0;
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;

// A window ox pixels into a borrowed bitmap, which must outlive it. size limits the width only;
// rows are checked against the bitmap's own height.
struct CANVAS {
  plat::Bitmap& b;
  std::int32_t ox = 0;
  std::int32_t size = 16;
  // Drops pixels outside the cell, so a shape that is too wide cannot spill into the neighbouring
  // image of the strip.
  void put(std::int32_t x, std::int32_t y, std::uint32_t p) {
    if (x >= 0 && x < size && y >= 0 && y < b.height()) b.put_pixel(ox + x, y, p);
  }
  // Steps along the longer axis and draws both end points. Division truncates toward zero: from
  // (9, 1) to (5, 8) there are 7 steps, and k = 3 gives (8, 4). Equal end points give zero steps,
  // where the test avoids dividing by zero and one pixel is drawn.
  void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint32_t p) {
    const std::int32_t steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (std::int32_t k = 0; k <= steps; ++k) {
      put(x0 + (steps ? (x1 - x0) * k / steps : 0), y0 + (steps ? (y1 - y0) * k / steps : 0), p);
    }
  }
  void box(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint32_t p) {
    for (std::int32_t y = y0; y <= y1; ++y) {
      for (std::int32_t x = x0; x <= x1; ++x) put(x, y, p);
    }
  }
  // A flat hexagon inside the cell, outlined, optionally filled.
  void hexagon(std::int32_t x0, std::int32_t y0, std::int32_t w, std::int32_t h, std::uint32_t edge,
               std::uint32_t fill, bool filled) {
    const std::int32_t q = w / 4;
    const std::int32_t mid = y0 + h / 2;
    if (filled) {
      for (std::int32_t y = y0; y <= y0 + h; ++y) {
        // d is the inset from each side, 0 at the middle row and growing to about q at the top and
        // bottom. With x0 = 1, y0 = 3, w = 13 and h = 10, row 8 fills x 1 to 14 and row 3 fills x
        // 4 to 11. The outline is drawn afterwards so that it covers the fill's rim.
        const std::int32_t d = std::abs(y - mid) * q / std::max(1, h / 2);
        for (std::int32_t x = x0 + d; x <= x0 + w - d; ++x) put(x, y, fill);
      }
    }
    line(x0 + q, y0, x0 + w - q, y0, edge);
    line(x0 + q, y0 + h, x0 + w - q, y0 + h, edge);
    line(x0, mid, x0 + q, y0, edge);
    line(x0, mid, x0 + q, y0 + h, edge);
    line(x0 + w, mid, x0 + w - q, y0, edge);
    line(x0 + w, mid, x0 + w - q, y0 + h, edge);
  }
  void padlock(bool closed) {
    box(3, 8, 12, 14, 0xC0A000);
    line(3, 8, 12, 8, black);
    line(3, 14, 12, 14, black);
    line(3, 8, 3, 14, black);
    line(12, 8, 12, 14, black);
    // Opening moves the shackle 5 pixels right: its left leg at x = 10 still stands on the body,
    // which ends at 12, and the right leg at 15 hangs free.
    const std::int32_t shift = closed ? 0 : 5;
    line(5 + shift, 7, 5 + shift, 3, black);
    line(10 + shift, 7, 10 + shift, 3, closed ? black : black);
    line(6 + shift, 2, 9 + shift, 2, black);
    put(7, 11, black);
  }
  void pencil() {
    for (std::int32_t k = 0; k < 9; ++k) {
      put(4 + k, 11 - k, 0xE0C000);
      put(5 + k, 12 - k, 0xE0C000);
      put(3 + k, 11 - k, black);
      put(5 + k, 13 - k, black);
    }
    put(2, 13, black);
    put(3, 13, black);
    put(2, 12, black);
    put(13, 2, 0xFF8080);
    put(14, 3, 0xFF8080);
  }
};

void arrow_pointer(CANVAS& c) {
  for (std::int32_t y = 0; y < 16; ++y) {
    // The width grows by one pixel a row to 11 at row 11, then shrinks by two, ending at 3 in row
    // 15. The tip is pixel (0, 0).
    const std::int32_t w = y < 11 ? y : 11 - (y - 11) * 2;
    for (std::int32_t x = 0; x <= std::max(0, w); ++x) {
      const bool edge = x == 0 || x == w || y == 15;
      c.put(x, y, edge ? black : white);
    }
  }
}

}  // namespace

std::shared_ptr<plat::Bitmap> tool_bar_images() {
  auto strip = plat::Bitmap::make(15 * 16, 16);
  strip->fill(grey);
  // Cell n begins at x = 16 * n. A new picture goes at the end with a wider strip; inserting one
  // earlier would shift the pictures of the tool-bar buttons after it.
  auto cell = [&](std::int32_t n) { return CANVAS{*strip, n * 16, 16}; };
  {
    CANVAS c = cell(0);
    c.padlock(false);
  }
  {
    CANVAS c = cell(1);
    c.padlock(true);
  }
  {
    CANVAS c = cell(2);
    c.pencil();
  }
  {
    CANVAS c = cell(3);
    c.hexagon(1, 3, 13, 10, black, 0, false);
  }
  // In the order of cells 4 to 7, which the tool bar uses for tile, river, terrain and resource;
  // the first three serve again in cell 13.
  const std::uint32_t layer_colours[] = {0x00A000, 0x2060FF, 0x900000, 0x808080};
  for (std::int32_t k = 0; k < 4; ++k) {
    CANVAS c = cell(4 + k);
    c.hexagon(1, 3, 13, 10, black, layer_colours[k], true);
  }
  {
    CANVAS c = cell(8);  // a unit counter
    c.box(2, 4, 13, 12, 0xC0A060);
    c.line(2, 4, 13, 4, black);
    c.line(2, 12, 13, 12, black);
    c.line(2, 4, 2, 12, black);
    c.line(13, 4, 13, 12, black);
    c.line(5, 6, 10, 10, black);
    c.line(10, 6, 5, 10, black);
  }
  {
    CANVAS c = cell(9);  // a lightning bolt
    c.line(9, 1, 5, 8, 0xE0C000);
    c.line(10, 1, 6, 8, 0xE0C000);
    c.line(5, 8, 10, 8, 0xE0C000);
    c.line(10, 8, 6, 15, 0xE0C000);
    c.line(11, 8, 7, 15, 0xE0C000);
  }
  {
    CANVAS c = cell(10);  // a map on cyan
    c.box(1, 2, 14, 13, 0x00FFFF);
    c.box(3, 4, 7, 9, 0x00A000);
    c.box(8, 7, 12, 11, 0x00A000);
    c.line(1, 2, 14, 2, black);
    c.line(1, 13, 14, 13, black);
    c.line(1, 2, 1, 13, black);
    c.line(14, 2, 14, 13, black);
  }
  {
    CANVAS c = cell(11);  // a hexagon grid
    c.hexagon(0, 0, 8, 7, black, 0, false);
    c.hexagon(6, 4, 8, 7, black, 0, false);
    c.hexagon(0, 8, 8, 7, black, 0, false);
  }
  {
    CANVAS c = cell(12);  // a border line
    c.hexagon(1, 3, 13, 10, 0x808080, 0, false);
    c.line(1, 8, 7, 3, 0xFF0000);
    c.line(1, 9, 7, 4, 0xFF0000);
    c.line(7, 3, 14, 8, 0xFF0000);
    c.line(7, 4, 14, 9, 0xFF0000);
  }
  {
    CANVAS c = cell(13);  // stacked layers
    // Each hexagon is 6 high but starts 4 below the last, so later ones cover the lower edge of
    // those before.
    for (std::int32_t k = 0; k < 3; ++k) c.hexagon(1, 1 + 4 * k, 13, 6, black, layer_colours[k], true);
  }
  {
    CANVAS c = cell(14);  // four coloured squares
    c.box(2, 2, 7, 7, 0xFF0000);
    c.box(8, 2, 13, 7, 0x0000FF);
    c.box(2, 8, 7, 13, 0x00A000);
    c.box(8, 8, 13, 13, 0xFFFF00);
  }
  return strip;
}

std::shared_ptr<plat::Bitmap> filled_tile_bitmap() {
  auto bitmap = plat::Bitmap::make(128, 64);
  bitmap->fill(white);
  for (std::int32_t r = 0; r < 64; ++r) {
    // k is the distance to the nearer end, so the diamond is symmetric: row 0 blackens x 63 and
    // 64, rows 31 and 32 blacken 1 to 126. Columns 0 and 127 stay white.
    const std::int32_t k = std::min(r, 63 - r);
    for (std::int32_t x = 63 - 2 * k; x <= 64 + 2 * k; ++x) bitmap->put_pixel(x, r, black);
  }
  return bitmap;
}

std::shared_ptr<plat::Cursor> editor_cursor(int resource) {
  // No picture colour may equal this value, or those pixels would vanish from the cursor.
  constexpr std::uint32_t transparent = 0xFF00FF;
  auto picture = plat::Bitmap::make(32, 32);
  picture->fill(transparent);
  CANVAS arrow{*picture, 0, 32};
  arrow_pointer(arrow);
  // Starts at column 14, clear of the arrow, whose last column is 11, and its 18 columns reach the
  // right edge at 32.
  CANVAS side{*picture, 14, 18};
  plat::Point hot{0, 0};
  switch (resource) {
    case 126:
      side.pencil();
      hot = {1, 1};
      break;
    case 102:
      side.line(2, 4, 14, 16, black);
      side.line(3, 4, 15, 16, 0xC0C0C0);
      side.line(14, 4, 2, 16, black);
      side.line(15, 4, 3, 16, 0xC0C0C0);
      break;
    case 121:
      side.hexagon(1, 6, 15, 10, black, 0, false);
      break;
    default:
      throw FAILURE("No cursor resource " + std::to_string(resource));
  }
  return plat::Cursor::from_bitmap(picture, hot, transparent);
}

}  // namespace qv7::editor
