// The air and naval reorganization of the computer opponent: air fleets and
// bombers rebase toward their plans' goals, the enemy or cities; warships
// head for their plans' goals, convoy paths, raiding positions or ports.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/raider_edge.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/animate_reorganization.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
}  // namespace

// An empty result means that the unit stays where it is. A garrison plan does not get this far,
// since the handler filters it out.
ref<MAP_POSITION> ANIMATE_REORGANIZATION::air_reorganization_target(const ref<UNIT>& unit,
                                                                    const ref<MAP_POSITION>& position,
                                                                    const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game_;
  const bool active =
      rules.campaign()->country_array()->item(unit->country_id())->activation() == ALIGN::full_activation;
  // Strength 5 already counts as weak; 6 is the least that lets a unit head for the enemy.
  const bool strong = unit->strength() > 5;
  auto nearest_city = [&] { return rules.calculate_nearest_city_position(position, true, false, active); };
  if (!plan) {
    if (!active || !strong) return nearest_city();
    const ref<POSITION_LIST> everyone = rules.unit_position_list();
    const std::int32_t id = unit->country_id();
    // The searches run from the most to the least wanted target, each only when the one before
    // found nothing: two for land units, with 8 and then 1000 as the last argument, and then two
    // for cities.
    ref<MAP_POSITION> destination =
        rules.calculate_nearest_land_unit_position(position, id, everyone, true, true, true, false, false, false, 8);
    if (!destination)
      destination = rules.calculate_nearest_land_unit_position(position, id, everyone, false, true, true, true, false,
                                                               false, 1000);
    if (!destination) destination = rules.calculate_nearest_city_position(position, true, true, true);
    if (!destination) destination = rules.calculate_nearest_city_position(position, true, false, true);
    return destination;
  }
  const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
  const std::int32_t type = plan->id();
  // The range test relies on the build-up plan ids being consecutive. A weak unit stays put here,
  // whereas under an offensive or amphibious plan it falls back to a city.
  if (type >= PLAN::build_up_offensive_plan && type <= PLAN::build_up_transport_minor_plan) {
    if (!strong || list_holds_position(rules.calculate_worst_case_air_unit_strike_range_list(position), *goal)) return nullptr;
    return goal;
  }
  if (type == PLAN::offensive_plan) return strong ? goal : nearest_city();
  // Strength is not asked for: even a weak unit moves toward the goal it has to defend.
  if (type == PLAN::defensive_plan) return goal;
  if (type >= PLAN::amphibious_plan && type <= PLAN::transport_minor_plan) {
    if (!strong) return nearest_city();
    // A unit that can already strike the goal from its position gains nothing by moving, so it
    // stays.
    return list_holds_position(rules.calculate_unit_strike_range_list(position), *goal) ? nullptr : goal;
  }
  return nullptr;
}

// An empty destination keeps the ship in place. The safe flag stays false for ships with a plan,
// so they may also end their move within enemy reach.
ANIMATE_REORGANIZATION::REORGANIZATION_TARGET ANIMATE_REORGANIZATION::naval_reorganization_target(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const std::int32_t country_id = unit->country_id();
  const bool active = campaign.country_array()->item(country_id)->activation() == ALIGN::full_activation;
  const bool strong = unit->strength() > 5;
  const bool supplied = unit->supply() > 5;
  REORGANIZATION_TARGET target;
  if (plan) {
    const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
    const std::int32_t type = plan->id();
    if (type == PLAN::offensive_plan) {
      if (strong && supplied) {
        target.destination = goal;
      } else {
        // A ship too weak or too low on supply for an offensive makes for a port, at first one
        // that is not threatened and otherwise the nearest.
        target.destination = rules.calculate_nearest_non_threatened_port_position(position, true, active);
        if (!target.destination) target.destination = rules.calculate_nearest_port_position(position, true, false, active);
      }
    } else if (type == PLAN::defensive_plan) {
      // A minor's ship heads for the goal in any condition, a major's only when weak or low on
      // supply. Otherwise the destination stays empty.
      if (COUNTRY_ID_CONSTANTS::is_minor_country_id(country_id) || !strong || !supplied) target.destination = goal;
    } else if (type >= PLAN::build_up_offensive_plan && type <= PLAN::build_up_transport_minor_plan && strong) {
      if (!list_holds_position(rules.calculate_unit_strike_range_list(position), *goal)) target.destination = goal;
    }
    // Ships with a plan leave here, so the port fallback at the end applies only to those without
    // one.
    return target;
  }

  const float twice_points = 2.0f * static_cast<float>(unit->combat_target_info()->ap());
  if (unit->id() == U::sub_id && strong && supplied && active) {
    target = {rules.calculate_nearest_convoy_path_position(position, unit), true};
    // Summer nights are short: a submarine raids only near its port.
    if (target.destination && campaign.season() == 2 &&
        rules.calculate_distance_between_naval_positions(position, target.destination) > twice_points)
      target.destination = nullptr;
  } else if (unit->id() == U::cruiser_id && strong && supplied && active) {
    const ref<RAIDER_EDGE> raid = rules.calculate_nearest_convoy_raider_position(position);
    const std::int32_t month = campaign.date()->month();
    // Raids start only from April to November. Outside those months, or with no raid found, the
    // destination stays empty and the cruiser goes to a port.
    if (raid && month >= 4 && month <= 11) {
      // Any one of the three nodes within the limit is enough, but the cruiser then heads for the
      // first node, even if only the second or third was near.
      for (const ref<MAP_POSITION>& node : {raid->node1(), raid->node2(), raid->node3()})
        if (node && rules.calculate_distance_between_naval_positions(position, node) <= twice_points) {
          target = {raid->node1(), false};
          break;
        }
    }
  } else {
    // Also takes in submarines and cruisers that are weak, low on supply or not fully activated.
    target = {rules.calculate_nearest_non_threatened_port_position(position, true, active), true};
  }
  if (!target.destination) target = {rules.calculate_nearest_port_position(position, true, false, active), true};
  return target;
}

