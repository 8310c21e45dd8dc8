#pragma once
// A bitmap shared by reference, made straight from its size and format.

#include <cstdint>
#include <memory>
#include <string>

namespace plat {
class Bitmap;
}

namespace qv7::window {

class GLIM_BITMAP {
 public:
  // A width x height bitmap with planes x bits_per_pixel bits per pixel:
  // 1 x 1 is monochrome, 1 x 32 colour. bits holds the initial rows (a
  // monochrome row padded to a multiple of 16 bits, most significant bit
  // first; colour pixels as 4 bytes blue, green, red, unused); the empty
  // string leaves the content undefined (it reads black). Other formats, or
  // too few bytes, are a failure.
  void make_direct(std::int32_t width, std::int32_t height, std::int32_t planes, std::int32_t bits_per_pixel,
                   const std::string& bits);

  const std::shared_ptr<plat::Bitmap>& item() const { return item_; }

 private:
  std::shared_ptr<plat::Bitmap> item_;
};

}  // namespace qv7::window
