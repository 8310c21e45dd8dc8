// The computer opponent's plan upkeep: removals of failed plans (with the
// planning log) and promotions of ready build-up plans, which may declare war.
#include <cmath>

#include "common/core/date.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/initialization/rounding.hpp"
#include "game/sound/sound.hpp"
#include "game/turn/game_window_event_walk.hpp"

namespace qv7::game {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// The log code group of each plan type.
constexpr const char* code_groups[15] = {"G", "F", "BO", "BA", "BS", "BA", "BS", "BF", "O", "D", "AT", "ST", "AT", "ST", "BF"};

// Explains the codes that plan_removal_code returns: the group between bars comes from
// code_groups, and the letters a to e are appended there. A new code or a changed test needs its
// line here too, or readers of planning.log cannot interpret it.
const char* const planning_legend =
    "PLANNING DEFINITIONS\n"
    "====================\n"
    "|O|  = TACTICAL_DEFENCE / TACTICAL_THREAT < CANCEL_RATIO \n"
    "|O|a = #GOAL_POSITION ACHIEVED \n"
    "|O|b = #FRIENDLY_POSITION FAILURE \n"
    "|O|c = #VARIABLE_CONDITION FAILURE \n"
    "|O|d = #TACTICAL_CONDITION FAILURE \n"
    "|O|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|D|  = TACTICAL_THREAT / TACTICAL_DEFENCE < CANCEL_RATIO \n"
    "|D|a = #GOAL_POSITION LOST \n"
    "\n"
    "|G|b = #FRIENDLY_POSITION FAILURE \n"
    "|G|c = #VARIABLE_CONDITION FAILURE \n"
    "|G|d = #TACTICAL_CONDITION FAILURE \n"
    "|G|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|F|a = #GOAL_POSITION LOST/ACHIEVED \n"
    "|F|b = #FRIENDLY_POSITION FAILURE \n"
    "|F|c = #VARIABLE_CONDITION FAILURE \n"
    "|F|d = #TACTICAL_CONDITION FAILURE \n"
    "|F|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BO| = #GOAL_POSITION COUNTRY FULLY ACTIVATED \n"
    "|BO|a = #GOAL_POSITION ACHIEVED \n"
    "|BO|b = #FRIENDLY_POSITION FAILURE \n"
    "|BO|c = #VARIABLE_CONDITION FAILURE \n"
    "|BO|d = #TACTICAL_CONDITION FAILURE \n"
    "|BO|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BA|b = #FRIENDLY_POSITION FAILURE \n"
    "|BA|c = #VARIABLE_CONDITION FAILURE \n"
    "|BA|d = #TACTICAL_CONDITION FAILURE \n"
    "|BA|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BS|a = #GOAL_POSITION LOST \n"
    "|BS|b = #FRIENDLY_POSITION FAILURE \n"
    "|BS|c = #VARIABLE_CONDITION FAILURE \n"
    "|BS|d = #TACTICAL_CONDITION FAILURE \n"
    "|BS|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|BF|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|AT|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|ST|a = #GOAL_POSITION LOST \n"
    "|ST|e = #CANCEL_CONDITION MET \n"
    "\n"
    "|TP| = TURNS_PASSED > PLAN_LENGTH (FLEET PLAN ONLY) \n"
    "\n"
    "|S| = PLAN SIZE FAILURE \n"
    "\n"
    "|U| = UNIT FAILURE (MISSING AT LEAST ONE: CORPS, ARMY, ENGINEERS, PARATROOPS OR TANK GROUP) \n"
    "\n";

}  // namespace

void GAME_WINDOW::set_planning_log_header() {
  try {
    ensure_debug_log("planning.log", planning_legend);
  } catch (...) {
    rescue("set_planning_log_header");
  }
}

