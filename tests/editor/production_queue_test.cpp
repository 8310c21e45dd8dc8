// The production queue dialog on a small campaign: lists, the prepared
// unit's values and cost, Add and Remove, the date controls.

#include <gtest/gtest.h>

#include <tuple>

#include "common/core/date.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/country/production_queue_dialog.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

class ProductionQueue : public UnitDialogsFixture {
 public:
  editor::PRODUCTION_QUEUE_DIALOG& dialog(std::int32_t row) { return country_data(row).production_queue_dialog(); }
  static void choose_type(editor::PRODUCTION_QUEUE_DIALOG& d, std::int32_t type) {
    d.production_queue_combo1().set_cur_sel(type);
    d.notify(d.production_queue_combo1(), plat::CBN_SELCHANGE);
  }
  static void click(editor::PRODUCTION_QUEUE_DIALOG& d, std::int32_t bar, int code, int times = 1) {
    for (int k = 0; k < times; ++k) d.on_vertical_scroll_control(code, d.production_queue_scrollbar(bar));
  }
  // Types the text over the field's whole text, key by key.
  static void type_over(plat::EditBox& edit, const std::string& text) {
    edit.set_focus();
    edit.select_all();
    if (text.empty()) edit.on_char(plat::VK_BACK);
    for (char c : text) edit.on_char(static_cast<unsigned char>(c));
  }
  COUNTRY& germany() { return *window->game()->campaign()->country_array()->item(5); }
};

TEST_F(ProductionQueue, ListsAndThePreparedHeadquarters) {
  build_table(5, 2, 200);
  research(5, 15, 2);
  open_campaign();
  builder.unit(1, 1, 1, 5).set_name("1-1");  // a corps on the map takes its name
  auto& d = dialog(4);
  run(d, [&] {
    ASSERT_EQ(d.production_queue_list1().count(), 44);
    EXPECT_EQ(d.production_queue_list1().text(6), window->localized_text("#ALBANIA="));
    EXPECT_EQ(d.current_country(), 5);
    ASSERT_EQ(d.production_queue_combo1().count(), 13);
    EXPECT_EQ(d.production_queue_combo1().text(1), window->localized_text("#CORPS=") + " (1)");
    EXPECT_EQ(d.production_queue_combo1().text(0), window->localized_text("#HQ=") + " (2)");
    // The set-up starts with the headquarters: names with their ratings,
    // the first one prepared. Cost 200 + 5 % per rating point (5: 50),
    // less 5 % per production technology level (2: 20).
    ASSERT_EQ(d.production_queue_list2().count(), 3);
    EXPECT_EQ(d.production_queue_list2().text(0), "General 3(5)");
    ASSERT_NE(d.unit(), nullptr);
    EXPECT_EQ(d.unit()->name(), "General 3");
    EXPECT_EQ(std::dynamic_pointer_cast<LAND_UNIT>(d.unit())->hq_rating(), 5);
    EXPECT_EQ(d.unit()->cost(), 230);
    EXPECT_EQ(d.unit()->country_id(), 5);
    EXPECT_EQ(d.unit()->index(), 137);  // the German block's first prototype
    EXPECT_TRUE(d.production_queue_button1().is_enabled());
    // Corps: the used name is not offered.
    choose_type(d, 1);
    ASSERT_EQ(d.production_queue_list2().count(), 2);
    EXPECT_EQ(d.production_queue_list2().text(0), "1-2");
    EXPECT_EQ(d.unit()->cost(), 180);
    shoot("production_queue");
  });
}

