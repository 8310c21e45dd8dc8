#include "common/scripts/fortification_script.hpp"

#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fortification.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
}  // namespace

const std::vector<std::string>& FORTIFICATION_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys = plan_keys({"#EDGE="}, false);
  return keys;
}

GAME_LIST<ref<PLAN_EVENT>>& FORTIFICATION_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_fortification_event_list();
}

PLAN_SCRIPT::VERDICT FORTIFICATION_SCRIPT::goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& /*block*/,
                                                        std::int32_t x, std::int32_t y, bool /*first*/) {
  if (SCRIPT_VALUES::resource_at(check.campaign(), x, y)) return REFUSAL{";  cannot be a resource position", ""};
  return std::nullopt;
}

// Every edge line but an empty one names an edge 0 to 7 (a later line that is
// no whole number is refused too); the block's set of edges must be that of
// a fortification prototype (kind 5) of the prototype list, wherever it
// stands: the program folder's list holds the fortress before the
// fortifications.
SCRIPT_CHECK::FAULT FORTIFICATION_SCRIPT::edge_fault(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block) {
  std::int32_t mask = 0;
  for (const std::string& value : block.values("#EDGE=")) {
    if (value.empty()) continue;
    const std::int32_t edge = SCRIPT_VALUES::integer(value);
    if (!SCRIPT_VALUES::is_integer(value) || edge < 0 || edge > 7)
      return "Invalid #EDGE= " + value + ";  invalid value";
    mask |= 1 << edge;
  }
  const auto& prototypes = check.game().resource_sprite_data_list();
  if (prototypes)
    for (const ref<RESOURCE>& prototype : prototypes->items()) {
      const auto* fortification = dynamic_cast<const FORTIFICATION*>(prototype.get());
      if (fortification && fortification->id() == RES::fortification_id && fortification->edge_id() == mask)
        return std::nullopt;
    }
  return std::string("Invalid #EDGE= combination of values");
}

}  // namespace qv7