// Returns an empty string when the plan may stay, otherwise the log code of the first reason
// found, so the order of the tests decides which reason is reported. It is not a pure query: it
// may restart a plan's turn counter and clear its start ratio, so calling it again can give a
// different answer.
std::string GAME_WINDOW::plan_removal_code(const ref<PLAN_EVENT>& plan) {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  // Only the first goal position is judged, so a plan must carry at least one.
  const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
  const ref<TILE>& tile = campaign.tile_map()->item_at(goal->x(), goal->y());
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(goal->x(), goal->y());
  const bool owner_active = country_of(tile->country_id()).activation() == ALIGN::full_activation;
  const std::int32_t id = plan->id();
  // The id indexes a table of 15 entries with no range check, so it has to lie between 0 and 14.
  const std::string group = std::string("|") + code_groups[id] + "|";
  // Ratio tests decide alone.
  if (id == PLAN::offensive_plan && plan->tactical_threat() != 0.0f &&
      plan->tactical_defence() / plan->tactical_threat() < plan->cancel_ratio())
    return group;
  // The quotient is inverted for a defensive plan, which ends when the danger has faded: threat 2
  // against defence 10 gives 0.2, which is below a cancel ratio of 0.3. As with the offensive
  // test, a zero divisor skips the check.
  if (id == PLAN::defensive_plan && plan->tactical_defence() != 0.0f &&
      plan->tactical_threat() / plan->tactical_defence() < plan->cancel_ratio())
    return group;
  std::string code;
  // Kept aside instead of returned, because the goal test below takes precedence: if the goal is
  // also friendly already, the log shows |BO|a and not plain |BO|. A build length of 0 exempts the
  // plan from this reason.
  if (id == PLAN::build_up_offensive_plan && owner_active && plan->build_length() != 0) code = group;
  const bool goal_test = id == PLAN::fortify_plan || id == PLAN::build_up_offensive_plan ||
                         id == PLAN::build_up_transport_plan || id == PLAN::build_up_transport_minor_plan ||
                         id == PLAN::offensive_plan || id == PLAN::defensive_plan || id == PLAN::transport_plan ||
                         id == PLAN::transport_minor_plan;
  if (goal_test) {
    bool failed = false;
    if (id == PLAN::offensive_plan) {
      failed = !owner_active || !resource || rules.friendly_resource(resource, goal);
    } else if (id == PLAN::build_up_offensive_plan) {
      // The null test has to come first, so that friendly_resource is asked only about a resource
      // that exists.
      failed = !resource || rules.friendly_resource(resource, goal);
    } else if (id == PLAN::fortify_plan) {
      // Fortify plans work the other way round from the rest: their goal must have no resource,
      // while the other branches fail without one.
      failed = rules.enemy_tile(tile) || resource != nullptr;
    } else {
      // Shared by defensive and transport types. A goal owner that is not fully active is accepted
      // only when it is the plan's own country.
      failed = (!owner_active && tile->country_id() != plan->country_id()) || !resource ||
               rules.enemy_resource(resource, goal);
    }
    if (failed) return group + "a";
  }
  if (!code.empty()) return code;
  // This and the range checks further down compare ids by size, so they depend on the numeric
  // order of the plan constants.
  const bool condition_tests = id <= PLAN::build_up_transport_minor_plan || id == PLAN::offensive_plan;
  if (condition_tests) {
    if (rules.plan_friendly_position_failure(plan)) return group + "b";
    if (rules.plan_variable_condition_failure(plan)) return group + "c";
    if (rules.plan_tactical_condition_failure(plan)) return group + "d";
  }
  if (id != PLAN::defensive_plan && rules.plan_position_cancel_failure(plan)) return group + "e";
  // The test is strictly greater, so a plan exactly at its build length keeps its count and can
  // still be promoted by handle_plan_declarations_of_war. With a build length of 4, turn 4 is left
  // alone and turn 5 restarts at 0.
  if (id >= PLAN::build_up_offensive_plan && id <= PLAN::build_up_fleet_plan &&
      plan->turns_passed() > plan->build_length()) {
    plan->set_turns_passed(0);
    plan->set_start_ratio(0.0f);
  }
  if (id <= PLAN::fortify_plan && plan->turns_passed() == plan->length()) {
    plan->set_turns_passed(0);
    plan->set_start_ratio(0.0f);
  }
  // Equality is tested, so the length must be set beforehand: a length of 0 matches a plan with 0
  // turns passed. The lower ids above restart their count at this point, while these plans end.
  if (id >= PLAN::offensive_plan && plan->turns_passed() == plan->length()) return "|TP|";
  if (plan->size() == 0 && id != PLAN::garrison_plan) return "|S|";
  if (id != PLAN::garrison_plan && id != PLAN::fortify_plan && id != PLAN::build_up_fleet_plan &&
      id != PLAN::fleet_plan) {
    bool fighters = false;
    // Support units alone do not keep a plan alive: at least one unit of these kinds is needed, or
    // a headquarters together with the transport type that fits the plan.
    for (const std::int32_t unit_id : {1, 2, 3, 4, 6}) fighters = fighters || rules.plan_has_unit_type(plan, unit_id);
    const bool shipped_hq = (id == PLAN::build_up_transport_plan || id == PLAN::transport_plan) &&
                            rules.plan_has_unit_type(plan, U::hq_id) && rules.plan_has_unit_type(plan, U::transport_id);
    const bool landed_hq = (id == PLAN::build_up_amphibious_plan || id == PLAN::amphibious_plan) &&
                           rules.plan_has_unit_type(plan, U::hq_id) &&
                           rules.plan_has_unit_type(plan, U::amphibious_transport_id);
    if (!fighters && !shipped_hq && !landed_hq) return "|U|";
  }
  return "";
}

