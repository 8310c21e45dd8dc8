// The computer opponent's naval combat: each warship asks for its best
// attack, sails for it when the attack is worth the trip (or attacks from
// where it lies), and then follows its naval loop or heads for a port.
// Carriers face interception; an attacked submarine may dive away.
#include <algorithm>

#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/animate_combat.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// The surprise test at the end of a sail, the record, and the contact.
ANIMATE_COMBAT::NAVAL_SAIL ANIMATE_COMBAT::sail(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                                const ref<MAP_POSITION>& to, std::int32_t mode) {
  // The sail reads the path out of unit_movement_list, so the caller must have filled that member
  // for this same unit and start tile just before. The tile reached is result.end, which callers
  // use in place of the tile they asked for.
  GAME& rules = *game_;
  const bool fog = rules.options()->fog_of_war();
  NAVAL_SAIL result;
  result.end = rules.calculate_shortest_unit_movement_path(unit, from, to, unit_movement_list, fog)->last();
  // Hidden enemies are looked for before the move is played, and the contact is settled after it,
  // when the ship is at its end tile. Without a contact both flags of the result are left as
  // NAVAL_SAIL sets them.
  const ref<MAP_POSITION> hidden = hidden_enemy_next_to(*unit, result.end);
  play_phase_record(REPLAY::move_record, from, result.end, mode);
  if (hidden) {
    result.contact = true;
    result.hidden_attacked = surprise_contact(unit, result.end, hidden);
  }
  return result;
}

// The naval loop's next waypoint is passed once the ship reaches it, or
// comes within three tiles of it on the loop.
void ANIMATE_COMBAT::waypoint_progress(GAME_LIST<ref<MAP_POSITION>>* waypoints, const UNIT& unit,
                                       const ref<MAP_POSITION>& at, bool after_sail) {
  GAME& rules = *game_;
  // The last waypoint is not removed here, so a loop keeps at least one, which sail_on then takes
  // as its destination.
  if (waypoints == nullptr || waypoints->count() <= 1) return;
  // A ship lost during its sail or attack passes no waypoint.
  if (after_sail && !rules.has_unit(at)) return;
  if (waypoints->after() || waypoints->index() < 1) return;
  // The cursor chooses the waypoint, and naval_combat_at and sail_on both set it on the second
  // item with start and forth. In a loop A, B, C it is therefore B that is tested and removed, not
  // A. Moving the cursor in between would drop the wrong waypoint.
  const ref<MAP_POSITION> current = waypoints->item();
  const std::int32_t controller = unit.control_id();
  if (*current == *at || (rules.position_within_range_of_other_position(current, at, 3, 2) &&
                          rules.is_naval_loop_position(current, controller) && rules.is_naval_loop_position(at, controller)))
    waypoints->remove();
}

// Plan and waypoints are stored by tile, not in the unit, so they have to follow the ship by hand.
// They are copied before the old tile is cleared; if no unit is left at the new tile they are not
// copied, and they go with the old entry.
void ANIMATE_COMBAT::carry_naval_entries(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to) {
  CAMPAIGN& campaign = *game_->campaign();
  if (game_->has_unit(to)) {
    campaign.plan_map()->put_at(campaign.plan_map()->item_at(from->x(), from->y()), to->x(), to->y());
    campaign.waypoint_map()->put_at(campaign.waypoint_map()->item_at(from->x(), from->y()), to->x(), to->y());
  }
  campaign.plan_map()->put_at(nullptr, from->x(), from->y());
  campaign.waypoint_map()->put_at(nullptr, from->x(), from->y());
}

