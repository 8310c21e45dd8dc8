// The properties dialog over a running game: what each kind of object
// shows, what the fog of war hides of a unit, the HQ's cost, the
// anti-aircraft line's visibility, the buttons and how it closes; and the
// political state of a tile, shared with the upgrade dialog.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "game/dialogs/units/properties_dialog.hpp"
#include "game/dialogs/units/rename_dialog.hpp"
#include "game/dialogs/units/resource_panel.hpp"
#include "game/dialogs/units/upgrade_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/unit_dialog_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

using game::PROPERTIES_DIALOG;

// These numbers come from two separate series: 5 goes to the resource builder and 1 to the terrain
// builder, so neither works in the other's place.
constexpr std::int32_t fortification = 5, forest = 1;

// --- the political state of a tile ---

TEST(TileStatus, FirstRuleThatHoldsNamesTheState) {
  // The arguments of side are the country, its side and its activation. Countries 1 and 2 are on
  // side 2, shown as Allied, and 5 and 6 on side 1, shown as Axis. Country 9 gets no side here,
  // which the neutral row depends on.
  CampaignBuilder b(4, 2);
  b.side(1, 2, 100).side(2, 2, 40).side(5, 1, 100).side(6, 1);
  b.land(0, 0, 5);
  // Each name carries its country's number, so an expected text such as "C6" tells which country
  // the rule picked.
  auto names = std::make_shared<ARRAY<std::string>>(0, 45);
  for (std::int32_t id = 0; id <= 45; ++id) names->put("C" + std::to_string(id), id);
  // Every key comes back as its own text, which keeps the expected states independent of the
  // game's language texts.
  const auto text_of = [](const char* key) { return std::string(key); };
  struct CASE {
    const char* name;
    std::int32_t owner, controller;
    bool surrendered;
    std::string status;
  };
  // Several rows satisfy more than one rule, and that fixes the order. In the first row country 2
  // has surrendered, yet a controller of its own side makes the tile liberated. In the second the
  // tile is controlled by 5 but the text names C6, the recorded occupier. Country 9 is held by 5
  // and still reads as neutral.
  for (const CASE& c : std::vector<CASE>{
           {"liberated by its own side", 2, 1, true, "#LIBERATED= -> C1"},
           {"surrendered to the occupier", 2, 5, true, "#SURRENDERED= -> C6"},
           {"occupied by the other side", 5, 1, false, "#OCCUPIED= -> C1"},
           {"country 7 never occupies", 5, 7, false, "Axis:100%"},
           {"a neutral owner", 9, 5, false, "Neutral"},
           {"a side with its activation", 2, 2, false, "Allied:40%"},
           {"nobody owns it", 0, 5, false, ""},
           {"nobody controls it", 2, 0, false, ""},
       }) {
    SCOPED_TRACE(c.name);
    // One tile serves every row, so owner, controller and the surrender flag are all written again
    // each time. The flag sits on country 2 and therefore matters only in rows where 2 is the
    // owner.
    TILE& t = b.tile(0, 0);
    t.set_country_id(c.owner);
    t.set_control_id(c.controller);
    b.country(2).set_surrendered(c.surrendered);
    b.country(2).set_occupier_id(6);
    EXPECT_EQ(game::RESOURCE_PANEL::status_text(*b.campaign(), t, *names, {"Neutral", "Axis", "Allied"}, text_of),
              c.status);
  }
}

// --- the dialog ---

class PropertiesDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two stretches of land, the western one of country 5 and the eastern one of country 1. The
    // tests pick a column to decide whose tile an object stands on.
    CampaignBuilder& b = g.builder();
    b.land(1, 1, 3, 4, 5);
    b.land(4, 1, 6, 4, 1);
    g.start_game();
    g.campaign().set_axis_turn(true);
    // The defence bonuses of the map's kinds, told apart by their movement
    // value: the position in the list.
    for (std::int32_t position = 1; position <= 13; ++position) {
      auto bonuses = std::make_shared<TERRAIN_STRUCT>();
      bonuses->set_sdb(1);
      bonuses->set_me(position);
      g.campaign().terrain_defence_list()->extend(bonuses);
    }
    // Units in these tests belong to country 1 or 5, so only those two get combat and cost tables.
    // The tables say sa 3 where unit() gives the unit itself sa 4, which keeps the two sources
    // apart in a check.
    for (std::int32_t id : {1, 5}) {
      for (std::int32_t type = 0; type <= 22; ++type) {
        auto values = std::make_shared<COMBAT_TARGET_STRUCT>();
        values->set_sa(3);
        values->set_bd(2);
        g.builder().country(id).combat_target_info()->put(values, type);
      }
      for (std::int32_t type = 0; type <= 13; ++type) {
        // Costs are kept encoded, so a plain 100 must pass through encode_integer. This is the
        // base price from which the HQ test's 115 is derived.
        g.builder().country(id).unit_build_info()->cost_array()->put(E::encode_integer(100), type);
      }
    }
  }

  // Puts the unit in row 2 and selects its position as a click on the map would. Call it before
  // fog(), which finds its cell through that selection.
  UNIT& unit(std::int32_t x, std::int32_t type, std::int32_t country_id) {
    UNIT& u = g.builder().unit(x, 2, type, country_id);
    auto own = std::make_shared<COMBAT_TARGET_STRUCT>();
    own->set_sa(4);
    u.set_combat_target_info(own);
    u.set_cost(100);
    u.set_index(1);  // made after the screen: the first cell of the sheet
    g.window().last_unit_position_selected = at(x, 2);
    return u;
  }
  // Sets the option and the fog value of the selected cell alone. With fog on, the tests use 3 for
  // a unit in full view and 1 or 2 for one that is not. A position must already be selected, since
  // the pointer is dereferenced.
  void fog(bool on, std::int32_t value_at_unit) {
    g.options().set_fog_of_war(on);
    const MAP_POSITION& p = *g.window().last_unit_position_selected;
    g.campaign().fog_of_war_map()->put_at(value_at_unit, p.x(), p.y());
  }
  // The window keeps one dialog and hands it out again, so its result and the object it showed can
  // still be read after it has closed, and each run starts on what the last one left.
  PROPERTIES_DIALOG& dialog() { return *g.window().properties_dialog(); }
  void run(const ref<ANY>& item, const std::vector<STEP>& steps) {
    try {
      // The steps run while the dialog is up, and activate_dialog is what opens it. If they end
      // without closing it, the dialog is closed from outside. On an exception the message boxes
      // shown so far are reported first, because they usually hold the cause, and the exception
      // then ends the test.
      run_dialog(g, dialog(), nullptr, steps, [&] { dialog().activate_dialog(item); });
    } catch (...) {
      ADD_FAILURE() << g.boxes();
      throw;
    }
  }
  template <class T>
  ref<T> item(const ref<MAP<ref<T>>>& layer, std::int32_t x, std::int32_t y) {
    return layer->item_at(x, y);
  }

  GAME_SCREEN g{8, 6};
};

TEST_F(PropertiesDialog, FogOfWarHidesAUnitOutOfView) {
  const std::string corps_name = g.text("#CORPS="), uk = g.text("#UK=");
  struct CASE {
    const char* name;
    bool fog, axis_turn;
    std::int32_t fog_value;
    std::string text_line;
    std::size_t level_lines;
    std::int32_t honours_state;
  };
  // The unit belongs to country 1, so with the Allies to move it is the side's own. That brings
  // back its three level lines, but below full view its name stays out of the text and the honours
  // button stays unavailable, which is state 4.
  for (const CASE& c : std::vector<CASE>{
           {"fog off", false, true, 0, " Unit 5,2 " + corps_name + " (" + uk + ")", 3, 0},
           {"in full view", true, true, 3, " Unit 5,2 " + corps_name + " (" + uk + ")", 3, 0},
           {"out of view", true, true, 2, " " + corps_name + " (" + uk + ")", 0, 4},
           {"out of view, but the side's own", true, false, 2, " " + corps_name + " (" + uk + ")", 3, 4},
       }) {
    SCOPED_TRACE(c.name);
    const UNIT& u = unit(5, corps, 1);
    g.campaign().set_axis_turn(c.axis_turn);
    fog(c.fog, c.fog_value);
    std::string text_line;
    // The starting values are ones no row expects, so a step that never ran shows up as a failure.
    // Pressed begins at -2 because -1 is a real answer, meaning no button went down.
    std::size_t level_lines = 99;
    std::int32_t state = -1, buttons = 0, pressed = -2;
    run(g.campaign().unit_map()->item_at(5, 2),
        {[&] {
           text_line = dialog().unit_text_line();
           level_lines = dialog().unit_level_lines().size();
           // Entry 1 is the honours button, the same number last_button_down gives once it has
           // been pressed.
           state = PROPERTIES_DIALOG::button_states()[1];
           buttons = dialog().button_rectangle_array()->count();
           const plat::Point p = middle(dialog().honours_button_rect());
           g.scenario().host().press_left(p.x, p.y);
         },
         [&] {
           pressed = dialog().last_button_down();
           const plat::Point p = middle(dialog().honours_button_rect());
           // The release lands 300 pixels to the right, off the button, so the press does not
           // count as a click and the dialog is still there for Enter to close.
           g.scenario().host().release_left(p.x + 300, p.y);
         },
         [&] { g.scenario().host().key(plat::VK_RETURN); }});
    EXPECT_EQ(text_line, c.text_line);
    EXPECT_EQ(level_lines, c.level_lines);
    EXPECT_EQ(state, c.honours_state);
    EXPECT_EQ(buttons, 2);
    EXPECT_EQ(pressed, c.honours_state == 4 ? -1 : 1);
    EXPECT_EQ(dialog().result_id(), 1);
    // The unit's own combat values must come through unchanged, including in the rows where the
    // dialog hides part of them.
    EXPECT_EQ(u.combat_target_info()->sa(), 4);
  }
  // Closed from outside it ends with 2.
  run(g.campaign().unit_map()->item_at(5, 2), {[&] { g.scenario().screenshot("properties_dialog_unit"); }});
  EXPECT_EQ(dialog().result_id(), 2);
  // Drawing resources are held only while the dialog is open; the cached object must not keep them
  // between runs.
  EXPECT_FALSE(dialog().holds_drawing_resources());
}

