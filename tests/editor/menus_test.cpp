// The menus against their tables, the check marks from "editor.ini", and the
// tool bar with its tips.

#include <gtest/gtest.h>

#include "platform/ui/tool_tip.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

// Starts the editor headless for each test and compares what it built with tables written out
// here. The menu tests walk each menu against its expected rows and scan the main menu for check
// marks that follow the settings file. The tool bar tests begin with the short bar of the start
// state, call set_tool_bar() for the complete one, and then drive the mouse through the host.
// Settings must be written before started(), and the complete bar must exist before a test points
// at its later buttons.
class Menus : public EditorFixture {
 public:
  // The skip must come before start(), so that the start does not wait on the video mode dialog.
  editor::MAIN_WINDOW& started() {
    skip_video_mode_dialog();
    return start();
  }
};

// One expected entry: a key (or plain text) with its command and shortcut;
// "-" is a separator; a key with command 0 is a sub-menu.
struct ROW {
  // A leading '#' marks a key to be looked up in the window's texts; anything else is compared as
  // it stands, like the "1" and "2" of the border styles.
  std::string key;
  std::int32_t command = 0;
  // Joined to the text with a tab: "#UNDO=" with "Ctrl+Z" expects the localized text, a tab, then
  // Ctrl+Z.
  std::string shortcut = "";
};

// The count is asserted first because the loop indexes rows by the menu's own count. A failed
// ASSERT leaves only this helper, so the caller still goes on to the next menu.
void expect_menu(editor::MAIN_WINDOW& window, plat::Menu& menu, const std::vector<ROW>& rows) {
  ASSERT_EQ(menu.item_count(), static_cast<std::int32_t>(rows.size()));
  for (std::int32_t i = 0; i < menu.item_count(); ++i) {
    const plat::Menu::Item& item = menu.item_at(i);
    const ROW& row = rows[static_cast<std::size_t>(i)];
    SCOPED_TRACE(row.key);
    if (row.key == "-") {
      EXPECT_TRUE(item.separator);
      continue;
    }
    std::string text = row.key[0] == '#' ? window.localized_text(row.key) : row.key;
    if (!row.shortcut.empty()) text += "\t" + row.shortcut;
    EXPECT_EQ(item.text, text);
    // Either bit alone fails the row: every entry is expected to be enabled in a freshly started
    // editor.
    EXPECT_FALSE(item.state & (plat::MF_GRAYED | plat::MF_DISABLED));
    if (row.command) {
      EXPECT_EQ(item.id, row.command);
      EXPECT_FALSE(item.sub_menu);
    } else {
      // Only the presence of a sub-menu is checked here; what it holds is compared through that
      // sub-menu's own table.
      EXPECT_TRUE(item.sub_menu);
    }
  }
}

