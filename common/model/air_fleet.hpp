#pragma once
// AIR_FLEET: an air unit (air fleet or bombers) with its air mode.

#include <cstdint>

#include "common/model/air_fleet_mode_constants.hpp"
#include "common/model/land_unit.hpp"

namespace qv7 {

class AIR_FLEET : public LAND_UNIT, public AIR_FLEET_MODE_CONSTANTS {
 public:
  AIR_FLEET() = default;

  std::int32_t mode() const { return mode_; }
  void set_mode(std::int32_t value) { mode_ = value; note_held_write(); }

  bool operator==(const AIR_FLEET&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t mode_ = 0;
};

}  // namespace qv7
