#pragma once
// MAP: the storable two-dimensional grid that every map layer, connection
// map and power map is. Column x, row y is linear item y * width + x + 1.
// Every access is checked so that no cell outside the grid is touched.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/write_count.hpp"

namespace qv7 {

template <class T>
class MAP : public ANY {
 public:
  MAP() = default;

  // Width first, then height; every cell empty (Void, 0 or 0.0).
  void make(std::int32_t new_width, std::int32_t new_height) {
    if (new_width < 0 || new_height < 0 ||
        static_cast<std::int64_t>(new_width) * new_height > std::numeric_limits<std::int32_t>::max())
      fail_map_size(new_width, new_height);
    width_ = new_width;
    height_ = new_height;
    lower_ = 1;
    upper_ = new_width * new_height;
    area_.assign(static_cast<std::size_t>(upper_), T{});
    writes_.note(WRITE_JOURNAL::every_cell);
  }

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }
  std::int32_t lower() const { return lower_; }
  std::int32_t upper() const { return upper_; }
  std::int32_t count() const { return upper_; }
  bool object_comparison() const { return object_comparison_; }
  void compare_objects() { object_comparison_ = true; }
  void compare_references() { object_comparison_ = false; }

  bool valid_position(std::int32_t x, std::int32_t y) const {
    return x >= 0 && x < width_ && y >= 0 && y < height_;
  }

  const T& item_at(std::int32_t x, std::int32_t y) const { return area_[cell(x, y)]; }
  void put_at(const T& value, std::int32_t x, std::int32_t y) {
    const std::size_t at = cell(x, y);
    area_[at] = value;
    writes_.note(static_cast<std::int32_t>(at));
  }

  // Linear access, 1-based.
  const T& item(std::int32_t i) const { return area_[linear(i)]; }
  void put(const T& value, std::int32_t i) {
    const std::size_t at = linear(i);
    area_[at] = value;
    writes_.note(static_cast<std::int32_t>(at));
  }

  // Sets every cell to value.
  void fill(const T& value) {
    area_.assign(area_.size(), value);
    writes_.note(WRITE_JOURNAL::every_cell);
  }

  // The cells in row-major order, for scans that need no coordinates.
  const std::vector<T>& cells() const { return area_; }

  // The count of writes and the cells of the last few, for derived indexes.
  const WRITE_JOURNAL& writes() const { return writes_; }

  bool operator==(const MAP&) const = default;
  bool is_equal(const ANY& other) const override {
    if (typeid(*this) != typeid(other)) return false;
    const auto& that = static_cast<const MAP&>(other);
    if (width_ != that.width_ || height_ != that.height_) return false;
    for (std::size_t i = 0; i < area_.size(); ++i)
      if (!items_equal(area_[i], that.area_[i])) return false;
    return true;
  }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::size_t cell(std::int32_t x, std::int32_t y) const {
    if (!valid_position(x, y)) [[unlikely]]
      fail_map_position(x, y, width_, height_);
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  std::size_t linear(std::int32_t i) const {
    if (i < lower_ || i > upper_) [[unlikely]]
      fail_map_item(i, upper_);
    return static_cast<std::size_t>(i - 1);
  }

  // Attribute order of the stored form: area, object_comparison, lower,
  // upper, height, width.
  std::vector<T> area_;
  bool object_comparison_ = false;
  std::int32_t lower_ = 1;
  std::int32_t upper_ = 0;
  std::int32_t height_ = 0;
  std::int32_t width_ = 0;
  WRITE_JOURNAL writes_;
};

}  // namespace qv7
