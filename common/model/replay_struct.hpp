#pragma once
// REPLAY_STRUCT: one recorded move or action of a turn, kept so that the
// other side can watch the turn replayed. type tells the kind of action
// (0 combat, 1 attack, 2 interception, 3 escort, 4 move, 5 unload,
// 6 operational move, 7 disband, 8 reinforcement, 9 sea transport,
// 10 amphibious transport, 11 declaration of war, 12 a country joins a
// side, 13 a unit placed); the kinds fill different attributes.

#include <cstdint>

#include "common/fwd.hpp"

namespace qv7 {

class REPLAY_STRUCT : public ANY {
 public:
  void make(const ref<MAP_POSITION>& start_position, const ref<MAP_POSITION>& end_position, std::int32_t value_1,
            std::int32_t value_2, std::int32_t type, std::int32_t country_id,
            const ref<GAME_LIST<ref<MAP_POSITION>>>& controlled_movement_list, const ref<UNIT>& unit);

  const ref<MAP_POSITION>& start_position() const { return start_position_; }
  const ref<MAP_POSITION>& end_position() const { return end_position_; }
  const ref<GAME_LIST<ref<MAP_POSITION>>>& controlled_movement_list() const { return controlled_movement_list_; }
  const ref<UNIT>& unit() const { return unit_; }
  std::int32_t value_1() const { return value_1_; }
  std::int32_t value_2() const { return value_2_; }
  std::int32_t type() const { return type_; }
  std::int32_t country_id() const { return country_id_; }

  void set_start_position(const ref<MAP_POSITION>& value) { start_position_ = value; }
  void set_end_position(const ref<MAP_POSITION>& value) { end_position_ = value; }
  void set_controlled_movement_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) {
    controlled_movement_list_ = value;
  }
  void set_unit(const ref<UNIT>& value) { unit_ = value; }
  void set_value_1(std::int32_t value) { value_1_ = value; }
  void set_value_2(std::int32_t value) { value_2_ = value; }
  void set_type(std::int32_t value) { type_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }

  bool operator==(const REPLAY_STRUCT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<MAP_POSITION> start_position_;
  ref<MAP_POSITION> end_position_;
  ref<GAME_LIST<ref<MAP_POSITION>>> controlled_movement_list_;
  ref<UNIT> unit_;
  std::int32_t value_1_ = 0;
  std::int32_t value_2_ = 0;
  std::int32_t type_ = 0;
  std::int32_t country_id_ = 0;
};

}  // namespace qv7
