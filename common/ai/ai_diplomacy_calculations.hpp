#pragma once
// The computer opponent's diplomacy: the condition tests of its script's
// events and the events in effect for the current turn.

#include "common/ai/ai_research_calculations.hpp"

namespace qv7 {

class AI_DIPLOMACY_CALCULATIONS : public AI_RESEARCH_CALCULATIONS {
 public:
  AI_DIPLOMACY_CALCULATIONS();
  ~AI_DIPLOMACY_CALCULATIONS() override;
  // ---- Script conditions (true: the event must not be acted on) ----------

  bool diplomacy_variable_condition_failure(const ref<DIPLOMACY_EVENT>& event);
  bool diplomacy_tactical_condition_failure(const ref<DIPLOMACY_EVENT>& event);
  bool diplomacy_friendly_position_failure(const ref<DIPLOMACY_EVENT>& event);
  bool diplomacy_position_activate_failure(const ref<DIPLOMACY_EVENT>& event);
  bool diplomacy_position_cancel_failure(const ref<DIPLOMACY_EVENT>& event);

  // ---- Events in effect, known by country and diplomacy id --------------

  bool has_diplomacy_event(const ref<DIPLOMACY_EVENT>& event);
  // Removes the first event in effect with the event's key.
  void remove_diplomacy(const ref<DIPLOMACY_EVENT>& event);
  void remove_all_diplomacy_events();
};

}  // namespace qv7
