#pragma once
// Reads the uncompressed 24-bit bitmaps the generators write.
#include <cstdint>
#include <string>
#include <vector>

namespace qv7::contact {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;  // top row first, 3 bytes a pixel
};

// Throws std::runtime_error with the file name on anything it cannot read.
Picture read_bmp(const std::string& path);

}  // namespace qv7::contact
