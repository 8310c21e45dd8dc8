// The protection of capitals threatened by land: land units of the side far
// from the capital, on its land mass, come to positions close to it until
// its estimated defence meets the threat.
#include <limits>

#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

}  // namespace

// Collects in ascending order the ids from 1 to 45 that have a capital and stand with the side
// whose turn it is. A fully active country counts by its own alignment, a surrendered one by its
// occupier's, so a conquered country's capital is defended by the conqueror's side.
std::vector<std::int32_t> ANIMATE_PROTECTIVE_MOVEMENT::countries_with_capitals_of_side() {
  CAMPAIGN& campaign = phase_campaign();
  const std::int32_t side = campaign.axis_turn() ? ALIGN::axis_alignment : ALIGN::allied_alignment;
  std::vector<std::int32_t> ids;
  for (std::int32_t id = 1; id <= 45; ++id) {
    const COUNTRY& country = phase_country(id);
    if (country.capitals_list()->is_empty()) continue;
    if ((country.activation() == ALIGN::full_activation && country.alignment() == side) ||
        (country.surrendered() && phase_country(country.occupier_id()).alignment() == side))
      ids.push_back(id);
  }
  return ids;
}

// The destination of a land unit sent toward the city: the free position
// nearest to it by an ordinary or an operational move; none unless it lies
// nearer than the start and within 4 of the city.
ref<MAP_POSITION> ANIMATE_PROTECTIVE_MOVEMENT::reinforcement_destination(const ref<UNIT>& unit,
                                                                         const ref<MAP_POSITION>& from,
                                                                         const ref<MAP_POSITION>& city) {
  GAME& rules = *game_;
  // Both lists are members and stay filled after the return. The callers look the destination up
  // in unit_movement_list to choose between an ordinary and an operational move, so no other range
  // calculation may come between this call and that test.
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, from, std::make_shared<POSITION_LIST>());
  // Emptied before the test, because the list would otherwise still offer the positions of the
  // unit tried before to one that cannot move by operation.
  unit_operate_list->wipe_out();
  if (operational_movement_possible(*unit, from)) unit_operate_list = rules.calculate_unit_operate_list(from);
  const ref<MAP_POSITION> destination = rules.calculate_position_nearest_desired_destination_position(
      from, city, unit_movement_list, unit_operate_list, 4, 5, false, false);
  if (!destination) return nullptr;
  const float left = rules.calculate_distance_between_land_positions(destination, city, true, false);
  // Both limits are strict: from a start at distance 9, a destination at 3 is accepted and one at
  // exactly 4 is refused.
  if (!(left < rules.calculate_distance_between_land_positions(from, city, true, false)) || !(left < 4.0f))
    return nullptr;
  return destination;
}

// The ordinary move of a reinforcement with its surprise contact and
// follow-up attack; where it stopped.
ref<MAP_POSITION> ANIMATE_PROTECTIVE_MOVEMENT::reinforcement_move(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                                                  const ref<MAP_POSITION>& destination) {
  const PHASE_MOVE move = ordinary_phase_move(unit, from, destination, true, true, true);
  const bool hq = unit->id() == U::hq_id;
  // After a surprise contact the follow-up attack is made only if the hidden enemy was not already
  // attacked during the move, and rockets may take part in it. Without a contact rockets hold
  // back. Headquarters attack in neither case.
  if (move.surprise) {
    if (!move.hidden_attacked && owner_at_war(*unit) && !hq) {
      attack_weakest_enemy_after_move(*unit, move.final_position);
      draw_working_text_to_screen("");
    }
  } else if (owner_at_war(*unit) && !hq && unit->id() != U::rockets_id) {
    attack_weakest_enemy_after_move(*unit, move.final_position);
  }
  return move.final_position;
}

// Decides whether the unit on the position may be drawn to the capital; it changes nothing. The
// tests on the unit and its tile come first, and the distance is calculated only for those that
// pass them.
bool ANIMATE_PROTECTIVE_MOVEMENT::capital_candidate(const ref<MAP_POSITION>& at, const ref<MAP_POSITION>& capital,
                                                    const COUNTRY& country, bool hq_sent) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const ref<PLAN_EVENT> plan =
      rules.has_unit(at) ? campaign.plan_map()->item_at(at->x(), at->y()) : ref<PLAN_EVENT>();
  const RESOURCE* goal = nullptr;
  // The goal stays null when the plan has no goal position or its first one carries no resource.
  // The last line then keeps the unit in its plan, as it does when the goal is a capital.
  if (plan && !plan->goal_position_list()->is_empty()) {
    const MAP_POSITION& first = *plan->goal_position_list()->first();
    goal = campaign.resource_map()->item_at(first.x(), first.y()).get();
  }
  const RESOURCE* resource = campaign.resource_map()->item_at(at->x(), at->y()).get();
  const LAND_UNIT* unit = land_unit_at(campaign, *at);
  // A resource with an id above mine_id, other than a fortification, holds its unit here whether
  // or not an enemy is near. The tests for the fronts hold it only while an enemy could reach the
  // place.
  if (resource && !(resource->id() <= RES::mine_id || resource->id() == RES::fortification_id)) return false;
  if (unit == nullptr || unit->action_points() == 0 || unit->strength() <= 5) return false;
  // The capital's country controls it: a major power itself, a minor its parent.
  if (unit->control_id() != country.parent_id()) return false;
  if ((unit->id() == U::hq_id && hq_sent) || unit->id() == U::air_fleet_id || unit->id() == U::bombers_id ||
      !unit_not_busy(*unit))
    return false;
  // Tiles of one land mass carry the same number in this map, so a unit with water between it and
  // the capital drops out before any distance is calculated.
  const MAP<std::int32_t>& regions = *rules.land_connection_map();
  if (regions.item_at(at->x(), at->y()) != regions.item_at(capital->x(), capital->y())) return false;
  if (!(rules.calculate_distance_between_land_positions(at, capital, false, false) > 5.0f)) return false;
  return !plan || (goal != nullptr && goal->id() != RES::capital_id);
}

