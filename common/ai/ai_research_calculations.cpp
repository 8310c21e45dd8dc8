// The research script's condition tests, and the research events in effect for the
// current turn, kept in the campaign's research_event_list.

#include "common/ai/ai_research_calculations.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/research_event.hpp"

namespace qv7 {

AI_RESEARCH_CALCULATIONS::AI_RESEARCH_CALCULATIONS() = default;
AI_RESEARCH_CALCULATIONS::~AI_RESEARCH_CALCULATIONS() = default;

namespace {

bool same_research_key(const RESEARCH_EVENT& a, const RESEARCH_EVENT& b) { return a.country_id() == b.country_id(); }

}  // namespace

bool AI_RESEARCH_CALCULATIONS::research_variable_condition_failure(const ref<RESEARCH_EVENT>& event) try {
  return variable_conditions_fail(must(event).list());
} catch (...) {
  rescue("research_variable_condition_failure");
}

bool AI_RESEARCH_CALCULATIONS::research_tactical_condition_failure(const ref<RESEARCH_EVENT>& event) try {
  return tactical_conditions_fail(must(event).tactical_condition_list());
} catch (...) {
  rescue("research_tactical_condition_failure");
}

bool AI_RESEARCH_CALCULATIONS::research_friendly_position_failure(const ref<RESEARCH_EVENT>& event) try {
  return friendly_positions_fail(must(event).friendly_position_list());
} catch (...) {
  rescue("research_friendly_position_failure");
}

bool AI_RESEARCH_CALCULATIONS::research_position_activate_failure(const ref<RESEARCH_EVENT>& event) try {
  return activate_positions_fail(must(event).activate_list());
} catch (...) {
  rescue("research_position_activate_failure");
}

bool AI_RESEARCH_CALCULATIONS::research_position_cancel_failure(const ref<RESEARCH_EVENT>& event) try {
  return cancel_positions_met(must(event).cancel_list());
} catch (...) {
  rescue("research_position_cancel_failure");
}

bool AI_RESEARCH_CALCULATIONS::has_research_event(const ref<RESEARCH_EVENT>& event) try {
  const RESEARCH_EVENT& wanted = must(event);
  const auto& events = must(campaign()->research_event_list());
  for (std::int32_t i = 1; i <= events.count(); ++i)
    if (same_research_key(must(events.i_th(i)), wanted)) return true;
  return false;
} catch (...) {
  rescue("has_research_event");
}

// Walks with the list's cursor, which is left on the event that followed
// the removed one (after the list when none was removed).
void AI_RESEARCH_CALCULATIONS::remove_research(const ref<RESEARCH_EVENT>& event) try {
  // The argument may be the list's own item: hold it while the list lets go.
  const ref<RESEARCH_EVENT> held = event;
  const RESEARCH_EVENT& gone = must(held);
  auto& events = must(campaign()->research_event_list());
  events.start();
  while (!events.after() && !same_research_key(must(events.item()), gone)) events.forth();
  if (!events.after()) events.remove();
} catch (...) {
  rescue("remove_research");
}

// The event under the cursor is always the first of its key, so each turn
// of the loop removes the front event.
void AI_RESEARCH_CALCULATIONS::remove_all_research_events() try {
  auto& events = must(campaign()->research_event_list());
  events.start();
  while (!events.after()) remove_research(events.item());
} catch (...) {
  rescue("remove_all_research_events");
}

}  // namespace qv7
