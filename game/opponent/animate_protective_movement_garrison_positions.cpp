// The protection of garrison positions: the empty land goals of the garrison
// plans get a land unit that can reach them this turn (1G), one that comes
// as close as it can (2G), one brought in by operational movement (3G), or
// a corps bought on the spot (4G).
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

}  // namespace

// Position and plan are stored under the same index, and later steps must keep the two vectors in
// step. A goal with any unit on it is passed over here, while the steps themselves test for land
// units only.
ANIMATE_PROTECTIVE_MOVEMENT::GARRISON_LISTS ANIMATE_PROTECTIVE_MOVEMENT::collect_garrison_positions() {
  CAMPAIGN& campaign = phase_campaign();
  GARRISON_LISTS lists;
  for (const ref<PLAN_EVENT>& plan : *campaign.plan_event_list())
    for (const ref<MAP_POSITION>& goal : *plan->goal_position_list())
      if (campaign.tile_map()->item_at(goal->x(), goal->y())->type_id() == TYPE::land_type_id &&
          plan->id() == PLAN::garrison_plan && !game_->has_unit(goal)) {
        lists.positions.push_back(goal);
        lists.plans.push_back(plan);
      }
  return lists;
}

// Null is accepted and gives false, so callers can hand over the result of a lookup unchecked. The
// null test has to stay first because the others read the unit. Strength 5 is enough, 4 is not.
bool ANIMATE_PROTECTIVE_MOVEMENT::garrison_unit_fit(const LAND_UNIT* unit, const PLAN_EVENT& plan) {
  return unit != nullptr && unit->action_points() != 0 && unit->strength() >= 5 &&
         unit->country_id() == plan.country_id();
}

// Engineers with a fortification start date and prepared paratroops count as busy. For other kinds
// both casts give null and the answer is true.
bool ANIMATE_PROTECTIVE_MOVEMENT::unit_not_busy(const UNIT& unit) {
  if (const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit); engineers && engineers->fortification_start_date())
    return false;
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  return !(paratroops && paratroops->prepared());
}

bool ANIMATE_PROTECTIVE_MOVEMENT::garrison_unit_may_leave(const ref<MAP_POSITION>& position) {
  if (!free_of_plan(*position)) return false;
  const ref<RESOURCE>& resource = phase_campaign().resource_map()->item_at(position->x(), position->y());
  // Only a city or a capital can hold the unit back, and only while enemy land units reach it; a
  // unit on any other resource may go once its plan allows it.
  return !(resource && (resource->id() == RES::city_id || resource->id() == RES::capital_id) &&
           enemy_land_reach(position, false));
}

// Takes the unit from its old position to the garrison, or towards it when approach is set, lets
// it attack, and then settles both plans. For an approach unit_operate_list must be empty, since
// the destination could otherwise come from it while the move made here is an ordinary one.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_move_in(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& garrison,
                                                   const ref<PLAN_EVENT>& plan, const std::string& tag,
                                                   bool approach) {
  GAME& rules = *game_;
  const ref<UNIT> unit = phase_campaign().unit_map()->item_at(from->x(), from->y());
  // The searches overwrite this shared list for each candidate, so it is worked out again for the
  // unit that was chosen.
  unit_movement_list = rules.calculate_unit_movement_range_list(unit, from, std::make_shared<POSITION_LIST>());
  ref<MAP_POSITION> destination = garrison;
  if (approach)
    destination = rules.calculate_position_nearest_desired_destination_position(from, garrison, unit_movement_list,
                                                                                unit_operate_list, 0, 0, false, false);
  show_phase_move("#PROTECT=", tag, *unit, *from, *destination, place_label(*garrison, true));
  const PHASE_MOVE move = ordinary_phase_move(unit, from, destination, true, true, true);
  // After a surprise, hidden_attacked alone decides whether the unit attacks; without one, only
  // rockets hold back.
  const bool attacks = move.surprise ? !move.hidden_attacked : unit->id() != U::rockets_id;
  if (attacks && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, move.final_position);
  leave_plan_counting_down(*unit, from);
  // A unit that ends elsewhere, as an approach often does, has left its old plan but is not
  // entered in the garrison's.
  if (*move.final_position == *garrison) rules.add_entry_to_plan(move.final_position, plan);
}

