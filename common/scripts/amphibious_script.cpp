/*
 * Checks and compiles landing plans on top of the general plan script. Both paths go through
 * search_target and then landing_position, so a block is judged by the same coastal search that
 * later supplies its landing position. The check turns a missing result into a refusal message,
 * while compiling throws a FAILURE.
 */
#include "common/scripts/amphibious_script.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

const std::vector<std::string>& AMPHIBIOUS_SCRIPT::keyword_list() const { return build_up_keys(); }

GAME_LIST<ref<PLAN_EVENT>>& AMPHIBIOUS_SCRIPT::plan_list(CAMPAIGN& campaign) const {
  return *campaign.master_amphibious_event_list();
}

// An id outside the country array, an empty slot and a country without capitals all give null, so
// callers can't tell these cases apart and report them all as a missing capital.
ref<MAP_POSITION> AMPHIBIOUS_SCRIPT::search_target(const CAMPAIGN& campaign, std::int32_t country_id,
                                                   const ref<MAP_POSITION>& /*goal*/) const {
  const auto& countries = campaign.country_array();
  if (!countries || !countries->valid_index(country_id)) return nullptr;
  const ref<COUNTRY>& country = countries->item(country_id);
  if (!country || !country->capitals_list() || country->capitals_list()->is_empty()) return nullptr;
  return country->capitals_list()->first();
}

ref<MAP_POSITION> AMPHIBIOUS_SCRIPT::landing_position(GAME& game, const ref<MAP_POSITION>& goal,
                                                      const ref<MAP_POSITION>& target) {
  // The narrower search wins whenever it finds something; a coast two steps away is considered
  // only after the search with 1 has returned null.
  if (ref<MAP_POSITION> near = game.calculate_nearest_coastal_position_from_land_position(goal, target, 1))
    return near;
  return game.calculate_nearest_coastal_position_from_land_position(goal, target, 2);
}

PLAN_SCRIPT::VERDICT AMPHIBIOUS_SCRIPT::goal_verdict(SCRIPT_CHECK& check, const SCRIPT_BLOCK& block, std::int32_t x,
                                                     std::int32_t y, bool first) {
  const CAMPAIGN& campaign = check.campaign();
  // Only the first goal is a land target, so the city, capital and coast tests below must not be
  // applied to later goals.
  if (!first) return water_goal(campaign, x, y, ";  must be a sea tile ", "");
  // Tested before the coastal search, so that search is made only from a goal that has passed as a
  // city.
  if (VERDICT verdict = city_goal(campaign, x, y)) return verdict;
  const ref<MAP_POSITION> goal = new_map_position(x, y);
  const ref<MAP_POSITION> target = search_target(campaign, block.integer("#COUNTRY_ID="), goal);
  if (!target) return REFUSAL{";  #COUNTRY_ID has no capital", ""};
  if (!landing_position(check.game(), goal, target)) return REFUSAL{";  resource must be: <= 2 tiles from coast", ""};
  return std::nullopt;
}

PLAN_SCRIPT::VERDICT AMPHIBIOUS_SCRIPT::friendly_verdict(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y,
                                                         bool /*first*/) {
  return owned_tile(campaign, x, y);
}

void AMPHIBIOUS_SCRIPT::complete_goals(SCRIPT_CONTEXT& context, const SCRIPT_BLOCK& block,
                                       GAME_LIST<ref<MAP_POSITION>>& goals) {
  const CAMPAIGN& campaign = context.script_campaign();
  // Compiling repeats the preconditions of the search instead of relying on the check: first()
  // needs a goal in the list, and the search needs a start on the map.
  if (goals.is_empty()) throw FAILURE("no #GOAL_POSITION= to land at");
  const ref<MAP_POSITION> goal = goals.first();
  if (!SCRIPT_VALUES::on_map(campaign, goal->x(), goal->y())) throw FAILURE("#GOAL_POSITION= off the map");
  const ref<MAP_POSITION> target = search_target(campaign, block.integer("#COUNTRY_ID="), goal);
  if (!target) throw FAILURE("#COUNTRY_ID= " + std::to_string(block.integer("#COUNTRY_ID=")) + " has no capital");
  const ref<MAP_POSITION> landing = landing_position(context.script_game(), goal, target);
  if (!landing) throw FAILURE("no coastal position within 2 tiles of the first #GOAL_POSITION=");
  // Added only after every throw is behind, so a failed block leaves its goals unchanged.
  goals.extend(landing);
}

}  // namespace qv7
