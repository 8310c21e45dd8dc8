// The add unit dialog: the unit it prepares for the next click, the counts
// and names after a placement, its keys and its place after hide and show.

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

class AddUnitDialog : public UnitDialogsFixture {
 public:
  ref<UNIT> prepared() { return std::dynamic_pointer_cast<UNIT>(window->last_sprite_selected()); }
  void choose(editor::ADD_UNIT_DIALOG& d, std::int32_t country_row, std::int32_t type) {
    d.add_unit_list1().set_cur_sel(country_row);
    d.notify(d.add_unit_list1(), plat::LBN_SELCHANGE);
    d.add_unit_combo1().set_cur_sel(type);
    d.notify(d.add_unit_combo1(), plat::CBN_SELCHANGE);
  }
};

// The 44 countries do not fit the list: its scroll bar brings the last
// ones into view, and a click on a row then chooses that row's country.
TEST_F(AddUnitDialog, TheCountryListScrollsToEveryCountry) {
  open_campaign();
  auto& d = window->add_unit_dialog();
  d.show_dialog();
  host->run_script();
  plat::ListBox& list = d.add_unit_list1();
  ASSERT_EQ(list.count(), 44);
  ASSERT_LT(list.visible_rows(), list.count());
  ASSERT_NE(list.scroll_bar(), nullptr);
  const plat::Rect bar = list.scroll_bar()->screen_rect();
  for (int k = 0; k < 3; ++k) host->click(bar.left + bar.width() / 2, bar.bottom - 3);
  host->run_script();
  EXPECT_EQ(list.top_index(), 3);
  EXPECT_EQ(list.cur_sel(), 0);  // scrolling chooses nothing
  // The track below the thumb pages to the end.
  for (int k = 0; k < 5; ++k) host->click(bar.left + bar.width() / 2, bar.bottom - bar.width() - 3);
  host->run_script();
  EXPECT_EQ(list.top_index(), list.count() - list.visible_rows());
  const plat::Rect rows = list.screen_rect();
  host->click(rows.left + 10, rows.top + 2 + (list.visible_rows() - 1) * plat::ListBox::row_height + 5);
  host->run_script();
  EXPECT_EQ(list.cur_sel(), 43);
  EXPECT_EQ(d.current_country(), 45);
  screenshot("add_unit_country_list_scrolled");
  // Up again by its arrow, a row at a time.
  host->click(bar.left + bar.width() / 2, bar.top + 3);
  host->run_script();
  EXPECT_EQ(list.top_index(), list.count() - list.visible_rows() - 1);
}

TEST_F(AddUnitDialog, PreparesTheUnitOfCountryTypeAndName) {
  build_table(1, 3, 100);
  build_table(5, 3, 200);
  research(5, 15, 2);
  for (std::int32_t id : {8, 9, 10, 11}) build_table(id, 3, 100);
  builder.side(8, 1, 50);       // Albania: Axis, half activated
  builder.side(9, 1, 100);      // Algeria: Axis at war
  builder.side(10, 0, 100);     // Austria: at war without a side
  builder.country(11).set_annexed(true);
  builder.country(11).set_surrendered(true);
  open_campaign();
  auto& d = window->add_unit_dialog();
  d.show_dialog();
  // The first opening: the United Kingdom's headquarters.
  EXPECT_EQ(d.current_country(), 1);
  ASSERT_NE(prepared(), nullptr);
  EXPECT_EQ(prepared()->id(), 0);
  EXPECT_EQ(prepared()->name(), "General 3");
  EXPECT_EQ(d.add_unit_list1().count(), 44);
  // Germany: the headquarters costs 200 + 50 - 20; corps, air fleet and
  // submarine come from items 138, 149 and 164 (their picture indexes).
  choose(d, 4, 0);
  EXPECT_EQ(d.add_unit_static4().text(), window->localized_text("#PA_AXIS=") + ":100%");
  EXPECT_EQ(prepared()->cost(), 230);
  EXPECT_EQ(std::dynamic_pointer_cast<LAND_UNIT>(prepared())->hq_rating(), 5);
  struct CASE {
    std::int32_t row, type, index;
  } cases[] = {{4, 1, 138}, {4, 7, 149}, {4, 12, 164}, {6, 1, 34 * 6 + 2}, {7, 1, 34 * 7 + 2}, {8, 1, 34 * 6 + 2}};
  for (const CASE& c : cases) {
    choose(d, c.row, c.type);
    ASSERT_NE(prepared(), nullptr) << c.row;
    EXPECT_EQ(prepared()->index(), c.index) << c.row << " " << c.type;
    EXPECT_EQ(prepared()->country_id(), c.row < 6 ? c.row + 1 : c.row + 2);
    EXPECT_EQ(prepared()->strength(), 10);
  }
  choose(d, 9, 1);
  EXPECT_EQ(d.add_unit_static4().text(), window->localized_text("#ANNEXED="));
  shoot("add_unit");
  d.hide_dialog();
}

