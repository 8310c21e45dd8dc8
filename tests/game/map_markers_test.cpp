// The cells of the unit and resource markers and the selection plates, as
// case tables over one position.
#include <gtest/gtest.h>

#include <functional>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "tests/game/map_drawing_fixture.hpp"
#include "tests/support/campaign_builder.hpp"

namespace qv7::test {
namespace {

using Copies = std::vector<std::string>;

// Majors on their sides; minors 8 (Allied), 9 (Axis, half active), 10
// (Axis, active), 11 neutral.
CampaignBuilder sides() {
  // Each call builds a new campaign, so a case can add units or change sides without affecting the
  // next one.
  CampaignBuilder b(8, 6);
  // The corners are inclusive: columns 0 to 7 and rows 0 to 5 cover the whole 8 x 6 map, all of it
  // owned by country 5.
  b.land(0, 0, 7, 5, 5);
  b.side(1, 2).side(2, 2).side(5, 1).side(6, 1);
  b.side(8, 2).side(9, 1, 50).side(10, 1).side(11, 0, 0);
  for (std::int32_t y = 0; y < 6; ++y)
    for (std::int32_t x = 0; x < 8; ++x) b.tile(x, y).set_index(1);
  return b;
}

// The cells copied from one sheet.
Copies cells_from(const MAP_DRAWING& drawing, const plat::DrawRecorder& recorder, const std::string& sheet) {
  // A recorded copy reads "sheet:cell@x,y", so "selection:1@256,640" comes back as "selection:1".
  // The colon in the prefix test matters: without it "three_d_flag" would also match copies from
  // "three_d_flag_mirrored".
  Copies out;
  for (const std::string& copy : drawing.copies_onto(recorder, "map"))
    if (copy.rfind(sheet + ":", 0) == 0) out.push_back(copy.substr(0, copy.find('@')));
  return out;
}

// Unit 1 follows the land style and unit 9 the naval style, and style 2 draws no counter. The
// second case shows that the controller picks the cell: a unit of country 5 controlled by 6 gives
// counter:6. In style 1, country 2 gives counter:10, eight past its own number. The neutral and
// the Allied minor share cell 7.
TEST(MapMarkers, CountersByStyleAndSide) {
  struct CASE {
    std::int32_t unit_id, country, control, land_style, naval_style;
    const char* expected;
  };
  const CASE cases[] = {
      {1, 1, 1, 0, 0, "counter:1"},  {1, 5, 6, 0, 0, "counter:6"},  {1, 10, 10, 1, 0, "counter:16"},
      {1, 11, 11, 0, 0, "counter:7"}, {1, 8, 8, 0, 0, "counter:7"}, {1, 1, 1, 2, 1, ""},
      {9, 2, 2, 2, 1, "counter:10"}, {9, 2, 2, 0, 2, ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.expected);
    CampaignBuilder b = sides();
    UNIT& unit = b.unit(2, 2, c.unit_id, c.country);
    unit.set_control_id(c.control);
    MAP_DRAWING drawing(b.campaign());
    drawing.window().land_counter_style = c.land_style;
    drawing.window().naval_counter_style = c.naval_style;
    plat::DrawRecorder recorder;
    drawing.window().draw_counter_on_map_surface(2, 2);
    const Copies cells = cells_from(drawing, recorder, "counter");
    // An empty expectation has to become an empty list; Copies{""} would instead ask for one copy
    // with an empty name.
    EXPECT_EQ(cells, std::string(c.expected).empty() ? Copies{} : Copies{c.expected});
  }
}

// The tile, the builder and the window are shared by all the checks here, so their order matters:
// each check relies on the unit last put on (2, 2) and on the current value of three_d_units.
TEST(MapMarkers, FlagsLevelsStrengthAndActivationCells) {
  CampaignBuilder b = sides();
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // Empties the tile before placing the next unit, and resets the level to 0 so that no check
  // inherits one. Use the returned reference before the next call, which takes that unit off the
  // map.
  auto put = [&](std::int32_t country, std::int32_t control, std::int32_t edge) -> UNIT& {
    b.campaign()->unit_map()->put_at(nullptr, 2, 2);
    UNIT& unit = b.unit(2, 2, 1, country);
    unit.set_control_id(control);
    unit.set_edge_id(edge);
    unit.set_level(0);
    return unit;
  };
  // The recorder has to exist before draw() runs, which is why the drawing call is passed in as a
  // callable instead of being made by the test beforehand.
  auto record = [&](auto draw, const std::string& sheet) {
    plat::DrawRecorder recorder;
    draw();
    return cells_from(drawing, recorder, sheet);
  };
  // 3-D flags: a mirrored unit takes the partner cell from the mirrored sheet.
  window.three_d_units = true;
  // In these three cases country and cell add up to 16: 9 gives 7, 10 gives 6 and 8 stays at 8.
  const std::pair<std::int32_t, const char*> flags[] = {{9, "three_d_flag_mirrored:7"},
                                                         {10, "three_d_flag_mirrored:6"},
                                                         {8, "three_d_flag_mirrored:8"}};
  for (const auto& [country, expected] : flags) {
    // Edge 32 is what makes the unit mirrored; the same country with edge 0 takes cell 9 from the
    // plain sheet below.
    put(country, country, 32);
    EXPECT_EQ(record([&] { window.draw_unit_flag_on_map_surface(2, 2); }, "three_d_flag_mirrored"),
              Copies{expected});
  }
  put(9, 9, 0);
  EXPECT_EQ(record([&] { window.draw_unit_flag_on_map_surface(2, 2); }, "three_d_flag"), Copies{"three_d_flag:9"});
  window.three_d_units = false;
  EXPECT_EQ(record([&] { window.draw_unit_flag_on_map_surface(2, 2); }, "military_flag"), Copies{"military_flag:9"});

  // Levels: kind, level and column; above 5 the last row.
  UNIT& levelled = put(5, 5, 0);
  // The cells fit rows of eight with the country as the column: level 2 for country 5 is 8 * 1 + 5
  // = 13. The auxiliary level adds a second box from a later row, 8 * 10 + 5 = 85.
  levelled.set_level(2);
  levelled.set_auxilary_level_2(1);
  EXPECT_EQ(record([&] { window.draw_unit_level_on_map_surface(2, 2); }, "unit_level"),
            (Copies{"unit_level:13", "unit_level:85"}));
  // Level 7 is held at the fifth row: 8 * 4 + 5 = 37. The auxiliary level goes back to 0 so that
  // only one box is expected.
  levelled.set_level(7);
  levelled.set_auxilary_level_2(0);
  EXPECT_EQ(record([&] { window.draw_unit_level_on_map_surface(2, 2); }, "unit_level"), Copies{"unit_level:37"});
  // Minors share columns instead of having their own: the half active Axis minor takes 7 and the
  // active one 8.
  put(9, 9, 0).set_level(1);
  EXPECT_EQ(record([&] { window.draw_unit_level_on_map_surface(2, 2); }, "unit_level"), Copies{"unit_level:7"});
  put(10, 10, 0).set_level(1);
  EXPECT_EQ(record([&] { window.draw_unit_level_on_map_surface(2, 2); }, "unit_level"), Copies{"unit_level:8"});

  // Strength boxes by controller or minor side; an unknown side draws none.
  put(5, 6, 0);
  EXPECT_EQ(record([&] { window.draw_unit_strength_on_map_surface(2, 2); }, "strength"), Copies{"strength:6"});
  put(11, 11, 0);
  EXPECT_EQ(record([&] { window.draw_unit_strength_on_map_surface(2, 2); }, "strength"), Copies{"strength:7"});

  // The flash frame of the activation marker: the sheet's second row.
  put(4, 4, 0);
  // Country 4 gets no side from sides(), so it is given one here. The window already exists, but
  // it draws from the same campaign and sees the change.
  b.side(4, 2);
  plat::DrawRecorder flash;
  window.draw_unit_activation_to_buffer(2, 2);
  // The second row starts eight cells on: country 4 gives 8 + 4 = 12, and the Allied minor below
  // gives 8 + 7 = 15. The full copy is compared, so the position is checked too.
  EXPECT_EQ(drawing.copies_onto(flash, "map_buffer"), Copies{"activation:12@216,146"});
  put(8, 8, 0);
  plat::DrawRecorder minor;
  window.draw_unit_activation_to_buffer(2, 2);
  EXPECT_EQ(drawing.copies_onto(minor, "map_buffer"), Copies{"activation:15@216,146"});
}

// The map and the buffer are checked separately because they differ: prepared paratroops and
// building engineers get a box on the map but none in the buffer, while submarines, air fleets and
// HQs get the same box in both.
TEST(MapMarkers, ModeBoxesByClassAndMode) {
  struct CASE {
    const char* name;
    // A factory, not a finished unit, so that each case creates its own object of the right
    // subclass just before it goes on the map.
    std::function<ref<UNIT>()> make;
    const char* map_cell;
    const char* buffer_cell;
  };
  auto sub = [](std::int32_t mode) {
    auto u = std::make_shared<SUB>();
    u->make(2, 12, 5, 5, 0, 20);
    u->set_mode(mode);
    return ref<UNIT>(u);
  };
  auto air = [](std::int32_t mode) {
    auto u = std::make_shared<AIR_FLEET>();
    u->make(1, 7, 5, 5, 0, 13);
    u->set_mode(mode);
    return ref<UNIT>(u);
  };
  auto hq = [](std::int32_t mode) {
    auto u = std::make_shared<HQ>();
    u->make(1, 0, 5, 5, 0, 1);
    u->set_mode(mode);
    return ref<UNIT>(u);
  };
  // The index decides as well as the flag: with index 170 even prepared paratroops get no box.
  auto para = [](bool prepared, std::int32_t index) {
    auto u = std::make_shared<PARATROOPS>();
    u->make(1, 4, 5, 5, 0, index);
    u->set_prepared(prepared);
    return ref<UNIT>(u);
  };
  auto engineers = [](bool building) {
    auto u = std::make_shared<ENGINEERS>();
    u->make(1, 3, 5, 5, 0, 4);
    // Engineers count as building once they have a fortification start date; there is no separate
    // flag to set.
    if (building) {
      auto date = std::make_shared<DATE>();
      date->make(1940, 1, 1);
      u->set_fortification_start_date(date);
    }
    return ref<UNIT>(u);
  };
  const CASE cases[] = {
      {"silent sub", [&] { return sub(1); }, "mode:4", "mode:4"},
      {"sub", [&] { return sub(0); }, "", ""},
      {"escorting air fleet", [&] { return air(2); }, "mode:2", "mode:2"},
      {"air fleet on auto", [&] { return air(0); }, "", ""},
      {"prepared paratroops", [&] { return para(true, 5); }, "mode:3", ""},
      {"paratroops in flight", [&] { return para(true, 170); }, "", ""},
      {"building engineers", [&] { return engineers(true); }, "mode:3", ""},
      {"HQ auto-assisted", [&] { return hq(1); }, "mode:5", "mode:5"},
      {"HQ manual", [&] { return hq(2); }, "mode:3", "mode:3"},
      {"HQ in mode 0", [&] { return hq(0); }, "", ""},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignBuilder b = sides();
    b.campaign()->unit_map()->put_at(c.make(), 2, 2);
    MAP_DRAWING drawing(b.campaign());
    plat::DrawRecorder on_map;
    drawing.window().draw_unit_mode_on_map_surface(2, 2);
    const Copies map_cells = cells_from(drawing, on_map, "mode");
    EXPECT_EQ(map_cells, std::string(c.map_cell).empty() ? Copies{} : Copies{c.map_cell});
    plat::DrawRecorder in_buffer;
    drawing.window().draw_unit_mode_to_buffer(2, 2, 0, 0);
    Copies buffer_cells;
    // These copies are not filtered by sheet, so a case with an empty buffer cell demands that
    // nothing at all reaches the buffer.
    for (const std::string& copy : drawing.copies_onto(in_buffer, "map_buffer"))
      buffer_cells.push_back(copy.substr(0, copy.find('@')));
    EXPECT_EQ(buffer_cells, std::string(c.buffer_cell).empty() ? Copies{} : Copies{c.buffer_cell});
  }
}

// Of the five units only those at (1, 1) and (2, 3) keep a marker, one for major 5 and one with
// cell 8 for the Axis minor. The lists are compared in drawing order.
TEST(MapMarkers, ActivationMarkersOnlyForUnitsThatCanStillAct) {
  CampaignBuilder b = sides();
  b.unit(1, 1, 1, 5).set_index(2);                 // Axis, can act
  b.unit(3, 1, 1, 5).set_action_points(0);         // Axis, spent
  b.unit(5, 1, 1, 1).set_index(2);                 // Allied: not the side to move
  b.unit(2, 3, 1, 10).set_index(2);                // Axis minor
  b.unit(4, 3, 1, 6).set_index(2);                 // selected and moveable
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // These three fields together exclude the unit at (4, 3), which could otherwise act like the
  // first one.
  window.unit_position_selected = true;
  window.selected_unit_is_moveable = true;
  window.last_unit_position_selected = new_map_position(4, 3);
  plat::DrawRecorder recorder;
  window.draw_unit_activation_on_map_surface();
  EXPECT_EQ(drawing.copies_onto(recorder, "map"), (Copies{"activation:5@152,121", "activation:8@216,217"}));
  // The units stay as they were, so the empty result comes from the AI turn alone.
  window.ai_turn = true;
  plat::DrawRecorder none;
  window.draw_unit_activation_on_map_surface();
  EXPECT_EQ(drawing.copies_onto(none, "map"), Copies{});
}

// Without objectives the resource id decides: a capital (4) gets a flag and a city (3) none. With
// objectives the owner's capitals list decides, so a listed city gets one and an unlisted capital
// does not. An ally holding a capital shows the owner's flag in the first mode, but its own in the
// second.
TEST(MapMarkers, ResourceFlagsStrengthAndLevelBoxes) {
  struct CASE {
    const char* name;
    bool objectives;
    std::int32_t resource_id, owner, controller, strength, level;
    bool in_capitals;
    const char* sheet;
    const char* expected;
  };
  const CASE cases[] = {
      {"capital held by the enemy", false, 4, 2, 5, 5, 0, false, "resource_flag", "resource_flag:5"},
      {"capital held by an ally", false, 4, 2, 1, 5, 0, false, "resource_flag", "resource_flag:2"},
      {"capital held by the neutral", false, 4, 2, 7, 5, 0, false, "resource_flag", "resource_flag:2"},
      {"city", false, 3, 2, 5, 5, 0, false, "resource_flag", ""},
      {"objective held by an ally", true, 4, 2, 1, 5, 0, true, "resource_flag", "resource_flag:1"},
      {"city objective", true, 3, 2, 2, 5, 0, true, "resource_flag", "resource_flag:2"},
      {"capital off the list", true, 4, 2, 5, 5, 0, false, "resource_flag", ""},
      {"weak, held by the Axis", false, 3, 1, 5, 5, 0, false, "resource_strength", "resource_strength:5"},
      {"strong, held by the Axis", false, 3, 1, 5, 8, 0, false, "resource_strength", "resource_strength:2"},
      {"major not yet active", false, 3, 3, 3, 5, 0, false, "resource_strength", "resource_strength:6"},
      {"minor not yet active", false, 3, 9, 9, 5, 0, false, "resource_strength", ""},
      {"minor's own Axis ground", false, 3, 10, 10, 5, 2, false, "resource_level", "resource_level:8"},
      {"minor ground held by a major", false, 3, 8, 5, 5, 2, false, "resource_level", "resource_level:5"},
      {"minor ground held by a minor", false, 3, 8, 10, 5, 2, false, "resource_level", "resource_level:8"},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    CampaignBuilder b = sides();
    // Puts major 3 at 50, the same value as minor 9, for the two "not yet active" cases: the major
    // still gets a strength box, the minor none.
    b.side(3, 2, 50);
    b.campaign()->set_objectives(c.objectives);
    TILE& tile = b.tile(2, 2);
    tile.set_country_id(c.owner);
    tile.set_control_id(c.controller);
    RESOURCE& resource = b.resource(2, 2, c.resource_id, c.strength);
    resource.set_index(9);
    resource.set_level(c.level);
    if (c.in_capitals) {
      auto list = std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>();
      list->extend(new_map_position(2, 2));
      // The list belongs to the owner's country, not the controller's, so an objective held by an
      // ally is still found.
      b.country(c.owner).set_capitals_list(list);
    }
    MAP_DRAWING drawing(b.campaign());
    MAP_TEST_WINDOW& window = drawing.window();
    plat::DrawRecorder recorder;
    // The sheet name also chooses the drawing method. As a std::string it is compared by its text;
    // comparing the const char* values would compare addresses.
    const std::string sheet = c.sheet;
    if (sheet == "resource_flag") window.draw_resource_resource_flag_on_map_surface(2, 2);
    if (sheet == "resource_strength") window.draw_resource_strength_on_map_surface(2, 2);
    if (sheet == "resource_level") window.draw_resource_level_on_map_surface(2, 2);
    EXPECT_EQ(cells_from(drawing, recorder, sheet), std::string(c.expected).empty() ? Copies{} : Copies{c.expected});
  }
}

// Column 6 is the control: its resource has the same id and strength as the two at the edges, so
// only the column can account for the single box.
TEST(MapMarkers, NoResourceStrengthOnTheMapsFirstAndLastColumns) {
  CampaignBuilder b = sides();
  b.resource(0, 2, 3, 5);
  b.resource(7, 2, 3, 5);
  b.resource(6, 2, 3, 5);
  MAP_DRAWING drawing(b.campaign());
  plat::DrawRecorder recorder;
  for (std::int32_t x : {0, 7, 6}) drawing.window().draw_resource_strength_on_map_surface(x, 2);
  EXPECT_EQ(cells_from(drawing, recorder, "resource_strength"), Copies{"resource_strength:5"});
}

TEST(MapMarkers, SelectionHighlightsOnlyInView) {
  CampaignBuilder b(30, 20);
  b.land(0, 0, 29, 19, 5);
  b.side(5, 1);
  for (std::int32_t y = 0; y < 20; ++y)
    for (std::int32_t x = 0; x < 30; ++x) b.tile(x, y).set_index(1);
  b.unit(3, 10, 1, 5).set_index(2);
  // With edge 32, set below, this unit is drawn from the mirrored sheet, where index 34 becomes
  // cell 1, the other end of a row of 34.
  b.unit(4, 10, 1, 5).set_index(34);
  b.campaign()->unit_map()->item_at(4, 10)->set_edge_id(32);
  b.unit(20, 3, 1, 5).set_index(2);
  MAP_DRAWING drawing(b.campaign());
  MAP_TEST_WINDOW& window = drawing.window();
  // Row 10 is the last visible row only if eleven rows fit, so the test stops here if the view has
  // another size.
  ASSERT_EQ(window.max_visible_vertical_tiles(), 11);
  plat::DrawRecorder recorder;
  window.draw_unit_selection_highlight_on_map_surface(*new_map_position(3, 10));   // odd column, last row
  window.draw_unit_selection_highlight_on_map_surface(*new_map_position(20, 3));   // right of the view
  window.draw_resource_selection_highlight_on_map_surface(*new_map_position(3, 10));
  // One recorder serves all the calls, so the refused highlights must be checked before the next
  // one is drawn. Column 4 in the same row is accepted, as even columns are not shifted down by
  // half a tile.
  EXPECT_EQ(drawing.copies_onto(recorder, "map"), Copies{});
  window.draw_unit_selection_highlight_on_map_surface(*new_map_position(4, 10));
  EXPECT_EQ(drawing.copies_onto(recorder, "map"), (Copies{"selection:1@256,640", "unit_mirrored:1@280,628/77x64"}));
}

}  // namespace
}  // namespace qv7::test
