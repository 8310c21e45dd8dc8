/*
 * Adds to PLAN_SCRIPT the full set of build-up keys, the list that receives the offensive plans,
 * and the rule for their goals. Friendly positions keep the inherited rule, so they must be on
 * land.
 */
#include "common/scripts/offensive_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

const std::vector<std::string>& OFFENSIVE_SCRIPT::keyword_list() const { return build_up_keys(); }

GAME_LIST<ref<PLAN_EVENT>>& OFFENSIVE_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_offensive_event_list();
}

PLAN_SCRIPT::VERDICT OFFENSIVE_SCRIPT::goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& /*block*/,
                                                    std::int32_t x, std::int32_t y, bool /*first*/) {
  return city_goal(check.campaign(), x, y);
}

}  // namespace qv7