void ANIMATE_REORGANIZATION::handle_air_unit_reorganization() {
  try {
    GAME& rules = *game_;
    CAMPAIGN& campaign = *rules.campaign();
    // The object has to keep its name: an unnamed temporary would be destroyed at the end of this
    // statement instead of lasting through the walk.
    const GAME::REACH_MEMO_SCOPE remembered(rules);
    start_thinking();
    // Walks over its own copy of the positions, so moves made on the way cannot disturb the loop.
    const std::vector<ref<MAP_POSITION>> walk = must(rules.sorted_offensive_land_unit_list()).items();
    for (const ref<MAP_POSITION>& position : walk) {
      // Looked up afresh at each step, since an earlier move may have changed what stands there.
      // The reference is held by value and keeps the unit alive while it is moved.
      const ref<UNIT> unit = campaign.unit_map()->item_at(position->x(), position->y());
      // An empty position fails this test too, because casting a null pointer gives null; the
      // lines below can therefore use the unit without a further check.
      if (!dynamic_cast<LAND_UNIT*>(unit.get())) continue;
      const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(position->x(), position->y());
      if (unit->action_points() == 0 || (unit->id() != U::air_fleet_id && unit->id() != U::bombers_id) ||
          (plan && plan->id() == PLAN::garrison_plan))
        continue;
      // Asked before the target search, so no search is made for a unit that has to hold its
      // position.
      if (!may_leave_position(position, LEAVING_FORM::open)) continue;
      const ref<MAP_POSITION> destination = air_reorganization_target(unit, position, plan);
      // Air units always pass true for safe, so only positions out of enemy reach count for them.
      if (destination) reorganization_move(unit, position, destination, true, REORGANIZATION_KIND::air, "(2): ", plan);
    }
  } catch (...) {
    rescue("handle_air_unit_reorganization");
  }
}

void ANIMATE_REORGANIZATION::handle_naval_unit_reorganization() {
  try {
    GAME& rules = *game_;
    CAMPAIGN& campaign = *rules.campaign();
    const GAME::REACH_MEMO_SCOPE remembered(rules);
    start_thinking();
    const std::vector<ref<MAP_POSITION>> walk = must(rules.sorted_offensive_naval_unit_list()).items();
    for (const ref<MAP_POSITION>& position : walk) {
      const ref<UNIT> unit = campaign.unit_map()->item_at(position->x(), position->y());
      // Transports are left out here, loaded amphibious ones included, so this phase does not
      // redirect them.
      if (!unit || unit->action_points() == 0 || unit->id() == U::transport_id ||
          unit->id() == U::amphibious_transport_id)
        continue;
      advance_thinking_dots();
      const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(position->x(), position->y());
      const REORGANIZATION_TARGET target = naval_reorganization_target(unit, position, plan);
      // Unlike in the air phase, the safe flag comes from the target: a submarine bound for a
      // convoy path asks for safety, a raiding cruiser does not.
      if (target.destination)
        reorganization_move(unit, position, target.destination, target.safe, REORGANIZATION_KIND::naval, "(3): ",
                            plan);
    }
  } catch (...) {
    // The handler encloses the whole walk, so a failure on one ship also ends the phase for the
    // ships after it.
    rescue("handle_naval_unit_reorganization");
  }
}

}  // namespace qv7::game