// The attack at the target from the position: a carrier's interception
// first, a submarine's dive on open sea, else the combat; played together.
ref<UNIT> ANIMATE_COMBAT::naval_attack(const ref<UNIT>& unit, const ref<MAP_POSITION>& from,
                                       const ref<MAP_POSITION>& target, bool moved) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  // Null when the target tile holds only a resource, which is why the dive test checks the
  // defender first.
  const ref<UNIT> defender = campaign.unit_map()->item_at(target->x(), target->y());
  const std::int32_t strength_before = unit->strength();
  ref<UNIT> interceptor;
  // The test and the position query take the same arguments, and the position found is used
  // without a null check, so the two calls must be changed together.
  if (unit->id() == U::carrier_id &&
      rules.enemy_air_fleet_within_range_of_position(target, true, true, true, false, false)) {
    const ref<MAP_POSITION> at =
        rules.enemy_air_fleet_position_within_range_of_position(target, true, true, true, false, false);
    interceptor = campaign.unit_map()->item_at(at->x(), at->y());
    animate_unit_combat_and_tile_control_update(*at, *from, false, false, true, true, false);
    // The newest record holds the carrier's strength after the interception. It has to be read
    // now, before the carrier's own attack adds further records; at strength 0 the attack is left
    // out.
    unit->set_strength(replay_list_->last()->value_2());
  }
  // A dive takes the place of the combat: only a dive record is added and no fight is worked out.
  // A submarine on a tile with a resource gets no such chance.
  if (!rules.has_resource(target) && defender && defender->id() == U::sub_id &&
      rules.submarine_dives_from_attack(unit, defender)) {
    auto dive = std::make_shared<REPLAY_STRUCT>();
    dive->make(new_map_position(from->x(), from->y()), new_map_position(target->x(), target->y()), 0, 0,
               REPLAY::submarine_dive_record, 0, nullptr, nullptr);
    replay_list_->extend(dive);
  } else if (unit->strength() != 0) {
    animate_unit_combat_and_tile_control_update(*from, *target, false, moved, false, false, false);
  }
  // A carrier that sailed gets back the strength it had on entry, after its attack was worked out
  // at the reduced strength and before the records are played. A carrier attacking from its own
  // tile keeps the reduced value.
  if (unit->id() == U::carrier_id && moved) unit->set_strength(strength_before);
  animate_replay_list();
  replay_list_->wipe_out();
  draw_working_text_to_screen("");
  // The caller takes the interceptor's action points away at the end of the ship's turn; null
  // means that nothing intercepted.
  return interceptor;
}

void ANIMATE_COMBAT::show_naval_combat(const UNIT& unit, const std::string& number) {
  draw_working_text_to_screen(localized_text("#COMBAT=") + "(" + number + "): " + unit_names()->item(unit.id()) +
                              " -> ");
}

// Whether the attack position is worth sailing for, the tests in order.
bool ANIMATE_COMBAT::worth_sailing(const UNIT& unit, const ref<MAP_POSITION>& position,
                                   const ref<MAP_POSITION>& attack_position, const ref<MAP_POSITION>& target,
                                   const ref<MAP_POSITION>& amphibious_goal) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool active = owner_at_war(unit);
  const ref<MAP_POSITION> home = home_port(position, active);
  const UNIT* victim = campaign.unit_map()->item_at(target->x(), target->y()).get();
  // With -1 for an empty tile, the id comparisons below need no null check of their own.
  const std::int32_t victim_id = victim != nullptr ? victim->id() : -1;
  // Nearness is measured from the attack position, not from where the ship lies now.
  const auto near = [&](const ref<MAP_POSITION>& place, std::int32_t range) {
    return rules.position_within_range_of_other_position(attack_position, place, range, 2);
  };
  // A short trip needs no other reason: a distance of 3.0 passes here, while 3.5 has to satisfy
  // one of the tests below.
  if (rules.calculate_distance_between_naval_positions(position, attack_position) <= 3.0f) return true;
  if (amphibious_goal && rules.calculate_distance_between_naval_positions(attack_position, amphibious_goal) <= 8.0f)
    return true;
  if (victim_id == U::corps_id && near(home, 3)) return true;
  if (victim_id == U::army_id && near(home, 5)) return true;
  if (rules.has_resource(target) && near(home, 3)) return true;
  // This can succeed where the tests against home fail: home prefers a port that is not
  // threatened, which may lie farther off than the nearest port asked for here.
  if (const ref<MAP_POSITION> port = rules.calculate_nearest_port_position(position, true, false, active);
      port && near(port, 3))
    return true;
  for (const std::int32_t type : {9, 10, 11, 12})
    if (rules.friendly_units_within_range_of_position(1, target, type, 1.0f, true, false)) return true;
  const bool own_submarine = unit.id() == U::sub_id;
  const TILE& tile = *campaign.tile_map()->item_at(target->x(), target->y());
  if (victim != nullptr && victim->type_id() == TYPE::land_type_id && !own_submarine &&
      tile.country_id() == unit.country_id())
    return true;
  // Surface ships go after submarines and transports at any distance, a submarine only after
  // transports. With a submarine as target and no earlier test met, a surface ship sails and a
  // submarine stays.
  if (!own_submarine && (victim_id == U::sub_id || UNIT_ID_CONSTANTS::is_transport_id(victim_id))) return true;
  return own_submarine && UNIT_ID_CONSTANTS::is_transport_id(victim_id);
}

