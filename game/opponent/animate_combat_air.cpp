// The computer opponent's air strikes: air fleets, bombers and rockets
// strike from where they stand. Interception by an enemy air fleet (or an
// escort taking the interceptor on) is settled before the strike, and an
// attacked submarine may dive; all records are played together.
#include "common/game_rules/game.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/air_fleet_mode_constants.hpp"
#include "common/model/campaign.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/animate_combat.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using AIR_MODE = AIR_FLEET_MODE_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// Carries out the computer's air strikes, one unit at a time. animate_air_unit_combat walks the
// positions, air_strike_from chooses a target or holds the unit back, and air_strike settles
// interception, escort and the strike itself. The fights are collected in replay_list_ and played
// together, so strengths are lowered in between only to calculate the next fight and are put back
// before playback. Attacker, interceptor and escort end with no action points, which keeps an
// attacker or escort from striking again in this phase.
bool ANIMATE_COMBAT::air_unit_may_strike(const UNIT* unit) {
  // The cast also turns away an empty position, since a null pointer stays null. Strength must
  // exceed 5: a unit at 5 stays put, one at 6 may strike.
  if (dynamic_cast<const LAND_UNIT*>(unit) == nullptr || unit->action_points() == 0 || unit->strength() <= 5)
    return false;
  const std::int32_t id = unit->id();
  return (id == U::air_fleet_id || id == U::bombers_id || id == U::rockets_id) && owner_at_war(*unit);
}

void ANIMATE_COMBAT::air_strike_from(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  // Read from the live map because earlier strikes in the same pass may have changed what stands
  // here.
  const ref<UNIT> unit = campaign.unit_map()->item_at(position->x(), position->y());
  if (!air_unit_may_strike(unit.get())) return;
  // The test below takes in a whole run of plan ids, so it depends on the order in which those
  // constants are numbered.
  const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(position->x(), position->y());
  // A unit building up for a plan strikes only while the goal is in reach.
  if (plan && plan->id() >= PLAN::build_up_offensive_plan && plan->id() <= PLAN::build_up_transport_minor_plan &&
      !list_holds_position(rules.calculate_worst_case_air_unit_strike_range_list(position),
                           *plan->goal_position_list()->first()))
    return;

  ref<MAP_POSITION> target = weakest_target(position, false);
  // An air fleet in an offensive plan gives up a fortress that is not the goal itself when it
  // could move closer to the goal instead. A fortress that is the goal is still struck.
  if (plan && plan->id() == PLAN::offensive_plan && unit->id() == U::air_fleet_id && target) {
    const ref<MAP_POSITION> goal = plan->goal_position_list()->first();
    const RESOURCE* resource = campaign.resource_map()->item_at(target->x(), target->y()).get();
    if (!(*target == *goal) && resource != nullptr && resource->id() == RES::fortress_id) {
      // Both range lists are shared with the rest of the toolkit and are overwritten here for this
      // unit.
      unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
      // Emptied first, so that positions found for another unit do not remain when no operational
      // move is possible.
      unit_operate_list->wipe_out();
      if (operational_movement_possible(*unit, position)) unit_operate_list = rules.calculate_unit_operate_list(position);
      const ref<MAP_POSITION> nearer = rules.calculate_position_nearest_desired_destination_position(
          position, goal, unit_movement_list, unit_operate_list, 0, 5, false, false);
      // The position must be strictly nearer: 4 against the present 6 drops the target, 6 against
      // 6 keeps it. A dropped target leaves the action points unspent.
      if (nearer && rules.calculate_distance_between_land_positions(nearer, goal, true, false) <
                        rules.calculate_distance_between_land_positions(position, goal, true, false))
        target = nullptr;
    }
  }
  if (target) air_strike(unit, position, target);
  // The unit may have been lost in the strike; its plan entry must not stay behind on an empty
  // position.
  if (!rules.has_unit(position)) leave_plan_at(position);
}

