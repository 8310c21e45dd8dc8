/*
 * Reuses the amphibious check and compilation, with its own event list and a fallback for the
 * search target.
 */
#include "common/scripts/amphibious_minor_script.hpp"

#include "common/model/campaign.hpp"

namespace qv7 {

GAME_LIST<ref<PLAN_EVENT>>& AMPHIBIOUS_MINOR_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_amphibious_minor_event_list();
}

ref<MAP_POSITION> AMPHIBIOUS_MINOR_SCRIPT::search_target(const CAMPAIGN& campaign, std::int32_t country_id,
                                                         const ref<MAP_POSITION>& goal) const {
  if (ref<MAP_POSITION> capital = AMPHIBIOUS_SCRIPT::search_target(campaign, country_id, goal)) return capital;
  // Never null for a real goal, so the inherited "no capital" refusal does not arise here.
  return goal;
}

}  // namespace qv7
