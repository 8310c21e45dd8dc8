// The protection of weak fronts: land units far away on the same land mass
// reinforce the side's cities threatened by land (1), and air fleets rebase
// toward the cities threatened from the air (2).
#include <limits>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// Only a unit of an offensive plan that keeps its ratio above the limit
// without the unit's local defence may be taken from it.
bool ANIMATE_PROTECTIVE_MOVEMENT::offensive_plan_releases(const PLAN_EVENT& plan, const MAP_POSITION& at,
                                                          float limit) {
  GAME& rules = *game_;
  if (plan.id() != PLAN::offensive_plan) return false;
  // Without a threat the plan can spare any unit, and the division below would have 0 as its
  // divisor.
  if (plan.tactical_threat() == 0.0f) return true;
  // Air defence counts half. With land defence 4 and air defence 2 the unit's share is 5; a plan
  // with defence 20 and threat 10 then keeps (20 - 5) / 10 = 1.5. That releases the unit at a
  // limit of 1.2 but not at 1.5.
  const float local = rules.tactical_land_defence_map()->item_at(at.x(), at.y()) +
                      rules.tactical_air_defence_map()->item_at(at.x(), at.y()) / 2;
  return (plan.tactical_defence() - local) / plan.tactical_threat() > limit;
}

// Both countries must be fully active before anything else counts. After that one of three ties is
// enough: both cooperate, the controller of an occupied city and the unit's country cooperate, or
// the city and the unit have the same controller.
bool ANIMATE_PROTECTIVE_MOVEMENT::city_supported_by(const ref<TILE>& tile, const UNIT& unit) {
  const COUNTRY& owner = phase_country(tile->country_id());
  const COUNTRY& own = phase_country(unit.country_id());
  if (owner.activation() != ALIGN::full_activation || own.activation() != ALIGN::full_activation) return false;
  if (owner.cooperative() && own.cooperative()) return true;
  // Country and controller of a tile can differ. For an occupied city the controller's cooperation
  // is enough, even if the country the tile belongs to does not cooperate.
  if (game_->occupied_tile(tile) && phase_country(tile->control_id()).cooperative() && own.cooperative()) return true;
  return tile->control_id() == unit.control_id();
}

// The flag selects one of two sets of tests, for air fleets or for land units; land mass, distance
// and the tie to the city's country are then tested for both. The two sets share no unit type, so
// the two halves of the phase never compete for a unit.
bool ANIMATE_PROTECTIVE_MOVEMENT::front_candidate(const ref<MAP_POSITION>& at, const ref<MAP_POSITION>& city,
                                                  const ref<TILE>& tile, bool air) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const RESOURCE* resource = campaign.resource_map()->item_at(at->x(), at->y()).get();
  const LAND_UNIT* unit = land_unit_at(campaign, *at);
  const PLAN_EVENT* plan = unit ? campaign.plan_map()->item_at(at->x(), at->y()).get() : nullptr;
  if (air) {
    if (unit == nullptr || unit->id() != U::air_fleet_id || !campaign.rebasing()) return false;
    if (unit->action_points() == 0 || unit->strength() <= 5) return false;
    // An air fleet leaves an offensive plan only if the plan stays above its start ratio, whereas
    // land units are measured against the cancel ratio. A unit without a plan passes either way.
    if (plan && !offensive_plan_releases(*plan, *at, plan->start_ratio())) return false;
    if (resource && !(resource->id() <= RES::mine_id || resource->id() == RES::fortification_id) &&
        enemy_land_reach(at, false))
      return false;
  } else {
    if (unit == nullptr || unit->action_points() == 0 || unit->strength() <= 5) return false;
    const std::int32_t id = unit->id();
    if (id == U::hq_id || id == U::rockets_id || id == U::air_fleet_id || id == U::bombers_id || !unit_not_busy(*unit))
      return false;
    // For a land unit the ratio is not enough: adjacent_units must also find nothing next to it,
    // or it stays with its plan.
    if (plan && !(offensive_plan_releases(*plan, *at, plan->cancel_ratio()) &&
                  !rules.adjacent_units(1, at, 1, 1, true, true)))
      return false;
    if (resource && resource->id() > RES::mine_id && enemy_land_reach(at, false)) return false;
  }
  // This holds for air fleets too: a fleet on another land mass is not drawn to the city.
  const MAP<std::int32_t>& regions = *rules.land_connection_map();
  if (regions.item_at(at->x(), at->y()) != regions.item_at(city->x(), city->y())) return false;
  if (!(rules.calculate_distance_between_land_positions(at, city, air, false) > 5.0f)) return false;
  return city_supported_by(tile, *unit);
}

void ANIMATE_PROTECTIVE_MOVEMENT::show_front_move(const std::string& tag, const UNIT& unit, const MAP_POSITION& from,
                                                  const MAP_POSITION& to, const MAP_POSITION& city) {
  show_phase_move("#PROTECT_WEAK_FRONTS=", tag, unit, from, to, place_label(city, true));
}

// The city's defence after a unit from the position ended at the end; at
// distance 0 the city needs no further unit.
float ANIMATE_PROTECTIVE_MOVEMENT::front_defence_after(float defence, const ref<MAP_POSITION>& from,
                                                       const ref<MAP_POSITION>& end, const ref<MAP_POSITION>& city) {
  GAME& rules = *game_;
  // The distance is not rounded here, unlike in the estimate for capitals: power 6 at distance 2.4
  // adds 2.5. The test for 0 guards the division, and the infinite defence it returns ends the
  // caller's loop.
  const float d = rules.calculate_distance_between_positions(end, city);
  if (d == 0.0f) return std::numeric_limits<float>::infinity();
  return defence + rules.defensive_power_map()->item_at(from->x(), from->y()) / d;
}

