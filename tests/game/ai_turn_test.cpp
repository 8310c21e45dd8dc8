// The computer opponent's turn driver: the nine blocks in their fixed order
// with the recalculations and planning passes between them, and a whole
// turn of a side that has nothing to do.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/model/plan_event.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

// Countries 5 and 2 stand on opposite sides and country 5's side is run by the computer. The two
// order tests read nothing but the names in the window's step list; the last test runs the turn
// itself.
class AiTurn : public TURN_STEPS {
 protected:
  // The base sets up first, then the sides and options are filled in, and play() comes last so
  // that it sees them. A test that changes the map afterwards calls play() again.
  void SetUp() override {
    TURN_STEPS::SetUp();
    b.side(5, 1).side(2, 2);
    options().set_ai(true);
    options().set_axis_ai(true);
    play();
  }
  // A turn stopped at a phase still missing has its error box; the skip
  // says which phase it was.
  void TearDown() override {
    if (!IsSkipped()) TURN_STEPS::TearDown();
  }
  // Keeps the turn's order and its repeats, so a phase called twice appears twice and the tests
  // can check both place and number.
  std::vector<std::string> step_names() {
    std::vector<std::string> names;
    for (const auto& step : window().ai_turn_steps()) names.push_back(step.name);
    return names;
  }
  // A log that can't be read, for instance because no error was written, counts as empty. The
  // failure message that prints it is then not replaced by a second exception.
  std::string error_log() {
    try {
      return s.folder().read("ERROR/errorlog.txt");
    } catch (...) {
      return "";
    }
  }
};

// Searching backwards from position 0 can match nowhere but at the start, so the rest of the text
// is not scanned.
bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// The two connection maps share the prefix but are no part of a block's recalculation: they run at
// the head of the turn. They stay in the list of fixed phases and out of the count of sixteen per
// block.
bool recalculation(const std::string& name) {
  return starts_with(name, "calculate_") && name != "calculate_land_connection_map" &&
         name != "calculate_naval_connection_map";
}

// The phases and planning features, without the progress texts and the
// recalculations, in the order the turn calls them.
TEST_F(AiTurn, TheNineBlocksCallTheirPhasesInTheirFixedOrder) {
  // These three calls recur as a unit, seven times in the turn, twice in a row at two places.
  const std::vector<std::string> pass = {"handle_plan_primary_assignment", "handle_plan_removals",
                                         "handle_plan_secondary_assignment"};
  // Follows a planning pass, after the second where two stand in a row. The pass before the
  // purchases has no declarations after it, which makes four in seven passes.
  const std::string declare = "handle_plan_declarations_of_war";
  std::vector<std::string> expected = {"change_cursot_to_wait", "stop_unit_flashing", "calculate_land_connection_map",
                                       "calculate_naval_connection_map"};
  // Appends to one flat list. The grouping into calls is for the reader and is not checked.
  auto add = [&](std::vector<std::string> names) { expected.insert(expected.end(), names.begin(), names.end()); };
  add(pass);
  add(pass);
  // Repeated names are deliberate here and below: the lists are compared element by element, so
  // dropping one of two equal neighbours fails the test.
  add({declare, "animate_amphibious_transport", "animate_sea_transport", "animate_protective_movement_of_naval_units",
       "animate_protective_movement_of_special_units", "animate_protection_of_cities_and_fortifications",
       "animate_protection_of_cities_and_fortifications"});
  add({"animate_protection_of_capitals", "animate_opportunity_movement", "animate_restrengthening_of_units_in_capitals",
       "animate_restrengthening_of_units_in_cities_and_fortifications"});
  add({"animate_protective_movement_of_land_units", "animate_fortification",
       "animate_replacement_of_garrisoned_positions", "animate_protection_of_land_garrison_positions"});
  add({"animate_protection_of_weak_fronts"});
  add(pass);
  add({declare, "animate_air_unit_combat", "animate_air_unit_combat", "animate_opportunity_movement",
       "animate_paratroop_unit_combat", "animate_paratroop_unit_combat", "animate_naval_combat",
       "animate_naval_combat", "animate_fleet_staging", "animate_naval_combat", "animate_fleet_staging",
       "animate_fleet_movement", "animate_naval_combat", "animate_fleet_movement",
       "animate_amphibious_transport_move_and_unload", "animate_sea_transport_move_and_unload",
       "animate_naval_combat", "animate_land_unit_combat", "animate_land_unit_combat"});
  // The class name is part of this step's name because ANIMATE_UPGRADES has a method of the same
  // name, which runs after the purchases. Without the prefix a swap of the two would go unnoticed.
  add({"ANIMATE_RESTRENGTHENING::animate_restrengthening_of_land_units", "animate_protective_movement_of_land_units",
       "animate_restrengthening_of_naval_units"});
  add(pass);
  add(pass);
  add({declare, "animate_amphibious_transport", "animate_sea_transport", "handle_land_unit_reorganization",
       "handle_air_unit_reorganization", "animate_sea_transport_move_and_unload", "handle_naval_unit_reorganization",
       "animate_amphibious_transport_move_and_unload", "animate_amphibious_transport_move",
       "animate_sea_transport_move_and_unload", "animate_sea_transport_move"});
  add(pass);
  add({declare, "animate_fleet_staging", "animate_naval_combat", "animate_fleet_staging", "animate_fleet_movement",
       "animate_naval_combat", "animate_fleet_movement"});
  add(pass);
  // The last step shows a text without a key. Its name doesn't start with "show #", so the filter
  // below keeps it and the turn has to end with it.
  add({"handle_ai_purchases", "animate_purchases", "handle_ai_diplomacy", "handle_ai_diplomacy_assignment",
       "handle_ai_research", "handle_ai_research_assignment", "animate_restrengthening_of_land_units_special",
       "ANIMATE_UPGRADES::animate_restrengthening_of_land_units", "animate_upgrades_of_naval_units",
       "animate_upgrades_of_land_units_special", "animate_upgrades_of_naval_units_special", "increment_plans",
       "show (empty)"});

  std::vector<std::string> calls;
  for (const std::string& name : step_names())
    if (!starts_with(name, "show #") && !recalculation(name)) calls.push_back(name);
  EXPECT_EQ(calls, expected);
}

