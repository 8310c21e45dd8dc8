// The country data dialog: set-up and display, the value rows and arrows,
// the political status with its warnings, the city lists and the
// dependency rules between countries.

#include "editor/dialogs/country/country_data_dialog.hpp"

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/store/object_store.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/editor/country_dialog_fixture.hpp"

namespace qv7::test {
namespace {

using editor::COUNTRY_DATA_DIALOG;

class CountryData : public CountryDialogFixture {};

TEST_F(CountryData, OpensOnTheFirstCountryWithThreeDimensionalSpritesWhileOpen) {
  for (int closing : {1, 2}) {
    SCOPED_TRACE(closing);
    open_campaign(europe().campaign());
    set_check(40050, false);
    window->country_data_dialog().reset_original_country_array();
    const std::int32_t result = with_country_data(
        [&](COUNTRY_DATA_DIALOG& d) {
          EXPECT_EQ(d.country_data_list1().count(), 44);
          EXPECT_EQ(d.country_data_list1().text(0), text("#UK="));
          EXPECT_EQ(d.country_data_list1().text(6), text("#ALBANIA="));
          EXPECT_EQ(d.country_data_list1().text(43), text("#YUGOSLAVIA="));
          EXPECT_EQ(d.current_country(), 1);
          EXPECT_TRUE(d.original_country_array());
          EXPECT_TRUE(window->menu_checked(40050));
          EXPECT_EQ(d.combo(1).cur_sel(), 2);
          select_country(d, 8);
          EXPECT_EQ(d.current_country(), 8);
        },
        closing);
    EXPECT_EQ(result, closing);
    EXPECT_FALSE(window->menu_checked(40050));
    TearDown();
    SetUp();
  }
}

// The country list holds 44 countries in a box for about a dozen: its
// scroll bar reaches Yugoslavia, whose row then opens that country.
TEST_F(CountryData, TheCountryListScrollsToTheLastCountry) {
  open_campaign(europe().campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    plat::ListBox& list = d.country_data_list1();
    plat::ScrollBar* bar = list.scroll_bar();
    ASSERT_NE(bar, nullptr);
    const plat::Rect c = bar->client_rect();
    for (int k = 0; k < list.count(); ++k) bar->on_left_button_down(0, c.width() / 2, c.bottom - 3);
    EXPECT_EQ(list.top_index(), list.count() - list.visible_rows());
    EXPECT_EQ(d.current_country(), 1);
    list.on_left_button_down(0, 10, 2 + (list.visible_rows() - 1) * plat::ListBox::row_height + 5);
    EXPECT_EQ(d.current_country(), 45);
    EXPECT_EQ(list.text(list.cur_sel()), text("#YUGOSLAVIA="));
  });
}

TEST_F(CountryData, ValueRowsStoreTypedTextOnlyInRangeAndOnStepAndMarkCustomValues) {
  open_campaign(europe().campaign());
  // A number above its row's range shows the stored value at once, and the
  // mark speaks for that value; one off the step stays as typed, since more
  // digits may make it fit.
  struct CASE {
    std::int32_t row;
    const char* typed;
    std::int32_t stored;
    bool marked;
    const char* shown;
  };
  const CASE cases[] = {
      {2, "85", 80, true, "85"},       {2, "90", 90, true, "90"},     {2, "80", 80, false, "80"},
      {3, "90", 90, true, "90"},       {3, "", 10, false, ""},        {4, "366", 30, false, "30"},
      {4, "9999", 30, false, "30"},     {4, "31", 31, true, "31"},     {5, "26", 5, false, "5"},
      {6, "0", 0, true, "0"},          {8, "1002", 100, false, "100"}, {8, "9999", 100, false, "100"},
      {8, "995", 995, false, "995"},   {8, "997", 100, false, "997"}, {1, "1234", 1234, false, "1234"},
  };
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(c.row) + " " + c.typed);
      d.edit(8).set_text("100");
      for (std::int32_t row = 2; row <= 6; ++row)
        d.edit(row).set_text(row == 2 ? "80" : row == 3 ? "10" : row == 4 ? "30" : "5");
      d.edit(c.row).set_text(c.typed);
      const COUNTRY& g = country(5);
      const std::int32_t values[] = {0,
                                     g.mpp(),
                                     g.max_occupational_efficiency(),
                                     g.build_penalty(),
                                     g.fortification_delay(),
                                     g.max_hq_attachments(),
                                     g.max_hq_attachment_range(),
                                     g.activation(),
                                     g.industrial_modifier()};
      EXPECT_EQ(values[c.row], c.stored);
      EXPECT_EQ(d.edit(c.row).text(), c.shown);
      if (c.row >= 2 && c.row <= 6) {
        const std::string& label = d.label(15 + c.row).text();
        EXPECT_EQ(!label.empty() && label.back() == '*', c.marked) << label;
        EXPECT_EQ(label.find("**"), std::string::npos);
      }
    }
  });
}

