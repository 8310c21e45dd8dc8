#pragma once
// The computer opponent's purchases: the condition tests of its script's
// events and the events in effect for the current turn.

#include "common/ai/ai_combat_calculations.hpp"

namespace qv7 {

class AI_PURCHASING_CALCULATIONS : public AI_COMBAT_CALCULATIONS {
 public:
  // ---- Script conditions (true: the event must not be acted on) ----------

  bool purchase_variable_condition_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_tactical_condition_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_friendly_position_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_position_activate_failure(const ref<PURCHASE_EVENT>& event);
  bool purchase_position_cancel_failure(const ref<PURCHASE_EVENT>& event);

  // ---- Events in effect, known by their country -------------------------

  bool has_purchase_event(const ref<PURCHASE_EVENT>& event);
  // Removes the first event in effect with the event's key.
  void remove_purchase(const ref<PURCHASE_EVENT>& event);
  void remove_all_purchase_events();
};

}  // namespace qv7