TEST_F(Menus, EveryMenuFollowsItsTable) {
  editor::MAIN_WINDOW& w = started();
  using M = editor::COMPOSITE_EDITOR_WINDOW;
  // Pointers to members let one loop call every builder on the same window. A new menu needs a row
  // here and a new count in the assertion below.
  const std::vector<std::pair<plat::Menu& (M::*)(), std::vector<ROW>>> tables = {
      {&M::start_menu, {{"#FILE="}, {"#HELP="}}},
      {&M::start_file_menu, {{"#NEW=", 40001}, {"#OPEN=", 40002}, {"-"}, {"#EXIT=", 40018}}},
      {&M::main_menu,
       {{"#FILE="}, {"#EDIT="}, {"#MAP="}, {"#CAMPAIGN="}, {"#GO_TO="}, {"#VIEW="}, {"#PREFERENCES="}, {"#HELP="}}},
      {&M::file_menu,
       {{"#NEW=", 40001}, {"#OPEN=", 40002}, {"-"}, {"#SAVE=", 40003}, {"#SAVE_AS=", 40004}, {"-"},
        {"#IMPORT=", 40005}, {"#EXPORT=", 40006}, {"-"}, {"#IMPORT_MAP_INDEXES=", 40080, "F5"},
        {"#EXPORT_MAP_POSITIONS=", 40081, "F6"}, {"-"}, {"#EXIT=", 40018}}},
      {&M::edit_menu,
       {{"#UNDO=", 40019, "Ctrl+Z"}, {"#REDO=", 40020, "Ctrl+Y"}, {"-"}, {"#LOCK_SCROLL=", 40021},
        {"#UNLOCK_SCROLL=", 40022}, {"-"}, {"#REFRESH_BITMAPS=", 50001, "F3"}, {"#CHANGE_VIDEO_MODE=", 50002, "F4"}}},
      {&M::map_menu,
       {{"#EDIT_TILE_LAYER=", 40026}, {"#EDIT_RIVER_LAYER=", 40027}, {"#EDIT_TERRAIN_LAYER=", 40028},
        {"#EDIT_RESOURCE_LAYER=", 40029}, {"#EDIT_UNIT_LAYER=", 40030}, {"#EDIT_WEATHER_LAYER=", 40031}, {"-"},
        {"#EDIT_MAP_SIZE=", 40058}, {"#SHIFT_CONTENTS=", 40059}, {"-"}, {"#DRAW=", 40023},
        {"#SELECT_ITEMS=", 40024}, {"#REMOVE_ITEMS=", 40025}}},
      {&M::campaign_menu,
       {{"#EDIT_CAMPAIGN_DATA=", 40032}, {"#EDIT_COUNTRY_DATA=", 40033}, {"-"}, {"#EDIT_WEATHER_DATA=", 40038},
        {"#EDIT_ECONOMY_DATA=", 40037}, {"-"}, {"#EDIT_TERRAIN_DATA=", 40034}, {"#EDIT_RESOURCE_DATA=", 40035},
        {"#EDIT_MOVEMENT_COST_DATA=", 40036}, {"-"}, {"#EDIT_AI_SCRIPTS=", 40039}, {"#EDIT_EVENT_SCRIPTS=", 40040}}},
      {&M::go_to_menu, {{"#SELECT_MAP_POSITION=", 40070}}},
      {&M::view_menu,
       {{"#MINI_MAP=", 40041}, {"#GRID=", 40042}, {"#BORDERS=", 40045}, {"#ALL_LAYERS=", 40043},
        {"#NATIONAL_COLORS=", 40044}}},
      {&M::preferences_menu, {{"#BORDER_STYLE="}, {"#UNIT_STYLE="}, {"#COUNTER_STYLE="}}},
      {&M::border_style_menu, {{"#RED="}, {"#BLACK="}}},
      {&M::red_border_style_menu, {{"1", 40046}, {"2", 40047}}},
      {&M::black_border_style_menu, {{"1", 40048}, {"2", 40049}}},
      {&M::unit_style_menu, {{"#3D=", 40050}, {"#MILITARY=", 40051}}},
      {&M::counter_style_menu, {{"#LAND="}, {"#NAVAL="}}},
      {&M::land_counter_style_menu, {{"#FULL=", 40052}, {"#PARTIAL=", 40053}, {"#NONE=", 40054}}},
      {&M::naval_counter_style_menu, {{"#FULL=", 40055}, {"#PARTIAL=", 40056}, {"#NONE=", 40057}}},
      {&M::help_menu, {{"#HELP_TOPICS=", 50003, "F1"}, {"#ABOUT=", 40067}}},
      {&M::tile_owner_popup_menu, {{"#SET_TILE_OWNER_CONTROLLER=", 40060}, {"-"}, {"#CANCEL=", 40062}}},
      {&M::unit_popup_menu, {{"#MOVE=", 40063}, {"#DELETE=", 40064}, {"#RENAME=", 40065}, {"#PROPERTIES=", 40066}}},
      {&M::transport_popup_menu,
       {{"#TRANSPORT=", 40068}, {"#AMPHIBIOUS_TRANSPORT=", 40069}, {"-"}, {"#CANCEL=", 40062}}},
      {&M::weather_zone_popup_menu, {{"#SET_WEATHER_ZONE=", 40061}, {"-"}, {"#CANCEL=", 40062}}},
      {&M::sub_mode_popup_menu, {{"#CMD_HUNT=", 40071}, {"#CMD_SILENT=", 40072}}},
      {&M::air_fleet_mode_popup_menu,
       {{"#CMD_AUTO=", 40073}, {"#CMD_INTERCEPT=", 40074}, {"#CMD_ESCORT=", 40075}, {"#CMD_GROUND=", 40076}}},
      {&M::hq_mode_popup_menu,
       {{"#CMD_HQ_AUTO=", 40073}, {"#CMD_HQ_AUTO_ASSISTED=", 40077}, {"#CMD_HQ_MANUAL=", 40078}}},
      {&M::paratroops_popup_menu, {{"#CMD_PREPARE=", 40079}}},
  };
  ASSERT_EQ(tables.size(), 26u);  // the 25 builders and main_menu
  for (const auto& [builder, rows] : tables) expect_menu(w, (w.*builder)(), rows);
  // Built once: a second call answers the same menu and appends nothing.
  EXPECT_EQ(&w.file_menu(), &w.file_menu());
  // Thirteen is the file table's nine commands plus four separators; a builder that appended again
  // would give 26.
  EXPECT_EQ(w.file_menu().item_count(), 13);
  // The bars share their pop-ups.
  EXPECT_EQ(w.start_menu().item_at(1).sub_menu, &w.help_menu());
  // Items count from 0, so 7 is the last of the eight bar entries. Comparing addresses proves one
  // shared menu, not two with equal content.
  EXPECT_EQ(w.main_menu().item_at(7).sub_menu, &w.help_menu());
  EXPECT_TRUE(w.unit_popup_menu().is_popup());
  EXPECT_FALSE(w.sub_mode_popup_menu().is_popup());
}