TEST_F(ProductionQueue, LevelsRecomputeValuesAndAddKeepsInsertionOrder) {
  build_table(5, 3, 100);
  research(5, 0, 2);
  research(5, 8, 1);
  research(5, 9, 1);
  research(5, 15, 2);
  set_ini_line("#INTERNATIONAL_DATE_FORMAT=", "");
  temp.write("editor.ini", temp.read("editor.ini") + "#INTERNATIONAL_DATE_FORMAT= 1\n");
  open_campaign();
  auto& d = dialog(4);
  run(d, [&] {
    // A tank group without heavy tanks: its level row is hidden and counts
    // 0, whatever position the corps shown before left on it.
    choose_type(d, 1);
    click(d, 1, plat::SB_LINEUP, 2);
    choose_type(d, 6);
    ASSERT_NE(d.unit(), nullptr);
    EXPECT_FALSE(d.production_queue_scrollbar(1).is_shown());
    click(d, 2, plat::SB_LINEUP);
    EXPECT_EQ(d.unit()->cost(), 95);  // 100, + 5 for motorization 1, - 10

    choose_type(d, 1);
    ASSERT_NE(d.unit(), nullptr);
    EXPECT_EQ(d.unit()->cost(), 90);
    EXPECT_TRUE(d.production_queue_edit(1).is_shown());
    EXPECT_EQ(d.level_label(0).text(), window->localized_text("#INFANTRY_WEAPONS=") + " (2)");
    click(d, 1, plat::SB_LINEUP, 3);  // stops at the research level 2
    click(d, 2, plat::SB_LINEUP);
    click(d, 3, plat::SB_LINEUP);
    EXPECT_EQ(d.unit()->level(), 2);
    EXPECT_EQ(d.unit()->cost(), 135);
    EXPECT_EQ(d.unit()->combat_target_info()->sa(), 5);
    EXPECT_EQ(d.unit()->combat_target_info()->ap(), 5);
    // Experience 2.0 lets the strength rise to 12.
    click(d, 7, plat::SB_LINEUP, 2);
    EXPECT_EQ(d.production_queue_edit(7).text(), "0.2");
    click(d, 7, plat::SB_LINEUP, 18);
    EXPECT_EQ(d.production_queue_edit(7).text(), "2.0");
    click(d, 6, plat::SB_LINEUP, 3);
    EXPECT_EQ(d.unit()->strength(), 12);

    // A later date first, then an earlier one: the queue keeps the order.
    d.production_queue_edit(5).set_box_text("1941");
    d.on_menu_command(1818);
    d.production_queue_edit(5).set_box_text("1940");
    d.on_menu_command(1818);
    auto& queue = *germany().production_list();
    ASSERT_EQ(queue.count(), 2);
    EXPECT_EQ(queue.i_th(1)->date()->year(), 1941);
    EXPECT_EQ(queue.i_th(2)->date()->year(), 1940);
    EXPECT_EQ(queue.i_th(1)->unit()->cost(), 135);
    EXPECT_EQ(queue.i_th(1)->unit()->name(), "1-1");
    EXPECT_EQ(queue.i_th(2)->unit()->name(), "1-2");
    EXPECT_EQ(d.production_queue_list3().text(0),
              window->localized_text("#CORPS=") + " (12,2) (2,1,1) (1-1) -> 1. " +
                  window->localized_text("#SEPTEMBER=") + " 1941");
    EXPECT_EQ(d.production_queue_combo1().text(1), window->localized_text("#CORPS=") + " (1)");
    // The third corps: no name left, builds left 1: prepared without a name.
    d.on_menu_command(1818);
    EXPECT_EQ(d.production_queue_combo1().text(1), window->localized_text("#CORPS=") + " (0)");
    EXPECT_EQ(d.production_queue_list2().count(), 0);
    EXPECT_EQ(d.unit(), nullptr);
    d.on_menu_command(1818);  // nothing prepared: nothing added
    EXPECT_EQ(queue.count(), 3);
  });
  // The queued units survive a store round trip unchanged.
  const std::string file = window->execution_path() + "queue.sav";
  window->store(germany().production_list(), file);
  EXPECT_TRUE(deep_equal(window->retrieve_stored_object(file), germany().production_list()));
}

TEST_F(ProductionQueue, RemoveTakesExactlyTheSelectedEntries) {
  build_table(5, 9, 100);
  open_campaign();
  auto& d = dialog(4);
  run(d, [&] {
    choose_type(d, 2);
    for (int k = 0; k < 3; ++k) d.on_menu_command(1818);
    choose_type(d, 3);
    for (int k = 0; k < 3; ++k) d.on_menu_command(1818);
    auto& queue = *germany().production_list();
    ASSERT_EQ(queue.count(), 6);
    for (std::int32_t row : {0, 2, 5}) d.production_queue_list3().set_sel(row, true);
    d.on_menu_command(1819);
    ASSERT_EQ(queue.count(), 3);
    EXPECT_EQ(queue.i_th(1)->unit()->name(), "2-2");
    EXPECT_EQ(queue.i_th(2)->unit()->name(), "3-1");
    EXPECT_EQ(queue.i_th(3)->unit()->name(), "3-2");
    EXPECT_EQ(d.production_queue_list3().count(), 3);
  });
}

