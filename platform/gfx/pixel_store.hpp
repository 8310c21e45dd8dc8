#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace plat {

// The pixels of a bitmap, in one block from calloc. A new store reads as
// black without a pixel being written: a large block comes from the system
// as untouched zero pages, so a surface costs memory only where it is drawn
// on, and its start costs no clearing pass (a vector writes every pixel).
class PixelStore {
 public:
  PixelStore() = default;
  // Count black pixels.
  explicit PixelStore(std::size_t count);
  // Count pixels of one value.
  PixelStore(std::size_t count, std::uint32_t pixel);
  // A copy of count pixels from first.
  PixelStore(const std::uint32_t* first, std::size_t count);
  PixelStore(const PixelStore& other) : PixelStore(other.data(), other.size()) {}
  PixelStore& operator=(const PixelStore& other);
  PixelStore(PixelStore&& other) noexcept;
  PixelStore& operator=(PixelStore&& other) noexcept;

  std::uint32_t* data() { return pixels_.get(); }
  const std::uint32_t* data() const { return pixels_.get(); }
  std::size_t size() const { return count_; }

 private:
  struct Release {
    void operator()(std::uint32_t* pixels) const;
  };
  std::unique_ptr<std::uint32_t[], Release> pixels_;
  std::size_t count_ = 0;
};

}  // namespace plat
