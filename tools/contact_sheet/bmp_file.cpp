/*
 * Loads the whole file into memory, checks the header and length against it, then unpacks the
 * pixels into a top-down RGB Picture.
 */
#include "tools/contact_sheet/bmp_file.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace qv7::contact {

Picture read_bmp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::vector<std::uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto u16 = [&](std::size_t at) { return static_cast<std::uint32_t>(d[at] | d[at + 1] << 8); };
  auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
  // A file that cannot be opened leaves d empty and fails here; the length is tested first because
  // u16 and u32 index d unchecked.
  if (d.size() < 54 || d[0] != 'B' || d[1] != 'M') throw std::runtime_error(path + ": not a bitmap");
  std::uint32_t offset = u32(10);
  auto w = static_cast<std::int32_t>(u32(18)), h = static_cast<std::int32_t>(u32(22));
  if (u16(28) != 24 || u32(30) != 0 || w <= 0 || h == 0) throw std::runtime_error(path + ": not a 24-bit bitmap");
  bool bottom_up = h > 0;
  if (h < 0) h = -h;
  // Stored rows are padded to a multiple of 4 bytes: w = 5 gives 15 bytes, rounded up to 16.
  std::size_t row = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  if (offset + row * static_cast<std::size_t>(h) > d.size()) throw std::runtime_error(path + ": truncated");
  Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* src = d.data() + offset + row * static_cast<std::size_t>(bottom_up ? h - 1 - y : y);
    std::uint8_t* dst = p.rgb.data() + static_cast<std::size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      // The file holds blue, green, red; Picture holds red first.
      dst[3 * x] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x];
    }
  }
  return p;
}

}  // namespace qv7::contact
