/*
 * Adds one stored number to a unit and reports each change of it.
 */
#pragma once
// CARRIER: a carrier, with the air mode of its aircraft.

#include <cstdint>

#include "common/model/air_fleet_mode_constants.hpp"
#include "common/model/unit.hpp"

namespace qv7 {

class CARRIER : public UNIT, public AIR_FLEET_MODE_CONSTANTS {
 public:
  CARRIER() = default;

  std::int32_t mode() const { return mode_; }
  // The value is stored without a range check, and setting the same value again is noted as a
  // write too.
  void set_mode(std::int32_t value) { mode_ = value; note_held_write(); }

  bool operator==(const CARRIER&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  std::int32_t mode_ = 0;
};

}  // namespace qv7