TEST_F(CountryData, ArrowsStepTheRowsAndKeepThemInRange) {
  open_campaign(europe().campaign());
  struct CASE {
    std::int32_t row;
    std::int32_t from;
    int code;
    std::int32_t to;
  };
  const CASE cases[] = {
      {2, 100, plat::SB_LINEDOWN, 90}, {2, 90, plat::SB_LINEUP, 100},    {2, 95, plat::SB_LINEDOWN, 85},
      {2, 0, plat::SB_LINEDOWN, 0},    {2, 100, plat::SB_LINEUP, 100},   {3, 10, plat::SB_LINEUP, 20},
      {8, 100, plat::SB_LINEUP, 105},  {8, 1000, plat::SB_LINEUP, 1000}, {8, 5, plat::SB_LINEDOWN, 0},
      {4, 365, plat::SB_LINEUP, 365},  {5, 5, plat::SB_LINEDOWN, 4},     {1, 0, plat::SB_LINEDOWN, 0},
  };
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    for (const CASE& c : cases) {
      SCOPED_TRACE(std::to_string(c.row) + " from " + std::to_string(c.from));
      d.scrollbar(c.row).set_position(c.from);
      d.on_vertical_scroll(d.scrollbar(c.row), c.code);
      EXPECT_EQ(d.scrollbar(c.row).position(), c.to);
      EXPECT_EQ(d.edit(c.row).text(), std::to_string(c.to));
    }
  });
}

TEST_F(CountryData, DisplayEnablesTheControlsOfTheCountryShown) {
  CampaignBuilder b = europe();
  b.side(2, 2);  // a second active Allied major
  b.side(33, 1, 100, 5);
  b.country(33).set_axis_parent_id(5);
  b.country(8).set_surrendered(true);
  open_campaign(b.campaign());
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    // Germany: the only active Axis major.
    select_country(d, 5);
    EXPECT_FALSE(d.combo(1).is_enabled());
    EXPECT_FALSE(d.edit(7).is_enabled());
    EXPECT_FALSE(d.check(1).is_enabled());
    EXPECT_FALSE(d.check(3).is_enabled());
    EXPECT_TRUE(d.edit(1).is_enabled());
    EXPECT_EQ(d.combo(2).text(0), "(" + text("#NONE=") + ")");
    // The UK shares its side with France.
    select_country(d, 1);
    EXPECT_TRUE(d.combo(1).is_enabled());
    EXPECT_TRUE(d.edit(7).is_enabled());
    // Albania: neutral; its surrendered flag is not shown.
    select_country(d, 8);
    EXPECT_FALSE(d.check(2).is_enabled());
    EXPECT_FALSE(d.check(2).is_checked());
    EXPECT_TRUE(country(8).surrendered());
    EXPECT_FALSE(d.edit(7).is_enabled());
    EXPECT_EQ(d.label(13).text(), text("#COUNTRY_DATA_TEXT_13="));
    // Poland: an active Axis minor under Germany.
    select_country(d, 33);
    EXPECT_TRUE(d.check(2).is_enabled());
    EXPECT_TRUE(d.edit(7).is_enabled());
    EXPECT_FALSE(d.edit(1).is_enabled());
    EXPECT_FALSE(d.edit(8).is_enabled());
    EXPECT_TRUE(d.check(3).is_enabled());
    EXPECT_EQ(d.label(13).text(), text("#COUNTRY_DATA_TEXT_13=") + " -> " + text("#GERMANY="));
    EXPECT_EQ(d.combo(2).count(), 2);  // the UK and France, Allied
    EXPECT_EQ(d.combo(3).count(), 1);  // Germany
    EXPECT_EQ(d.combo(6).count(), 1);
    EXPECT_FALSE(d.combo(6).is_enabled());
  });
}

