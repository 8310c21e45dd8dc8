/*
 * Directs the plans of the inherited transport script into the campaign's minor transport list.
 */
#include "common/scripts/transport_minor_script.hpp"

#include "common/model/campaign.hpp"

namespace qv7 {

GAME_LIST<ref<PLAN_EVENT>>& TRANSPORT_MINOR_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_transport_minor_event_list();
}

}  // namespace qv7
