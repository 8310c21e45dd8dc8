// The protective movement of the computer opponent's special units
// (headquarters, rockets, air fleets, bombers) and of its land units.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// These four ids divide the land units between the two public animations: the special unit passes
// take just these, and the land unit pass skips them, so neither one handles the other's units.
bool special_kind(std::int32_t id) {
  return id == U::hq_id || id == U::rockets_id || id == U::air_fleet_id || id == U::bombers_id;
}

// A threat is real when it exceeds the defence times the factor.
bool threatened(const MAP<float>& threat, const MAP<float>& defence, const MAP_POSITION& p, float factor) {
  // The comparison is strict. With a defence of 4 and a factor of 1.5 a threat of 6 is still
  // tolerated and 6.5 is not. Where the defence is 0 any positive threat counts, and where both
  // are 0 the tile is quiet.
  return threat.item_at(p.x(), p.y()) > factor * defence.item_at(p.x(), p.y());
}

}  // namespace

// The special unit's tile: open ground, a port, oil, mine or fortification,
// or a city, capital or fortress where another unit can take its place.
bool ANIMATE_PROTECTIVE_MOVEMENT::special_unit_tile(const ref<MAP_POSITION>& position) {
  const ref<RESOURCE>& resource = game_->campaign()->resource_map()->item_at(position->x(), position->y());
  // The test leans on the numeric order of the resource ids: everything up to mine_id passes, and
  // the fortification is admitted by its own id. A new resource id must be placed with this in
  // mind. An empty tile has to be accepted first, since the id is read right after.
  if (!resource || resource->id() <= RES::mine_id || resource->id() == RES::fortification_id) return true;
  return bumpable_special_unit_position(position, true);
}

// Each kind is a separate query and the first hit ends the loop, so a tile out of reach costs all
// six queries. That makes a negative answer the expensive one.
bool ANIMATE_PROTECTIVE_MOVEMENT::in_enemy_land_reach(const ref<MAP_POSITION>& position) {
  for (const std::int32_t kind : {1, 2, 3, 4, 6, 13})
    if (game_->enemy_units_within_range_of_position(1, position, kind, 1.0f, true, false)) return true;
  return false;
}

// Steps (1) and (3): the unit falls back to the nearest city that is not
// threatened, operationally when it can.
void ANIMATE_PROTECTIVE_MOVEMENT::special_units_fall_back(const std::string& tag, bool reachable_only) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  start_thinking();
  for (std::int32_t x = 0; x < rules.map_width(); ++x)
    for (std::int32_t y = 0; y < rules.map_height(); ++y) {
      // The unit is held by an owning copy, so it stays alive while the moves below change the
      // unit map under the scan.
      const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
      // The cast yields null for an empty tile as well as for a unit that is not a land unit, so
      // both are dropped before the unit is used.
      if (!dynamic_cast<LAND_UNIT*>(unit.get()) || !rules.friendly_unit(unit) || unit->action_points() == 0) continue;
      const std::int32_t id = unit->id();
      if (!special_kind(id)) continue;
      const ref<MAP_POSITION> position = new_map_position(x, y);
      // The flag swaps the whole selection. With it, enemy reach alone decides, whatever the
      // unit's strength or plan; without it, a garrison plan holds the unit in place and threat,
      // strength and reinforcement decide.
      if (reachable_only) {
        if (!in_enemy_land_reach(position)) continue;
      } else {
        const ref<PLAN_EVENT>& plan = campaign.plan_map()->item_at(x, y);
        if (plan && plan->id() == PLAN::garrison_plan) continue;
        const bool threat =
            threatened(*rules.tactical_land_threat_map(), *rules.tactical_land_defence_map(), *position, 1.5f) ||
            threatened(*rules.tactical_air_threat_map(), *rules.tactical_air_defence_map(), *position, 1.5f);
        const std::int32_t strength = unit->strength();
        const bool air = id == U::air_fleet_id || id == U::bombers_id;
        // Air units are considered only while the campaign is rebasing. Rockets match neither this
        // condition nor the next one, so the pass without reachable_only never moves them.
        bool selected =
            (id == U::hq_id && strength <= 7 && threat) || (air && campaign.rebasing() && strength <= 7 && threat);
        // Second chance for a unit that is not under threat but cannot recover where it stands. At
        // strength 4, one reinforcement point gives 5 and selects it, while two give 6 and leave
        // it in place.
        if (!selected && (id == U::hq_id || (air && campaign.rebasing())) && strength <= 5) {
          const std::int32_t m = rules.calculate_max_reinforcement_points(position);
          selected = m == 0 || m + strength <= 5;
        }
        if (!selected) continue;
      }
      if (!special_unit_tile(position)) continue;
      advance_thinking_dots();
      const ref<MAP_POSITION> target =
          rules.calculate_nearest_non_threatened_city_position(position, true, owner_at_war(*unit));
      if (!target || *target == *position) continue;
      unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
      // Both lists are members that outlive this unit. Without the wipe, a unit that cannot move
      // operationally would be offered the operational destinations of the one before it.
      unit_operate_list->wipe_out();
      if (operational_movement_possible(*unit, position))
        unit_operate_list = rules.calculate_unit_operate_list(position);
      // The city is the goal, not necessarily the end of this move: the unit goes to the returned
      // position, while the progress line names the city as the place it is heading for.
      const ref<MAP_POSITION> end = rules.calculate_position_nearest_desired_destination_position(
          position, target, unit_movement_list, unit_operate_list, 0, 5, true, true);
      if (!end || air_unit_grounded(*unit, *position)) continue;
      show_phase_move("#PROTECTIVE_MOVEMENT=", tag, *unit, *position, *end,
                           place_label(*target, false));
      // Ordinary movement has precedence: a destination in the movement list is reached that way
      // even if the operate list holds it too. Only a destination outside the movement list leads
      // to an operational move.
      if (rules.edge_list_has_map_position(unit_movement_list, end))
        ordinary_phase_move(unit, position, end, id == U::hq_id, true, id != U::air_fleet_id && id != U::bombers_id);
      else
        operational_phase_move(unit, position, end);
      leave_plan_at(position);
      draw_mpp_text_to_screen();
    }
}