ref<MAP_POSITION> ANIMATE_COMBAT::home_port(const ref<MAP_POSITION>& position, bool active) {
  GAME& rules = *game_;
  // Three choices in order: the nearest port not threatened, the nearest port, and the given
  // position itself. The result is thus not null as long as the position is not, and callers use
  // it unchecked.
  ref<MAP_POSITION> port = rules.calculate_nearest_non_threatened_port_position(position, true, active);
  if (!port) port = rules.calculate_nearest_port_position(position, true, false, active);
  return port ? port : position;
}

// The goal of the side's amphibious plan nearest the attack position; the
// first of equals stays.
ref<MAP_POSITION> ANIMATE_COMBAT::nearest_amphibious_goal(const UNIT& unit, const ref<MAP_POSITION>& attack_position) {
  GAME& rules = *game_;
  // This is also the upper bound: a goal at 1000 or farther is not taken, and the result is null
  // when no plan qualifies, which worth_sailing allows for.
  float best = 1000.0f;
  ref<MAP_POSITION> goal;
  for (const ref<PLAN_EVENT>& plan : rules.campaign()->plan_event_list()->items()) {
    if ((plan->id() != PLAN::amphibious_plan && plan->id() != PLAN::amphibious_minor_plan) ||
        (plan->country_id() != unit.country_id() && plan->country_id() != unit.control_id()))
      continue;
    const ref<MAP_POSITION>& last = plan->goal_position_list()->last();
    const float d = rules.calculate_distance_between_naval_positions(attack_position, last);
    if (d < best) {
      best = d;
      goal = last;
    }
  }
  return goal;
}

// After the attack (or without one): on along the naval loop, or to port.
void ANIMATE_COMBAT::sail_on(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                             GAME_LIST<ref<MAP_POSITION>>* waypoints) {
  GAME& rules = *game_;
  const std::int32_t controller = unit->control_id();
  ref<MAP_POSITION> destination;
  // naval_combat_at lets only ships above strength 4 act, so this catches one worn down by the
  // attack just made: a ship that drops from 7 to 4 makes for port although it has a loop.
  if (waypoints != nullptr && waypoints->count() >= 1 && unit->strength() > 4) {
    ref<MAP_POSITION> next;
    if (waypoints->count() > 1) {
      waypoints->start();
      waypoints->forth();
      next = waypoints->item();
    } else {
      next = waypoints->first();
    }
    // An occupied waypoint is replaced by its neighbour on the loop if there is one; otherwise the
    // ship still heads for the waypoint and gets as near as it can.
    destination = rules.has_unit(next) && rules.is_naval_loop_position(next, controller) &&
                          rules.adjacent_naval_loop(next, controller, true)
                      ? rules.adjacent_naval_loop_position(next, controller, true)
                      : next;
  } else {
    destination = home_port(position, owner_at_war(*unit));
  }
  if (*destination == *position) {
    waypoint_progress(waypoints, *unit, position, false);
    return;
  }
  std::int32_t mode = 0;
  // A submarine takes this branch without a random draw. If 50 means an even chance, other ships
  // use mode 1 half the time and modes 2 and 0 a quarter each. The list and the mode belong
  // together: sail follows the list and records the mode.
  if (unit->id() == U::sub_id || rules.random_boolean(50)) {
    unit_movement_list = rules.calculate_unit_movement_range_list_for_ai_naval_units(unit, position, true, true);
    mode = 1;
    if (rules.options()->fog_of_war()) rules.random_boolean(100);
  } else if (rules.random_boolean(50)) {
    unit_movement_list = rules.calculate_unit_movement_range_list_for_ai_naval_units(unit, position, true, false);
    mode = 2;
  } else {
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  }
  // Emptied so that the search below has only the movement list to choose from, not tiles left
  // over from another unit.
  unit_operate_list->wipe_out();
  const ref<MAP_POSITION> step = rules.calculate_position_nearest_desired_destination_position(
      position, destination, unit_movement_list, unit_operate_list, 0, 0, false, false);
  if (!step || *step == *position) {
    waypoint_progress(waypoints, *unit, position, false);
    return;
  }
  const NAVAL_SAIL moved = sail(unit, position, step, mode);
  waypoint_progress(waypoints, *unit, moved.end, true);
  carry_naval_entries(position, moved.end);
}

