/*
 * Allocates, copies and frees the pixel block behind a store. Black stores come from calloc; the
 * others come from malloc and are overwritten in full, and Release frees both kinds with free. A
 * count of zero is held as a null pointer, and a moved-from store ends up in that same state.
 */
#include "platform/gfx/pixel_store.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace plat {

namespace {

std::uint32_t* zeroed_pixels(std::size_t count) {
  // calloc may return null for a zero size, which would otherwise be taken for a failure.
  if (count == 0) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t)));
  if (pixels == nullptr) throw std::bad_alloc();
  return pixels;
}

std::uint32_t* raw_pixels(std::size_t count) {
  if (count == 0) return nullptr;
  // malloc gets a ready product, which would wrap for a huge count and yield too small a block.
  if (count > SIZE_MAX / sizeof(std::uint32_t)) throw std::bad_alloc();
  auto* pixels = static_cast<std::uint32_t*>(std::malloc(count * sizeof(std::uint32_t)));
  if (pixels == nullptr) throw std::bad_alloc();
  return pixels;
}

}  // namespace

void PixelStore::Release::operator()(std::uint32_t* pixels) const { std::free(pixels); }

PixelStore::PixelStore(std::size_t count) : pixels_(zeroed_pixels(count)), count_(count) {}

PixelStore::PixelStore(std::size_t count, std::uint32_t pixel) {
  if (pixel == 0) {
    *this = PixelStore(count);
    return;
  }
  pixels_.reset(raw_pixels(count));
  count_ = count;
  std::fill(pixels_.get(), pixels_.get() + count, pixel);
}

PixelStore::PixelStore(const std::uint32_t* first, std::size_t count)
    : pixels_(raw_pixels(count)), count_(count) {
  // An empty source can have a null pointer, which memcpy must not be given.
  if (count != 0) std::memcpy(pixels_.get(), first, count * sizeof(std::uint32_t));
}

PixelStore& PixelStore::operator=(const PixelStore& other) {
  // The copy is complete before the old block is released, so a bad_alloc leaves this store
  // unchanged.
  if (this != &other) *this = PixelStore(other);
  return *this;
}

PixelStore::PixelStore(PixelStore&& other) noexcept
    : pixels_(std::move(other.pixels_)), count_(std::exchange(other.count_, 0)) {}

PixelStore& PixelStore::operator=(PixelStore&& other) noexcept {
  pixels_ = std::move(other.pixels_);
  count_ = std::exchange(other.count_, 0);
  return *this;
}

}  // namespace plat