// Step 1: the readiest unit of the first type that can reach the position
// this turn moves in.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_step_in_reach(const GARRISON_LISTS& lists) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  for (std::size_t i = 0; i < lists.positions.size(); ++i) {
    const ref<MAP_POSITION>& garrison = lists.positions[i];
    const PLAN_EVENT& plan = *lists.plans[i];
    // The position was empty when the list was made, but a unit moved earlier in this loop may
    // stand there by now.
    if (land_unit_at(campaign, *garrison)) continue;
    const std::int32_t owner = campaign.tile_map()->item_at(garrison->x(), garrison->y())->country_id();
    const bool active = phase_country(owner).activation() == ALIGN::full_activation;
    ref<MAP_POSITION> chosen;
    // The order of the types outranks readiness: a type 1 unit at 0.4 is taken before a type 2
    // unit at 0.9, because the loop ends with the first type that yields a unit.
    for (std::int32_t type = 1; type <= 6 && !chosen; ++type) {
      if (!rules.friendly_units_within_range_of_position(1, garrison, type, 1.0f, active, false)) continue;
      float best = 0.0f;
      for (const auto near = rules.friendly_unit_position_within_range_of_position(garrison, type, 1.0f, active, false);
           const ref<MAP_POSITION>& at : *near) {
        LAND_UNIT* unit = land_unit_at(campaign, *at);
        if (unit == nullptr) continue;
        const ref<UNIT>& held = campaign.unit_map()->item_at(at->x(), at->y());
        // This has to come before the test below, which looks the garrison up in the list just
        // made.
        unit_movement_list = rules.calculate_unit_movement_range_list(held, at, std::make_shared<POSITION_LIST>());
        if (!garrison_unit_fit(unit, plan) || !rules.edge_list_has_map_position(unit_movement_list, garrison) ||
            !unit_not_busy(*unit) || !garrison_unit_may_leave(at))
          continue;
        const float readiness = rules.calculate_unit_readiness(held, at);
        // Readiness must be above 0 to count, and of two equal units the one listed first stays
        // chosen.
        if (readiness > best) {
          best = readiness;
          chosen = at;
        }
      }
    }
    if (chosen) garrison_move_in(chosen, garrison, lists.plans[i], "(1G): ", false);
  }
}

