/*
 * Writes bitmaps through Screenshot and reads PNG files back with libpng's simplified API, turning
 * packed RGB bytes into 0xRRGGBB pixels.
 */
#include "platform/host/png_file.hpp"

#include <png.h>

#include "platform/gfx/screenshot.hpp"

#include <cstdio>
#include <vector>

namespace plat {

bool write_png(const Bitmap& bitmap, const std::string& host_path) {
  return Screenshot::save_png(bitmap, host_path);
}

std::shared_ptr<Bitmap> read_png(const std::string& host_path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, host_path.c_str())) return nullptr;
  // Set before PNG_IMAGE_SIZE, which computes the buffer size from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  auto bitmap = Bitmap::make(static_cast<std::int32_t>(image.width), static_cast<std::int32_t>(image.height));
  // Rows are packed without padding, so one index runs through the image, three bytes a pixel;
  // bytes 255, 128, 0 become 0xFF8000.
  std::size_t at = 0;
  for (std::int32_t y = 0; y < bitmap->height(); ++y) {
    for (std::int32_t x = 0; x < bitmap->width(); ++x, at += 3) {
      bitmap->put_pixel(x, y, (std::uint32_t{rgb[at]} << 16) | (std::uint32_t{rgb[at + 1]} << 8) | rgb[at + 2]);
    }
  }
  return bitmap;
}

}  // namespace plat
