/*
 * Copies sheet cells onto an RGB canvas, leaving out magenta pixels, and writes the finished
 * canvas to a PNG. Sprites overwrite what is already there, so callers draw from back to front.
 */
#include "tools/contact_sheet/map_canvas.hpp"

#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace qv7::contact {

// Only the target is clipped, so the cell must lie inside the sheet, and the sheet must be at
// least cw wide.
void Canvas::sprite(const Picture& sheet, int cw, int ch, int cell, int dx, int dy) {
  int per_row = sheet.width / cw;
  // Cells count from 1 along the rows: in a sheet 1280 wide with 128 x 64 cells, cell 12 starts at
  // 128, 64.
  int sx = ((cell - 1) % per_row) * cw, sy = ((cell - 1) / per_row) * ch;
  for (int y = 0; y < ch; ++y)
    for (int x = 0; x < cw; ++x) {
      const std::uint8_t* p = sheet.rgb.data() + (static_cast<std::size_t>(sy + y) * sheet.width + sx + x) * 3;
      if (p[0] == 255 && p[1] == 0 && p[2] == 255) continue;
      int tx = dx + x, ty = dy + y;
      if (tx < 0 || ty < 0 || tx >= w || ty >= h) continue;
      std::uint8_t* q = rgb.data() + (static_cast<std::size_t>(ty) * w + tx) * 3;
      q[0] = p[0], q[1] = p[1], q[2] = p[2];
    }
}

void save_png(const std::string& path, const Canvas& c) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng errors jump back here, where the writer and file are released before throwing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("png error writing " + path);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, c.w, c.h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < c.h; ++y) png_write_row(png, const_cast<png_bytep>(c.rgb.data() + static_cast<std::size_t>(y) * c.w * 3));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace qv7::contact
