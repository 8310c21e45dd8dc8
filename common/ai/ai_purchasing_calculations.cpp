// The purchase script's condition tests, and the purchase events in effect for the
// current turn, kept in the campaign's purchase_event_list.

#include "common/ai/ai_purchasing_calculations.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/purchase_event.hpp"

namespace qv7 {

AI_PURCHASING_CALCULATIONS::AI_PURCHASING_CALCULATIONS() = default;
AI_PURCHASING_CALCULATIONS::~AI_PURCHASING_CALCULATIONS() = default;

namespace {

bool same_purchase_key(const PURCHASE_EVENT& a, const PURCHASE_EVENT& b) { return a.country_id() == b.country_id(); }

}  // namespace

bool AI_PURCHASING_CALCULATIONS::purchase_variable_condition_failure(const ref<PURCHASE_EVENT>& event) try {
  return variable_conditions_fail(must(event).list());
} catch (...) {
  rescue("purchase_variable_condition_failure");
}

bool AI_PURCHASING_CALCULATIONS::purchase_tactical_condition_failure(const ref<PURCHASE_EVENT>& event) try {
  return tactical_conditions_fail(must(event).tactical_condition_list());
} catch (...) {
  rescue("purchase_tactical_condition_failure");
}

bool AI_PURCHASING_CALCULATIONS::purchase_friendly_position_failure(const ref<PURCHASE_EVENT>& event) try {
  return friendly_positions_fail(must(event).friendly_position_list());
} catch (...) {
  rescue("purchase_friendly_position_failure");
}

bool AI_PURCHASING_CALCULATIONS::purchase_position_activate_failure(const ref<PURCHASE_EVENT>& event) try {
  return activate_positions_fail(must(event).activate_list());
} catch (...) {
  rescue("purchase_position_activate_failure");
}

bool AI_PURCHASING_CALCULATIONS::purchase_position_cancel_failure(const ref<PURCHASE_EVENT>& event) try {
  return cancel_positions_met(must(event).cancel_list());
} catch (...) {
  rescue("purchase_position_cancel_failure");
}

bool AI_PURCHASING_CALCULATIONS::has_purchase_event(const ref<PURCHASE_EVENT>& event) try {
  const PURCHASE_EVENT& wanted = must(event);
  const auto& events = must(campaign()->purchase_event_list());
  for (std::int32_t i = 1; i <= events.count(); ++i)
    if (same_purchase_key(must(events.i_th(i)), wanted)) return true;
  return false;
} catch (...) {
  rescue("has_purchase_event");
}

// Walks with the list's cursor, which is left on the event that followed
// the removed one (after the list when none was removed).
void AI_PURCHASING_CALCULATIONS::remove_purchase(const ref<PURCHASE_EVENT>& event) try {
  // The argument may be the list's own item: hold it while the list lets go.
  const ref<PURCHASE_EVENT> held = event;
  const PURCHASE_EVENT& gone = must(held);
  auto& events = must(campaign()->purchase_event_list());
  events.start();
  while (!events.after() && !same_purchase_key(must(events.item()), gone)) events.forth();
  if (!events.after()) events.remove();
} catch (...) {
  rescue("remove_purchase");
}

// The event under the cursor is always the first of its key, so each turn
// of the loop removes the front event.
void AI_PURCHASING_CALCULATIONS::remove_all_purchase_events() try {
  auto& events = must(campaign()->purchase_event_list());
  events.start();
  while (!events.after()) remove_purchase(events.item());
} catch (...) {
  rescue("remove_all_purchase_events");
}

}  // namespace qv7