// Nine recalculations of sixteen calls each, every one led by its block's
// key with the dots cycling; each block's recalculation comes before its
// first planning feature or phase.
TEST_F(AiTurn, EachBlockStartsWithItsRecalculationUnderItsKey) {
  const std::vector<std::string> names = step_names();
  // Makes 144 in total. The progress texts between the calls are not counted, nor are the
  // connection maps.
  EXPECT_EQ(std::count_if(names.begin(), names.end(), recalculation), 9 * 16);
  // This and the next figure match the passes and declarations in the fixed order of the test
  // above; a change to the turn has to update both tests.
  EXPECT_EQ(std::count(names.begin(), names.end(), "handle_plan_primary_assignment"), 7);
  EXPECT_EQ(std::count(names.begin(), names.end(), "handle_plan_declarations_of_war"), 4);

  std::vector<std::string> keys;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // This call occurs once per recalculation, as its first, so it serves as the mark from which
    // the whole run of steps is checked.
    if (names[i] != "calculate_offensive_power_map") continue;
    ASSERT_GT(i, 0u);
    const std::string& lead = names[i - 1];
    // Cuts "show " (5 characters) from the front and one dot from the end. "show #PURCHASING=."
    // has 18 characters, so 12 are taken from position 5, giving "#PURCHASING=".
    const std::string key = lead.substr(5, lead.size() - 6);
    keys.push_back(key);
    // Sixteen calls and six progress texts, 22 steps that must follow one another without a gap.
    // The dots run from one to three twice, and the last text comes after the last call.
    const std::vector<std::string> expected = {
        "show " + key + ".",
        "calculate_offensive_power_map",
        "calculate_defensive_power_map",
        "calculate_sorted_offensive_land_unit_list",
        "calculate_sorted_defensive_land_unit_list",
        "calculate_sorted_offensive_naval_unit_list",
        "calculate_sorted_defensive_naval_unit_list",
        "calculate_sorted_amphibious_transport_list",
        "show " + key + "..",
        "calculate_tactical_land_maps",
        "show " + key + "...",
        "calculate_tactical_air_maps",
        "show " + key + ".",
        "calculate_tactical_naval_maps",
        "show " + key + "..",
        "calculate_sorted_threatened_city_by_land_list",
        "calculate_sorted_threatened_city_by_air_list",
        "calculate_sorted_threatened_city_by_naval_list",
        "calculate_sorted_threatened_port_by_land_list",
        "calculate_sorted_threatened_port_by_air_list",
        "calculate_sorted_threatened_port_by_naval_list",
        "show " + key + "..."};
    // The compared stretch starts one step before the mark, at the text. Stopping here if fewer
    // than 22 steps are left keeps the end iterator below inside the list.
    ASSERT_LE(i - 1 + expected.size(), names.size());
    EXPECT_EQ(std::vector<std::string>(names.begin() + static_cast<long>(i) - 1,
                                       names.begin() + static_cast<long>(i - 1 + expected.size())),
              expected);
  }
  // Comparing the complete list also fixes the number of blocks at nine, so a lost or added
  // recalculation fails here even if its own steps are in order.
  EXPECT_EQ(keys, (std::vector<std::string>{"#DEFENSIVE_ASSESSMENT=", "#DEFENSIVE_ASSESSMENT=",
                                            "#DEFENSIVE_ASSESSMENT=", "#DEFENSIVE_ASSESSMENT=",
                                            "#OFFENSIVE_PLANNING=", "#DEFENSIVE_ASSESSMENT=", "#REORGANIZATION=",
                                            "#REORGANIZATION=", "#PURCHASING="}));
  // Planning passes show the script key.
  const auto primary = std::find(names.begin(), names.end(), "handle_plan_primary_assignment");
  // Without this stop, a missing pass would make the next line look at the turn's last step and
  // report a misleading difference. Just the first of the passes is looked at.
  ASSERT_NE(primary, names.end());
  EXPECT_EQ(*(primary - 1), "show #SCRIPT_PLAN=.");
}

// A side without units or plans plays its whole turn: every phase returns
// without effect and the replay list is left empty.
TEST_F(AiTurn, AnEmptySideRunsEveryBlockClean) {
  // France holds columns 0 to 3 and Germany columns 4 to 7, so the side to move has land but
  // nothing to move on it.
  b.land(0, 0, 3, 5, 2);
  b.land(4, 0, 7, 5, 5);
  b.unit(1, 1, 1, 2, 8);  // France's corps; Germany has none
  // SetUp has already started a game on the bare map; this starts again with the land and the
  // corps in place.
  play();
  try {
    // A phase that fails ends the program through PROGRAM_EXIT. Catching it here turns that into a
    // test failure that carries the error log's text.
    window().animate_and_handle_artificial_intelligence();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    FAIL() << error_log();
  }
  EXPECT_TRUE(window().replay_list()->is_empty());
  // The corps keeps its place and its strength of 8, so the moving side's phases left the
  // opponent's unit alone as well.
  EXPECT_EQ(campaign().unit_map()->item_at(1, 1)->strength(), 8);
}

}  // namespace
}  // namespace qv7::test
