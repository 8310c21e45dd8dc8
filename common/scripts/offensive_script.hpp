#pragma once
// "offensive.txt": build-up plans of an offensive of a country against
// goals on cities, capitals and fortresses.
#include "common/scripts/plan_script.hpp"

namespace qv7 {

class OFFENSIVE_SCRIPT : public PLAN_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Offensive Event("; }
  std::string progress_key() const override { return "#SCRIPT_OFFENSIVE="; }
  std::int32_t plan_id() const override { return 2; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
  VERDICT goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, std::int32_t x, std::int32_t y,
                       bool first) override;
};

}  // namespace qv7
