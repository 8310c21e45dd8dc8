// The computer opponent's paratroops: a unit whose offensive or amphibious
// plan's goal lies beyond a normal move is prepared (one turn), and a
// prepared unit drops near its plan's goal, the nearest amphibious goal or
// its best attack position, takes its landing casualties, and moves on or
// attacks from where it landed.
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/opponent/animate_combat.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

}  // namespace

// Gives null at once without fog of war. Under fog it searches the neighbours of the position with
// the unit's own type id first and falls back to 3 only when that finds nothing, so a hit on the
// unit's own type wins.
ref<MAP_POSITION> ANIMATE_COMBAT::hidden_enemy_next_to(const UNIT& unit, const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  if (!rules.options()->fog_of_war()) return nullptr;
  const std::int32_t kind = unit.type_id();
  if (!rules.adjacent_hidden_unit(position, kind, kind, 1) && !rules.adjacent_hidden_unit(position, kind, 3, 1))
    return nullptr;
  ref<MAP_POSITION> hidden = rules.adjacent_hidden_unit_position(position, kind, kind, 1);
  if (!hidden) hidden = rules.adjacent_hidden_unit_position(position, kind, 3, 1);
  return hidden;
}

// The threat search runs only for a resource whose id is above mine_id. An empty tile, or a
// resource up to and including mine_id, is left without a look at the enemy.
bool ANIMATE_COMBAT::free_to_leave(const ref<MAP_POSITION>& position) {
  const RESOURCE* resource = game_->campaign()->resource_map()->item_at(position->x(), position->y()).get();
  return resource == nullptr || resource->id() <= RES::mine_id || !land_threat_in_reach(position);
}

// Replaces the shared unit_movement_list, which drop_destination and the attack position searches
// then read. Call it for the same unit and position before them, or they choose from the range of
// whichever unit was handled last.
void ANIMATE_COMBAT::fresh_movement_range(const ref<UNIT>& unit, const ref<MAP_POSITION>& position) {
  unit_movement_list = game_->calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
}

// The goal itself when it is empty and in reach, else the best attack
// position toward it, else the reachable position nearest it.
ref<MAP_POSITION> ANIMATE_COMBAT::drop_destination(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& goal) {
  GAME& rules = *game_;
  if (!rules.has_unit(goal) && rules.edge_list_has_map_position(unit_movement_list, goal)) return goal;
  // An edge joins the tile to attack from (node1) with the tile under attack (node2), so node1 is
  // where the unit should land.
  if (const ref<MAP_EDGE> edge = rules.calculate_best_attack_position(position, goal, unit_movement_list))
    return edge->node1();
  // The operate list is shared between units and phases. Emptying it keeps leftovers of an earlier
  // unit out of the search, which then has the movement range alone to choose from.
  unit_operate_list->wipe_out();
  return rules.calculate_position_nearest_desired_destination_position(position, goal, unit_movement_list,
                                                                        unit_operate_list, 0, 0, false, false);
}

