#pragma once
// SUPPLY_EVENT_STRUCT: a destination resource of a supply event and the
// bounds of the strength it loses when the event fires.

#include <cstdint>

#include "common/fwd.hpp"

namespace qv7 {

class SUPPLY_EVENT_STRUCT : public ANY {
 public:
  void make(const ref<MAP_POSITION>& map_position, std::int32_t min, std::int32_t max);

  const ref<MAP_POSITION>& map_position() const { return map_position_; }
  std::int32_t min() const { return min_; }
  std::int32_t max() const { return max_; }

  void set_map_position(const ref<MAP_POSITION>& value) { map_position_ = value; }
  void set_min(std::int32_t value) { min_ = value; }
  void set_max(std::int32_t value) { max_ = value; }

  bool operator==(const SUPPLY_EVENT_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> map_position_;
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
};

}  // namespace qv7
