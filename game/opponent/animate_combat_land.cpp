// The computer opponent's land combat: each land unit that may fight
// attacks where it stands, or moves to an attack position and attacks from
// there; a unit that attacked from its tile may then advance toward a city
// or its plan's goal, or step aside to make room for another attacker.
#include <algorithm>

#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/animate_combat.hpp"

namespace qv7::game {

namespace {
using PLAN = PLAN_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;

// The land units that threaten a place, in the order they are asked for.
constexpr std::int32_t land_threat_types[] = {1, 2, 3, 4, 6, 13};

bool build_up_plan(const PLAN_EVENT* plan) {
  return plan != nullptr && plan->id() >= PLAN::build_up_offensive_plan &&
         plan->id() <= PLAN::build_up_transport_minor_plan;
}

// The unit is off the unit map while the advance is decided, and back
// however the decision ends.
class UNIT_LIFTED {
 public:
  UNIT_LIFTED(GAME& rules, const ref<UNIT>& unit, const ref<MAP_POSITION>& position)
      : rules_(rules), unit_(unit), position_(position) {
    rules_.remove_unit(position_);
  }
  ~UNIT_LIFTED() { rules_.add_unit(unit_, position_); }
  UNIT_LIFTED(const UNIT_LIFTED&) = delete;
  UNIT_LIFTED& operator=(const UNIT_LIFTED&) = delete;

 private:
  GAME& rules_;
  ref<UNIT> unit_;
  ref<MAP_POSITION> position_;
};

}  // namespace

bool ANIMATE_COMBAT::land_unit_may_fight(const UNIT* unit) {
  if (dynamic_cast<const LAND_UNIT*>(unit) == nullptr) return false;
  const std::int32_t id = unit->id();
  if (id == U::hq_id || id == U::rockets_id || id == U::air_fleet_id || id == U::bombers_id ||
      unit->action_points() == 0 || unit->strength() <= 5)
    return false;
  if (const auto* engineers = dynamic_cast<const ENGINEERS*>(unit); engineers && engineers->fortification_start_date())
    return false;
  if (const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit); paratroops && paratroops->prepared())
    return false;
  return owner_at_war(*unit);
}

bool ANIMATE_COMBAT::land_threat_in_reach(const ref<MAP_POSITION>& position) {
  for (const std::int32_t type : land_threat_types)
    if (game_->enemy_units_within_range_of_position(1, position, type, 1.0f, true, false)) return true;
  return false;
}

void ANIMATE_COMBAT::play_land_attack(const UNIT& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& target,
                                      bool moved, const MAP_EDGE* edge) {
  const std::string number =
      edge != nullptr ? format_g(edge->weight()) : std::to_string(game_->combat_mode());
  draw_working_text_to_screen(localized_text("#COMBAT=") + "(" + number + "): " + unit_names()->item(unit.id()) +
                              " -> ");
  animate_unit_combat_and_tile_control_update(*from, *target, false, moved, false, false, false);
  animate_replay_list();
  replay_list_->wipe_out();
  draw_working_text_to_screen("");
}

ref<MAP_POSITION> ANIMATE_COMBAT::weakest_target(const ref<MAP_POSITION>& position, bool moved) {
  return game_->calculate_weakest_attackable_enemy_position(position, game_->calculate_unit_strike_range_list(position),
                                                            moved);
}

// After a move to end: the unit attacks the edge's target, or the weakest
// enemy in reach, unless a hidden enemy met on the way struck first. A unit
// that steps aside after its attack is given that attack's edge again; when
// the attack destroyed the target, nothing of the enemy is left there to
// attack: the tile may be empty, hold a friendly resource, or be the very
// tile the unit stepped aside onto.
void ANIMATE_COMBAT::attack_after_land_move(const ref<UNIT>& unit, const PHASE_MOVE& move, const ref<MAP_EDGE>& edge) {
  if (!owner_at_war(*unit) || move.hidden_attacked) return;
  const ref<MAP_POSITION>& end = move.final_position;
  if (!move.surprise && edge) {
    const ref<MAP_POSITION>& target = edge->node2();
    const CAMPAIGN& campaign = *game_->campaign();
    const ref<UNIT>& defender = campaign.unit_map()->item_at(target->x(), target->y());
    const ref<RESOURCE>& resource = campaign.resource_map()->item_at(target->x(), target->y());
    if ((defender && !game_->friendly_unit(defender)) || (resource && !game_->friendly_resource(resource, target)))
      play_land_attack(*unit, end, target, true, edge.get());
    return;
  }
  const ref<MAP_POSITION> target = weakest_target(end, true);
  if (target) play_land_attack(*unit, end, target, true, nullptr);
}

