// The replacement of garrisoned positions: a garrison unit other than a
// corps leaves for the enemy when a corps can take its place, and the
// readiest corps moves in. The first pass serves cities, capitals and
// fortifications and may move the corps operationally; the second serves
// every garrison position, with corps in reach only.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

// Two rules single out these four kinds: leaving an offensive or defensive plan does not lower
// that plan's initial size, and after a move without a surprise they do not go on to attack.
bool support_kind(std::int32_t id) {
  return id == U::hq_id || id == U::rockets_id || id == U::air_fleet_id || id == U::bombers_id;
}

}  // namespace

// A corps may leave where it stands unless its plan holds it there, or its
// city, capital, fortification or fortress is in reach of enemy land units.
bool ANIMATE_PROTECTIVE_MOVEMENT::replacement_filters_pass(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  if (const ref<PLAN_EVENT>& plan = campaign.plan_map()->item_at(position->x(), position->y())) {
    // The two range tests lean on the numeric order of the plan ids: whatever lies between the
    // first and last id of a range holds the corps, so an id added inside one of them holds it
    // too. A position with no plan, or with a plan outside these ranges, goes on to the resource
    // test.
    const std::int32_t id = plan->id();
    if (id == PLAN::garrison_plan ||
        (id >= PLAN::build_up_offensive_plan && id <= PLAN::build_up_transport_minor_plan) ||
        (id >= PLAN::amphibious_plan && id <= PLAN::transport_minor_plan))
      return false;
  }
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(position->x(), position->y());
  // Resource ids are compared by order as well. A tile without a resource, or with one below
  // city_id, passes with no search for enemies; otherwise the kinds are asked one by one and the
  // first hit keeps the corps where it is.
  if (resource && resource->id() >= RES::city_id)
    for (const std::int32_t kind : {0, 1, 2, 3, 4, 6, 13})
      if (rules.enemy_units_within_range_of_position(1, position, kind, 1.0f, true, false)) return false;
  return true;
}

// Runs after the corps has moved and only keeps the books: the old position leaves its plan, then
// the new one joins the garrison's plan. It moves no unit itself.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_hand_over(const UNIT& unit, const ref<MAP_POSITION>& from,
                                                     const ref<MAP_POSITION>& arrival,
                                                     const ref<MAP_POSITION>& garrison, const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game_;
  // The plan is held by value and not by reference into the plan map, so it stays usable while its
  // entry is taken out below.
  if (const ref<PLAN_EVENT> left = rules.campaign()->plan_map()->item_at(from->x(), from->y())) {
    // Only offensive and defensive plans shrink with the departure: an initial size of 5 becomes
    // 4. Under any other plan just the entry goes.
    if (!support_kind(unit.id()) && (left->id() == PLAN::offensive_plan || left->id() == PLAN::defensive_plan))
      left->set_initial_size(left->initial_size() - 1);
    rules.remove_entry_from_plan(from);
  }
  // The positions are compared by value. A corps that a surprise stopped short has left its old
  // plan but does not join the new one, since it does not stand on the garrison tile.
  if (*arrival == *garrison) rules.add_entry_to_plan(arrival, plan);
}

// The garrison unit heads for the nearest enemy land unit, else the nearest
// enemy city, else the first empty tile of its reach, when that gets it
// nearer by land.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_departure(const ref<UNIT>& unit, const ref<MAP_POSITION>& position,
                                                     const std::string& tag) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  // The range is worked out before the target, because both the last fallback and the choice of
  // the destination read it. It replaces whatever list an earlier search left in this shared
  // member.
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  const std::int32_t c = unit->country_id();
  const bool active = owner_at_war(*unit);
  const ref<POSITION_LIST> units = rules.unit_position_list();
  ref<MAP_POSITION> target =
      rules.calculate_nearest_land_unit_position(position, c, units, true, true, active, false, true, false, 5);
  // Each further search runs only while the target is still null, so an enemy unit found by either
  // search goes before any city.
  if (!target)
    target =
        rules.calculate_nearest_land_unit_position(position, c, units, true, true, active, true, false, false, 1000);
  if (!target) target = rules.calculate_nearest_city_position(position, true, true, active);
  // The first free tile in list order is taken, not the nearest or the best one; it merely gives
  // the unit somewhere to go.
  if (!target)
    for (const ref<MAP_EDGE>& edge : *unit_movement_list)
      if (!rules.has_unit(edge->node2())) {
        target = edge->node2();
        break;
      }
  // Without a target the unit stays. The caller then still finds a land unit on the tile and calls
  // no corps in.
  if (!target) return;
  // The operational list may still hold the destinations of another unit. It is emptied first and
  // refilled only when this unit can move operationally, so the choice below sees no foreign
  // tiles.
  unit_operate_list->wipe_out();
  if (operational_movement_possible(*unit, position)) unit_operate_list = rules.calculate_unit_operate_list(position);
  ref<MAP_POSITION> end = rules.calculate_position_nearest_desired_destination_position(
      position, target, unit_movement_list, unit_operate_list, 0, 5, false, false);
  const bool air = unit->id() == U::air_fleet_id || unit->id() == U::bombers_id;
  if (air_unit_grounded(*unit, *position)) end = nullptr;
  if (!end) return;
  const float remaining = rules.calculate_distance_between_land_positions(end, target, true, false);
  const float now = rules.calculate_distance_between_land_positions(position, target, true, false);
  // The move must bring a real gain: with 3 still to go against 3 now the unit stays, with 2
  // against 3 it leaves.
  if (!(remaining < now)) return;
  show_phase_move("#REORGANIZATION=", tag, *unit, *position, *end, place_label(*target, true));
  // The destination may come from either list. One found in the ordinary range is reached by an
  // ordinary move, and anything else must have come from the operational list.
  if (rules.edge_list_has_map_position(unit_movement_list, end)) {
    const PHASE_MOVE move = ordinary_phase_move(unit, position, end, !air, !air, true);
    // After a surprise, any unit but the hq may still attack unless hidden_attacked is set.
    // Without a surprise the support kinds hold back, so bombers attack in the first case and not
    // in the second.
    const bool attacks = move.surprise ? !move.hidden_attacked && unit->id() != U::hq_id : !support_kind(unit->id());
    if (owner_at_war(*unit) && attacks) attack_weakest_enemy_after_move(*unit, move.final_position);
  } else {
    operational_phase_move(unit, position, end);
  }
  // The plan keeps its counts until the corps that comes takes the entry.
  if (campaign.plan_map()->item_at(position->x(), position->y()))
    campaign.plan_map()->put_at(nullptr, position->x(), position->y());
  draw_mpp_text_to_screen();
}

