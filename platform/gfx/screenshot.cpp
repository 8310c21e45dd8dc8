#include "platform/gfx/screenshot.hpp"

#include <png.h>

#include <cstdio>
#include <vector>

namespace plat {

bool Screenshot::save_png(const Bitmap& bitmap, const std::string& host_path) {
  return save_png(bitmap, bitmap.bounds(), host_path);
}

bool Screenshot::save_png(const Bitmap& bitmap, const Rect& area, const std::string& host_path) {
  const Rect r = area.intersect(bitmap.bounds());
  if (r.is_empty()) return false;
  std::FILE* file = std::fopen(host_path.c_str(), "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    std::fclose(file);
    return false;
  }
  std::vector<png_byte> line(static_cast<std::size_t>(r.width()) * 3);
  // libpng reports errors by longjmp; nothing with a destructor is made after this point.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::remove(host_path.c_str());
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(r.width()), static_cast<png_uint_32>(r.height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Screenshots are written by the hundred in a test run: the fastest
  // deflate level with one cheap filter takes a fraction of the time of
  // libpng's default level and filter search, for files at most a quarter
  // larger.
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  for (std::int32_t y = r.top; y < r.bottom; ++y) {
    const std::uint32_t* src = bitmap.row(y);
    png_byte* out = line.data();
    for (std::int32_t x = r.left; x < r.right; ++x) {
      *out++ = static_cast<png_byte>((src[x] >> 16) & 0xFF);
      *out++ = static_cast<png_byte>((src[x] >> 8) & 0xFF);
      *out++ = static_cast<png_byte>(src[x] & 0xFF);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(file) == 0;
}

}  // namespace plat
