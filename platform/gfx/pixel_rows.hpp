#pragma once
#include <cstdint>

namespace plat {

// Row kernels of the copy routines (pixels 0x00RRGGBB, top byte clear).
// Source and destination must not overlap.

// Copies n pixels.
void copy_pixels(std::uint32_t* d, const std::uint32_t* s, std::int32_t n);
// Copies n pixels, leaving out those equal to key.
void copy_pixels_keyed(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t key);

}  // namespace plat