void ANIMATE_COMBAT::naval_combat_at(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const ref<UNIT> unit = campaign.unit_map()->item_at(position->x(), position->y());
  // The tile is looked up afresh because earlier turns may have changed it since the positions
  // were listed. A ship that has already sailed onto a listed tile has no action points left and
  // is not played twice.
  if (!unit || unit->action_points() == 0 || unit->strength() <= 4 || UNIT_ID_CONSTANTS::is_transport_id(unit->id()) ||
      !owner_at_war(*unit))
    return;
  advance_thinking_dots();
  const bool active = true;
  GAME_LIST<ref<MAP_POSITION>>* waypoints = campaign.waypoint_map()->item_at(position->x(), position->y()).get();
  if (waypoints != nullptr) {
    waypoints->start();
    waypoints->forth();
  }
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  // A ship has no separate goal here, so its own position is passed in the goal's place, unlike
  // the land search.
  const ref<MAP_EDGE> best = rules.calculate_best_attack_position(position, position, unit_movement_list);
  ref<MAP_POSITION> target;
  ref<UNIT> interceptor;
  if (best && best->node1()) {
    const ref<MAP_POSITION> attack_position = best->node1();
    target = best->node2();
    const ref<MAP_POSITION> goal = nearest_amphibious_goal(*unit, attack_position);
    if (!(*attack_position == *position)) {
      if (worth_sailing(*unit, position, attack_position, target, goal)) {
        // The sail reads the movement fill made above: nothing has moved
        // since, and the trial placements of the attack search are undone.
        const NAVAL_SAIL moved = sail(unit, position, attack_position, 0);
        // Contact with a hidden enemy cancels the planned target. If that enemy did not strike
        // first, the ship attacks the weakest enemy in reach of where it ended, with no
        // interception or dive.
        if (moved.contact) {
          if (!moved.hidden_attacked && active) {
            const ref<MAP_POSITION> weakest = weakest_target(moved.end, true);
            if (weakest) {
              show_naval_combat(*unit, std::to_string(rules.combat_mode()));
              animate_unit_combat_and_tile_control_update(*moved.end, *weakest, false, true, false, false, false);
              animate_replay_list();
              replay_list_->wipe_out();
              draw_working_text_to_screen("");
            }
          }
        } else if (active) {
          show_naval_combat(*unit, format_g(best->weight()));
          interceptor = naval_attack(unit, moved.end, target, true);
        }
        // The waypoint is tested before the entries move: waypoints is a plain pointer to a list
        // the waypoint map holds, and carrying clears the old tile's entry, which may be the last
        // hold on the list if the ship was lost.
        waypoint_progress(waypoints, *unit, moved.end, true);
        carry_naval_entries(position, moved.end);
      }
    } else {
      show_naval_combat(*unit, format_g(best->weight()));
      interceptor = naval_attack(unit, position, target, false);
      const std::int32_t cost = campaign.movement_cost_list()->i_th(7);
      // The attack is paid for before sail_on works out a new movement list, and the points stop
      // at 0: with a cost of 4, a ship with 3 left gets 0, not -1.
      unit->set_action_points(std::max(unit->action_points() - cost, 0));
    }
  }
  draw_working_text_to_screen(localized_text("#THINKING=") + "...");
  // A ship still on its tile sails on, whether it attacked from there or found the trip not worth
  // it. One that sailed to attack does not move again, and one without a target returns with its
  // action points untouched.
  if (target && rules.has_unit(position)) {
    sail_on(unit, position, waypoints);
  } else {
    if (!target) return;
    leave_plan_at(position);
  }
  unit->set_action_points(0);
  if (interceptor) interceptor->set_action_points(0);
}

void ANIMATE_COMBAT::animate_naval_combat() {
  // The try encloses the whole loop, so an exception in one ship's turn also ends the pass for the
  // ships after it.
  try {
    start_thinking();
    const std::vector<ref<MAP_POSITION>> positions = game_->sorted_offensive_naval_unit_list()->items();
    for (const ref<MAP_POSITION>& p : positions) naval_combat_at(new_map_position(p->x(), p->y()));
  } catch (...) {
    rescue("animate_naval_combat");
  }
}

}  // namespace qv7::game
