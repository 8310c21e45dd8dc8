/*
 * Checks the requested size and format, builds a platform bitmap, fills it pixel by pixel from
 * packed rows when bits are given, and only then stores it in item_, so a throw on the way leaves
 * the earlier bitmap in place.
 */
#include "window/glim_bitmap.hpp"

#include "common/core/failure.hpp"
#include "platform/gfx/bitmap.hpp"

namespace qv7::window {

void GLIM_BITMAP::make_direct(std::int32_t width, std::int32_t height, std::int32_t planes,
                              std::int32_t bits_per_pixel, const std::string& bits) {
  if (width < 0 || height < 0) throw FAILURE("Bitmap size " + std::to_string(width) + "x" + std::to_string(height));
  const bool mono = planes == 1 && bits_per_pixel == 1;
  if (!mono && !(planes == 1 && bits_per_pixel == 32))
    throw FAILURE("Bitmap format " + std::to_string(planes) + "x" + std::to_string(bits_per_pixel));
  auto bitmap = plat::Bitmap::make(width, height, mono);
  if (!bits.empty()) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(bits.data());
    // Monochrome rows round up to whole 16-bit words: a width of 17 takes (17 + 15) / 16 * 2 = 4
    // bytes, not 3.
    const std::size_t row_bytes =
        mono ? static_cast<std::size_t>((width + 15) / 16 * 2) : static_cast<std::size_t>(width) * 4;
    if (bits.size() < row_bytes * static_cast<std::size_t>(height)) throw FAILURE("Bitmap bits too short");
    for (std::int32_t y = 0; y < height; ++y) {
      const unsigned char* row = bytes + row_bytes * static_cast<std::size_t>(y);
      for (std::int32_t x = 0; x < width; ++x) {
        std::uint32_t pixel;
        if (mono) {
          // The leftmost pixel is the top bit of its byte: x = 10 reads bit 5 of byte 1.
          pixel = (row[x / 8] >> (7 - x % 8)) & 1 ? 0x00FFFFFFu : 0u;
        } else {
          const unsigned char* p = row + static_cast<std::size_t>(x) * 4;
          // Bytes 11 22 33 00 (hex) become 0x00332211; the fourth byte is ignored.
          pixel = (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
        }
        bitmap->put_pixel(x, y, pixel);
      }
    }
  }
  item_ = std::move(bitmap);
}

}  // namespace qv7::window
