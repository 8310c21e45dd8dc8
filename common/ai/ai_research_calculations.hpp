#pragma once
// The computer opponent's research: the condition tests of its script's
// events and the events in effect for the current turn.

#include "common/ai/ai_purchasing_calculations.hpp"

namespace qv7 {

class AI_RESEARCH_CALCULATIONS : public AI_PURCHASING_CALCULATIONS {
 public:
  AI_RESEARCH_CALCULATIONS();
  ~AI_RESEARCH_CALCULATIONS() override;
  // ---- Script conditions (true: the event must not be acted on) ----------

  bool research_variable_condition_failure(const ref<RESEARCH_EVENT>& event);
  bool research_tactical_condition_failure(const ref<RESEARCH_EVENT>& event);
  bool research_friendly_position_failure(const ref<RESEARCH_EVENT>& event);
  bool research_position_activate_failure(const ref<RESEARCH_EVENT>& event);
  bool research_position_cancel_failure(const ref<RESEARCH_EVENT>& event);

  // ---- Events in effect, known by their country -------------------------

  bool has_research_event(const ref<RESEARCH_EVENT>& event);
  // Removes the first event in effect with the event's key.
  void remove_research(const ref<RESEARCH_EVENT>& event);
  void remove_all_research_events();
};

}  // namespace qv7
