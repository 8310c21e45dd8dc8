/*
 * Carries three independent float totals between whoever adds them up and whoever reads them; the
 * class itself neither sums nor limits them.
 */
#pragma once
// OFFENSIVE_DEFENSIVE_POWER_STRUCT: offensive or defensive power totals of land,
// air and naval units.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class OFFENSIVE_DEFENSIVE_POWER_STRUCT : public ANY {
 public:
  OFFENSIVE_DEFENSIVE_POWER_STRUCT() = default;
  // Every value 0.
  void make() {}

  float land() const { return land_; }
  void set_land(float value) { land_ = value; }
  float air() const { return air_; }
  void set_air(float value) { air_ = value; }
  float naval() const { return naval_; }
  void set_naval(float value) { naval_ = value; }

  // Compares the floats exactly, so totals that differ only by rounding, as when the same units
  // are added in another order, count as different.
  bool operator==(const OFFENSIVE_DEFENSIVE_POWER_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  float land_ = 0.0f;
  float air_ = 0.0f;
  float naval_ = 0.0f;
};

}  // namespace qv7