// The capital's defence estimate after a unit from the position reached
// the end; infinite when it ended on the capital.
float ANIMATE_PROTECTIVE_MOVEMENT::capital_defence_after(float defence, const ref<MAP_POSITION>& from,
                                                         const ref<MAP_POSITION>& end,
                                                         const ref<MAP_POSITION>& capital) {
  GAME& rules = *game_;
  // The distance is rounded before it divides: a unit of power 6 that stops 2.4 away adds 6 / 2 =
  // 3. A distance that rounds to 0 returns before the division, and the infinite result ends the
  // caller's loop. The power is read at the start position, not at the end.
  const std::int32_t n = round_half_away(rules.calculate_distance_between_positions(end, capital));
  if (n == 0) return std::numeric_limits<float>::infinity();
  return defence + rules.defensive_power_map()->item_at(from->x(), from->y()) / static_cast<float>(n);
}

// Serves the first capital in the country's list, and only if it is among the cities threatened by
// land. The threat is read once, while the defence is a running local estimate that grows with
// each unit sent; the defence map itself is not written here.
void ANIMATE_PROTECTIVE_MOVEMENT::protect_capital(const COUNTRY& country) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const bool fog = rules.options()->fog_of_war();
  const ref<MAP_POSITION>& capital = country.capitals_list()->first();
  if (!list_holds_position(rules.sorted_threatened_city_by_land_list(), *capital)) return;
  const float threat = rules.tactical_land_threat_map()->item_at(capital->x(), capital->y());
  float defence = rules.tactical_land_defence_map()->item_at(capital->x(), capital->y());
  bool hq_sent = false;
  // The list is declared in the loop's init statement so that it lives as long as the loop; the
  // range expression alone would not keep a temporary list alive under C++20.
  for (const auto list = positions_in(rules.sorted_defensive_land_unit_list()); const ref<MAP_POSITION>& at : *list) {
    // Tested before each unit, so a capital that already meets its threat draws none. With threat
    // 10 and defence 7, a unit of power 8 ending at distance 2 adds 4, and the loop stops at 11.
    if (!(defence < threat)) break;
    if (!capital_candidate(at, capital, country, hq_sent)) continue;
    advance_thinking_dots();
    // A copy of the ref, not a reference into the unit map, so that it still names the unit once
    // the move has cleared its old place.
    const ref<UNIT> unit = campaign.unit_map()->item_at(at->x(), at->y());
    const ref<MAP_POSITION> destination = reinforcement_destination(unit, at, capital);
    if (!destination) continue;
    const MAP<std::int32_t>& hidden = *campaign.ai_fog_of_war_map();
    // The progress line is withheld only when fog is on and both ends of the move are hidden; one
    // visible end is enough to show it. Under fog the line names the unit but not the capital it
    // heads for.
    if (!(fog && hidden.item_at(at->x(), at->y()) == FOG::fog_hidden &&
          hidden.item_at(destination->x(), destination->y()) == FOG::fog_hidden)) {
      const std::string label = unit_label(*unit) + " -> ";
      if (fog)
        draw_working_text_to_screen(localized_text("#PROTECT=") + ": " + label);
      else
        draw_working_text_to_screen(localized_text("#PROTECT_CAPITALS=") + "(" + localized_text("#LAND=") + "): " +
                                    label + place_label(*capital, true));
      if (unit->id() == U::hq_id) hq_sent = true;
    }
    ref<MAP_POSITION> end = destination;
    // A destination within ordinary reach is taken by an ordinary move even if the operate list
    // holds it too. Only the ordinary move can stop short, so the end is replaced in that branch
    // alone.
    if (rules.edge_list_has_map_position(unit_movement_list, destination))
      end = reinforcement_move(unit, at, destination);
    else
      operational_phase_move(unit, at, destination);
    leave_plan_counting_down(*unit, at);
    defence = capital_defence_after(defence, at, end, capital);
    draw_mpp_text_to_screen();
  }
}

// One try block covers all countries, so an exception while one capital is served leaves the later
// ones without reinforcement in this call.
void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_capitals() {
  try {
    start_thinking();
    for (const std::int32_t id : countries_with_capitals_of_side()) protect_capital(phase_country(id));
  } catch (...) {
    rescue("animate_protection_of_capitals");
  }
}

}  // namespace qv7::game