// Sends land units from the defensive list one by one until the city's estimated defence reaches
// half the threat. Destination and move come from the same two helpers that serve the capitals, so
// the member lists must stay untouched between them.
void ANIMATE_PROTECTIVE_MOVEMENT::reinforce_front_by_land(const ref<MAP_POSITION>& city) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  if (!enemy_land_reach(city, true)) return;
  const ref<TILE>& tile = campaign.tile_map()->item_at(city->x(), city->y());
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(city->x(), city->y());
  if (!tile || !resource) return;
  // A city is content with half the threat, where a capital needs all of it. With threat 20 and
  // defence 7, a unit of power 9 ending at distance 3 brings the estimate to 10, and the loop
  // stops.
  const float half_threat = rules.tactical_land_threat_map()->item_at(city->x(), city->y()) / 2;
  float defence = rules.tactical_land_defence_map()->item_at(city->x(), city->y());
  for (const auto list = positions_in(rules.sorted_defensive_land_unit_list()); const ref<MAP_POSITION>& at : *list) {
    // A city whose resource has a strength of 5 or less gets no reinforcement at all, however
    // great the threat.
    if (!(half_threat > defence) || resource->strength() <= 5) break;
    if (!front_candidate(at, city, tile, false)) continue;
    advance_thinking_dots();
    const ref<UNIT> unit = campaign.unit_map()->item_at(at->x(), at->y());
    const ref<MAP_POSITION> destination = reinforcement_destination(unit, at, city);
    if (!destination) continue;
    show_front_move("(1): ", *unit, *at, *destination, *city);
    ref<MAP_POSITION> end = destination;
    if (rules.edge_list_has_map_position(unit_movement_list, destination))
      end = reinforcement_move(unit, at, destination);
    else
      operational_phase_move(unit, at, destination);
    leave_plan_counting_down(*unit, at);
    defence = front_defence_after(defence, at, end, city);
    draw_mpp_text_to_screen();
  }
}

// The counterpart for air fleets: it measures against the full air threat and does not ask whether
// an enemy land unit could reach the city. A fleet either rebases within its movement list or goes
// by an operational move.
void ANIMATE_PROTECTIVE_MOVEMENT::reinforce_front_by_air(const ref<MAP_POSITION>& city) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const ref<TILE>& tile = campaign.tile_map()->item_at(city->x(), city->y());
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(city->x(), city->y());
  if (!tile || !resource) return;
  const float threat = rules.tactical_air_threat_map()->item_at(city->x(), city->y());
  float defence = rules.tactical_air_defence_map()->item_at(city->x(), city->y());
  for (const auto list = positions_in(rules.sorted_defensive_land_unit_list()); const ref<MAP_POSITION>& at : *list) {
    if (!(defence < threat) || resource->strength() <= 5) break;
    // The list is walked afresh for every city. A position vacated for an earlier city no longer
    // holds a unit and is refused here.
    if (!front_candidate(at, city, tile, true)) continue;
    const ref<UNIT> unit = campaign.unit_map()->item_at(at->x(), at->y());
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, at, std::make_shared<POSITION_LIST>());
    unit_operate_list->wipe_out();
    if (operational_movement_possible(*unit, at)) unit_operate_list = rules.calculate_unit_operate_list(at);
    ref<MAP_POSITION> destination = rules.calculate_position_nearest_desired_destination_position(
        at, city, unit_movement_list, unit_operate_list, 0, 5, true, false);
    // A grounded fleet loses its destination whichever list it came from, so it neither rebases
    // nor moves by operation.
    if (air_unit_grounded(*unit, *at)) destination = nullptr;
    if (!destination || rules.cancel_air_fleet_move(at, destination)) continue;
    const float left = rules.calculate_distance_between_positions(destination, city);
    // The new base must be nearer to the city than the old one and closer than the fleet's sr()
    // value. With sr() at 6, a base at distance 5 will do and one at 6 will not.
    if (!(left < rules.calculate_distance_between_positions(at, city)) ||
        !(left < static_cast<float>(unit->combat_target_info()->sr())))
      continue;
    show_front_move("(2): ", *unit, *at, *destination, *city);
    // A rebase is played directly as a move record, without the contact and attack handling of the
    // land units. The attached units of the headquarters are therefore brought up to date here by
    // hand.
    if (rules.edge_list_has_map_position(unit_movement_list, destination)) {
      play_phase_record(REPLAY::move_record, at, destination);
      rules.update_hq_attached_unit_list_with_new_unit_position(at, destination, unit->country_id());
    } else {
      operational_phase_move(unit, at, destination);
    }
    leave_plan_at(at);
    draw_mpp_text_to_screen();
    // The defensive power is still looked up at the old position, and the whole way counts as
    // covered, since neither air branch reports an earlier stop.
    defence = front_defence_after(defence, at, destination, city);
  }
}

// Land reinforcements for all cities come before the first air fleet moves, so the air half works
// on the map as the land moves left it. An exception in the land half skips the air half as well.
void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_weak_fronts() {
  try {
    GAME& rules = *game_;
    start_thinking();
    for (const auto cities = positions_in(rules.sorted_threatened_city_by_land_list());
         const ref<MAP_POSITION>& city : *cities)
      reinforce_front_by_land(city);
    start_thinking();
    for (const auto cities = positions_in(rules.sorted_threatened_city_by_air_list());
         const ref<MAP_POSITION>& city : *cities)
      reinforce_front_by_air(city);
    start_thinking();
  } catch (...) {
    rescue("animate_protection_of_weak_fronts");
  }
}

}  // namespace qv7::game
