#pragma once
// A one-dimensional array with its own bounds, as the model's tables use
// them (1 to 45 for countries, 0 to 16 for research levels, ...). Every
// access is checked: an index outside the bounds is a FAILURE.

#include <cstdint>
#include <string>
#include <vector>

#include "common/core/any.hpp"
#include "common/core/failure.hpp"

namespace qv7 {

// Item equality inside containers: references compare the objects they name,
// plain values compare as values.
template <class T>
bool items_equal(const T& a, const T& b) {
  return a == b;
}
template <class T>
bool items_equal(const ref<T>& a, const ref<T>& b) {
  if (!a || !b) return a == b;
  return a->is_equal(*b);
}

template <class T>
class ARRAY : public ANY {
 public:
  ARRAY() = default;
  ARRAY(std::int32_t lower, std::int32_t upper) { make(lower, upper); }

  // Bounds lower..upper; an upper below lower gives an empty array.
  void make(std::int32_t new_lower, std::int32_t new_upper) {
    lower_ = new_lower;
    upper_ = new_upper < new_lower ? new_lower - 1 : new_upper;
    area_.assign(static_cast<std::size_t>(upper_ - lower_ + 1), T{});
  }

  std::int32_t lower() const { return lower_; }
  std::int32_t upper() const { return upper_; }
  std::int32_t count() const { return upper_ - lower_ + 1; }
  bool is_empty() const { return area_.empty(); }
  bool valid_index(std::int32_t i) const { return i >= lower_ && i <= upper_; }

  const T& item(std::int32_t i) const { return area_[offset(i)]; }
  T& item(std::int32_t i) { return area_[offset(i)]; }
  void put(const T& value, std::int32_t i) { area_[offset(i)] = value; }

  // Sets every entry to value.
  void fill(const T& value) { area_.assign(area_.size(), value); }

  // The entries in index order, for loops that need no index.
  const std::vector<T>& values() const { return area_; }

  bool operator==(const ARRAY&) const = default;
  bool is_equal(const ANY& other) const override;

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::size_t offset(std::int32_t i) const {
    if (!valid_index(i)) [[unlikely]]
      fail_array_index(i, lower_, upper_);
    return static_cast<std::size_t>(i - lower_);
  }

  std::vector<T> area_;
  std::int32_t lower_ = 1;
  std::int32_t upper_ = 0;
};

template <class T>
bool ARRAY<T>::is_equal(const ANY& other) const {
  if (typeid(*this) != typeid(other)) return false;
  const auto& that = static_cast<const ARRAY&>(other);
  if (lower_ != that.lower_ || upper_ != that.upper_) return false;
  for (std::size_t i = 0; i < area_.size(); ++i)
    if (!items_equal(area_[i], that.area_[i])) return false;
  return true;
}

}  // namespace qv7
