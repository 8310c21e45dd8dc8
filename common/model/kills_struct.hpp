/*
 * Holds sixteen independent counters behind plain getters and setters. Nothing here adds up,
 * limits or cross-checks them, so a caller must pick the counter that fits the victim and work out
 * its new value. A new record can be read at once, since the counters start at 0. Comparison takes
 * in a newly added counter by itself, but the member list in the .cpp must be extended by hand, or
 * the new value is lost on saving.
 */
#pragma once
// KILLS_STRUCT: one unit's kills, counted by the victim's type.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class KILLS_STRUCT : public ANY {
 public:
  // The zeros come from the member initializers, which this constructor applies; on a new object
  // make() has nothing left to set.
  KILLS_STRUCT() = default;
  // Every count 0.
  void make() {}

  std::int32_t hq_kills() const { return hq_kills_; }
  // Replaces the count instead of adding to it: to record one more kill on a count of 3, read 3
  // and set 4. The value is stored unchecked, as in the setters below.
  void set_hq_kills(std::int32_t value) { hq_kills_ = value; }
  std::int32_t corps_kills() const { return corps_kills_; }
  void set_corps_kills(std::int32_t value) { corps_kills_ = value; }
  std::int32_t army_kills() const { return army_kills_; }
  void set_army_kills(std::int32_t value) { army_kills_ = value; }
  std::int32_t tank_kills() const { return tank_kills_; }
  void set_tank_kills(std::int32_t value) { tank_kills_ = value; }
  std::int32_t engineers_kills() const { return engineers_kills_; }
  void set_engineers_kills(std::int32_t value) { engineers_kills_ = value; }
  std::int32_t paratroops_kills() const { return paratroops_kills_; }
  void set_paratroops_kills(std::int32_t value) { paratroops_kills_ = value; }
  std::int32_t partisans_kills() const { return partisans_kills_; }
  void set_partisans_kills(std::int32_t value) { partisans_kills_ = value; }
  std::int32_t rocket_detachment_kills() const { return rocket_detachment_kills_; }
  void set_rocket_detachment_kills(std::int32_t value) { rocket_detachment_kills_ = value; }
  std::int32_t air_fleet_kills() const { return air_fleet_kills_; }
  void set_air_fleet_kills(std::int32_t value) { air_fleet_kills_ = value; }
  std::int32_t strategic_bombers_kills() const { return strategic_bombers_kills_; }
  void set_strategic_bombers_kills(std::int32_t value) { strategic_bombers_kills_ = value; }
  std::int32_t battleship_kills() const { return battleship_kills_; }
  void set_battleship_kills(std::int32_t value) { battleship_kills_ = value; }
  std::int32_t cruiser_kills() const { return cruiser_kills_; }
  void set_cruiser_kills(std::int32_t value) { cruiser_kills_ = value; }
  std::int32_t carrier_kills() const { return carrier_kills_; }
  void set_carrier_kills(std::int32_t value) { carrier_kills_ = value; }
  std::int32_t sub_kills() const { return sub_kills_; }
  void set_sub_kills(std::int32_t value) { sub_kills_ = value; }
  std::int32_t amphibious_transport_kills() const { return amphibious_transport_kills_; }
  void set_amphibious_transport_kills(std::int32_t value) { amphibious_transport_kills_ = value; }
  std::int32_t transport_kills() const { return transport_kills_; }
  void set_transport_kills(std::int32_t value) { transport_kills_ = value; }

  // Compares the base part and all sixteen counters, so two records differ as soon as one counter
  // does.
  bool operator==(const KILLS_STRUCT&) const = default;
  // Lets code that holds only an ANY reference compare records; equal_as is given this object with
  // its full type.
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  // The body is in the .cpp, so code that includes only this header cannot instantiate it for a
  // further archive type.
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // The initializers are needed because make() assigns nothing: without them a new record would
  // hold indeterminate counts.
  std::int32_t hq_kills_ = 0;
  std::int32_t corps_kills_ = 0;
  std::int32_t army_kills_ = 0;
  std::int32_t tank_kills_ = 0;
  std::int32_t engineers_kills_ = 0;
  std::int32_t paratroops_kills_ = 0;
  std::int32_t partisans_kills_ = 0;
  std::int32_t rocket_detachment_kills_ = 0;
  std::int32_t air_fleet_kills_ = 0;
  std::int32_t strategic_bombers_kills_ = 0;
  std::int32_t battleship_kills_ = 0;
  std::int32_t cruiser_kills_ = 0;
  std::int32_t carrier_kills_ = 0;
  std::int32_t sub_kills_ = 0;
  std::int32_t amphibious_transport_kills_ = 0;
  std::int32_t transport_kills_ = 0;
};

}  // namespace qv7