// A rating of 3 adds 3 x 5 % to the base of 100, giving 115. The unit's present cost, 120, follows
// in brackets.
TEST_F(PropertiesDialog, AnHqCostsFivePercentMorePerRatingPoint) {
  UNIT& hq = unit(2, headquarters, 5);
  // The cast is to a reference, so a unit that is not a land unit throws here instead of passing
  // on unrated.
  dynamic_cast<LAND_UNIT&>(hq).set_hq_rating(3);
  hq.set_cost(120);
  struct CASE {
    bool fog;
    std::int32_t fog_value;
    std::string cost;
  };
  // In the last row fog value 1 removes the bracketed cost even though the HQ's side is to move.
  // The price of 115 itself does not depend on the fog.
  for (const CASE& c : std::vector<CASE>{{false, 0, "115[120]"}, {true, 3, "115[120]"}, {true, 1, "115"}}) {
    SCOPED_TRACE(c.cost);
    fog(c.fog, c.fog_value);
    std::string cost;
    run(g.campaign().unit_map()->item_at(2, 2), {[&] { cost = dialog().cost_value_text(); }});
    EXPECT_EQ(cost, c.cost);
    EXPECT_EQ(dialog().original_cost(), 115);
  }
}

TEST_F(PropertiesDialog, EachKindOfObjectShowsItsOwnLines) {
  // The forest and the river share cell 2,1 but lie in different map layers. The item handed to
  // run, not the selected position, decides which of them is shown.
  TERRAIN& wood = g.builder().terrain(2, 1, forest);
  wood.set_name("Black Forest");
  // The river's edges are bits of one number: 1 | 4 is 5, which the dialog has to read as north
  // plus east.
  g.builder().river(2, 1, 1 | 4).set_index(1);
  g.builder().resource(2, 2, fortification, 10).set_index(1);
  wood.set_index(1);
  g.window().last_terrain_position_selected = at(2, 1);
  g.window().last_resource_position_selected = at(2, 2);
  struct SEEN {
    std::string line_1, status;
    std::int32_t buttons;
  };
  const auto seen = [&](const std::string& kind) {
    // Takes the name from whichever object the dialog holds, terrain before resource. An unnamed
    // object, like the river, shows its kind alone and without brackets.
    return SEEN{PROPERTIES_DIALOG::name_line(dialog().terrain() ? dialog().terrain()->name()
                                             : dialog().resource()      ? dialog().resource()->name()
                                                                         : "",
                                             kind),
                dialog().status_line(), dialog().button_rectangle_array()->count()};
  };
  SEEN forest_seen, river_seen;
  std::string directions;
  run(item(g.campaign().terrain_map(), 2, 1), {[&] { forest_seen = seen(g.text("#FOREST=")); },
                                               [&] { g.scenario().screenshot("properties_dialog_terrain"); }});
  run(item(g.campaign().river_map(), 2, 1), {[&] {
        river_seen = seen(g.text("#RIVER="));
        directions = dialog().directions_text(dialog().terrain()->edge_id());
      }});
  EXPECT_EQ(forest_seen.line_1, "Black Forest (" + g.text("#FOREST=") + ")");
  EXPECT_EQ(forest_seen.status, " Axis:100%");
  EXPECT_EQ(forest_seen.buttons, 1);
  EXPECT_EQ(river_seen.line_1, g.text("#RIVER="));
  EXPECT_EQ(directions, g.text("#NORTH=") + " + " + g.text("#EAST="));
  // A fortification is a resource: terrain stays Void.
  std::int32_t buttons = 0;
  run(item(g.campaign().resource_map(), 2, 2), {[&] { buttons = dialog().button_rectangle_array()->count(); },
                                                [&] { g.scenario().screenshot("properties_dialog_resource"); }});
  // The run before this one showed a river through the same dialog, so the old terrain must have
  // been cleared when the resource was opened.
  EXPECT_EQ(dialog().terrain(), nullptr);
  EXPECT_NE(dialog().resource(), nullptr);
  EXPECT_EQ(buttons, 1);
  // Nothing at all: the close button alone, and Enter closes.
  run(nullptr, {[&] { buttons = dialog().button_rectangle_array()->count(); },
                [&] { g.scenario().host().key(plat::VK_RETURN); }});
  EXPECT_EQ(buttons, 1);
  EXPECT_EQ(dialog().result_id(), 1);
}

