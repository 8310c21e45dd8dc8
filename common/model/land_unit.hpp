#pragma once
// LAND_UNIT: a land unit (air fleets and bombers included), with its
// headquarters position and its scrambled entrenchment and headquarters rating.

#include <cstdint>

#include "common/model/unit.hpp"

namespace qv7 {

class MAP_POSITION;

class LAND_UNIT : public UNIT {
 public:
  LAND_UNIT() = default;

  // True for the land unit types: headquarters to bombers, and partisans.
  static bool is_land_unit_type(std::int32_t type) {
    return (type >= hq_id && type <= bombers_id) || type == partisans_id;
  }

  const LAND_UNIT* as_land_unit() const override { return this; }
  LAND_UNIT* as_land_unit() override { return this; }

  const ref<MAP_POSITION>& hq_position() const { return hq_position_; }
  // Set when the unit has been unloaded from a transport.
  bool unloaded() const { return unloaded_; }
  void set_unloaded(bool value) { unloaded_ = value; note_held_write(); }
  std::int32_t entrenchment() const { return decode_integer(entrenchment_e_); }
  void set_entrenchment(std::int32_t value) { entrenchment_e_ = encode_integer(value); note_held_write(); }
  std::int32_t hq_rating() const { return decode_integer(hq_rating_e_); }
  void set_hq_rating(std::int32_t value) { hq_rating_e_ = encode_integer(value); note_held_write(); }

  bool operator==(const LAND_UNIT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> hq_position_;
  bool unloaded_ = false;
  std::int32_t entrenchment_e_ = 0;
  std::int32_t hq_rating_e_ = 0;
};

}  // namespace qv7
