#pragma once
// DATA_MAP_ENTRY: one placement of a map object (a country's initial unit)
// with its column and row.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class GAME_OBJECT;

class DATA_MAP_ENTRY : public ANY {
 public:
  DATA_MAP_ENTRY() = default;
  void make(const ref<GAME_OBJECT>& new_object, std::int32_t new_x, std::int32_t new_y);

  const ref<GAME_OBJECT>& object() const { return object_; }
  std::int32_t x() const { return x_; }
  std::int32_t y() const { return y_; }
  void set_object(const ref<GAME_OBJECT>& value) { object_ = value; }
  void set_x(std::int32_t value) { x_ = value; }
  void set_y(std::int32_t value) { y_ = value; }

  bool operator==(const DATA_MAP_ENTRY&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<GAME_OBJECT> object_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
};

}  // namespace qv7
