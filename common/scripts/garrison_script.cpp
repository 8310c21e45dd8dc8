/*
 * Gives garrison plans their keys, with a length but no size, and their event list; PLAN_SCRIPT
 * does the rest.
 */
#include "common/scripts/garrison_script.hpp"

#include "common/model/campaign.hpp"

namespace qv7 {

const std::vector<std::string>& GARRISON_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys = plan_keys({"#LENGTH="}, false);
  return keys;
}

GAME_LIST<ref<PLAN_EVENT>>& GARRISON_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_garrison_event_list();
}

}  // namespace qv7
