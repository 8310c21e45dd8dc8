/*
 * Supplies what sets fleet plans apart from the other plan files: their keys, their event list and
 * the tiles their positions may stand on. The passes that call these hooks, and the compiling, are
 * inherited from PLAN_SCRIPT.
 */
#include "common/scripts/fleet_script.hpp"

#include "common/model/campaign.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
}  // namespace

const std::vector<std::string>& FLEET_SCRIPT::keyword_list() const {
  static const std::vector<std::string> keys = plan_keys({"#SIZE=", "#BUILD_LENGTH=", "#LENGTH="}, false);
  return keys;
}

GAME_LIST<ref<PLAN_EVENT>>& FLEET_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_fleet_event_list();
}

PLAN_SCRIPT::VERDICT FLEET_SCRIPT::goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& /*block*/, std::int32_t x,
                                                std::int32_t y, bool /*first*/) {
  return water_goal(check.campaign(), x, y, ";  must be a sea or coastal tile ", "");
}

PLAN_SCRIPT::VERDICT FLEET_SCRIPT::friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y,
                                                    bool first) {
  // Only the first non-empty friendly line gets the stricter test below: its tile must be of water
  // type and yet belong to a country, so open sea is refused. Later lines may also be land, as
  // long as the tile is not the sea's.
  if (!first) return owned_tile(campaign, x, y);
  const TILE* tile = SCRIPT_VALUES::tile_at(campaign, x, y);
  if (!tile || tile->country_id() == IDS::sea_id || tile->type_id() != TYPE::water_type_id)
    return REFUSAL{";  must be a valid coastal tile", ""};
  return std::nullopt;
}

}  // namespace qv7