// Pass 1: the drop range is the operational range, halved in mud under the
// weather option and never below 1; the first plan that qualifies is taken.
void ANIMATE_COMBAT::prepare_paratroops_at(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const std::int32_t x = position->x();
  const std::int32_t y = position->y();
  const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
  auto* paratroops = dynamic_cast<PARATROOPS*>(unit.get());
  // The cast also gives null for an empty tile, so this test must come before any use of the unit.
  // A strength of 5 or less rules a unit out here, as it does for the drop.
  if (paratroops == nullptr || paratroops->prepared() || unit->action_points() == 0 || unit->strength() <= 5 ||
      !owner_at_war(*unit) || !free_to_leave(position))
    return;
  const COMBAT_TARGET_STRUCT& values = *unit->combat_target_info();
  for (const ref<PLAN_EVENT>& plan : campaign.plan_event_list()->items()) {
    // A rejected plan resets the prepared flag below, so the flag is still set here only after a
    // plan was taken.
    if (paratroops->prepared()) break;
    const std::int32_t id = plan->id();
    if ((id != PLAN::build_up_offensive_plan && id != PLAN::offensive_plan && id != PLAN::build_up_amphibious_plan &&
         id != PLAN::amphibious_plan) ||
        plan->country_id() != unit->country_id())
      continue;
    const ref<MAP_POSITION> goal = plan->goal_position_list()->first();
    const MAP<std::int32_t>& regions = *rules.land_connection_map();
    // The goal must share the unit's value in the land connection map. This holds for amphibious
    // plans too, so such a goal on unconnected land is passed over.
    if (regions.item_at(x, y) != regions.item_at(goal->x(), goal->y())) continue;
    const bool neutral_goal = campaign.tile_map()->item_at(goal->x(), goal->y())->control_id() == IDS::neutral_id;
    // Goals a normal move can deal with are skipped. With ap 3, a land distance of 4 gives 3,
    // which is not above 3, and the plan is skipped; a distance of 4.5 gives 3.5 and the plan
    // stays in play.
    if (!(rules.calculate_distance_between_land_positions(position, goal, true, neutral_goal) - 1.0f > values.ap()))
      continue;
    // Kept for the rollback: the action points are overwritten with the drop range before the plan
    // has passed its tests.
    const std::int32_t kept = unit->action_points();
    std::int32_t range = values.opr();
    if (rules.options()->weather()) {
      const std::int32_t zone = campaign.weather_map()->item_at(x, y);
      // Zone 0 belongs to no entry of the zone list, so it is tested before the lookup and leaves
      // the range whole. In a halved zone an operational range of 5 gives 2.5 and becomes 3.
      if (zone != 0 && campaign.weather_zone_list()->i_th(zone)->primary() == 1)
        range = static_cast<std::int32_t>(round_half_away(range / 2.0));
    }
    // From here on the unit is changed on trial. The range test below reads the drop range back
    // through action_points(), and every path must end either in the commit or in the rollback at
    // the foot of the loop.
    unit->set_action_points(range < 1 ? 1 : range);
    paratroops->set_prepared(true);
    bool taken = rules.calculate_distance_between_positions(position, goal) <= unit->action_points() &&
                 !rules.adjacent_units(1, position, 1, 1, true, true);
    // An empty goal needs no support. An occupied one must have friends near enough to fight for
    // it: units in range for the offensive plans, or transports for the amphibious ones.
    if (taken && rules.has_unit(goal)) {
      if (id == PLAN::build_up_offensive_plan || id == PLAN::offensive_plan) {
        taken = rules.friendly_units_within_range_of_offensive_goal_position(goal);
      } else {
        // Half of the plan's amphibious transports, rounded up at the half: 5 transports ask for
        // 3, 1 asks for 1, and a plan with none asks for 0.
        const auto transports = static_cast<std::int32_t>(
            round_half_away(rules.plan_unit_type_count(plan, U::amphibious_transport_id) / 2.0));
        taken = rules.amphibious_transports_within_range_of_coastal_position(plan, transports, 0.5f);
      }
    }
    if (taken) {
      // The drop pass finds its goal through the plan on the unit's tile, so the plan has to be
      // entered here.
      campaign.plan_map()->put_at(plan, x, y);
      // Preparing costs the whole turn. The zero also keeps the drop pass, which runs over the
      // same positions right afterwards, from dropping the unit in the turn it was prepared.
      unit->set_action_points(0);
    } else {
      paratroops->set_prepared(false);
      unit->set_action_points(kept);
    }
  }
}

