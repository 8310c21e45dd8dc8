#pragma once
#include <cstddef>
#include <cstdint>

namespace plat {

// Row kernels of the copy routines (pixels 0x00RRGGBB, top byte clear).
// Source and destination must not overlap.

// Copies n pixels.
void copy_pixels(std::uint32_t* d, const std::uint32_t* s, std::int32_t n);
// Copies n pixels, leaving out those equal to key.
void copy_pixels_keyed(std::uint32_t* d, const std::uint32_t* s, std::int32_t n, std::uint32_t key);

// Block forms: rows rows of n pixels, each row the stride's pixels after the
// one before it in its buffer.
void copy_pixel_block(std::uint32_t* d, std::size_t d_stride, const std::uint32_t* s, std::size_t s_stride,
                      std::int32_t rows, std::int32_t n);
void copy_pixel_block_keyed(std::uint32_t* d, std::size_t d_stride, const std::uint32_t* s, std::size_t s_stride,
                            std::int32_t rows, std::int32_t n, std::uint32_t key);
void fill_pixel_block(std::uint32_t* d, std::size_t d_stride, std::int32_t rows, std::int32_t n,
                      std::uint32_t pixel);

}  // namespace plat