TEST_F(ProductionQueue, FebruaryFollowsTheDatesYearAndTheYearStaysInTheCampaign) {
  build_table(5, 3, 100);
  open_campaign();
  auto& d = dialog(4);
  run(d, [&] {
    d.production_queue_edit(5).set_box_text("1940");
    d.production_queue_combo2().set_cur_sel(1);
    d.notify(d.production_queue_combo2(), plat::CBN_SELCHANGE);
    EXPECT_EQ(d.production_queue_scrollbar(4).max(), 29);
    d.production_queue_edit(4).set_box_text("29");
    EXPECT_EQ(d.production_date()->day(), 29);
    click(d, 5, plat::SB_LINEUP);  // 1941
    EXPECT_EQ(d.production_queue_scrollbar(4).max(), 28);
    EXPECT_EQ(d.production_date()->day(), 28);
    EXPECT_EQ(d.production_date()->year(), 1941);
    EXPECT_EQ(d.production_date()->month(), 2);
    // Typed years outside the campaign and texts that are no number change
    // nothing; the spinner stops at the last year.
    for (const char* text : {"1938", "1946", "19x1", ""}) d.production_queue_edit(5).set_box_text(text);
    EXPECT_EQ(d.production_date()->year(), 1941);
    d.production_queue_edit(5).set_box_text("1945");
    click(d, 5, plat::SB_LINEUP);
    EXPECT_EQ(d.production_date()->year(), 1945);
    // A number outside the range stays as typed and leaves the date as it
    // was: the 31st of September, the years 9999 and 1, the day 0.
    d.production_queue_combo2().set_cur_sel(8);
    d.notify(d.production_queue_combo2(), plat::CBN_SELCHANGE);
    d.production_queue_edit(4).set_box_text("30");
    for (const auto& [field, typed] : {std::tuple{4, "31"}, std::tuple{5, "9999"}, std::tuple{5, "1"},
                                       std::tuple{4, "0"}}) {
      d.production_queue_edit(field).set_box_text(typed);
      EXPECT_EQ(d.production_queue_edit(field).text(), typed);
    }
    EXPECT_EQ(d.production_date()->day(), 30);
    EXPECT_EQ(d.production_date()->month(), 9);
    EXPECT_EQ(d.production_date()->year(), 1945);
  });
}

