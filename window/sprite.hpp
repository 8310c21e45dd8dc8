#pragma once
// One cell of a sprite sheet: its size and its top-left corner in the sheet.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7::window {

class SPRITE : public ANY {
 public:
  void make(std::int32_t width, std::int32_t height, std::int32_t source_x, std::int32_t source_y) {
    width_ = width;
    height_ = height;
    source_x_ = source_x;
    source_y_ = source_y;
  }

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t source_x() const { return source_x_; }
  std::int32_t source_y() const { return source_y_; }
  // Map drawing cuts a cell at the edge of the view and restores it after.
  void set_height(std::int32_t h) { height_ = h; }
  void set_source_x(std::int32_t x) { source_x_ = x; }
  void set_source_y(std::int32_t y) { source_y_ = y; }

  bool operator==(const SPRITE&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

 private:
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t source_x_ = 0;
  std::int32_t source_y_ = 0;
};

}  // namespace qv7::window
