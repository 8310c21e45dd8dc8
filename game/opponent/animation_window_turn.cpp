// The computer opponent's turn: the recalculation of the rules object's
// maps and lists before each of the nine blocks, the planning passes, and
// the phases in their fixed order. The driver decides nothing itself; every
// phase finds out whether it has anything to do.
#include "common/game_rules/game.hpp"
#include "game/opponent/animation_window.hpp"

namespace qv7::game {

namespace {

// Builds the step list block by block; the progress dots cycle one, two,
// three through a block's recalculation.
class TURN_PLAN {
 public:
  TURN_PLAN(ANIMATION_WINDOW& window, GAME& rules) : window_(window), rules_(rules) {}

  // Only queues the step; nothing runs while the plan is being built. The name is a label, and the
  // driver's loop uses just the run function.
  void step(std::string name, std::function<void()> run) { steps_.push_back({std::move(name), std::move(run)}); }

  void show(const std::string& key, const std::string& dots) {
    // The step runs after this call has returned and the builder is gone. The text is therefore
    // captured by copy, and the window through a local reference to the window itself; capturing
    // this would leave the step pointing at a dead builder.
    ANIMATION_WINDOW& w = window_;
    step("show " + key + dots, [&w, key, dots] { w.draw_working_text_to_screen(w.localized_text(key) + dots); });
  }

  // The power maps before the sorted lists that read them, the tactical
  // maps before the threatened lists that read them.
  void recalculation(const std::string& key) {
    // Queues 22 steps: 16 calculations and 6 progress texts. Since they run in their turn, each
    // block works on the board as the phases before it left it, not as it was when the list was
    // built.
    GAME& g = rules_;
    show(key, ".");
    step("calculate_offensive_power_map", [&g] { g.calculate_offensive_power_map(); });
    step("calculate_defensive_power_map", [&g] { g.calculate_defensive_power_map(); });
    step("calculate_sorted_offensive_land_unit_list", [&g] { g.calculate_sorted_offensive_land_unit_list(); });
    step("calculate_sorted_defensive_land_unit_list", [&g] { g.calculate_sorted_defensive_land_unit_list(); });
    step("calculate_sorted_offensive_naval_unit_list", [&g] { g.calculate_sorted_offensive_naval_unit_list(); });
    step("calculate_sorted_defensive_naval_unit_list", [&g] { g.calculate_sorted_defensive_naval_unit_list(); });
    step("calculate_sorted_amphibious_transport_list", [&g] { g.calculate_sorted_amphibious_transport_list(); });
    show(key, "..");
    step("calculate_tactical_land_maps", [&g] { g.calculate_tactical_land_maps(); });
    show(key, "...");
    step("calculate_tactical_air_maps", [&g] { g.calculate_tactical_air_maps(); });
    show(key, ".");
    step("calculate_tactical_naval_maps", [&g] { g.calculate_tactical_naval_maps(); });
    show(key, "..");
    // These lists must be complete before the block's phases start; capital_threatened, for
    // example, reads the land and air city lists to refuse upgrades.
    step("calculate_sorted_threatened_city_by_land_list", [&g] { g.calculate_sorted_threatened_city_by_land_list(); });
    step("calculate_sorted_threatened_city_by_air_list", [&g] { g.calculate_sorted_threatened_city_by_air_list(); });
    step("calculate_sorted_threatened_city_by_naval_list",
         [&g] { g.calculate_sorted_threatened_city_by_naval_list(); });
    step("calculate_sorted_threatened_port_by_land_list", [&g] { g.calculate_sorted_threatened_port_by_land_list(); });
    step("calculate_sorted_threatened_port_by_air_list", [&g] { g.calculate_sorted_threatened_port_by_air_list(); });
    step("calculate_sorted_threatened_port_by_naval_list",
         [&g] { g.calculate_sorted_threatened_port_by_naval_list(); });
    show(key, "...");
  }

  // The removals stand between the two assignments, so the secondary assignment works on the plans
  // that are left after them. Blocks 1 and 7 queue this pass twice, blocks 5, 8 and 9 once, and
  // the other blocks not at all.
  void planning_pass() {
    ANIMATION_WINDOW& w = window_;
    show("#SCRIPT_PLAN=", ".");
    step("handle_plan_primary_assignment", [&w] { w.handle_plan_primary_assignment(); });
    show("#SCRIPT_PLAN=", "..");
    step("handle_plan_removals", [&w] { w.handle_plan_removals(); });
    show("#SCRIPT_PLAN=", "...");
    step("handle_plan_secondary_assignment", [&w] { w.handle_plan_secondary_assignment(); });
  }

