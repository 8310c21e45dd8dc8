/*
 * Carries nineteen separate numbers: three branch totals and sixteen counts by unit type. The
 * class does no counting of its own, and no setter touches another value, so whoever fills a
 * record must raise both the type's count and the total of its branch. A new record starts at 0
 * throughout and can be filled straight away. Comparison and the member list in the .cpp treat
 * totals and counts alike, as plain stored values.
 */
#pragma once
// MILITARY_STRENGTH_STRUCT: a side's or country's units counted by kind:
// totals of land, air and naval units, then one count per unit type.

#include <cstdint>

#include "common/core/any.hpp"

namespace qv7 {

class MILITARY_STRENGTH_STRUCT : public ANY {
 public:
  // Sets all values to 0 through the member initializers, which is why make() can be empty for a
  // new record.
  MILITARY_STRENGTH_STRUCT() = default;
  // Every value 0.
  void make() {}

  // Returns the stored total, not a sum of the land unit counts; it is only as current as the last
  // set_num_land().
  std::int32_t num_land() const { return num_land_; }
  // Leaves the counts by type alone. To add a corps to a record with 7 land units, 3 of them
  // corps, a caller sets num_land to 8 and num_corps to 4.
  void set_num_land(std::int32_t value) { num_land_ = value; }
  std::int32_t num_air() const { return num_air_; }
  void set_num_air(std::int32_t value) { num_air_ = value; }
  std::int32_t num_naval() const { return num_naval_; }
  void set_num_naval(std::int32_t value) { num_naval_ = value; }
  // From here on the values count single unit types. Changing one does not move the three totals
  // above.
  std::int32_t num_hq() const { return num_hq_; }
  void set_num_hq(std::int32_t value) { num_hq_ = value; }
  std::int32_t num_corps() const { return num_corps_; }
  void set_num_corps(std::int32_t value) { num_corps_ = value; }
  std::int32_t num_army() const { return num_army_; }
  void set_num_army(std::int32_t value) { num_army_ = value; }
  std::int32_t num_tank_group() const { return num_tank_group_; }
  void set_num_tank_group(std::int32_t value) { num_tank_group_ = value; }
  std::int32_t num_engineers() const { return num_engineers_; }
  void set_num_engineers(std::int32_t value) { num_engineers_ = value; }
  std::int32_t num_paratroops() const { return num_paratroops_; }
  void set_num_paratroops(std::int32_t value) { num_paratroops_ = value; }
  std::int32_t num_rockets() const { return num_rockets_; }
  void set_num_rockets(std::int32_t value) { num_rockets_ = value; }
  std::int32_t num_air_fleet() const { return num_air_fleet_; }
  void set_num_air_fleet(std::int32_t value) { num_air_fleet_ = value; }
  std::int32_t num_bombers() const { return num_bombers_; }
  void set_num_bombers(std::int32_t value) { num_bombers_ = value; }
  std::int32_t num_battleship() const { return num_battleship_; }
  void set_num_battleship(std::int32_t value) { num_battleship_ = value; }
  std::int32_t num_cruiser() const { return num_cruiser_; }
  void set_num_cruiser(std::int32_t value) { num_cruiser_ = value; }
  std::int32_t num_carrier() const { return num_carrier_; }
  void set_num_carrier(std::int32_t value) { num_carrier_ = value; }
  std::int32_t num_sub() const { return num_sub_; }
  void set_num_sub(std::int32_t value) { num_sub_ = value; }
  std::int32_t num_partisans() const { return num_partisans_; }
  void set_num_partisans(std::int32_t value) { num_partisans_ = value; }
  std::int32_t num_amphibious_transport() const { return num_amphibious_transport_; }
  void set_num_amphibious_transport(std::int32_t value) { num_amphibious_transport_ = value; }
  std::int32_t num_transport() const { return num_transport_; }
  void set_num_transport(std::int32_t value) { num_transport_ = value; }

  // Totals take part as well, so two records with the same counts by type but different totals are
  // unequal.
  bool operator==(const MILITARY_STRENGTH_STRUCT&) const = default;
  // Gives the same comparison to code that knows the record only as ANY, by way of equal_as.
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  // Defined in the .cpp, whose member list names each field; a field added here has to be added
  // there too, or it is not saved.
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  // These initializers are what makes a new record all zero, since neither the constructor nor
  // make() assigns anything.
  std::int32_t num_land_ = 0;
  std::int32_t num_air_ = 0;
  std::int32_t num_naval_ = 0;
  std::int32_t num_hq_ = 0;
  std::int32_t num_corps_ = 0;
  std::int32_t num_army_ = 0;
  std::int32_t num_tank_group_ = 0;
  std::int32_t num_engineers_ = 0;
  std::int32_t num_paratroops_ = 0;
  std::int32_t num_rockets_ = 0;
  std::int32_t num_air_fleet_ = 0;
  std::int32_t num_bombers_ = 0;
  std::int32_t num_battleship_ = 0;
  std::int32_t num_cruiser_ = 0;
  std::int32_t num_carrier_ = 0;
  std::int32_t num_sub_ = 0;
  std::int32_t num_partisans_ = 0;
  std::int32_t num_amphibious_transport_ = 0;
  std::int32_t num_transport_ = 0;
};

}  // namespace qv7
