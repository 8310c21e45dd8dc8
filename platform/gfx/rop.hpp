#pragma once
#include <cstdint>

namespace plat {

// Raster operations of a bit-block copy, by the codes the callers pass.
enum class Rop : std::uint32_t {
  SRCCOPY = 0x00CC0020,
  NOTSRCCOPY = 0x00330008,
  SRCAND = 0x008800C6,
  SRCINVERT = 0x00660046,
  BLACKNESS = 0x00000042,
};

}  // namespace plat