void GAME_WINDOW::handle_plan_removals() {
  try {
    GAME& rules = *game();
    GAME_LIST<ref<PLAN_EVENT>>& plans = *rules.campaign()->plan_event_list();
    if (debug_logging()) set_planning_log_header();
    std::string log;
    std::int32_t i = 1;
    // Positions count from 1, and i advances only past a plan that stays. After a removal the next
    // plan slides into the same place: dropping the second of three leaves the third at position
    // 2. This relies on remove_plan shortening this very list.
    while (i <= plans.count()) {
      // Held as a reference of its own, so the plan outlives its removal from the list.
      const ref<PLAN_EVENT> plan = plans.i_th(i);
      const std::string code = plan_removal_code(plan);
      if (code.empty()) {
        ++i;
        continue;
      }
      if (debug_logging()) {
        // The date heading is added with the first removal, so a pass that removes nothing leaves
        // the text empty and writes nothing.
        if (log.empty()) log = "\n" + log_date() + "\n";
        const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
        log += code + " " + country_names()->item(plan->country_id()) + ":  " +
               std::string(PLAN_ID_CONSTANTS::plan_names[static_cast<std::size_t>(plan->id())]) + " -> " +
               std::to_string(goal->x()) + "," + std::to_string(goal->y()) + "\n";
      }
      rules.remove_plan(plan);
    }
    if (!log.empty()) write_debug_log("planning.log", log);
  } catch (...) {
    rescue("handle_plan_removals");
  }
}

// Performs the declaration itself and does not test whether the two are already at war; callers
// check that first.
void GAME_WINDOW::declare_planned_war(const PLAN_EVENT& plan, std::int32_t owner_id) {
  const ref<MAP_POSITION>& goal = plan.goal_position_list()->first();
  // Scrolls only when the goal is off screen or close to the edge. With an offset of 10 and 20
  // visible tiles, x from 12 to 27 leaves the view still, while 11 or 28 recentres it.
  if (goal->x() <= map_offset_x() + 1 || goal->x() >= map_offset_x() + max_visible_horizontal_tiles() - 2 ||
      goal->y() <= map_offset_y() + 1 || goal->y() >= map_offset_y() + max_visible_vertical_tiles() - 2) {
    center_map_on_map_position(*goal, true);
    delay(500);
  }
  if (sound_effects() && sound()) sound()->play_war_sound();
  splash(country_names()->item(plan.country_id()) + " " + localized_text("#DECLARES_WAR_ON=") + " " +
             country_names()->item(owner_id),
         plan.country_id(), 3000);
  draw_map_to_screen();
  delay(500);
  handle_declaration_of_war(owner_id);
  // The layers are redrawn after the declaration, so the next screen update shows its results.
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  delay(500);
}

void GAME_WINDOW::handle_plan_declarations_of_war() {
  try {
    GAME& rules = *game();
    CAMPAIGN& campaign = *rules.campaign();
    // A declaration of war may change the list's cursor: walk by position.
    for (std::int32_t i = 1; i <= campaign.plan_event_list()->count(); ++i) {
      const ref<PLAN_EVENT> plan = campaign.plan_event_list()->i_th(i);
      const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
      const std::int32_t owner = campaign.tile_map()->item_at(goal->x(), goal->y())->country_id();
      const bool owner_at_war = country_of(owner).activation() == ALIGN::full_activation;
      const bool ready = plan->turns_passed() >= plan->build_length();
      const std::int32_t id = plan->id();
      // The id was read before any change and the branches exclude each other, so a plan promoted
      // in this pass is not examined under its new type until the next call.
      if (id == PLAN::build_up_offensive_plan && ready) {
        plan->set_id(PLAN::offensive_plan);
        plan->set_steal(0);
        const float ratio = plan->tactical_threat() == 0.0f ? plan->tactical_defence()
                                                            : plan->tactical_defence() / plan->tactical_threat();
        // Defence 6 against threat 4 gives a start ratio of 1.5 and a cancel ratio of 0.5. A start
        // ratio other than zero also makes starting_values skip the plan, so the third set here is
        // not replaced by its half.
        plan->set_start_ratio(ratio);
        plan->set_cancel_ratio(ratio / 3.0f);
        plan->set_turns_passed(0);
        if (!owner_at_war) declare_planned_war(*plan, owner);
      } else if ((id == PLAN::build_up_amphibious_plan || id == PLAN::build_up_transport_plan ||
                  id == PLAN::build_up_amphibious_minor_plan || id == PLAN::build_up_transport_minor_plan ||
                  id == PLAN::build_up_fleet_plan) &&
                 ready) {
        // Adding 7 works only while each of these four build-up ids sits exactly seven below its
        // launched type.
        plan->set_id(id == PLAN::build_up_fleet_plan ? PLAN::fleet_plan : id + 7);
        plan->set_steal(0);
        plan->set_start_ratio(0.0f);
        plan->set_cancel_ratio(0.0f);
        plan->set_turns_passed(0);
      } else if ((id == PLAN::amphibious_plan || id == PLAN::amphibious_minor_plan) &&
                 rules.plan_has_unit_type(plan, U::amphibious_transport_id)) {
        // Half of the transports, rounded up, must be in range: 2 out of 3, or 2 out of 4. The
        // unit test above guarantees a count of at least one.
        const std::int32_t needed = rounded_half_up(rules.plan_unit_type_count(plan, U::amphibious_transport_id) * 0.5);
        // This branch is reached again on later calls, so the activation check keeps war from
        // being declared twice on the same owner.
        if (!owner_at_war && rules.amphibious_transports_within_range_of_coastal_position(plan, needed, 0.5f))
          declare_planned_war(*plan, owner);
      }
    }
  } catch (...) {
    rescue("handle_plan_declarations_of_war");
  }
}

}  // namespace qv7::game