TEST_F(PropertiesDialog, TheAntiAircraftLineFollowsFogAndNeighbours) {
  RESOURCE& city_there = g.builder().resource(5, 2, city, 10);
  city_there.set_level(2);
  city_there.set_index(1);
  // Country 1 has researched level 4 while the city stands at level 2. A full line therefore ends
  // in "2 (4)", and the two numbers cannot be confused.
  g.builder().country(1).research()->level_array()->put(4, game::UPGRADE_DIALOG::anti_aircraft_radar);
  g.window().last_resource_position_selected = at(5, 2);
  const std::string level = g.text("#ANTI_AIRCRAFT_RADAR=") + " 2";
  struct CASE {
    const char* name;
    bool fog, neighbour, allied_turn;
    std::string line;
  };
  // With fog on, a foreign city shows nothing unless a unit stands beside it; then its level
  // appears but not the research in brackets. The city's own side sees both.
  for (const CASE& c : std::vector<CASE>{
           {"fog off", false, false, false, level + " (4)"},
           {"fog on, alone", true, false, false, ""},
           {"fog on, a unit next to it", true, true, false, level},
           {"fog on, the side's own", true, false, true, level + " (4)"},
       }) {
    SCOPED_TRACE(c.name);
    g.options().set_fog_of_war(c.fog);
    g.campaign().set_axis_turn(!c.allied_turn);
    // Removes the neighbour of the row before. Otherwise the last row would still have the enemy
    // corps beside the city and would no longer test ownership alone.
    g.campaign().unit_map()->put_at(nullptr, 4, 2);
    if (c.neighbour) g.builder().unit(4, 2, corps, 5).set_index(1);
    std::string line;
    run(item(g.campaign().resource_map(), 5, 2), {[&] { line = dialog().anti_aircraft_line(); }});
    EXPECT_EQ(line, c.line);
  }
  // A position without a tile: no state, and no research to show.
  g.options().set_fog_of_war(false);
  // The city stays in the resource layer, so the dialog still opens. The country is reached
  // through the tile, which is why the research falls to 0 while the city's level 2 remains.
  g.campaign().tile_map()->put_at(nullptr, 5, 2);
  std::string status, line;
  run(item(g.campaign().resource_map(), 5, 2), {[&] {
        status = dialog().status_line();
        line = dialog().anti_aircraft_line();
      }});
  EXPECT_EQ(status, " ");
  EXPECT_EQ(line, level + " (0)");
}

// The unit command pop-up's entries open the cached dialogs.
TEST_F(PropertiesDialog, TheUnitCommandsOpenTheirDialogs) {
  unit(2, corps, 5);
  g.builder().resource(3, 3, city, 10).set_index(1);
  g.window().last_resource_position_selected = at(3, 3);
  // The list is emptied and given seven encoded zeros, so that it holds exactly one entry for each
  // kind from 1 to 7.
  g.campaign().resource_mpp_list()->wipe_out();
  for (std::int32_t kind = 1; kind <= 7; ++kind) g.campaign().resource_mpp_list()->extend(E::encode_integer(0));
  struct CASE {
    int command;
    game::UNIT_DIALOG* dialog;
  };
  // Commands 47 and 46 share the properties dialog, and 37 and 36 the upgrade dialog. Each is sent
  // through the main window's menu handler, so the test covers the path from the command to the
  // dialog.
  for (const CASE& c : std::vector<CASE>{{47, &dialog()},
                                         {46, &dialog()},
                                         {37, g.window().upgrade_dialog().get()},
                                         {36, g.window().upgrade_dialog().get()},
                                         {43, g.window().rename_dialog().get()}}) {
    SCOPED_TRACE(c.command);
    bool shown = false;
    try {
      // Visibility has to be noted by a step, since the dialog is closed again by the time
      // run_dialog returns.
      run_dialog(g, *c.dialog, nullptr, {[&] { shown = c.dialog->is_visible(); }},
                 [&] { g.window().on_menu_command(c.command); });
    } catch (...) {
      ADD_FAILURE() << g.boxes();
      throw;
    }
    EXPECT_TRUE(shown);
    EXPECT_FALSE(c.dialog->holds_drawing_resources());
  }
  EXPECT_TRUE(g.boxes().empty()) << g.boxes();
}

}  // namespace
}  // namespace qv7::test