// Step (2): the unit moves to the first position of its reach that no enemy
// land unit can reach, by ordinary movement only.
void ANIMATE_PROTECTIVE_MOVEMENT::special_units_leave_enemy_reach() {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  start_thinking();
  for (std::int32_t x = 0; x < rules.map_width(); ++x)
    for (std::int32_t y = 0; y < rules.map_height(); ++y) {
      const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
      if (!dynamic_cast<LAND_UNIT*>(unit.get()) || !rules.friendly_unit(unit) || unit->action_points() == 0) continue;
      const std::int32_t id = unit->id();
      if (!special_kind(id)) continue;
      const ref<MAP_POSITION> position = new_map_position(x, y);
      // No strength, threat or rebasing condition applies here, so a rocket unit or an air fleet
      // at full strength leaves as well when an enemy land unit can reach it.
      if (!in_enemy_land_reach(position) || !special_unit_tile(position)) continue;
      advance_thinking_dots();
      unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
      ref<MAP_POSITION> target;
      // The order of the movement list decides, not distance or the value of the tile: the search
      // stops at the first edge whose far node is out of reach.
      for (const ref<MAP_EDGE>& edge : *unit_movement_list)
        if (!in_enemy_land_reach(edge->node2())) {
          target = edge->node2();
          break;
        }
      if (!target) continue;
      // The operate list stays empty for the rest of this pass, which keeps operational
      // destinations out of the choice below.
      unit_operate_list->wipe_out();
      const ref<MAP_POSITION> end = rules.calculate_position_nearest_desired_destination_position(
          position, target, unit_movement_list, unit_operate_list, 0, 0, true, true);
      if (!end || air_unit_grounded(*unit, *position)) continue;
      show_phase_move("#PROTECTIVE_MOVEMENT=", "(2): ", *unit, *position, *end, "");
      if (rules.edge_list_has_map_position(unit_movement_list, end)) {
        ordinary_phase_move(unit, position, end, id == U::hq_id || id == U::rockets_id, true,
                            id != U::air_fleet_id && id != U::bombers_id);
        leave_plan_at(position);
      }
      draw_mpp_text_to_screen();
    }
}

void ANIMATE_PROTECTIVE_MOVEMENT::animate_protective_movement_of_special_units() {
  try {
    // Every unit asks, for many positions, which enemies can reach them.
    const GAME::REACH_MEMO_SCOPE remembered(*game_);
    // Each pass works on what the one before left behind. Weakened units withdraw first, then
    // units within enemy reach step out of it, and those still in reach with action points left
    // get a last fallback in which operational movement is allowed.
    special_units_fall_back("(1): ", false);
    special_units_leave_enemy_reach();
    special_units_fall_back("(3): ", true);
  } catch (...) {
    // One handler covers all three passes, so an exception in one also skips the later ones. The
    // memo scope has already ended by then, through stack unwinding.
    rescue("animate_protective_movement_of_special_units");
  }
}

