// The computer opponent's fortify plans: engineers at their goal start the
// fortification the plan names; the others walk, or go by rail, toward it.
// Completing a fortification is the end of turn's business.
#include "game/opponent/animate_fortification.hpp"

#include "common/core/date.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

// Gives null for an empty tile, for another kind of unit and for engineers already at work, which
// the start date marks. The pointer is borrowed from the given unit and must not outlive it.
ENGINEERS* idle_engineers(const ref<UNIT>& unit) {
  auto* engineers = dynamic_cast<ENGINEERS*>(unit.get());
  return engineers != nullptr && !engineers->fortification_start_date() ? engineers : nullptr;
}

}  // namespace

// A country at war starts no fortification with an enemy land unit next to
// the engineer.
bool ANIMATE_FORTIFICATION::may_start_fortification(const ENGINEERS& engineers, const ref<MAP_POSITION>& position) {
  return !owner_at_war(engineers) || !game_->adjacent_units(1, position, 1, 1, true, true);
}

// Setting the start date is what makes the engineers busy: idle_engineers turns them away from
// then on. The date is copied into a new object, so the stored start stays put when the campaign's
// own date changes.
void ANIMATE_FORTIFICATION::start_fortification(ENGINEERS& engineers, const PLAN_EVENT& plan) {
  engineers.set_fortification_edge_id(plan.edge_id());
  engineers.set_fortification_start_date(std::make_shared<DATE>(*game_->campaign()->date()));
}

void ANIMATE_FORTIFICATION::fortify_at_goal(const ref<MAP_POSITION>& position) {
  CAMPAIGN& campaign = *game_->campaign();
  ENGINEERS* engineers = idle_engineers(campaign.unit_map()->item_at(position->x(), position->y()));
  if (engineers == nullptr) return;
  const ref<PLAN_EVENT>& plan = campaign.plan_map()->item_at(position->x(), position->y());
  if (!plan || plan->id() != PLAN::fortify_plan || plan->country_id() != engineers->country_id()) return;
  if (!may_start_fortification(*engineers, position)) return;
  // Compares coordinates, not objects. Engineers short of their goal are left to the second pass.
  if (!(*position == *plan->goal_position_list()->first())) return;
  start_fortification(*engineers, *plan);
}

// Engineers that started in the first pass are no longer idle and drop out here. Those on their
// goal that were kept from starting do come through.
void ANIMATE_FORTIFICATION::fortify_on_the_way(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const ref<UNIT> unit = campaign.unit_map()->item_at(position->x(), position->y());
  if (idle_engineers(unit) == nullptr) return;
  const ref<PLAN_EVENT> plan = campaign.plan_map()->item_at(position->x(), position->y());
  if (!plan || plan->id() != PLAN::fortify_plan) return;
  const ref<MAP_POSITION> goal = plan->goal_position_list()->first();
  const RESOURCE* resource = campaign.resource_map()->item_at(position->x(), position->y()).get();
  // Engineers stay to hold a resource with an id above mine_id while enemy land units can reach
  // it.
  if (resource != nullptr && resource->id() > RES::mine_id && enemy_land_reach(position, false)) return;

  unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  unit_operate_list->wipe_out();
  // The list was emptied just before, so without operational movement the search below can pick
  // only tiles in walking range.
  if (operational_movement_possible(*unit, position)) unit_operate_list = rules.calculate_unit_operate_list(position);
  const ref<MAP_POSITION> destination = rules.calculate_position_nearest_desired_destination_position(
      position, goal, unit_movement_list, unit_operate_list, 0, 5, false, false);
  if (!destination) return;
  show_phase_move("#FORTIFICATION=", " ", *unit, *position, *destination, place_label(*goal, true));

  // A destination outside the movement range can only have come from the operate list, so the unit
  // goes by operational movement.
  if (!rules.edge_list_has_map_position(unit_movement_list, destination)) {
    operational_phase_move(unit, position, destination);
    move_plan_entries(*position, *destination);
  } else {
    const PHASE_MOVE move = ordinary_phase_move(unit, position, destination, true, true, true);
    if (!move.hidden_attacked && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, move.final_position);
    // The unit may have stopped short or been lost in the fighting, so the plan entries follow it
    // only if a unit stands where the move ended.
    if (rules.has_unit(move.final_position)) move_plan_entries(*position, *move.final_position);
  }
  draw_mpp_text_to_screen();

  // Arrival: only the engineer that stands on its goal with the plan there
  // starts building; one stopped short or destroyed does not.
  if (!(*destination == *goal)) return;
  ENGINEERS* arrived = idle_engineers(campaign.unit_map()->item_at(goal->x(), goal->y()));
  const ref<PLAN_EVENT>& goal_plan = campaign.plan_map()->item_at(goal->x(), goal->y());
  // Requires this very unit on the goal, not just any engineers; a null result fails the test too.
  // The plan is found there only because its entries were moved above.
  if (arrived != unit.get() || !goal_plan) return;
  // Starting here saves a turn, since the first pass is already over when the engineers arrive.
  if (may_start_fortification(*arrived, goal)) start_fortification(*arrived, *goal_plan);
}

void ANIMATE_FORTIFICATION::animate_fortification() {
  try {
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    // One copied list serves both passes, so movement in the second cannot upset the loop. The
    // order matters: engineers on their goal get to start building before any are sent walking.
    const std::vector<ref<MAP_POSITION>> positions = game_->sorted_offensive_land_unit_list()->items();
    for (const ref<MAP_POSITION>& p : positions) fortify_at_goal(new_map_position(p->x(), p->y()));
    for (const ref<MAP_POSITION>& p : positions) fortify_on_the_way(new_map_position(p->x(), p->y()));
  } catch (...) {
    rescue("animate_fortification");
  }
}

}  // namespace qv7::game
