#pragma once
// TACTICAL_CONDITION_EVENT_STRUCT: a city or port that must not be threatened
// (by land, air, sea, or any of them for id 0) for a plan or script event
// to hold.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/tactical_id_constants.hpp"

namespace qv7 {

class TACTICAL_CONDITION_EVENT_STRUCT : public ANY, public TACTICAL_ID_CONSTANTS {
 public:
  void make(const ref<MAP_POSITION>& map_position, std::int32_t id);

  const ref<MAP_POSITION>& map_position() const { return map_position_; }
  std::int32_t id() const { return id_; }

  void set_map_position(const ref<MAP_POSITION>& value) { map_position_ = value; }
  void set_id(std::int32_t value) { id_ = value; }

  bool operator==(const TACTICAL_CONDITION_EVENT_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> map_position_;
  std::int32_t id_ = 0;
};

}  // namespace qv7
