/*
 * Supplies the transport rules that the plan script base calls for: the key list, the target list
 * in the campaign and the verdicts on goal and friendly positions. An empty verdict accepts a
 * position and a REFUSAL carries the message.
 */
#include "common/scripts/transport_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
}  // namespace

const std::vector<std::string>& TRANSPORT_SCRIPT::keyword_list() const { return build_up_keys(); }

GAME_LIST<ref<PLAN_EVENT>>& TRANSPORT_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_transport_event_list();
}

PLAN_SCRIPT::VERDICT TRANSPORT_SCRIPT::goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& /*block*/,
                                                    std::int32_t x, std::int32_t y, bool first) {
  const CAMPAIGN& campaign = check.campaign();
  // Later goals leave here, so the port rule below applies to the first goal alone.
  if (!first) return water_goal(campaign, x, y, ";  must be a sea tile ", "Plan Event(");
  const RESOURCE* resource = SCRIPT_VALUES::resource_at(campaign, x, y);
  // Must precede the id test, which dereferences the resource.
  if (!resource) return REFUSAL{";  map resource not found", ""};
  if (resource->id() != RES::port_id) return REFUSAL{";  resource must be: port", "Plan Event("};
  return std::nullopt;
}

PLAN_SCRIPT::VERDICT TRANSPORT_SCRIPT::friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y,
                                                        bool /*first*/) {
  // Ownership by some country is enough; the plan's own country is not compared.
  return owned_tile(campaign, x, y);
}

}  // namespace qv7
