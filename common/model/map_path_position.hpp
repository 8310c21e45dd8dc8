#pragma once
// MAP_PATH_POSITION: a map position with the distance accumulated to reach
// it. Its order is by distance reversed, so that a priority queue whose top
// is its greatest element hands out the nearest position first.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class MAP_PATH_POSITION : public ANY {
 public:
  MAP_PATH_POSITION() = default;
  void make(std::int32_t new_x, std::int32_t new_y, float new_distance) {
    x_ = new_x;
    y_ = new_y;
    distance_ = new_distance;
  }

  std::int32_t x() const { return x_; }
  std::int32_t y() const { return y_; }
  float distance() const { return distance_; }

  // Less exactly when farther; equal or unordered distances give false.
  bool operator<(const MAP_PATH_POSITION& other) const { return distance_ > other.distance_; }
  bool operator>(const MAP_PATH_POSITION& other) const { return other < *this; }
  bool operator<=(const MAP_PATH_POSITION& other) const { return !(other < *this); }
  bool operator>=(const MAP_PATH_POSITION& other) const { return !(*this < other); }

  bool operator==(const MAP_PATH_POSITION&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  float distance_ = 0.0f;
};

}  // namespace qv7