TEST_F(CountryData, CityListsAndCapitalButtons) {
  CampaignBuilder b = europe();
  b.resource(0, 3, 3).set_name("Cologne");
  auto bare = std::make_shared<MAP_POSITION>();
  bare->make(4, 5);  // a capital position without a resource
  b.country(33).capitals_list()->extend(bare);
  open_campaign(b.campaign());
  auto capitals = [&] {
    std::vector<std::pair<std::int32_t, std::int32_t>> list;
    for (const auto& p : *country(5).capitals_list()) list.emplace_back(p->x(), p->y());
    return list;
  };
  using P = std::vector<std::pair<std::int32_t, std::int32_t>>;
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    // Cities in map order; the capital only in the list beside the
    // industrial centres... which holds it already.
    ASSERT_EQ(d.city_list(2).count(), 3);
    EXPECT_EQ(d.city_list(2).text(0), "(3,1) Hamburg");
    EXPECT_EQ(d.city_list(2).text(1), "(0,3) Cologne");
    EXPECT_EQ(d.city_list(3).text(0), "(1,1) Berlin (" + text("#CAPITAL=") + ")");
    EXPECT_EQ(d.city_list(4).count(), 3);
    // Two cities that are not neighbours in the list.
    d.city_list(2).set_sel(0, true);
    d.city_list(2).set_sel(2, true);
    d.on_menu_command(1215);
    EXPECT_EQ(capitals(), (P{{1, 1}, {3, 1}, {2, 4}}));
    EXPECT_EQ(d.city_list(2).count(), 1);
    EXPECT_EQ(d.city_list(3).text(2), "(2,4) Munich");
    // Up from row 2; then Up is off at row 1.
    d.city_list(3).set_sel(2, true);
    d.notify(d.city_list(3), plat::LBN_SELCHANGE);
    d.on_menu_command(1219);
    EXPECT_EQ(capitals(), (P{{1, 1}, {2, 4}, {3, 1}}));
    EXPECT_TRUE(d.city_list(3).is_selected(1));
    EXPECT_FALSE(d.button(5).is_enabled());
    EXPECT_TRUE(d.button(6).is_enabled());
    // Removing every row keeps the first capital.
    d.city_list(3).set_sel(-1, true);
    d.on_menu_command(1216);
    EXPECT_EQ(capitals(), (P{{1, 1}}));
    EXPECT_EQ(d.city_list(2).count(), 3);
  });
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 33);
    ASSERT_EQ(d.city_list(3).count(), 2);
    EXPECT_EQ(d.city_list(3).text(1), "(4,5)");
  });
  // Add while the country has no industrial centre: warning 5, no change.
  country(5).industrial_centers_list()->wipe_out();
  boxes.clear();
  with_country_data([&](COUNTRY_DATA_DIALOG& d) {
    select_country(d, 5);
    d.city_list(4).set_sel(0, true);
    d.on_menu_command(1217);
    EXPECT_TRUE(country(5).industrial_centers_list()->is_empty());
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, text("#WARNING=") + ":  " + text("#COUNTRY_DATA_WARNING_5=") + "\t");
  EXPECT_EQ(boxes[0].caption, text("#EDITOR_TITLE="));
}

}  // namespace
}  // namespace qv7::test