// Pass 2: the drop of a unit prepared on an earlier turn.
void ANIMATE_COMBAT::drop_paratroops_at(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const ref<UNIT> unit = campaign.unit_map()->item_at(position->x(), position->y());
  auto* paratroops = dynamic_cast<PARATROOPS*>(unit.get());
  if (paratroops == nullptr || unit->id() != U::paratroops_id || !paratroops->prepared() ||
      unit->action_points() == 0 || unit->strength() <= 5 || !owner_at_war(*unit) || !free_to_leave(position))
    return;
  const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(position->x(), position->y());
  if (plan) {
    const std::int32_t id = plan->id();
    // Under either build-up plan the unit does not drop; it stays prepared with its plan and
    // points untouched. A defensive plan releases it only while its entrenchment is 0 or 1.
    const bool keeps = id == PLAN::offensive_plan ||
                       (id == PLAN::defensive_plan && static_cast<const LAND_UNIT&>(*unit).entrenchment() < 2) ||
                       id == PLAN::amphibious_plan || id == PLAN::amphibious_minor_plan || id == PLAN::transport_plan ||
                       id == PLAN::transport_minor_plan;
    if (!keeps) return;
  }
  fresh_movement_range(unit, position);
  ref<MAP_POSITION> destination;
  if (plan) {
    destination = drop_destination(position, plan->goal_position_list()->first());
  } else {
    // Without a plan, the nearest amphibious goal of the unit's country wins, provided the tile it
    // would drop on lies within 5 land steps of that goal. With goals at 12 and 8 the one at 8 is
    // chosen, but if its drop tile is 6 steps off, the one at 12 is taken when it qualifies. On
    // equal distances the earlier plan stays.
    float best = 1000.0f;
    ref<MAP_POSITION> chosen;
    for (const ref<PLAN_EVENT>& amphibious : campaign.plan_event_list()->items()) {
      if ((amphibious->id() != PLAN::amphibious_plan && amphibious->id() != PLAN::amphibious_minor_plan) ||
          amphibious->country_id() != unit->country_id())
        continue;
      const ref<MAP_POSITION> goal = amphibious->goal_position_list()->first();
      const float s = rules.calculate_distance_between_positions(position, goal);
      const ref<MAP_POSITION> near = drop_destination(position, goal);
      if (s < best && near && rules.calculate_distance_between_land_positions(near, goal, true, false) <= 5.0f) {
        best = s;
        chosen = goal;
      }
    }
    if (chosen) {
      // Only the goal was remembered, so its drop tile is worked out again from the same movement
      // range.
      destination = drop_destination(position, chosen);
    } else if (const ref<MAP_EDGE> edge = rules.calculate_best_attack_position(position, position, unit_movement_list)) {
      destination = edge->node1();
    }
  }
  if (!destination) return;

  // No drop: the unit attacks from where it stands.
  if (*destination == *position) {
    // Without a target the unit leaves its plan but keeps its action points and stays prepared.
    const ref<MAP_POSITION> target = weakest_target(position, false);
    if (target) {
      draw_working_text_to_screen(localized_text("#COMBAT=") + "(" + std::to_string(rules.combat_mode()) +
                                  "): " + unit_names()->item(unit->id()) + " -> ");
      paratroops->set_prepared(false);
      // The attack is made with exactly one action point, whatever the drop range left, and the
      // points go to 0 afterwards so that the unit is done for this turn.
      unit->set_action_points(1);
      animate_unit_combat_and_tile_control_update(*position, *target, false, false, false, false, false);
      animate_replay_list();
      replay_list_->wipe_out();
      draw_working_text_to_screen("");
      leave_plan_at(position);
      unit->set_action_points(0);
    }
    leave_plan_at(position);
    return;
  }

  fresh_movement_range(unit, position);
  // Asked before the drop is played, while the unit still stands on its old tile and the
  // neighbours of the destination are as they were.
  const ref<MAP_POSITION> hidden = hidden_enemy_next_to(*unit, destination);
  play_drop(unit, position, destination);
  rules.update_hq_attached_unit_list_with_new_unit_position(position, destination, unit->country_id());

  // A drop onto a tile that was not free leaves the unit elsewhere, or
  // nowhere: it goes on from where it is, or its turn ends.
  ref<MAP_POSITION> landed = destination;
  // Compares the unit itself, not whether the tile is occupied, because another unit may be
  // standing there.
  if (campaign.unit_map()->item_at(destination->x(), destination->y()) != unit) {
    landed = position_of(unit);
    if (!landed) {
      leave_plan_at(position);
      return;
    }
  }

  // The hidden enemy was looked up beside the destination, so it counts only if the unit really
  // landed there. The plan entries have not moved yet on this path, which is why the plan is left
  // at the old position.
  if (hidden && *landed == *destination) {
    if (!surprise_contact(unit, landed, hidden) && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, landed);
    leave_plan_at(position);
    return;
  }
  // Must come before paratroops_move_on, which looks up the plan on the landing tile to find its
  // goal.
  move_plan_entries(*position, *landed);
  // Strength is tested again because the landing may have cost some. A unit of 8 that lands with 4
  // no longer moves on and can only attack from its tile.
  if (unit->strength() > 5 && free_to_leave(landed))
    paratroops_move_on(unit, landed);
  else if (const ref<MAP_POSITION> target = weakest_target(landed, false)) {
    play_land_attack(*unit, landed, target, false, nullptr);
    unit->set_action_points(0);
  }
  // Also covers the returns of paratroops_move_on that do not leave the plan themselves.
  leave_plan_at(landed);
}

