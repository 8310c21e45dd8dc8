#pragma once
// Writing a bitmap as a PNG file (screenshots of the frame buffer or of a
// window) and reading one back (tests compare pixels).

#include <memory>
#include <string>

#include "platform/gfx/bitmap.hpp"

namespace plat {

// True when the file was written.
bool write_png(const Bitmap& bitmap, const std::string& host_path);
// Void when the file cannot be read as a PNG.
std::shared_ptr<Bitmap> read_png(const std::string& host_path);

}  // namespace plat
