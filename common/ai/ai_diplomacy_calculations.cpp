// The diplomacy script's condition tests, and the diplomacy events in effect for the
// current turn, kept in the campaign's diplomacy_event_list.

#include "common/ai/ai_diplomacy_calculations.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/diplomacy_event.hpp"

namespace qv7 {

AI_DIPLOMACY_CALCULATIONS::AI_DIPLOMACY_CALCULATIONS() = default;
AI_DIPLOMACY_CALCULATIONS::~AI_DIPLOMACY_CALCULATIONS() = default;

namespace {

bool same_diplomacy_key(const DIPLOMACY_EVENT& a, const DIPLOMACY_EVENT& b) {
  return a.country_id() == b.country_id() && a.diplomacy_id() == b.diplomacy_id();
}

}  // namespace

bool AI_DIPLOMACY_CALCULATIONS::diplomacy_variable_condition_failure(const ref<DIPLOMACY_EVENT>& event) try {
  return variable_conditions_fail(must(event).list());
} catch (...) {
  rescue("diplomacy_variable_condition_failure");
}

bool AI_DIPLOMACY_CALCULATIONS::diplomacy_tactical_condition_failure(const ref<DIPLOMACY_EVENT>& event) try {
  return tactical_conditions_fail(must(event).tactical_condition_list());
} catch (...) {
  rescue("diplomacy_tactical_condition_failure");
}

bool AI_DIPLOMACY_CALCULATIONS::diplomacy_friendly_position_failure(const ref<DIPLOMACY_EVENT>& event) try {
  return friendly_positions_fail(must(event).friendly_position_list());
} catch (...) {
  rescue("diplomacy_friendly_position_failure");
}

bool AI_DIPLOMACY_CALCULATIONS::diplomacy_position_activate_failure(const ref<DIPLOMACY_EVENT>& event) try {
  return activate_positions_fail(must(event).activate_list());
} catch (...) {
  rescue("diplomacy_position_activate_failure");
}

bool AI_DIPLOMACY_CALCULATIONS::diplomacy_position_cancel_failure(const ref<DIPLOMACY_EVENT>& event) try {
  return cancel_positions_met(must(event).cancel_list());
} catch (...) {
  rescue("diplomacy_position_cancel_failure");
}

bool AI_DIPLOMACY_CALCULATIONS::has_diplomacy_event(const ref<DIPLOMACY_EVENT>& event) try {
  const DIPLOMACY_EVENT& wanted = must(event);
  const auto& events = must(campaign()->diplomacy_event_list());
  for (std::int32_t i = 1; i <= events.count(); ++i)
    if (same_diplomacy_key(must(events.i_th(i)), wanted)) return true;
  return false;
} catch (...) {
  rescue("has_diplomacy_event");
}

// Walks with the list's cursor, which is left on the event that followed
// the removed one (after the list when none was removed).
void AI_DIPLOMACY_CALCULATIONS::remove_diplomacy(const ref<DIPLOMACY_EVENT>& event) try {
  // The argument may be the list's own item: hold it while the list lets go.
  const ref<DIPLOMACY_EVENT> held = event;
  const DIPLOMACY_EVENT& gone = must(held);
  auto& events = must(campaign()->diplomacy_event_list());
  events.start();
  while (!events.after() && !same_diplomacy_key(must(events.item()), gone)) events.forth();
  if (!events.after()) events.remove();
} catch (...) {
  rescue("remove_diplomacy");
}

// The event under the cursor is always the first of its key, so each turn
// of the loop removes the front event.
void AI_DIPLOMACY_CALCULATIONS::remove_all_diplomacy_events() try {
  auto& events = must(campaign()->diplomacy_event_list());
  events.start();
  while (!events.after()) remove_diplomacy(events.item());
} catch (...) {
  rescue("remove_all_diplomacy_events");
}

}  // namespace qv7