// The readiest corps of the plan's country that reaches the garrison by
// ordinary movement moves in; whether one was chosen.
bool ANIMATE_PROTECTIVE_MOVEMENT::garrison_refill_in_reach(const ref<MAP_POSITION>& garrison,
                                                           const ref<PLAN_EVENT>& plan, const ref<TILE>& tile,
                                                           const std::string& tag) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const std::int32_t owner = tile->country_id();
  // The bounds are tested before the country array is read, so a tile whose owner lies outside 1
  // to 45 counts as not fully active and causes no lookup.
  const bool active =
      owner >= 1 && owner <= 45 && campaign.country_array()->item(owner)->activation() == ALIGN::full_activation;
  if (!rules.friendly_units_within_range_of_position(1, garrison, 1, 1.0f, active, false)) return false;
  // Starting from 0 with a strict comparison, a corps of readiness 0 is never chosen and a tie
  // keeps the first one found: of 0.6, 0.8 and 0.8 the second wins.
  float best = 0.0f;
  ref<MAP_POSITION> chosen;
  for (const auto list = rules.friendly_unit_position_within_range_of_position(garrison, 1, 1.0f, active, false);
       const ref<MAP_POSITION>& q : *list) {
    const ref<UNIT> unit = campaign.unit_map()->item_at(q->x(), q->y());
    // The cast also gives null for an empty slot, so this one test covers both a missing unit and
    // one that is not a land unit.
    if (!dynamic_cast<LAND_UNIT*>(unit.get())) continue;
    unit_movement_list = rules.calculate_unit_movement_range_list(unit, q, std::make_shared<POSITION_LIST>());
    if (unit->action_points() == 0 || unit->country_id() != plan->country_id()) continue;
    // Being within range only makes a unit a candidate. Its own movement list must contain the
    // garrison tile, and its present position must be able to spare it.
    if (!rules.edge_list_has_map_position(unit_movement_list, garrison) || !replacement_filters_pass(q)) continue;
    const float readiness = rules.calculate_unit_readiness(unit, q);
    if (readiness > best) {
      best = readiness;
      chosen = q;
    }
  }
  if (!chosen) return false;
  const ref<UNIT> corps = campaign.unit_map()->item_at(chosen->x(), chosen->y());
  // The search left the list of the last candidate behind, which need not be the chosen corps, so
  // the range is worked out again before the move.
  unit_movement_list = rules.calculate_unit_movement_range_list(corps, chosen, std::make_shared<POSITION_LIST>());
  show_phase_move("#PROTECT=", tag, *corps, *chosen, *garrison, place_label(*garrison, true));
  const PHASE_MOVE move = ordinary_phase_move(corps, chosen, garrison, true, true, true);
  if (!move.hidden_attacked && owner_at_war(*corps)) attack_weakest_enemy_after_move(*corps, move.final_position);
  // The real end of the move is passed on, not the garrison, so that a corps stopped on its way is
  // not entered in the plan.
  garrison_hand_over(*corps, chosen, move.final_position, garrison, plan);
  // True is also returned when the corps was stopped short, and the first pass then brings no
  // second corps by operational movement.
  return true;
}