// Step 2: a unit of the same land area within two moves comes as close as
// it can; the unit whose stop lands nearest wins.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_step_approach(GARRISON_LISTS& lists) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  const MAP<std::int32_t>& regions = *rules.land_connection_map();
  std::size_t i = 0;
  // The index moves on only when the entry stays. After an erase the next position has slid into
  // the same index and would be skipped by an increment.
  while (i < lists.positions.size()) {
    const ref<MAP_POSITION>& garrison = lists.positions[i];
    const PLAN_EVENT& plan = *lists.plans[i];
    // An occupied position is kept in the list; the later steps test for a land unit again
    // themselves.
    if (land_unit_at(campaign, *garrison)) {
      ++i;
      continue;
    }
    const ref<POSITION_LIST> nearest = rules.sorted_unit_distance_list_from_position(garrison, false);
    // The smallest remaining distance wins here, not the readiness, so the search starts from a
    // high value; a stop 1000 or more away would never be taken.
    float best = 1000.0f;
    ref<MAP_POSITION> chosen;
    for (std::int32_t type = 1; type <= 6 && !chosen; ++type) {
      for (const ref<MAP_POSITION>& at : *nearest) {
        LAND_UNIT* unit = land_unit_at(campaign, *at);
        if (unit == nullptr || unit->id() != type || !garrison_unit_fit(unit, plan)) continue;
        // Differing values in the land connection map mean that no land route joins the two tiles,
        // so the unit is dropped before the costlier distance and range work.
        if (regions.item_at(at->x(), at->y()) != regions.item_at(garrison->x(), garrison->y())) continue;
        if (!unit_not_busy(*unit) || !garrison_unit_may_leave(at)) continue;
        const float action_points = unit->combat_target_info()->ap();
        const float start = rules.calculate_distance_between_land_positions(at, garrison, true, false);
        // With 5 action points a unit up to 10 away is considered and one at 11 is not.
        if (start > 2 * action_points) continue;
        // With the operational list empty, the stop can only come from the unit's ordinary
        // movement. It also leaves the list as garrison_move_in needs it.
        unit_operate_list->wipe_out();
        const ref<UNIT>& held = campaign.unit_map()->item_at(at->x(), at->y());
        unit_movement_list = rules.calculate_unit_movement_range_list(held, at, std::make_shared<POSITION_LIST>());
        const ref<MAP_POSITION> stop = rules.calculate_position_nearest_desired_destination_position(
            at, garrison, unit_movement_list, unit_operate_list, 0, 0, false, false);
        if (!stop) continue;
        const float left = rules.calculate_distance_between_land_positions(stop, garrison, true, false);
        // The stop must be nearer than the start and leave less than one full move. With 5 action
        // points and a start at 9, a stop at 4 is accepted and one at 5 is refused.
        if (!(left < start) || !(left < action_points)) continue;
        if (left < best) {
          best = left;
          chosen = at;
        }
      }
    }
    if (!chosen) {
      ++i;
      continue;
    }
    garrison_move_in(chosen, garrison, lists.plans[i], "(2G): ", true);
    // The position is dropped even if the unit is still on its way, so that the later steps do not
    // send or buy a second one for it. The erase comes last because garrison and plan refer into
    // these vectors, and both lose the same index.
    lists.positions.erase(lists.positions.begin() + static_cast<std::ptrdiff_t>(i));
    lists.plans.erase(lists.plans.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Step 3: the readiest unit of the first type that can reach the position
// by operational movement comes by rail.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_step_operational(GARRISON_LISTS& lists) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  std::size_t i = 0;
  while (i < lists.positions.size()) {
    const ref<MAP_POSITION>& garrison = lists.positions[i];
    const PLAN_EVENT& plan = *lists.plans[i];
    const ref<TILE>& tile = campaign.tile_map()->item_at(garrison->x(), garrison->y());
    ref<MAP_POSITION> chosen;
    // When the tile is not friendly or already holds a land unit, no search is made, chosen stays
    // null and the entry remains in the list.
    if (rules.friendly_tile(tile) && !land_unit_at(campaign, *garrison)) {
      for (std::int32_t type = 1; type <= 6 && !chosen; ++type) {
        float best = 0.0f;
        for (const auto everywhere = rules.unit_position_list(); const ref<MAP_POSITION>& at : *everywhere) {
          unit_operate_list->wipe_out();
          LAND_UNIT* unit = land_unit_at(campaign, *at);
          const ref<UNIT>& held = campaign.unit_map()->item_at(at->x(), at->y());
          // The fitness test goes first, as it also rejects a null unit before its id is read.
          if (!garrison_unit_fit(unit, plan) || !rules.friendly_unit(held) || unit->id() != type) continue;
          if (!garrison_unit_may_leave(at) || !operational_movement_possible(*unit, at) || !unit_not_busy(*unit))
            continue;
          // The list is built only for units that passed the cheaper tests.
          unit_operate_list = rules.calculate_unit_operate_list(at);
          if (unit_operate_list->is_empty() || !list_holds_position(unit_operate_list, *garrison)) continue;
          const float readiness = rules.calculate_unit_readiness(held, at);
          if (readiness > best) {
            best = readiness;
            chosen = at;
          }
        }
      }
    }
    if (!chosen) {
      ++i;
      continue;
    }
    const ref<UNIT> unit = campaign.unit_map()->item_at(chosen->x(), chosen->y());
    show_phase_move("#PROTECT=", "(3G): ", *unit, *chosen, *garrison, place_label(*garrison, true));
    operational_phase_move(unit, chosen, garrison);
    draw_mpp_text_to_screen();
    leave_plan_counting_down(*unit, chosen);
    // The entry is added without a look at where the unit ended, unlike after an ordinary move,
    // where a surprise can stop it short.
    rules.add_entry_to_plan(garrison, lists.plans[i]);
    lists.positions.erase(lists.positions.begin() + static_cast<std::ptrdiff_t>(i));
    lists.plans.erase(lists.plans.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// Step 4: a corps bought on each position still empty; a queued corps
// counts for the plan as well.
void ANIMATE_PROTECTIVE_MOVEMENT::garrison_step_purchase(const GARRISON_LISTS& lists) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  for (std::size_t i = 0; i < lists.positions.size(); ++i) {
    const ref<MAP_POSITION>& garrison = lists.positions[i];
    const ref<TILE>& tile = campaign.tile_map()->item_at(garrison->x(), garrison->y());
    // Ownership and occupation are tested again, because the list was made before the approach and
    // operational moves.
    if (!rules.friendly_tile(tile) || land_unit_at(campaign, *garrison) || !campaign.purchases()) continue;
    if (protective_corps_purchase(garrison, "#PROTECT=", "(4G): ") != PURCHASE::none)
      rules.add_entry_to_plan(garrison, lists.plans[i]);
  }
}

void ANIMATE_PROTECTIVE_MOVEMENT::animate_protection_of_land_garrison_positions() {
  try {
    start_thinking();
    // This step cannot change its list, so positions it fills stay in it. That is why the
    // positions are collected anew for the steps that follow.
    garrison_step_in_reach(collect_garrison_positions());
    start_thinking();
    GARRISON_LISTS lists = collect_garrison_positions();
    // From here on one list is shared: the approach and operational steps remove what they have
    // served, and the purchase step sees only what is left.
    garrison_step_approach(lists);
    start_thinking();
    garrison_step_operational(lists);
    start_thinking();
    garrison_step_purchase(lists);
  } catch (...) {
    rescue("animate_protection_of_land_garrison_positions");
  }
}

}  // namespace qv7::game