// The dialog shows no box: a day or a year typed outside its range, key by
// key as an author types, leaves the date as it was, and Add files that
// date, which the queue line shows. A day ignored as out of range stays
// ignored when a later year gives it room: the 29th typed while February
// 1941 had 28 days leaves the 2nd (its first key), and the year 1940, typed
// or taken by its spinner, files 2 February 1940.
TEST_F(ProductionQueue, AddFilesTheDateInRangeAndShowsNoBox) {
  build_table(5, 9, 100);
  open_campaign();
  auto& d = dialog(4);
  const auto choose_month = [&](std::int32_t month) {
    d.production_queue_combo2().set_cur_sel(month - 1);
    d.notify(d.production_queue_combo2(), plat::CBN_SELCHANGE);
  };
  // The newest entry's date as (day, month, year), and its line ends so.
  const auto last_filed = [&] {
    const auto& queue = *germany().production_list();
    const DATE& date = *queue.i_th(queue.count())->date();
    const std::string line = d.production_queue_list3().text(queue.count() - 1);
    const std::string month = window->localized_text(date.month() == 2 ? "#FEBRUARY=" : "#SEPTEMBER=");
    EXPECT_TRUE(line.ends_with(" -> " + month + " " + std::to_string(date.day()) + ", " + std::to_string(date.year())))
        << line;
    return std::tuple{date.day(), date.month(), date.year()};
  };
  run(d, [&] {
    plat::EditBox& day = d.production_queue_edit(4);
    plat::EditBox& year = d.production_queue_edit(5);
    choose_type(d, 1);
    choose_month(9);  // September, 30 days
    const struct {
      const char* day;
      const char* year;
      std::tuple<std::int32_t, std::int32_t, std::int32_t> filed;
    } cases[] = {{"31", "1940", {3, 9, 1940}},  // the "3" fits, "31" does not
                 {"0", "1940", {30, 9, 1940}},
                 {"", "1940", {30, 9, 1940}},
                 {"30", "9999", {30, 9, 1940}},
                 {"30", "19", {30, 9, 1940}}};
    std::int32_t queued = 0;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.day) + " " + c.year);
      type_over(day, "30");
      type_over(year, "1940");
      type_over(day, c.day);
      type_over(year, c.year);
      d.on_menu_command(1818);
      ASSERT_EQ(germany().production_list()->count(), ++queued);
      EXPECT_EQ(last_filed(), c.filed);
      EXPECT_EQ(day.text(), c.day) << "the field keeps what was typed";
    }
    for (const bool by_spinner : {false, true}) {
      SCOPED_TRACE(by_spinner ? "year by spinner" : "year typed");
      type_over(year, "1941");
      choose_month(2);
      type_over(day, "29");
      EXPECT_EQ(d.production_date()->day(), 2);
      if (by_spinner) {
        click(d, 5, plat::SB_LINEDOWN);
      } else {
        type_over(year, "1940");
      }
      EXPECT_EQ(d.production_queue_scrollbar(4).max(), 29);
      EXPECT_EQ(d.production_queue_scrollbar(4).position(), 2);
      d.on_menu_command(1818);
      ASSERT_EQ(germany().production_list()->count(), ++queued);
      EXPECT_EQ(last_filed(), std::tuple(2, 2, 1940));
    }
  });
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ProductionQueue, NeutralMinorGetsNoUnitAndTheDefaultDateTextIsMonthFirst) {
  build_table(5, 3, 100);
  build_table(8, 3, 100);
  builder.side(9, 2, 40);
  build_table(9, 3, 100);
  builder.country(10).set_annexed(true);
  builder.country(10).set_surrendered(true);
  open_campaign();
  auto& d = dialog(6);  // Albania, neutral
  run(d, [&] {
    EXPECT_EQ(d.current_country(), 8);
    EXPECT_FALSE(d.production_queue_button1().is_enabled());
    EXPECT_EQ(d.unit(), nullptr);
    // Algeria, an Allied minor: the Allied minors' block.
    d.production_queue_list1().set_cur_sel(7);
    d.notify(d.production_queue_list1(), plat::LBN_SELCHANGE);
    EXPECT_EQ(d.current_country(), 9);
    EXPECT_TRUE(d.production_queue_button1().is_enabled());
    ASSERT_NE(d.unit(), nullptr);
    EXPECT_EQ(d.unit()->index(), 34 * 6 + 1);
    EXPECT_EQ(d.production_queue_static11().text(), window->localized_text("#PA_ALLIED=") + ":40%");
    d.on_menu_command(1818);
    EXPECT_NE(d.production_queue_list3().text(0).find(" -> " + window->localized_text("#SEPTEMBER=") + " 1, 1939"),
              std::string::npos);
    d.production_queue_list1().set_cur_sel(8);
    d.notify(d.production_queue_list1(), plat::LBN_SELCHANGE);
    EXPECT_EQ(d.production_queue_static11().text(), window->localized_text("#ANNEXED="));
  });
}

TEST_F(ProductionQueue, TheUnitsValuesTakeNoTypingAndATypedDateStaysInTheCampaign) {
  build_table(5, 3, 100);
  research(5, 0, 2);
  open_campaign();
  auto& d = dialog(4);
  run(d, [&] {
    choose_type(d, 1);
    ASSERT_NE(d.unit(), nullptr);
    const std::int32_t strength = d.unit()->strength();
    const std::int32_t level = d.unit()->level();
    const float experience = d.unit()->experience();
    for (std::int32_t n : {1, 2, 3, 6, 7}) {
      const std::string shown = d.production_queue_edit(n).text();
      for (const std::string& typed : wrong_texts()) {
        type_into(d.production_queue_edit(n), typed);
        EXPECT_EQ(d.production_queue_edit(n).text(), shown) << "field " << n << " typed '" << typed << "'";
      }
    }
    EXPECT_EQ(d.unit()->strength(), strength);
    EXPECT_EQ(d.unit()->level(), level);
    EXPECT_FLOAT_EQ(d.unit()->experience(), experience);
    // The day and the year take digits; a year outside the campaign is kept
    // off the date.
    const std::int32_t year = d.production_date()->year();
    for (const std::string& typed : wrong_texts()) type_into(d.production_queue_edit(5), typed);
    EXPECT_EQ(d.production_date()->year(), year);
    type_into(d.production_queue_edit(4), "12");
    EXPECT_EQ(d.production_date()->day(), 12);
  });
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace qv7::test