// The readiest corps of the plan's country anywhere whose operational
// movement reaches the garrison moves in by rail.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_refill_by_operation(const ref<MAP_POSITION>& garrison,
                                                               const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  float best = 0.0f;
  ref<MAP_POSITION> chosen;
  for (const auto list = rules.unit_position_list(); const ref<MAP_POSITION>& q : *list) {
    const ref<UNIT> unit = campaign.unit_map()->item_at(q->x(), q->y());
    // The list is emptied before the filters, so a candidate that fails them leaves no
    // destinations of the previous one behind.
    unit_operate_list->wipe_out();
    if (!dynamic_cast<LAND_UNIT*>(unit.get()) || unit->action_points() == 0) continue;
    if (unit->country_id() != plan->country_id() || !rules.friendly_unit(unit) || unit->id() != U::corps_id) continue;
    if (!replacement_filters_pass(q) || !operational_movement_possible(*unit, q)) continue;
    unit_operate_list = rules.calculate_unit_operate_list(q);
    if (!unit_operate_list->has(garrison)) continue;
    const float readiness = rules.calculate_unit_readiness(unit, q);
    if (readiness > best) {
      best = readiness;
      chosen = q;
    }
  }
  if (!chosen) return;
  const ref<UNIT> corps = campaign.unit_map()->item_at(chosen->x(), chosen->y());
  show_phase_move("#PROTECT=", "(R1b): ", *corps, *chosen, *garrison, place_label(*garrison, true));
  operational_phase_move(corps, chosen, garrison);
  draw_mpp_text_to_screen();
  // The garrison stands in for the arrival too, so the two always match and the corps is entered
  // in the plan.
  garrison_hand_over(*corps, chosen, garrison, garrison, plan);
}

// The two vectors run in parallel: plans[i] belongs to positions[i]. The flag decides four things:
// whether the resource limit applies, whether the bump test counts operational moves, which tags
// are shown and whether a corps may come by rail.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_pass(const std::vector<ref<MAP_POSITION>>& positions,
                                                const std::vector<ref<PLAN_EVENT>>& plans, bool first_pass) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const ref<MAP_POSITION>& position = positions[i];
    const ref<PLAN_EVENT>& plan = plans[i];
    const std::int32_t x = position->x();
    const std::int32_t y = position->y();
    const ref<TILE> tile = campaign.tile_map()->item_at(x, y);
    const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
    const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
    if (first_pass && (!resource || resource->id() < RES::city_id)) continue;
    if (!dynamic_cast<LAND_UNIT*>(unit.get()) || unit->action_points() == 0) continue;
    // The kinds are picked by id order, the hq apart. A corps does not pass, so a position already
    // held by one is left alone.
    if (unit->id() != U::hq_id && (unit->id() < U::army_id || unit->id() > U::bombers_id)) continue;
    if (const auto* engineers = dynamic_cast<const ENGINEERS*>(unit.get());
        engineers && engineers->fortification_start_date())
      continue;
    if (const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit.get()); paratroops && paratroops->prepared())
      continue;
    if (!bumpable_land_garrison_position(position, plan->country_id(), first_pass)) continue;
    if (rules.sorted_threatened_city_by_land_list() && rules.sorted_threatened_city_by_land_list()->has(position))
      continue;
    garrison_departure(unit, position, first_pass ? "(R1): " : "(R2): ");
    const ref<MAP_POSITION> garrison = new_map_position(x, y);
    // The unit map is read afresh, because the departure may have ended without a move. The
    // variable unit still names the old occupant either way.
    if (!rules.friendly_tile(tile) || dynamic_cast<LAND_UNIT*>(campaign.unit_map()->item_at(x, y).get())) continue;
    // The search in reach runs in both passes. Only when it finds no corps, and only in the first
    // pass, does the operational search follow.
    if (!garrison_refill_in_reach(garrison, plan, tile, first_pass ? "(R1a): " : "(R2a): ") && first_pass)
      garrison_refill_by_operation(garrison, plan);
  }
}

void ANIMATE_PROTECTIVE_MOVEMENT::animate_replacement_of_garrisoned_positions() {
  try {
    GAME& rules = *game_;
    CAMPAIGN& campaign = *rules.campaign();
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    // The pairs are gathered before any unit moves, so the passes do not walk the plans' own lists
    // while entries are being removed and added.
    std::vector<ref<MAP_POSITION>> positions;
    std::vector<ref<PLAN_EVENT>> plans;
    for (const ref<PLAN_EVENT>& plan : *campaign.plan_event_list())
      for (const ref<MAP_POSITION>& goal : *plan->goal_position_list())
        if (campaign.tile_map()->item_at(goal->x(), goal->y())->type_id() == TYPE::land_type_id &&
            plan->id() == PLAN::garrison_plan && rules.has_unit(goal)) {
          positions.push_back(goal);
          plans.push_back(plan);
        }
    garrison_pass(positions, plans, true);
    // The same pairs are used again, but units and tiles are looked up anew for each, so a
    // position that a corps took in the first pass drops out at the kind test.
    garrison_pass(positions, plans, false);
  } catch (...) {
    rescue("animate_replacement_of_garrisoned_positions");
  }
}

}  // namespace qv7::game