TEST_F(Menus, CheckMarksComeFromTheSettings) {
  struct Case {
    // Each pair is the key of the line to replace and the whole new line, key included.
    std::vector<std::pair<std::string, std::string>> lines;
    // Must be in ascending order, since the scan below collects commands by rising number and the
    // vectors are compared whole.
    std::vector<std::int32_t> checked;
    // In each style group the checked command is the group's first plus the style: border 2 checks
    // 40046 + 2 = 40048, land 2 checks 40054, naval 1 checks 40056. The fraction in 2.7 is cut,
    // not rounded.
    std::int32_t border, land, naval;
  };
  // The shipped file: grid, all layers and borders on, styles 0, 3D units.
  const std::vector<Case> cases = {
      {{}, {40042, 40043, 40045, 40046, 40050, 40052, 40055}, 0, 0, 0},
      {{{"#GRID=", "#GRID=1"}, {"#NATIONAL_COLORS=", "#NATIONAL_COLORS= 1"}, {"#BORDER_STYLE=", "#BORDER_STYLE= 2.7"},
        {"#3D_UNITS=", "#3D_UNITS= 5"}, {"#LAND_COUNTER_STYLE=", "#LAND_COUNTER_STYLE= 2"},
        {"#NAVAL_COUNTER_STYLE=", "#NAVAL_COUNTER_STYLE= 1"}},
       {40042, 40043, 40044, 40045, 40048, 40051, 40054, 40056},
       2, 2, 1},
      // Styles out of range take the default style.
      {{{"#BORDER_STYLE=", "#BORDER_STYLE= 7"}, {"#LAND_COUNTER_STYLE=", "#LAND_COUNTER_STYLE= -1"},
        {"#NAVAL_COUNTER_STYLE=", "#NAVAL_COUNTER_STYLE= 3"}, {"#GRID=", "#GRID= 0"}},
       {40043, 40045, 40046, 40050, 40052, 40055},
       0, 0, 0},
  };
  for (const Case& c : cases) {
    // The framework sets the fixture up once per test, so each case renews it by hand; otherwise
    // lines changed by one case would carry over into the next. The framework's own TearDown then
    // closes the last case.
    TearDown();
    SetUp();
    for (const auto& [key, line] : c.lines) set_ini_line(key, line);
    editor::MAIN_WINDOW& w = started();
    std::vector<std::int32_t> checked;
    // Scanning the whole range also catches marks that should not be there, not just missing ones.
    for (std::int32_t id = 40001; id <= 40081; ++id) {
      if (w.main_menu().is_checked(id)) checked.push_back(id);
    }
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(w.border_style(), c.border);
    EXPECT_EQ(w.land_counter_style(), c.land);
    EXPECT_EQ(w.naval_counter_style(), c.naval);
  }
}