void ANIMATE_COMBAT::air_strike(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                const ref<MAP_POSITION>& target) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  draw_working_text_to_screen(localized_text("#COMBAT=") + "(" + std::to_string(rules.combat_mode()) +
                              "): " + unit_names()->item(unit->id()) + " -> ");
  // May be null, as a target need not hold a unit; the checks below allow for that.
  const ref<UNIT> defender = campaign.unit_map()->item_at(target->x(), target->y());
  const auto* defending_fleet = dynamic_cast<const AIR_FLEET*>(defender.get());
  // Taken before any fight, so that the strength can be put back ahead of playback.
  const std::int32_t strength_before = unit->strength();

  // Interception: an enemy air fleet in range, or the attacked air fleet
  // itself defending against bombers. Rockets are never intercepted.
  const bool enemy_fleet_in_range = unit->id() != U::rockets_id && rules.enemy_air_fleet_within_range_of_position(
                                                                       target, true, true, true, false, false);
  // Unlike the attacker, which needs more than 5, the defending fleet may intercept with a
  // strength of exactly 5.
  const bool defender_intercepts =
      unit->id() == U::bombers_id && defending_fleet != nullptr &&
      (defending_fleet->mode() == AIR_MODE::air_auto_mode || defending_fleet->mode() == AIR_MODE::air_intercept_mode) &&
      defender->supply() > 0 && defender->strength() >= 5 && defender->action_points() != 0;
  ref<UNIT> interceptor;
  ref<UNIT> escort;
  std::int32_t interceptor_strength = 0;
  if (enemy_fleet_in_range || defender_intercepts) {
    // A fleet in range goes first; the attacked fleet rises itself only when there is none.
    const ref<MAP_POSITION> at =
        enemy_fleet_in_range
            ? rules.enemy_air_fleet_position_within_range_of_position(target, true, true, true, false, false)
            : target;
    interceptor = campaign.unit_map()->item_at(at->x(), at->y());
    interceptor_strength = interceptor->strength();
    // Only bombers are escorted. The escort then fights the interceptor in their place, so the
    // bombers reach the strike at full strength.
    if (unit->id() == U::bombers_id &&
        rules.friendly_air_fleet_within_range_of_position(target, false, true, false, true, false)) {
      const ref<MAP_POSITION> escort_at =
          rules.friendly_air_fleet_position_within_range_of_position(target, false, true, false, true, false);
      escort = campaign.unit_map()->item_at(escort_at->x(), escort_at->y());
      animate_unit_combat_and_tile_control_update(*escort_at, *at, false, false, true, false, true);
    } else {
      animate_unit_combat_and_tile_control_update(*at, *position, false, false, true, true, false);
      // The interceptor is the attacker in this record, so value_1 is its remaining strength and
      // value_2 that of the striking unit. Both are set now so that the strike is calculated with
      // the losses included.
      const REPLAY_STRUCT& interception = *replay_list_->last();
      unit->set_strength(interception.value_2());
      interceptor->set_strength(interception.value_1());
    }
  }

  // The strike, or the dive of a submarine on open sea.
  if (!rules.has_resource(target) && defender && defender->id() == U::sub_id &&
      rules.submarine_dives_from_attack(unit, defender)) {
    // The dive takes the place of the strike: a record is added for playback, but no combat is
    // calculated.
    auto dive = std::make_shared<REPLAY_STRUCT>();
    dive->make(new_map_position(position->x(), position->y()), new_map_position(target->x(), target->y()), 0, 0,
               REPLAY::submarine_dive_record, 0, nullptr, nullptr);
    replay_list_->extend(dive);
  } else if (unit->strength() != 0 && (!defender || rules.has_unit(target))) {
    // Not reached when interception brought the unit to strength 0, or when the defender is no
    // longer on the target. A target that held no unit from the start is still struck.
    animate_unit_combat_and_tile_control_update(*position, *target, false, false, false, false, false);
  }

  // The playback applies the recorded strengths itself.
  unit->set_strength(strength_before);
  // Must come before playback, or the interception losses would count twice. With 10 at the start
  // and 7 after interception, the strike is calculated at 7, the unit goes back to 10, and
  // playback lowers it again.
  if (interceptor) interceptor->set_strength(interceptor_strength);
  animate_replay_list();
  replay_list_->wipe_out();
  draw_working_text_to_screen("");
  // Spent even when the submarine dived or interception prevented the strike.
  unit->set_action_points(0);
  if (interceptor) interceptor->set_action_points(0);
  if (escort) escort->set_action_points(0);
}

void ANIMATE_COMBAT::animate_air_unit_combat() {
  try {
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    // Works on a copy of the positions, so changes to the sorted list during a strike do not
    // disturb the loop.
    const std::vector<ref<MAP_POSITION>> positions = game_->sorted_offensive_land_unit_list()->items();
    for (const ref<MAP_POSITION>& p : positions) air_strike_from(new_map_position(p->x(), p->y()));
  } catch (...) {
    // An exception in one strike ends the pass, and the remaining positions are not visited.
    rescue("animate_air_unit_combat");
  }
}

}  // namespace qv7::game