// The drop record and the landing result, played together: on terrain or a
// resource an even draw decides the casualties, down to between half the
// strength and all of it.
void ANIMATE_COMBAT::play_drop(const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  auto drop = std::make_shared<REPLAY_STRUCT>();
  drop->make(new_map_position(from->x(), from->y()), new_map_position(to->x(), to->y()), 0, 0, REPLAY::move_record, 0,
             nullptr, nullptr);
  replay_list_->extend(drop);
  // Stays 0 unless the tile is rough and the draw succeeds. A smooth tile short-circuits the test
  // and so uses up no random number.
  std::int32_t landed_strength = 0;
  const bool rough = campaign.terrain_map()->item_at(to->x(), to->y()) || rules.has_resource(to);
  if (rough && rules.random_boolean(50)) {
    const std::int32_t s = unit->strength();
    // Integer division sets the lower bound: a strength of 7 draws between 3 and 7.
    landed_strength = rules.random_integer(s / 2, s);
  }
  auto landing = std::make_shared<REPLAY_STRUCT>();
  landing->make(nullptr, nullptr, landed_strength, 0, REPLAY::move_record, 0, nullptr, nullptr);
  replay_list_->extend(landing);
  // Playing the records is what carries out the drop, so the caller can look for the unit on the
  // map only after this. The wipe keeps them from being played again with the next unit's records.
  animate_replay_list();
  replay_list_->wipe_out();
}

// Scans the whole map for this very object and gives null when it is gone. The unit must not be
// null, or an empty tile would match.
ref<MAP_POSITION> ANIMATE_COMBAT::position_of(const ref<UNIT>& unit) {
  const MAP<ref<UNIT>>& units = *game_->campaign()->unit_map();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y)
      if (units.item_at(x, y) == unit) return new_map_position(x, y);
  return nullptr;
}

// From the landing position: to a capturable city or the best attack
// position toward the plan's goal, attacking after the move; or an attack
// from where it landed.
void ANIMATE_COMBAT::paratroops_move_on(const ref<UNIT>& unit, const ref<MAP_POSITION>& landed) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  fresh_movement_range(unit, landed);
  // A capturable city goes before any attack position. The edge then stays null, and the target is
  // picked by weakness after the move.
  ref<MAP_POSITION> onward = rules.calculate_capturable_city_position(unit_movement_list);
  ref<MAP_EDGE> edge;
  if (!onward) {
    const ref<PLAN_EVENT>& plan = campaign.plan_map()->item_at(landed->x(), landed->y());
    edge = rules.calculate_best_attack_position(landed, plan ? plan->goal_position_list()->first() : landed,
                                                unit_movement_list);
    if (edge) onward = edge->node1();
  }
  if (!onward) return;
  if (!(*onward == *landed)) {
    fresh_movement_range(unit, landed);
    const PHASE_MOVE move = ordinary_phase_move(unit, landed, onward, true, true, true);
    if (move.surprise) {
      if (!move.hidden_attacked && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, move.final_position);
      return;
    }
    if (!owner_at_war(*unit)) return;
    // An attack position was chosen for its target, so that target (node2) is kept; weakest_target
    // is asked only after a move to a city.
    const ref<MAP_POSITION> target = edge ? edge->node2() : weakest_target(move.final_position, true);
    if (target) play_land_attack(*unit, move.final_position, target, true, edge.get());
    return;
  }
  const ref<MAP_POSITION> target = edge ? edge->node2() : weakest_target(landed, false);
  if (target) play_land_attack(*unit, landed, target, false, edge.get());
  leave_plan_at(landed);
  unit->set_action_points(0);
}

void ANIMATE_COMBAT::animate_paratroop_unit_combat() {
  try {
    // The positions are copied before anything moves, so drops cannot disturb the loops. Both
    // passes read the unit map afresh, since a listed tile may be empty or hold another unit by
    // then.
    const std::vector<ref<MAP_POSITION>> positions = game_->sorted_offensive_land_unit_list()->items();
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    for (const ref<MAP_POSITION>& p : positions) prepare_paratroops_at(new_map_position(p->x(), p->y()));
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    for (const ref<MAP_POSITION>& p : positions) drop_paratroops_at(new_map_position(p->x(), p->y()));
  } catch (...) {
    rescue("animate_paratroop_unit_combat");
  }
}

}  // namespace qv7::game
