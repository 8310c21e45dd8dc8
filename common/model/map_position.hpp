#pragma once
// MAP_POSITION: a place on the map grid, column x and row y. Object equality
// compares the coordinates; reference identity is a different test.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class MAP_POSITION : public ANY {
 public:
  MAP_POSITION() = default;
  void make(std::int32_t new_x, std::int32_t new_y) {
    x_ = new_x;
    y_ = new_y;
  }

  std::int32_t x() const { return x_; }
  std::int32_t y() const { return y_; }
  void set_x(std::int32_t value) { x_ = value; }
  void set_y(std::int32_t value) { y_ = value; }

  bool operator==(const MAP_POSITION&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
};

// A new position (x, y).
ref<MAP_POSITION> new_map_position(std::int32_t x, std::int32_t y);

}  // namespace qv7
