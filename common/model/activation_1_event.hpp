/*
 * Ties one country to an activation change and a political condition, on top of the attributes
 * inherited from GAME_EVENT.
 */
#pragma once
// ACTIVATION_1_EVENT: changes a country's activation when a declaration of
// war or a surrender matches its condition.

#include <cstdint>

#include "common/fwd.hpp"
#include "common/model/game_event.hpp"

namespace qv7 {

class ACTIVATION_1_EVENT : public GAME_EVENT {
 public:
  // trigger and flag stand side by side and convert into each other without an error: a call
  // passing (false, 5) for them would store trigger 0 and flag true.
  void make(const ref<GAME_LIST<ref<ANY>>>& list, const std::string& name, const std::string& popup,
            std::int32_t trigger, bool flag, std::int32_t type, std::int32_t ai, std::int32_t country_id,
            const ref<ACTIVATION_EVENT_STRUCT>& activation, const ref<ACTIVATION_1_CONDITION_EVENT_STRUCT>& condition);

  const ref<ACTIVATION_EVENT_STRUCT>& activation() const { return activation_; }
  const ref<ACTIVATION_1_CONDITION_EVENT_STRUCT>& condition() const { return condition_; }
  std::int32_t country_id() const { return country_id_; }

  void set_activation(const ref<ACTIVATION_EVENT_STRUCT>& value) { activation_ = value; }
  void set_condition(const ref<ACTIVATION_1_CONDITION_EVENT_STRUCT>& value) { condition_ = value; }
  void set_country_id(std::int32_t value) { country_id_ = value; }

  bool operator==(const ACTIVATION_1_EVENT&) const = default;
  // Serves callers that hold the event only as an ANY; equal_as receives this object with its full
  // type.
  bool is_equal(const ANY& other) const override { return equal_as(*this, other); }

  template <class Archive>
  void serialize(Archive& archive, std::uint32_t version);

 private:
  ref<ACTIVATION_EVENT_STRUCT> activation_;
  ref<ACTIVATION_1_CONDITION_EVENT_STRUCT> condition_;
  std::int32_t country_id_ = 0;
};

}  // namespace qv7