void ANIMATE_COMBAT::land_unit_combat_at(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const std::int32_t x = position->x();
  const std::int32_t y = position->y();
  const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
  if (!land_unit_may_fight(unit.get())) return;
  const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(x, y);
  const bool offensive = plan && plan->id() == PLAN::offensive_plan;

  bool mobile = false;
  if (free_to_leave(position)) {
    if (!plan || offensive)
      mobile = true;
    else if (plan->id() == PLAN::defensive_plan)
      mobile = static_cast<const LAND_UNIT&>(*unit).entrenchment() < 2;
  }

  // Held on its tile: it attacks from there, unless a build-up keeps it.
  if (!mobile) {
    if (!build_up_plan(plan.get())) {
      const ref<MAP_POSITION> target = weakest_target(position, false);
      if (target) {
        play_land_attack(*unit, position, target, false, nullptr);
        unit->set_action_points(0);
      }
    }
    if (!rules.has_unit(position)) leave_plan_at(position);
    return;
  }

  unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  ref<MAP_POSITION> destination = rules.calculate_capturable_city_position(unit_movement_list);
  ref<MAP_EDGE> best;
  const ref<MAP_POSITION> goal = plan ? plan->goal_position_list()->first() : position;
  if (!destination) {
    best = rules.calculate_best_attack_position(position, goal, unit_movement_list);
    if (best) destination = best->node1();
    // A fortress short of the goal is left alone when the unit can get
    // nearer its goal instead.
    const RESOURCE* at_target =
        best ? campaign.resource_map()->item_at(best->node2()->x(), best->node2()->y()).get() : nullptr;
    if (offensive && best && !(*best->node2() == *goal) && at_target != nullptr &&
        at_target->id() == RES::fortress_id) {
      unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
      unit_operate_list->wipe_out();
      if (operational_movement_possible(*unit, position)) unit_operate_list = rules.calculate_unit_operate_list(position);
      const ref<MAP_POSITION> nearer = rules.calculate_position_nearest_desired_destination_position(
          position, goal, unit_movement_list, unit_operate_list, 0, 5, false, false);
      if (nearer && rules.calculate_distance_between_land_positions(nearer, goal, true, false) <
                        rules.calculate_distance_between_land_positions(position, goal, true, false))
        destination = nullptr;
      else
        destination = best->node1();
    }
  }

  // Move to the attack position, and attack from there.
  if (destination && !(*destination == *position)) {
    const PHASE_MOVE move = ordinary_phase_move(unit, position, destination, true, true, true);
    attack_after_land_move(unit, move, best);
    leave_plan_at(position);
    return;
  }

  // Attack from where it stands.
  ref<MAP_POSITION> target;
  if (destination) {
    target = best ? best->node2() : weakest_target(position, false);
    if (target) {
      play_land_attack(*unit, position, target, false, best.get());
      const std::int32_t cost = campaign.movement_cost_list()->i_th(7);
      unit->set_action_points(std::max(unit->action_points() - cost, 0));
    }
  }
  if (!target) return;
  if (!rules.has_unit(position)) {
    leave_plan_at(position);
    unit->set_action_points(0);
    return;
  }
  advance_after_land_attack(unit, position, plan, goal, best);
}

// The advance after an attack from the tile: to a capturable city, the
// offensive plan's goal or the nearest city; else perhaps a step aside.
void ANIMATE_COMBAT::advance_after_land_attack(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                               const ref<PLAN_EVENT>& plan, const ref<MAP_POSITION>& goal,
                                               const ref<MAP_EDGE>& best) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const bool offensive = plan && plan->id() == PLAN::offensive_plan;
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  ref<MAP_POSITION> destination = rules.calculate_capturable_city_position(unit_movement_list);
  const bool capture = destination != nullptr;
  if (!destination && offensive) destination = goal;
  if (!destination) destination = rules.calculate_nearest_city_position(position, true, true, true);
  if (destination) {
    unit_operate_list->wipe_out();
    destination = rules.calculate_position_nearest_desired_destination_position(
        position, destination, unit_movement_list, unit_operate_list, 0, 0, false, false);
  }
  const ref<TILE> goal_tile = offensive ? campaign.tile_map()->item_at(goal->x(), goal->y()) : nullptr;

  bool advances = false;
  {
    const UNIT_LIFTED lifted(rules, unit, position);
    if (destination && !(*destination == *position)) {
      if (capture || !plan) {
        advances = true;
      } else if (offensive) {
        advances = rules.calculate_distance_between_positions(destination, goal) > 1.0f ||
                   rules.friendly_tile(goal_tile) || !friendly_land_units_reach(destination);
      }
    }
  }
  if (advances) {
    ordinary_phase_move(unit, position, destination, true, true, true);
    leave_plan_at(position);
    unit->set_action_points(0);
    return;
  }

  // Step aside from the only tile another unit could attack the goal from.
  if (!destination && offensive &&
      (unit->strength() <= 5 || rules.calculate_distance_between_positions(position, goal) == 1.0f) &&
      rules.enemy_tile(goal_tile) && rules.friendly_units_within_range_of_current_attack_position(position, goal)) {
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
    ref<MAP_POSITION> aside;
    for (const ref<MAP_EDGE>& edge : unit_movement_list->items()) {
      const ref<MAP_POSITION>& q = edge->node2();
      if (*q == *position) continue;
      if (rules.friendly_tile(campaign.tile_map()->item_at(q->x(), q->y())) && !rules.has_unit(q) &&
          !rules.adjacent_units(1, q, 1, 1, true, false)) {
        aside = new_map_position(q->x(), q->y());
        break;
      }
    }
    if (!aside) {
      unit->set_action_points(0);
      return;
    }
    const PHASE_MOVE move = ordinary_phase_move(unit, position, aside, true, true, true);
    attack_after_land_move(unit, move, best);
    leave_plan_at(position);
    return;
  }
  unit->set_action_points(0);
}

bool ANIMATE_COMBAT::friendly_land_units_reach(const ref<MAP_POSITION>& position) {
  for (const std::int32_t type : land_threat_types)
    if (game_->friendly_units_within_range_of_position(1, position, type, 1.0f, true, false)) return true;
  return false;
}

void ANIMATE_COMBAT::animate_land_unit_combat() {
  try {
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    const std::vector<ref<MAP_POSITION>> positions = game_->sorted_offensive_land_unit_list()->items();
    for (const ref<MAP_POSITION>& p : positions) land_unit_combat_at(new_map_position(p->x(), p->y()));
  } catch (...) {
    rescue("animate_land_unit_combat");
  }
}

}  // namespace qv7::game
