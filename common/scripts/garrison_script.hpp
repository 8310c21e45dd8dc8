#pragma once
// "garrison.txt": plans that hold the goal positions of a country with a
// garrison for a number of turns. Goals lie off the map's frame.
#include "common/scripts/plan_script.hpp"

namespace qv7 {

class GARRISON_SCRIPT : public PLAN_SCRIPT {
 public:
  const std::vector<std::string>& keyword_list() const override;

 protected:
  std::string event_label() const override { return "Garrison Event("; }
  std::string progress_key() const override { return "#SCRIPT_GARRISON="; }
  std::int32_t plan_id() const override { return 0; }
  GAME_LIST<ref<PLAN_EVENT>>& plan_list(CAMPAIGN& campaign) const override;
};

}  // namespace qv7
