// The weather zone dialogs on a small campaign: zones added, edited in
// place and removed, percentages in steps of 5 within a group total of
// 100, the climate rules, and the zone list of the select dialog.

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/weather.hpp"
#include "editor/dialogs/map/select_weather_zone_dialog.hpp"
#include "editor/dialogs/campaign/weather_zone_dialog.hpp"
#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/data_dialog_fixture.hpp"

namespace qv7::test {
namespace {

// Calls the dialog's handlers directly, so a test can read the campaign's values straight after
// each step. Controls 1 to 3 stand for land values 0 to 2, and controls 4 to 6 for sea values 0 to
// 2, of the season chosen in the matching list.
class WeatherZoneDialogs : public DataDialogFixture {
 public:
  editor::WEATHER_ZONE_DIALOG& dialog() { return window->weather_zone_dialog(); }
  ref<WEATHER> zone(const std::string& name, std::int32_t climate) {
    auto weather = std::make_shared<WEATHER>();
    weather->make();
    weather->set_name(name);
    weather->set_zone(climate);
    return weather;
  }
  // Sends the code to scroll bar n the given number of times; one line step is worth 5, so three
  // steps up from 0 give 15.
  void arrow(int n, int code, int times = 1) {
    for (int k = 0; k < times; ++k) dialog().on_vertical_scroll(dialog().scroll_bar(n), code);
  }
  // The row is set before the notification, which carries just the list and the code, so the
  // handler has to find the new row in the list itself.
  void choose(plat::ListBox& list, std::int32_t row) {
    list.set_cur_sel(row);
    dialog().notify(list, plat::LBN_SELCHANGE);
  }
  void click(plat::Window& button) { dialog().notify(button, plat::BN_CLICKED); }
  // Seasons count from 1 and values from 0, while the season lists count rows from 0: row 2 is
  // season 3.
  std::int32_t land(const WEATHER& w, std::int32_t season, std::int32_t k) {
    return w.primary_seasonal_array()->item(season)->item(k);
  }
  std::int32_t sea(const WEATHER& w, std::int32_t season, std::int32_t k) {
    return w.secondary_seasonal_array()->item(season)->item(k);
  }
  // The campaign's own list and no copy, so what the dialog adds or removes shows here at once.
  GAME_LIST<ref<WEATHER>>& zones() { return *campaign().weather_zone_list(); }
};

TEST_F(WeatherZoneDialogs, AddEditAppendsOnlyWithNoZoneSelected) {
  open_campaign();
  ASSERT_EQ(zones().count(), 0);
  run(dialog(), {[&] {
    editor::WEATHER_ZONE_DIALOG& d = dialog();
    EXPECT_EQ(d.zones().count(), 0);
    EXPECT_EQ(d.climate().cur_sel(), 0);
    EXPECT_EQ(d.land_seasons().cur_sel(), 0);
    EXPECT_EQ(d.land_seasons().text(3), window->localized_text("#WINTER="));
    // With no row selected even an untouched blank zone is appended; its row is the number, a
    // colon and an empty name. A failed ASSERT below leaves just this step, not the whole test.
    click(d.add_edit());
    ASSERT_EQ(d.zones().count(), 1);
    EXPECT_EQ(d.zones().text(0), "1: ");
    // A named zone with values, added as a copy; the dialog starts afresh.
    d.name().set_text(std::string(25, 'n'));
    // Names are cut to 20 characters, here from 25.
    EXPECT_EQ(d.current_weather()->name(), std::string(20, 'n'));
    d.name().set_text("Steppe");
    arrow(2, plat::SB_LINEUP, 3);
    // Holding the shown zone keeps the object alive after Add/Edit, so the address comparison
    // below proves that the list got another object.
    const ref<WEATHER> shown = d.current_weather();
    click(d.add_edit());
    ASSERT_EQ(zones().count(), 2);
    EXPECT_NE(zones().i_th(2), shown);
    EXPECT_EQ(land(*zones().i_th(2), 1, 1), 15);
    EXPECT_EQ(d.zones().text(1), "2: Steppe");
    EXPECT_EQ(d.name().text(), "");
    // Values of the blank zone are dropped when a listed zone is chosen;
    // edits of a listed zone go to the campaign at once, Add/Edit appends
    // nothing then.
    arrow(1, plat::SB_LINEUP);
    choose(d.zones(), 0);
    // The same object, not an equal one: this is why the arrow below reaches the campaign without
    // Add/Edit.
    EXPECT_EQ(d.current_weather(), zones().i_th(1));
    EXPECT_EQ(d.edit(1).text(), "0");
    arrow(3, plat::SB_LINEUP);
    EXPECT_EQ(land(*zones().i_th(1), 1, 2), 5);
    click(d.add_edit());
    EXPECT_EQ(zones().count(), 2);
  },
  [&] { shot("weather_zone_dialog"); }});
}

TEST_F(WeatherZoneDialogs, RemovingRenumbersTheZonesBehindNotTheMap) {
  open_campaign();
  for (const char* name : {"A", "B", "C"}) zones().extend(zone(name, 0));
  // Kept to show that C itself moves from place 3 to place 2 when B is removed.
  const ref<WEATHER> c = zones().i_th(3);
  // The number comes first, then the column and row: cell 4,4 holds zone 2 and cell 5,4 zone 3.
  campaign().weather_map()->put_at(2, 4, 4);
  campaign().weather_map()->put_at(3, 5, 4);
  run(dialog(), {[&] {
    editor::WEATHER_ZONE_DIALOG& d = dialog();
    click(d.remove());  // nothing selected: nothing removed
    EXPECT_EQ(zones().count(), 3);
    choose(d.zones(), 1);
    click(d.remove());
    ASSERT_EQ(zones().count(), 2);
    EXPECT_EQ(zones().i_th(2), c);
    EXPECT_EQ(d.zones().text(1), "2: C");
    // Removal clears the selection, so a second click would remove nothing until a row is chosen
    // again.
    EXPECT_EQ(d.zones().cur_sel(), -1);
  }});
  // The cells keep their numbers: 2 meant B before and now means C, and 3 lies past the end of the
  // two zones left.
  EXPECT_EQ(campaign().weather_map()->item_at(4, 4), 2);
  EXPECT_EQ(campaign().weather_map()->item_at(5, 4), 3);
}

TEST_F(WeatherZoneDialogs, ArrowsStepByFiveWithinAGroupTotalOfAHundred) {
  open_campaign();
  run(dialog(), {[&] {
    editor::WEATHER_ZONE_DIALOG& d = dialog();
    // 10, 6 and 4 steps of 5 make 50 + 30 + 20, exactly the full 100 of the land group.
    arrow(1, plat::SB_LINEUP, 10);
    arrow(2, plat::SB_LINEUP, 6);
    arrow(3, plat::SB_LINEUP, 4);
    const WEATHER& w = *d.current_weather();
    EXPECT_EQ(land(w, 1, 0), 50);
    EXPECT_EQ(land(w, 1, 1), 30);
    EXPECT_EQ(land(w, 1, 2), 20);
    // With the group full, a step up on any of the three leaves the total at 100. The step down on
    // control 2 then frees 5, which control 3 can take: 30 falls to 25 and 20 rises to 25.
    for (int n = 1; n <= 3; ++n) arrow(n, plat::SB_LINEUP);
    EXPECT_EQ(land(w, 1, 0) + land(w, 1, 1) + land(w, 1, 2), 100);
    arrow(2, plat::SB_LINEDOWN);
    EXPECT_EQ(land(w, 1, 1), 25);
    EXPECT_EQ(d.edit(2).text(), "25");
    arrow(3, plat::SB_LINEUP);
    EXPECT_EQ(land(w, 1, 2), 25);
    // The sea group counts on its own; 0 is the floor; other codes move
    // nothing. Another season keeps its own values.
    arrow(4, plat::SB_LINEUP, 20);
    EXPECT_EQ(sea(w, 1, 0), 100);
    arrow(4, plat::SB_LINEUP);
    // Value 1 is still 0 here, yet cannot rise, because value 0 already fills the sea group.
    arrow(5, plat::SB_LINEUP);
    EXPECT_EQ(sea(w, 1, 0), 100);
    EXPECT_EQ(sea(w, 1, 1), 0);
    arrow(5, plat::SB_LINEDOWN);
    arrow(5, plat::SB_THUMBPOSITION);
    EXPECT_EQ(sea(w, 1, 1), 0);
    choose(d.land_seasons(), 2);
    EXPECT_EQ(d.edit(1).text(), "0");
    arrow(1, plat::SB_LINEUP);
    EXPECT_EQ(land(w, 3, 0), 5);
    EXPECT_EQ(land(w, 1, 0), 50);
  }});
}

TEST_F(WeatherZoneDialogs, TheClimateRulesHoldWhenAZoneIsShown) {
  open_campaign();
  ref<WEATHER> z = zone("North", 0);
  // Land value 0 and sea value 2, the ice, are filled in all eight seasons, so that each climate
  // rule has something to clear.
  for (std::int32_t s = 1; s <= 8; ++s) {
    z->primary_seasonal_array()->item(s)->put(40, 0);
    z->secondary_seasonal_array()->item(s)->put(30, 2);
  }
  zones().extend(z);
  run(dialog(), {[&] {
            editor::WEATHER_ZONE_DIALOG& d = dialog();
            choose(d.zones(), 0);
            // Temperate: no ice, the ice row disabled.
            EXPECT_EQ(sea(*z, 6, 2), 0);
            EXPECT_FALSE(d.edit(6).is_enabled());
            EXPECT_TRUE(d.edit(4).is_enabled());
            EXPECT_EQ(d.edit(1).text(), "40");
            // Frozen: no land weather in any season; winters all ice.
            d.climate().set_cur_sel(1);
            d.notify(d.climate(), plat::CBN_SELCHANGE);
            EXPECT_EQ(z->zone(), 1);
            for (std::int32_t s = 1; s <= 8; ++s) EXPECT_EQ(land(*z, s, 0), 0) << s;
            EXPECT_FALSE(d.scroll_bar(1).is_enabled());
            EXPECT_EQ(d.edit(1).text(), "0");
            EXPECT_TRUE(d.edit(6).is_enabled());
            // Two steps put 10 into sea value 0 of season 1, which is read again after the visit
            // to season 8.
            arrow(4, plat::SB_LINEUP, 2);
            // Row 7 is season 8, a winter: showing it sets the ice to 100, the other two values to
            // 0, and locks the arrows.
            choose(d.sea_seasons(), 7);
            EXPECT_EQ(sea(*z, 8, 0), 0);
            EXPECT_EQ(sea(*z, 8, 1), 0);
            EXPECT_EQ(sea(*z, 8, 2), 100);
            EXPECT_EQ(d.edit(6).text(), "100");
            EXPECT_FALSE(d.scroll_bar(4).is_enabled());
            // Season 4 lost its 30 of ice while the zone was temperate, and gets its 100 only once
            // it is shown.
            EXPECT_EQ(sea(*z, 4, 2), 0);  // the other winter only when shown
            choose(d.sea_seasons(), 0);
            EXPECT_TRUE(d.scroll_bar(4).is_enabled());
            EXPECT_EQ(sea(*z, 1, 0), 10);
          },
          [&] {
            editor::WEATHER_ZONE_DIALOG& d = dialog();
            // Back to temperate: the land stays at 0 and is enabled again.
            d.climate().set_cur_sel(0);
            d.notify(d.climate(), plat::CBN_SELCHANGE);
            EXPECT_TRUE(d.edit(1).is_enabled());
            // The 40 that the frozen climate cleared is not brought back, while the ice of season
            // 8 falls from 100 to 0.
            EXPECT_EQ(land(*z, 2, 0), 0);
            EXPECT_EQ(sea(*z, 8, 2), 0);
            host->key(plat::VK_ESCAPE);
          }});
  EXPECT_EQ(z->zone(), 0);
}

// Row 0 stands for no zone, so a row's index equals the zone number, and a zone without a name
// still keeps its row.
TEST_F(WeatherZoneDialogs, SelectWeatherZoneListsNoneAndTheZones) {
  editor::MAIN_WINDOW& w = open_campaign();
  zones().extend(zone("Alps", 1));
  zones().extend(zone("", 0));
  zones().extend(zone("Sahara", 2));
  editor::SELECT_WEATHER_ZONE_DIALOG& d = w.select_weather_zone_dialog();
  EXPECT_EQ(run(d, {[&] {
                      ASSERT_EQ(d.zones().count(), 4);
                      EXPECT_EQ(d.zones().text(0), "0: (None)");
                      EXPECT_EQ(d.zones().text(1), "1: Alps");
                      EXPECT_EQ(d.zones().text(2), "2: ");
                      EXPECT_EQ(d.zones().text(3), "3: Sahara");
                      EXPECT_EQ(d.zones().cur_sel(), 0);
                      // Row 3 is selected but left with Escape: the dialog answers 2, the cancel
                      // result, and map cell 0,0 stays 0.
                      d.zones().set_cur_sel(3);
                      shot("select_weather_zone_dialog");
                      host->key(plat::VK_ESCAPE);
                    }}),
            2);
  EXPECT_EQ(campaign().weather_map()->item_at(0, 0), 0);
}

}  // namespace
}  // namespace qv7::test
