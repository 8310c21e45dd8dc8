// The computer opponent's plan upkeep: removal codes and the planning log,
// promotions, and the debug displays.
#include <gtest/gtest.h>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tile.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

using Plans = TURN_STEPS;

// Builds a plan of country 5 with one goal cell, trigger 100 and no conditions. Inside this
// unnamed namespace it hides the fixture's plan() functions, which take a list of cells, so
// plan(8, {1, 1}) means id 8 with the single goal (1,1). By default the size is 3 and none of the
// 10 turns has passed.
ref<PLAN_EVENT> plan(std::int32_t id, std::pair<int, int> goal, std::int32_t size = 3, std::int32_t turns_passed = 0,
                     std::int32_t length = 10) {
  auto goals = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  goals->extend(at(goal.first, goal.second));
  auto p = std::make_shared<PLAN_EVENT>();
  p->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "plan", "", 100, true, 0, 5, 1, id, size, 2, length, 0, goals,
          day(1939, 9, 1), 0, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(),
          std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(),
          std::make_shared<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>(),
          std::make_shared<GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>>());
  p->set_turns_passed(turns_passed);
  return p;
}

// Germany's plans against a neutral minor (20, not at war) and Poland (21,
// at war); the log holds one date line and a line per removal.
TEST_F(Plans, RemovalsCarryTheirCodesIntoThePlanningLog) {
  // Cells with x up to 3 belong to country 20, which is given no side; the rest belong to 21, at
  // activation 100. So the goal (1,1) lies on neutral land, while (5,1) and (6,1) lie in an
  // enemy's.
  b.land(0, 0, 3, 5, 20).land(4, 0, 7, 5, 21);
  b.side(5, 1, 100, 5).side(21, 2, 100, 1);
  b.resource(5, 1, 3, 10);
  b.resource(6, 1, 3, 10);
  auto& plans = *campaign().plan_event_list();
  plans.extend(plan(8, {1, 1}));          // goal owner not at war: |O|a
  // Three plans share the goal (5,1), so only id, size and turns can decide between them: id 0
  // stays in spite of size 0, id 14 goes with 10 of its 10 turns passed, id 3 goes for size 0.
  plans.extend(plan(0, {5, 1}, 0));       // a garrison of size 0 stays
  plans.extend(plan(1, {6, 1}));          // a resource on its goal: |F|a
  plans.extend(plan(14, {5, 1}, 3, 10));  // its turns are up: |TP|
  plans.extend(plan(3, {5, 1}, 0));       // size 0: |S|
  options().set_ai(true);
  play();
  window().set_debug_logs(true);
  window().handle_plan_removals();
  ASSERT_EQ(plans.count(), 1);
  EXPECT_EQ(plans.first()->id(), 0);
  const std::string log = s.folder().read("DEBUGLOGS/planning.log");
  EXPECT_EQ(log.rfind("PLANNING DEFINITIONS\n====================\n|O|  = ", 0), 0u);
  const std::string germany = window().country_names()->item(5);
  const std::string entries = "\n09/01/1939\n|O|a " + germany + ":  Offensive -> 1,1\n|F|a " + germany +
                              ":  Fortify -> 6,1\n|TP| " + germany + ":  Fleet -> 5,1\n|S| " + germany +
                              ":  Build Up Amphibious -> 5,1\n";
  // Only the head and the tail of the log are compared, not all the definitions between them. The
  // tail has one date line for four removals, written in list order.
  EXPECT_EQ(log.substr(log.size() - entries.size()), entries);
  // Nothing removed: nothing written.
  window().handle_plan_removals();
  // The whole file is compared, so a date line written without any removal would fail here too.
  EXPECT_EQ(s.folder().read("DEBUGLOGS/planning.log"), log);
}

TEST_F(Plans, ABuildUpOffensiveIsPromotedWithItsRatiosAndDeclaresWarOnlyOnANeutral) {
  b.land(0, 0, 3, 5, 21).land(4, 0, 7, 5, 20);
  b.side(5, 1, 100, 5).side(21, 2, 100, 1).side(20, 0, 10, 0);
  // Country 20 starts at alignment 0 and activation 10; the declaration must take it to alignment
  // 2 and activation 100.
  b.country(20).set_allied_parent_id(1);
  auto& plans = *campaign().plan_event_list();
  auto at_war = plan(2, {1, 1});
  at_war->set_build_length(0);
  at_war->set_tactical_defence(6.0f);
  plans.extend(at_war);
  // Two turns passed are enough for this plan to be promoted, and its count restarts at 0. The id
  // 3 plan below has only one turn passed and must keep its id.
  auto neutral = plan(2, {5, 1}, 3, 2);
  plans.extend(neutral);
  auto waiting = plan(3, {5, 1}, 3, 1);
  plans.extend(waiting);
  play();
  window().handle_plan_declarations_of_war();
  EXPECT_EQ(at_war->id(), 8);
  EXPECT_FLOAT_EQ(at_war->start_ratio(), 6.0f);
  EXPECT_FLOAT_EQ(at_war->cancel_ratio(), 2.0f);
  EXPECT_EQ(neutral->id(), 8);
  EXPECT_EQ(neutral->turns_passed(), 0);
  EXPECT_EQ(country(20).activation(), 100);
  EXPECT_EQ(country(20).alignment(), 2);
  EXPECT_EQ(waiting->id(), 3);
  // Country 21 was at activation 100 from the start, so promoting the plan against it adds no
  // entry.
  EXPECT_EQ(activity_countries(), (std::vector<std::int32_t>{20}));
}

TEST_F(Plans, TheUnitPlanDisplayShowsNoPlanAndTheEightValues) {
  play();
  window().last_unit_position_selected = at(2, 2);
  window().display_unit_plan_info();  // without a computer opponent: nothing
  EXPECT_TRUE(s.host().message_boxes().empty());
  options().set_ai(true);
  window().display_unit_plan_info();
  ASSERT_EQ(s.host().message_boxes().size(), 1u);
  const std::string& text = s.host().message_boxes()[0].text;
  EXPECT_EQ(text.rfind("Plan -> (None)\n\n-- Offensive Power Info -- \n0\n-- Defensive Power Info -- \n0\n\n", 0), 0u);
  // The last 31 characters are exactly the final heading, its line break and the value 0.
  EXPECT_EQ(text.substr(text.size() - 31), "-- Tactical Naval Defence -- \n0");
}

}  // namespace
}  // namespace qv7::test
