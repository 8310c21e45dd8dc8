#pragma once
// An RGB picture that map sprites are drawn onto, and its PNG writer.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/contact_sheet/bmp_file.hpp"

namespace qv7::contact {

struct Canvas {
  int w, h;
  std::vector<std::uint8_t> rgb;
  Canvas(int width, int height) : w(width), h(height), rgb(static_cast<std::size_t>(width) * height * 3, 0) {}
  // Draws cell `cell` (from 1) of a sheet cut into cw x ch cells, skipping key pixels.
  void sprite(const Picture& sheet, int cw, int ch, int cell, int dx, int dy);
};

void save_png(const std::string& path, const Canvas& c);

}  // namespace qv7::contact
