/*
 * Joins a country, a date, an activation change and two sets of conditions into one event. The
 * variable conditions have a typed list of their own here, while the inherited list takes elements
 * of mixed type as refs to ANY.
 */
#pragma once
// ACTIVATION_2_EVENT: changes a country's activation from its date on while
// its variable conditions and the unit-count conditions of list hold.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class ACTIVATION_2_EVENT : public GAME_EVENT {
 public:
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            const ref<DATE>& date, const ref<ACTIVATION_EVENT_STRUCT>& activation,
            const ref<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>>& variable_condition_list);

  const ref<DATE>& date() const { return date_; }
  const ref<ACTIVATION_EVENT_STRUCT>& activation() const { return activation_; }
  const ref<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>>& variable_condition_list() const {
    return variable_condition_list_;
  }
  std::int32_t country_id() const { return country_id_; }

  void set_date(const ref<DATE>& value) { date_ = value; }
  void set_activation(const ref<ACTIVATION_EVENT_STRUCT>& value) { activation_ = value; }
  // Replaces the whole list of variable conditions; the conditions in the inherited list stay as
  // they are.
  void set_variable_condition_list(const ref<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>>& value) {
    variable_condition_list_ = value;
  }
  void set_country_id(std::int32_t value) { country_id_ = value; }

  bool operator==(const ACTIVATION_2_EVENT&) const = default;
  // The virtual way to compare when the event is known only as an ANY; the defaulted operator==
  // needs both sides as ACTIVATION_2_EVENT.
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<DATE> date_;
  ref<ACTIVATION_EVENT_STRUCT> activation_;
  ref<GAME_LIST<ref<VARIABLE_CONDITION_EVENT_STRUCT>>> variable_condition_list_;
  std::int32_t country_id_ = 0;
};

}  // namespace qv7
