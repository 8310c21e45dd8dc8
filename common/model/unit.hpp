#pragma once
// UNIT: a unit of the unit layer, the root of the unit classes. Most of its
// numbers and its name are held scrambled; the accessors decode on reading
// and encode on writing, without range checks or clamping.

#include <cstdint>
#include <string>

#include "common/model/country_id_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/game_object.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

template <class T> class LINKED_LIST;
class KILLS_STRUCT;
class COMBAT_TARGET_STRUCT;
class LAND_UNIT;
class TRANSPORT;

class UNIT : public GAME_OBJECT, public UNIT_ID_CONSTANTS, public COUNTRY_ID_CONSTANTS, public E {
 public:
  UNIT();
  // Stores the six values, sets the empty name and gives the unit a kills
  // tally, an empty honours list and combat values of its own, all zero.
  // The object's class selects the procedure: a headquarters made through
  // a UNIT reference gets its position lists too.
  virtual void make(std::int32_t new_type_id, std::int32_t new_id, std::int32_t new_country_id,
                    std::int32_t new_control_id, std::int32_t new_edge_id, std::int32_t new_index);

  // This unit as a land unit (of any land unit class) or as a transport,
  // null when it is of another class: a dynamic_cast's answer for the cost
  // of a virtual call, as the computer asks it of most units it rates.
  virtual const LAND_UNIT* as_land_unit() const { return nullptr; }
  virtual LAND_UNIT* as_land_unit() { return nullptr; }
  virtual const TRANSPORT* as_transport() const { return nullptr; }

  const ref<KILLS_STRUCT>& kills() const { return kills_; }
  // Texts in the order they were added; searched by text.
  const ref<LINKED_LIST<std::string>>& battle_honours() const { return battle_honours_; }
  const ref<COMBAT_TARGET_STRUCT>& combat_target_info() const { return combat_target_info_; }
  // Keeps the given record itself.
  void set_combat_target_info(const ref<COMBAT_TARGET_STRUCT>& value) { combat_target_info_ = value; note_held_write(); }

  // Unit type, 0 to 15.
  std::int32_t id() const { return id_; }
  void set_id(std::int32_t value) { id_ = value; note_held_write(); }
  // Nationality: research levels and costs come from this country.
  std::int32_t country_id() const { return country_id_; }
  void set_country_id(std::int32_t value) { country_id_ = value; note_held_write(); }
  // The commanding country; the unit's side is its alignment.
  std::int32_t control_id() const { return control_id_; }
  void set_control_id(std::int32_t value) { control_id_ = value; note_held_write(); }
  // Compass directions the counter faces.
  std::int32_t edge_id() const { return edge_id_; }
  void set_edge_id(std::int32_t value) { edge_id_ = value; note_held_write(); }

  // A decoded copy of the name; set_name keeps the encoded form of a copy.
  std::string name() const { return decode_string(name_e_); }
  void set_name(const std::string& value) { name_e_ = encode_string(value); note_held_write(); }

  std::int32_t strength() const { return decode_integer(strength_e_); }
  void set_strength(std::int32_t value) { strength_e_ = encode_integer(value); note_held_write(); }
  std::int32_t action_points() const { return decode_integer(action_points_e_); }
  void set_action_points(std::int32_t value) { action_points_e_ = encode_integer(value); note_held_write(); }
  std::int32_t supply() const { return decode_integer(supply_e_); }
  void set_supply(std::int32_t value) { supply_e_ = encode_integer(value); note_held_write(); }
  std::int32_t ammo() const { return decode_integer(ammo_e_); }
  void set_ammo(std::int32_t value) { ammo_e_ = encode_integer(value); note_held_write(); }
  std::int32_t level() const { return decode_integer(level_e_); }
  void set_level(std::int32_t value) { level_e_ = encode_integer(value); note_held_write(); }
  std::int32_t auxilary_level_1() const { return decode_integer(auxilary_level_1_e_); }
  void set_auxilary_level_1(std::int32_t value) { auxilary_level_1_e_ = encode_integer(value); note_held_write(); }
  std::int32_t auxilary_level_2() const { return decode_integer(auxilary_level_2_e_); }
  void set_auxilary_level_2(std::int32_t value) { auxilary_level_2_e_ = encode_integer(value); note_held_write(); }
  std::int32_t cost() const { return decode_integer(cost_e_); }
  // Prices have no upper bound: one above what the scrambled form keeps is
  // kept as that most rather than coming back wrapped below 0.
  void set_cost(std::int32_t value) { cost_e_ = encode_integer(value < most_kept_integer ? value : most_kept_integer); note_held_write(); }
  float experience() const { return decode_real(experience_e_); }
  void set_experience(float value) { experience_e_ = encode_real(value); note_held_write(); }
  float morale() const { return decode_real(morale_e_); }
  void set_morale(float value) { morale_e_ = encode_real(value); note_held_write(); }

  bool operator==(const UNIT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<KILLS_STRUCT> kills_;
  ref<LINKED_LIST<std::string>> battle_honours_;
  ref<COMBAT_TARGET_STRUCT> combat_target_info_;
  std::string name_e_;
  std::int32_t id_ = 0;
  std::int32_t country_id_ = 0;
  std::int32_t control_id_ = 0;
  std::int32_t edge_id_ = 0;
  std::int32_t strength_e_ = 0;
  std::int32_t action_points_e_ = 0;
  std::int32_t supply_e_ = 0;
  std::int32_t ammo_e_ = 0;
  std::int32_t level_e_ = 0;
  std::int32_t auxilary_level_1_e_ = 0;
  std::int32_t auxilary_level_2_e_ = 0;
  std::int32_t cost_e_ = 0;
  float experience_e_ = 0.0f;
  float morale_e_ = 0.0f;
  [[no_unique_address]] HELD_WRITES held_writes_;
};

// The land unit a pointer holds: null for none or a unit of another class.
inline const LAND_UNIT* land_unit_of(const UNIT* unit) { return unit != nullptr ? unit->as_land_unit() : nullptr; }
inline LAND_UNIT* land_unit_of(UNIT* unit) { return unit != nullptr ? unit->as_land_unit() : nullptr; }

}  // namespace qv7