TEST_F(Menus, ToolBarAtStartAndComplete) {
  editor::MAIN_WINDOW& w = started();
  EXPECT_EQ(plat::describe_tool_bar(w.tool_bar()), "sep\nbutton 40001 image 6\nbutton 40002 image 7\n");
  ASSERT_EQ(w.tool_infos().size(), 2u);
  // The leading separator takes 8 pixels and a button 23, hence 8 to 31.
  EXPECT_EQ(w.tool_infos()[0].rect, (plat::Rect{8, 0, 31, 28}));
  EXPECT_EQ(w.tool_infos()[1].text, w.localized_text("#OPEN="));
  w.set_tool_bar();
  // The bases are the bar's answers: standard images again from 15, the
  // editor's own from 30.
  EXPECT_EQ(w.standard_image_base(), 15);
  EXPECT_EQ(w.editor_image_base(), 30);
  EXPECT_EQ(plat::describe_tool_bar(w.tool_bar()),
            "sep\nbutton 40001 image 6\nbutton 40002 image 7\nbutton 40003 image 23\nsep\n"
            "button 40019 image 18\nbutton 40020 image 19\nsep\nbutton 40022 image 30 group\n"
            "button 40021 image 31 group\nsep\nbutton 40023 image 32 group\nbutton 40024 image 33 group\n"
            "button 40025 image 20 group\nsep\nbutton 40026 image 34 group\nbutton 40027 image 35 group\n"
            "button 40028 image 36 group\nbutton 40029 image 37 group\nbutton 40030 image 38 group\n"
            "button 40031 image 39 group\nsep\nbutton 40041 image 40 check\nbutton 40042 image 41 check\n"
            "button 40045 image 42 check\nbutton 40043 image 43 check\nbutton 40044 image 44 check\n");
  // One entry per button; the bar's six separators have none, though they do count as items.
  ASSERT_EQ(w.tool_infos().size(), 21u);
  // Neighbours lie 23 apart, or 31 across a separator: 54 + 23 + 8 = 85.
  const std::int32_t lefts[] = {8,   31,  54,  85,  108, 139, 162, 193, 216, 239, 270,
                                293, 316, 339, 362, 385, 416, 439, 462, 485, 508};
  for (std::size_t i = 0; i < 21; ++i) EXPECT_EQ(w.tool_infos()[i].rect, (plat::Rect{lefts[i], 0, lefts[i] + 23, 28}));
  EXPECT_EQ(w.tool_infos()[20].text, w.localized_text("#VIEW_NATIONAL_COLORS="));
  // Item 26 is the last of 27, and 508 + 23 = 531.
  EXPECT_EQ(w.tool_bar().item_rect(26).right, 531);
  // Twenty-one tips; New and Open were registered again over their own.
  EXPECT_EQ(w.tool_tip().tool_count(), 21);
}

TEST_F(Menus, TipShowsOverItsButton) {
  editor::MAIN_WINDOW& w = started();
  w.set_tool_bar();
  // 510 falls in the last button, 508 to 531, which only the complete bar has. The host takes
  // screen coordinates.
  const plat::Point at = w.tool_bar().client_to_screen({510, 10});
  host->move_mouse(at.x, at.y);
  host->run_script();
  host->desktop().run_until([&] { return w.tool_tip().is_showing(); });
  EXPECT_EQ(w.tool_tip().shown_text(), w.localized_text("#VIEW_NATIONAL_COLORS="));
  screenshot("tool_bar_tip");
  // Over a separator no tip shows.
  const plat::Point gap = w.tool_bar().client_to_screen({410, 10});
  host->move_mouse(gap.x, gap.y);
  host->run_script();
  // Read after the move was handled, so that an unchanged clock below shows the tip went with the
  // move itself and not after a delay.
  const std::uint64_t moved = host->clock().milliseconds();
  host->desktop().run_until([&] { return !w.tool_tip().is_showing(); });
  EXPECT_EQ(host->clock().milliseconds(), moved);
  // Gives a late tip the chance to appear before looking again.
  host->clock().advance(600);
  host->desktop().dispatch_one();
  EXPECT_FALSE(w.tool_tip().is_showing());
}

TEST_F(Menus, GroupButtonsReleaseTheirGroup) {
  editor::MAIN_WINDOW& w = started();
  w.set_tool_bar();
  // The click reaches the dispatcher, which runs Draw.
  w.tool_bar().check_button(40024, true);
  // A check button outside the group, pressed to show that releasing the group leaves it alone.
  w.tool_bar().check_button(40042, true);
  // Separators count as items too, so Draw, the eighth button, is item 11 after three groups and
  // their separators.
  const plat::Rect draw = w.tool_bar().item_rect(11);
  const plat::Point p = w.tool_bar().client_to_screen({draw.left + 5, 10});
  EXPECT_FALSE(ends([&] {
    host->click(p.x, p.y);
    host->run_script();
  }));
  EXPECT_TRUE(w.tool_bar().is_checked(40023));
  EXPECT_FALSE(w.tool_bar().is_checked(40024));
  EXPECT_TRUE(w.tool_bar().is_checked(40042));
  // The test pressed buttons on the bar only, so this mark comes from the command that the click
  // ran.
  EXPECT_TRUE(w.main_menu().is_checked(40023));
  EXPECT_FALSE(w.main_menu().is_checked(40024));
}

}  // namespace
}  // namespace qv7::test
