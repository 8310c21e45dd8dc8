/*
 * Holds what a plan is to do and how far it has come. make() sets the description (goals, date,
 * conditions, sizes and lengths) and clears the progress figures; from then on other code reads
 * and updates both through plain accessors. Nothing in the class decides when a plan starts or
 * ends: it only keeps the lists and ratios for such decisions. The setters store their value
 * without checking it or adjusting a related field, so keeping the fields consistent is the
 * caller's task.
 */
#pragma once
// PLAN_EVENT: one undertaking of the computer opponent (plan types in
// PLAN_ID_CONSTANTS): its goal positions, the positions it must keep, the
// conditions under which it starts and is cancelled (list holds its
// variable conditions), and the running figures the opponent keeps while
// units join and leave it.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/game_event.hpp"
#include "common/model/level_id_constants.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/steal_id_constants.hpp"

namespace qv7 {

// The constant classes are bases so that their names can be used unqualified in here and through
// the class outside, as in PLAN_EVENT::garrison_plan, which is 0. They add no data.
class PLAN_EVENT : public GAME_EVENT,
                   public LEVEL_ID_CONSTANTS,
                   public PLAN_ID_CONSTANTS,
                   public STEAL_ID_CONSTANTS,
                   public COUNTRY_ID_CONSTANTS {
 public:
  // Plans belong to every game (ai 0); the opponent's running figures
  // (initial size, turns passed, the four ratios and totals) start at 0.
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t country_id, std::int32_t level,
            std::int32_t id, std::int32_t size, std::int32_t build_length, std::int32_t length, std::int32_t edge_id,
            const ref<GAME_LIST<ref<MAP_POSITION>>>& goal_position_list, const ref<DATE>& date, std::int32_t steal,
            const ref<GAME_LIST<ref<MAP_POSITION>>>& friendly_position_list,
            const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& tactical_condition_list,
            const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& activate_list,
            const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& cancel_list);

  // The list getters return the plan's own ref, not a copy of the list, so adding a position
  // through it changes the plan itself.
  const ref<GAME_LIST<ref<MAP_POSITION>>>& goal_position_list() const { return goal_position_list_; }
  const ref<DATE>& date() const { return date_; }
  const ref<GAME_LIST<ref<MAP_POSITION>>>& friendly_position_list() const { return friendly_position_list_; }
  // The activate and cancel lists have the same type, so the compiler does not notice when the two
  // are swapped in a call to make().
  const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& activate_list() const { return activate_list_; }
  const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& cancel_list() const { return cancel_list_; }
  const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& tactical_condition_list() const {
    return tactical_condition_list_;
  }
  std::int32_t country_id() const { return country_id_; }
  std::int32_t level() const { return level_; }
  std::int32_t id() const { return id_; }
  std::int32_t steal() const { return steal_; }
  std::int32_t size() const { return size_; }
  // Separate from size(): make() takes size from its caller but leaves this at 0 until
  // set_initial_size() is called.
  std::int32_t initial_size() const { return initial_size_; }
  std::int32_t build_length() const { return build_length_; }
  std::int32_t length() const { return length_; }
  std::int32_t edge_id() const { return edge_id_; }
  std::int32_t turns_passed() const { return turns_passed_; }
  float start_ratio() const { return start_ratio_; }
  float cancel_ratio() const { return cancel_ratio_; }
  float tactical_defence() const { return tactical_defence_; }
  float tactical_threat() const { return tactical_threat_; }

  // Replaces the ref and leaves the former list's contents alone; code that took its own copy of
  // the old ref goes on seeing the old list.
  void set_goal_position_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { goal_position_list_ = value; }
  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_friendly_position_list(const ref<GAME_LIST<ref<MAP_POSITION>>>& value) { friendly_position_list_ = value; }
  void set_activate_list(const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& value) {
    activate_list_ = value;
  }
  void set_cancel_list(const ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>& value) { cancel_list_ = value; }
  void set_tactical_condition_list(const ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>& value) {
    tactical_condition_list_ = value;
  }
  void set_country_id(std::int32_t value) { country_id_ = value; }
  void set_level(std::int32_t value) { level_ = value; }
  void set_id(std::int32_t value) { id_ = value; }
  void set_steal(std::int32_t value) { steal_ = value; }
  void set_size(std::int32_t value) { size_ = value; }
  void set_initial_size(std::int32_t value) { initial_size_ = value; }
  void set_build_length(std::int32_t value) { build_length_ = value; }
  void set_length(std::int32_t value) { length_ = value; }
  void set_edge_id(std::int32_t value) { edge_id_ = value; }
  void set_turns_passed(std::int32_t value) { turns_passed_ = value; }
  void set_start_ratio(float value) { start_ratio_ = value; }
  void set_cancel_ratio(float value) { cancel_ratio_ = value; }
  void set_tactical_defence(float value) { tactical_defence_ = value; }
  void set_tactical_threat(float value) { tactical_threat_ = value; }

  // Compares the base classes first and then the members in the order they are declared, running
  // figures included: two plans with the same description but turns_passed 0 and 3 are unequal.
  bool operator==(const PLAN_EVENT&) const = default;
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  // The body is in plan_event.cpp, so a source file that includes just this header can't
  // instantiate it for a further archive type.
  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<GAME_LIST<ref<MAP_POSITION>>> goal_position_list_;
  ref<DATE> date_;
  ref<GAME_LIST<ref<MAP_POSITION>>> friendly_position_list_;
  ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>> activate_list_;
  ref<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>> cancel_list_;
  ref<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>> tactical_condition_list_;
  // The zeros give a default-constructed plan defined numbers before make() or a load fills it.
  std::int32_t country_id_ = 0;
  std::int32_t level_ = 0;
  std::int32_t id_ = 0;
  std::int32_t steal_ = 0;
  std::int32_t size_ = 0;
  std::int32_t initial_size_ = 0;
  std::int32_t build_length_ = 0;
  std::int32_t length_ = 0;
  std::int32_t edge_id_ = 0;
  std::int32_t turns_passed_ = 0;
  float start_ratio_ = 0.0f;
  float cancel_ratio_ = 0.0f;
  float tactical_defence_ = 0.0f;
  float tactical_threat_ = 0.0f;
};

}  // namespace qv7