void ANIMATE_PROTECTIVE_MOVEMENT::animate_protective_movement_of_land_units() {
  try {
    GAME& rules = *game_;
    CAMPAIGN& campaign = *rules.campaign();
    start_thinking();
    for (std::int32_t x = 0; x < rules.map_width(); ++x)
      for (std::int32_t y = 0; y < rules.map_height(); ++y) {
        const ref<RESOURCE>& resource = campaign.resource_map()->item_at(x, y);
        // Units on a resource with an id above mine_id hold their place; open ground and the lower
        // ids are examined.
        if (resource && resource->id() > RES::mine_id) continue;
        const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
        if (!dynamic_cast<LAND_UNIT*>(unit.get()) || !rules.friendly_unit(unit) || unit->action_points() == 0) continue;
        if (special_kind(unit->id())) continue;
        const ref<MAP_POSITION> position = new_map_position(x, y);
        const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(x, y);
        const std::int32_t strength = unit->strength();
        // Strength up to 3 is always weak, 4 and 5 only without a garrison plan. What remains up
        // to 7 depends on a random margin: with strength 6 and 9 reinforcement points, a draw of 3
        // gives 6 <= 6 and counts as weak, a draw of 4 gives 6 <= 5 and does not.
        bool weak = strength <= 3 || ((strength == 4 || strength == 5) && (!plan || plan->id() != PLAN::garrison_plan));
        if (!weak && strength <= 7) {
          const std::int32_t r = rules.random_integer(3, 5);
          weak = strength <= rules.calculate_max_reinforcement_points(position) - r;
        }
        if (!weak) continue;
        // A lambda, so that the adjacency queries run only after the cheaper plan and strength
        // tests have passed.
        const auto enemy_next = [&] {
          return rules.adjacent_units(1, position, 1, 1, true, true) ||
                 rules.adjacent_units(1, position, 1, 2, true, true);
        };
        // The factor is higher than the 1.5 used for special units: at a defence of 4 they react
        // above 6, these units above 8.
        bool endangered =
            threatened(*rules.tactical_land_threat_map(), *rules.tactical_land_defence_map(), *position, 2.0f) ||
            threatened(*rules.tactical_air_threat_map(), *rules.tactical_air_defence_map(), *position, 2.0f);
        if (!endangered) {
          const std::int32_t m = rules.calculate_max_reinforcement_points(position);
          // The test for zero matters for strengths 6 and 7, which the sum can't catch. For weaker
          // units the sum decides: strength 3 with two points gives 5 and is endangered, with
          // three points it is not.
          endangered = m == 0 || m + strength <= 5 ||
                       (plan && plan->id() == PLAN::offensive_plan && strength <= 5 && enemy_next());
        }
        if (!endangered) continue;
        advance_thinking_dots();
        // A fortification in progress is given up in exchange for one action point. This has to
        // precede the movement range calculation, which should see the engineers as free to move.
        // Prepared paratroops are treated the same way below.
        if (auto* engineers = dynamic_cast<ENGINEERS*>(unit.get());
            engineers && engineers->fortification_start_date()) {
          engineers->set_fortification_start_date(nullptr);
          engineers->set_action_points(1);
        }
        if (auto* paratroops = dynamic_cast<PARATROOPS*>(unit.get()); paratroops && paratroops->prepared()) {
          paratroops->set_prepared(false);
          paratroops->set_action_points(1);
        }
        const bool active = owner_at_war(*unit);
        ref<MAP_POSITION> target;
        // Only a weakened attacker in contact with the enemy, beside a resource of one of the two
        // queried types, insists on a city that is not threatened. The others accept the nearest
        // city.
        if (plan && strength <= 5 && plan->id() == PLAN::offensive_plan && enemy_next() &&
            (rules.adjacent_resource_type(position, 1, 3, 0, false) ||
             rules.adjacent_resource_type(position, 1, 6, 0, false)))
          target = rules.calculate_nearest_non_threatened_city_position(position, true, active);
        else
          target = rules.calculate_nearest_city_position(position, true, false, active);
        if (!target) continue;
        unit_movement_list =
            rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
        unit_operate_list->wipe_out();
        if (operational_movement_possible(*unit, position))
          unit_operate_list = rules.calculate_unit_operate_list(position);
        const ref<MAP_POSITION> end = rules.calculate_position_nearest_desired_destination_position(
            position, target, unit_movement_list, unit_operate_list, 0, 5, true, true);
        if (!end) continue;
        show_phase_move("#PROTECTIVE_MOVEMENT=", "(4): ", *unit, *position, *end,
                             place_label(*target, false));
        if (rules.edge_list_has_map_position(unit_movement_list, end)) {
          const PHASE_MOVE move = ordinary_phase_move(unit, position, end, true, true, true);
          // An attack follows only an ordinary move, and not when a hidden enemy was already
          // attacked on the way. It starts from the position the move reports, which is why that
          // is used instead of the planned end.
          if (!move.hidden_attacked && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, move.final_position);
        } else {
          operational_phase_move(unit, position, end);
        }
        leave_plan_at(position);
        draw_mpp_text_to_screen();
      }
  } catch (...) {
    rescue("animate_protective_movement_of_land_units");
  }
}

}  // namespace qv7::game