TEST_F(AddUnitDialog, APlacedUnitAdvancesCountsAndNames) {
  build_table(5, 2, 100);
  open_campaign();
  auto& d = window->add_unit_dialog();
  d.show_dialog();
  choose(d, 4, 1);
  EXPECT_EQ(d.add_unit_combo1().text(1), window->localized_text("#CORPS=") + " (2)");
  EXPECT_EQ(prepared()->name(), "1-1");
  auto& units = *window->game()->campaign()->unit_map();
  for (std::int32_t x : {1, 2}) {
    units.put_at(prepared(), x, 1);  // as the next click places it
    d.refresh(1);
  }
  EXPECT_EQ(d.add_unit_combo1().text(1), window->localized_text("#CORPS=") + " (0)");
  EXPECT_EQ(d.add_unit_list2().count(), 1);
  EXPECT_EQ(d.add_unit_list2().text(0), "1-3");
  EXPECT_EQ(d.available(), 0);
  EXPECT_EQ(prepared(), nullptr);  // nothing left to place
  EXPECT_EQ(units.item_at(1, 1)->name(), "1-1");
  EXPECT_EQ(units.item_at(2, 1)->name(), "1-2");
  d.hide_dialog();
}

// While the dialog stays open beside the map, an undo brings back the
// counts and the free name with the unit type still chosen, and then
// Country Data raises France's activation: on its closing the status line
// shows the new value, and the counts and the prepared unit follow the new
// build limit.
TEST_F(AddUnitDialog, FollowsAnUndoAndACountryDataChangeAtOnce) {
  build_table(2, 3, 100);
  builder.side(2, 2, 0);
  open_campaign();
  auto& d = window->add_unit_dialog();
  d.show_dialog();
  choose(d, 1, 1);
  const std::string allied = window->localized_text("#PA_ALLIED=");
  const std::string corps = window->localized_text("#CORPS=");
  ASSERT_EQ(d.add_unit_static4().text(), allied + ":0%");
  ASSERT_EQ(d.add_unit_combo1().text(1), corps + " (3)");
  window->set_undo_point();
  window->game()->campaign()->unit_map()->put_at(prepared(), 1, 1);  // as a click places it
  d.refresh(1);
  ASSERT_EQ(d.add_unit_combo1().text(1), corps + " (2)");
  ASSERT_EQ(prepared()->name(), "1-2");
  window->undo_edit();
  EXPECT_EQ(d.add_unit_combo1().text(1), corps + " (3)");
  EXPECT_EQ(d.add_unit_combo1().cur_sel(), 1);
  ASSERT_NE(prepared(), nullptr);
  EXPECT_EQ(prepared()->name(), "1-1") << "the name is free again";
  editor::COUNTRY_DATA_DIALOG& data = window->country_data_dialog();
  bool changed = false;
  on_idle = [&] {
    if (changed || !data.is_running()) return;
    changed = true;
    data.country_data_list1().set_cur_sel(1);
    data.notify(data.country_data_list1(), plat::LBN_SELCHANGE);
    data.edit(7).set_text("80");
    auto& build = *window->game()->campaign()->country_array()->item(2)->unit_build_info();
    build.limit_array()->put(E::encode_integer(0), 1);  // as the unit build dialog sets it
    data.on_menu_command(1);
  };
  window->on_menu_command(40033);
  on_idle = nullptr;
  ASSERT_TRUE(changed);
  ASSERT_EQ(window->game()->campaign()->country_array()->item(2)->activation(), 80);
  EXPECT_EQ(d.add_unit_static4().text(), allied + ":80%");
  EXPECT_EQ(d.add_unit_combo1().text(1), corps + " (0)");
  EXPECT_EQ(d.add_unit_combo1().cur_sel(), 1);
  EXPECT_EQ(prepared(), nullptr) << "no corps is left to place";
  d.hide_dialog();
}

TEST_F(AddUnitDialog, TakesKeysAndComesBackInPlace) {
  build_table(1, 3, 100);
  build_table(2, 3, 100);
  open_campaign();
  auto& d = window->add_unit_dialog();
  d.show_dialog();
  const plat::Rect centred = d.rect();
  // The country list has the focus: Down chooses France, its unit follows.
  host->key(plat::VK_DOWN);
  host->run_script();
  EXPECT_EQ(d.current_country(), 2);
  EXPECT_EQ(prepared()->country_id(), 2);
  // Dragged by its caption band 100 pixels right and 50 down.
  host->press_left(centred.left + 40, centred.top + 5);
  host->move_mouse(centred.left + 140, centred.top + 55);
  host->release_left(centred.left + 140, centred.top + 55);
  host->run_script();
  EXPECT_EQ(d.rect().left, centred.left + 100);
  EXPECT_EQ(d.rect().top, centred.top + 50);
  EXPECT_EQ(d.dialog_x(), centred.left + 103);
  EXPECT_EQ(d.dialog_y(), centred.top + 69);
  d.hide_dialog();
  EXPECT_FALSE(d.exists());
  d.show_dialog();
  EXPECT_EQ(d.rect(), centred.offset(100, 50));
  EXPECT_EQ(d.current_country(), 2);
  d.hide_dialog();
}

}  // namespace
}  // namespace qv7::test
