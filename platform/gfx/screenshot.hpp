#pragma once
#include <string>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {

// Pictures of what was drawn, as 8-bit RGB PNG files.
class Screenshot {
 public:
  // Writes the whole bitmap (host path); false when the file cannot be written.
  static bool save_png(const Bitmap& bitmap, const std::string& host_path);
  // Writes the part of the bitmap inside area.
  static bool save_png(const Bitmap& bitmap, const Rect& area, const std::string& host_path);
};

}  // namespace plat