  // Queued after the last planning pass of blocks 1, 5, 7 and 8, so that declarations of war are
  // decided on the finished plans.
  void closing_declaration() {
    ANIMATION_WINDOW& w = window_;
    show("#SCRIPT_PLAN=", ".");
    step("handle_plan_declarations_of_war", [&w] { w.handle_plan_declarations_of_war(); });
  }

  // Hands the list over by moving it, so it may be called only once, as the last use of the
  // builder.
  std::vector<ANIMATION_WINDOW::AI_TURN_STEP> take() { return std::move(steps_); }

 private:
  // Neither object is owned. The queued steps refer to both of them directly, so window and rules
  // must outlive the list, while the builder need not.
  ANIMATION_WINDOW& window_;
  GAME& rules_;
  std::vector<ANIMATION_WINDOW::AI_TURN_STEP> steps_;
};

}  // namespace

// A phase step is named by its routine; the macro keeps name and call in one.
#define QV7_PHASE(plan, routine) (plan).step(#routine, [this] { routine(); })
// The class name is needed where two base classes have a routine of the same name, as
// ANIMATE_RESTRENGTHENING and ANIMATE_UPGRADES do; a plain call would be ambiguous. It also
// becomes part of the step's name, which keeps the two apart in the list.
#define QV7_CLASS_PHASE(plan, owner, routine) (plan).step(#owner "::" #routine, [this] { owner::routine(); })

// Builds a new list on each call and runs none of it. The steps hold this window and the GAME
// found here, so the list must not be kept beyond either, and replacing game_ during the turn
// would not reach steps already built.
std::vector<ANIMATION_WINDOW::AI_TURN_STEP> ANIMATION_WINDOW::ai_turn_steps() {
  GAME& rules = must(game_);
  TURN_PLAN plan(*this, rules);
  QV7_PHASE(plan, change_cursot_to_wait);
  QV7_PHASE(plan, stop_unit_flashing);
  // The regions of land and sea once for the whole turn.
  plan.step("calculate_land_connection_map", [&rules] { rules.calculate_land_connection_map(false); });
  plan.step("calculate_naval_connection_map", [&rules] { rules.calculate_naval_connection_map(true); });

  // Block 1: defensive planning.
  plan.recalculation("#DEFENSIVE_ASSESSMENT=");
  // The second pass starts from the plans as the first one left them, after its removals and
  // secondary assignments.
  plan.planning_pass();
  plan.planning_pass();
  plan.closing_declaration();
  QV7_PHASE(plan, animate_amphibious_transport);
  QV7_PHASE(plan, animate_sea_transport);
  QV7_PHASE(plan, animate_protective_movement_of_naval_units);
  QV7_PHASE(plan, animate_protective_movement_of_special_units);
  QV7_PHASE(plan, animate_protection_of_cities_and_fortifications);
  // The repeat sees the positions that result from the first run, with no recalculation of the
  // maps and lists in between.
  QV7_PHASE(plan, animate_protection_of_cities_and_fortifications);

  // Block 2: capitals.
  plan.recalculation("#DEFENSIVE_ASSESSMENT=");
  QV7_PHASE(plan, animate_protection_of_capitals);
  QV7_PHASE(plan, animate_opportunity_movement);
  QV7_PHASE(plan, animate_restrengthening_of_units_in_capitals);
  QV7_PHASE(plan, animate_restrengthening_of_units_in_cities_and_fortifications);

  // Block 3: lines and garrisons.
  plan.recalculation("#DEFENSIVE_ASSESSMENT=");
  // This phase returns in block 6, after the attacks, where it works from newly calculated maps.
  QV7_PHASE(plan, animate_protective_movement_of_land_units);
  QV7_PHASE(plan, animate_fortification);
  QV7_PHASE(plan, animate_replacement_of_garrisoned_positions);
  QV7_PHASE(plan, animate_protection_of_land_garrison_positions);

  // Block 4: weak fronts.
  plan.recalculation("#DEFENSIVE_ASSESSMENT=");
  QV7_PHASE(plan, animate_protection_of_weak_fronts);

  // Block 5: attack. Naval combat runs before and after each fleet step.
  plan.recalculation("#OFFENSIVE_PLANNING=");
  plan.planning_pass();
  plan.closing_declaration();
  QV7_PHASE(plan, animate_air_unit_combat);
  QV7_PHASE(plan, animate_air_unit_combat);
  QV7_PHASE(plan, animate_opportunity_movement);
  QV7_PHASE(plan, animate_paratroop_unit_combat);
  QV7_PHASE(plan, animate_paratroop_unit_combat);
  QV7_PHASE(plan, animate_naval_combat);
  QV7_PHASE(plan, animate_naval_combat);
  QV7_PHASE(plan, animate_fleet_staging);
  QV7_PHASE(plan, animate_naval_combat);
  QV7_PHASE(plan, animate_fleet_staging);
  QV7_PHASE(plan, animate_fleet_movement);
  QV7_PHASE(plan, animate_naval_combat);
  QV7_PHASE(plan, animate_fleet_movement);
  QV7_PHASE(plan, animate_amphibious_transport_move_and_unload);
  // The sea transports unload after the fleet movements of this block and before its land combat,
  // so the land combat meets a board with the landed units already on it.
  QV7_PHASE(plan, animate_sea_transport_move_and_unload);
  QV7_PHASE(plan, animate_naval_combat);
  QV7_PHASE(plan, animate_land_unit_combat);
  QV7_PHASE(plan, animate_land_unit_combat);

  // Block 6: recovery.
  plan.recalculation("#DEFENSIVE_ASSESSMENT=");
  QV7_CLASS_PHASE(plan, ANIMATE_RESTRENGTHENING, animate_restrengthening_of_land_units);
  QV7_PHASE(plan, animate_protective_movement_of_land_units);
  QV7_PHASE(plan, animate_restrengthening_of_naval_units);

  // Block 7: reorganization and transport.
  plan.recalculation("#REORGANIZATION=");
  plan.planning_pass();
  plan.planning_pass();
  plan.closing_declaration();
  QV7_PHASE(plan, animate_amphibious_transport);
  QV7_PHASE(plan, animate_sea_transport);
  QV7_PHASE(plan, handle_land_unit_reorganization);
  QV7_PHASE(plan, handle_air_unit_reorganization);
  // This is the second of three runs in a turn, after the one in block 5 and before the one that
  // follows below. Ships that have moved or have no action points are passed over, so a repeat
  // takes up only those still able to act.
  QV7_PHASE(plan, animate_sea_transport_move_and_unload);
  QV7_PHASE(plan, handle_naval_unit_reorganization);
  QV7_PHASE(plan, animate_amphibious_transport_move_and_unload);
  QV7_PHASE(plan, animate_amphibious_transport_move);
  QV7_PHASE(plan, animate_sea_transport_move_and_unload);
  QV7_PHASE(plan, animate_sea_transport_move);

  // Block 8: fleets.
  plan.recalculation("#REORGANIZATION=");
  plan.planning_pass();
  plan.closing_declaration();
  // Fleet steps and naval combat alternate again, this time on the maps recalculated for this
  // block and after one more planning pass.
  QV7_PHASE(plan, animate_fleet_staging);
  QV7_PHASE(plan, animate_naval_combat);
  QV7_PHASE(plan, animate_fleet_staging);
  QV7_PHASE(plan, animate_fleet_movement);
  QV7_PHASE(plan, animate_naval_combat);
  QV7_PHASE(plan, animate_fleet_movement);

  // Block 9: purchases and upkeep; no closing declaration.
  plan.recalculation("#PURCHASING=");
  plan.planning_pass();
  // Purchases, diplomacy and research come before the upgrades, so the upgrade phases read the
  // production points as those steps leave them.
  QV7_PHASE(plan, handle_ai_purchases);
  QV7_PHASE(plan, animate_purchases);
  QV7_PHASE(plan, handle_ai_diplomacy);
  QV7_PHASE(plan, handle_ai_diplomacy_assignment);
  QV7_PHASE(plan, handle_ai_research);
  QV7_PHASE(plan, handle_ai_research_assignment);
  QV7_PHASE(plan, animate_restrengthening_of_land_units_special);
  // The chance upgrades of land and naval units run before both surplus upgrades, so the progress
  // tags appear in the order (1), (3), (2), (4). A unit raised by chance has no action points left
  // when the surplus phases come round.
  QV7_CLASS_PHASE(plan, ANIMATE_UPGRADES, animate_restrengthening_of_land_units);
  QV7_PHASE(plan, animate_upgrades_of_naval_units);
  QV7_PHASE(plan, animate_upgrades_of_land_units_special);
  QV7_PHASE(plan, animate_upgrades_of_naval_units_special);

  // Runs once a turn, after the last phase that reads the plans, so all blocks work with the same
  // count.
  plan.step("increment_plans", [&rules] { rules.increment_plans(); });
  plan.step("show (empty)", [this] { draw_working_text_to_screen(""); });
  return plan.take();
}

#undef QV7_PHASE
#undef QV7_CLASS_PHASE

void ANIMATION_WINDOW::animate_and_handle_artificial_intelligence() {
  try {
    // The computer's turn moves units but never changes tiles or terrain.
    const GAME::RANGE_FILL_MEMO_SCOPE still_map(must(game_));
    // The temporary list lives until the loop ends. An exception that reaches this loop skips all
    // remaining steps, increment_plans included.
    for (const AI_TURN_STEP& step : ai_turn_steps()) step.run();
  } catch (...) {
    rescue("animate_and_handle_artificial_intelligence");
  }
}

}  // namespace qv7::game
