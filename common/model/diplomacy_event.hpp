#pragma once
// DIPLOMACY_EVENT: an entry of the computer opponent's diplomacy script: the
// country it places diplomatic chits on (diplomacy_id) and the conditions
// under which it does.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"
#include "common/model/level_id_constants.hpp"

namespace qv7 {

class DIPLOMACY_EVENT : public GAME_EVENT, public LEVEL_ID_CONSTANTS {
 public:
  // Script entries belong to every game: ai is 0.
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t country_id, std::int32_t level,
            std::int32_t diplomacy_id, const ref<DATE>& date,
            const ref<GAME_LIST<ref<MAP_POSITION>>>& friendly_position_list,
            const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& tactical_condition_list,
            const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& activate_list,
            const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& cancel_list);

  const ref<DATE>& date() const { return date_; }
  const ref<GAME_LIST<ref<MAP_POSITION>>>& friendly_position_list() const { return friendly_position_list_; }
  const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& tactical_condition_list() const {
    return tactical_condition_list_;
  }
  const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& activate_list() const { return activate_list_; }
  const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& cancel_list() const { return cancel_list_; }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t level() const { return level_; }
  std::int32_t diplomacy_id() const { return diplomacy_id_; }

  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_friendly_position_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { friendly_position_list_ = value; }
  void set_tactical_condition_list(const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& value) {
    tactical_condition_list_ = value;
  }
  void set_activate_list(const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& value) {
    activate_list_ = value;
  }
  void set_cancel_list(const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& value) { cancel_list_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_level(std::int32_t value) { level_ = value; }
  void set_diplomacy_id(std::int32_t value) { diplomacy_id_ = value; }

  bool operator==(const DIPLOMACY_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<DATE> date_;
  ref<GAME_LIST<ref<MAP_POSITION>>> friendly_position_list_;
  ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>> tactical_condition_list_;
  ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>> activate_list_;
  ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>> cancel_list_;
  std::int32_t country_id_ = 0;
  std::int32_t level_ = 0;
  std::int32_t diplomacy_id_ = 0;
};

}  // namespace qv7
