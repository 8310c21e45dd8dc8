// The economy, terrain, movement cost and resource dialogs on a small
// campaign whose tables are the editor's defaults: values held within
// their ranges, stored at once (scrambled where the campaign keeps them so),
// and the custom-value marks.

#include "common/core/linked_list.hpp"
#include "common/store/object_store.hpp"
#include "common/model/e.hpp"
#include "common/model/economy.hpp"
#include "common/model/terrain_struct.hpp"
#include "editor/dialogs/campaign/economy_dialog.hpp"
#include "editor/dialogs/campaign/movement_cost_dialog.hpp"
#include "editor/dialogs/campaign/resource_dialog.hpp"
#include "editor/dialogs/campaign/terrain_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/number_edit.hpp"
#include "platform/ui/radio_button.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/static_text.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/editor/data_dialog_fixture.hpp"

namespace qv7::test {
namespace {

using TableDialogs = DataDialogFixture;

// Calls the control's mouse handler directly, so the effect is there when it returns. The spin bar
// test at the end goes through the host instead, because there the position of the click matters.
void click(plat::Window& control) { control.on_left_button_down(0, 1, 1); }

TEST_F(TableDialogs, EconomyHoldsDaysWithinAYearAndInvertsNone) {
  editor::MAIN_WINDOW& w = open_campaign();
  ECONOMY& economy = *campaign().economy();
  // Both lengths start outside the range of 1 to 365, one on each side, so opening has to correct
  // them: 0 becomes 1 and 400 becomes 365.
  economy.set_turn_length(0);
  economy.set_normalization_period(400);
  economy.set_seasonal(true);
  economy.set_collect(true);
  economy.set_normalized(false);
  editor::ECONOMY_DIALOG& d = w.economy_dialog();
  run(d, {[&] {
            // Opening stores the days it shows.
            EXPECT_EQ(economy.turn_length(), 1);
            EXPECT_EQ(economy.normalization_period(), 365);
            EXPECT_EQ(d.edit(1).text(), "1");
            EXPECT_EQ(d.edit(2).text(), "365");
            // Each length can be edited only in its own mode: the turn length while seasonal is
            // off, the period while normalized is on. Both are locked in this starting state.
            EXPECT_FALSE(d.scroll_bar(1).is_enabled());
            EXPECT_FALSE(d.edit(2).is_enabled());
            // The box states the opposite of the stored flag: collect is true, so it is unchecked,
            // and checking it further down makes collect false.
            EXPECT_FALSE(d.none().is_checked());
            // The arrows stop at 1 and 365.
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEUP);
            // SB_LINEUP raises a value and SB_LINEDOWN lowers it. The handler is called directly,
            // so the limits are tested even though both bars are disabled at this point.
            d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEDOWN);
            EXPECT_EQ(economy.normalization_period(), 365);
            EXPECT_EQ(economy.turn_length(), 1);
            click(d.radio(2));
            EXPECT_FALSE(economy.seasonal());
            EXPECT_TRUE(d.scroll_bar(1).is_enabled());
            // Steps the turn length from 1 to 2, a value that differs from the limit, so that the
            // return to seasonal can show it is kept and only its controls are locked.
            d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEUP);
            EXPECT_EQ(economy.turn_length(), 2);
            EXPECT_EQ(d.edit(1).text(), "2");
            click(d.radio(1));
            EXPECT_TRUE(economy.seasonal());
            EXPECT_EQ(economy.turn_length(), 2);
            EXPECT_FALSE(d.edit(1).is_enabled());
            click(d.radio(4));
            EXPECT_FALSE(economy.alternate());
            click(d.radio(3));
            EXPECT_TRUE(economy.alternate());
            click(d.none());
            EXPECT_FALSE(economy.collect());
            click(d.normalized());
            EXPECT_TRUE(economy.normalized());
            EXPECT_TRUE(d.scroll_bar(2).is_enabled());
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEDOWN);
            // One step down from the 365 stored at opening.
            EXPECT_EQ(economy.normalization_period(), 364);
          },
          [&] { shot("economy_dialog"); }});
}

TEST_F(TableDialogs, TerrainStepsTheChosenEntryWithinItsRange) {
  editor::MAIN_WINDOW& w = open_campaign();
  auto& table = *campaign().terrain_defence_list();
  // The entries are addressed by number from here on, so a wrong count must end the test at once.
  ASSERT_EQ(table.count(), 13);
  // Entry 3 starts with values at the ends of their ranges: the bonuses run from -1 to 8 and the
  // entrenchment from 0 to 8. Entry 1 starts at the upper entrenchment limit.
  table.i_th(3)->set_tdb(8);
  table.i_th(3)->set_adb(-1);
  table.i_th(3)->set_me(0);
  table.i_th(1)->set_me(8);
  editor::TERRAIN_DIALOG& d = w.terrain_dialog();
  // The window hands out its default table under a more general type, hence the cast before
  // entries can be read.
  const auto& defaults = *std::static_pointer_cast<GAME_LIST<ref<TERRAIN_STRUCT>>>(w.terrain_defence_list());
  run(d, {[&] {
            // Row 0 is clear ground, shown at opening with its bars set.
            ASSERT_EQ(d.kinds().count(), 13);
            EXPECT_EQ(d.kinds().cur_sel(), 0);
            EXPECT_EQ(d.kinds().text(0), w.localized_text("#CLEAR="));
            EXPECT_EQ(d.edit(8).text(), "8");
            EXPECT_EQ(d.scroll_bar(8).position(), 8);
            d.on_vertical_scroll(d.scroll_bar(8), plat::SB_LINEUP);
            // List rows count from 0 and table entries from 1, so row 0 edits entry 1 and row 2
            // edits entry 3.
            EXPECT_EQ(table.i_th(1)->me(), 8);
            // Entry 3 (forest): the limits of the bonuses and the entrenchment.
            d.kinds().set_cur_sel(2);
            // The test sends the selection message itself after setting the row; the handler then
            // loads entry 3 into the edits and bars. Without it the steps below would still act on
            // entry 1.
            d.notify(d.kinds(), plat::LBN_SELCHANGE);
            EXPECT_EQ(d.edit(1).text(), "8");
            EXPECT_EQ(d.edit(3).text(), "-1");
            d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEUP);
            d.on_vertical_scroll(d.scroll_bar(3), plat::SB_LINEDOWN);
            d.on_vertical_scroll(d.scroll_bar(8), plat::SB_LINEDOWN);
            EXPECT_EQ(table.i_th(3)->tdb(), 8);
            EXPECT_EQ(table.i_th(3)->adb(), -1);
            EXPECT_EQ(table.i_th(3)->me(), 0);
            // Ten steps from 0 go past the limit, so the value has to stop at 8 and the later
            // steps must change nothing.
            for (int k = 0; k < 10; ++k) d.on_vertical_scroll(d.scroll_bar(8), plat::SB_LINEUP);
            EXPECT_EQ(table.i_th(3)->me(), 8);
            EXPECT_EQ(d.edit(8).text(), "8");
            // A thumb message without a move of the bar stores the position it already has, so sdb
            // keeps its default.
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_THUMBPOSITION);
            EXPECT_EQ(table.i_th(3)->sdb(), defaults.i_th(3)->sdb());
            // Only the chosen entry changed.
            EXPECT_EQ(table.i_th(1)->tdb(), defaults.i_th(1)->tdb());
          },
          [&] { shot("terrain_dialog"); }});
}

TEST_F(TableDialogs, MarksFollowTheDefaultTables) {
  editor::MAIN_WINDOW& w = open_campaign();
  editor::TERRAIN_DIALOG& terrain = w.terrain_dialog();
  run(terrain, {[&] {
    const std::string label = terrain.label(2).text();
    // The comparisons below append one star to this text, so it has to start without a mark.
    ASSERT_NE(label.back(), '*');
    const std::int32_t before = terrain.scroll_bar(2).position();
    // The first step must really change the value: from 8 the only way is down, from any lower
    // value it is up.
    const int away = before == 8 ? plat::SB_LINEDOWN : plat::SB_LINEUP;
    const int back = away == plat::SB_LINEUP ? plat::SB_LINEDOWN : plat::SB_LINEUP;
    terrain.on_vertical_scroll(terrain.scroll_bar(2), away);
    EXPECT_EQ(terrain.label(2).text(), label + "*");
    terrain.on_vertical_scroll(terrain.scroll_bar(2), away == plat::SB_LINEUP ? plat::SB_LINEUP : plat::SB_LINEDOWN);
    EXPECT_EQ(terrain.label(2).text(), label + "*");
    // Two steps away need two steps back, for example 8, 7, 6, 7, 8. This works only if neither
    // step away is stopped by the end of the range.
    terrain.on_vertical_scroll(terrain.scroll_bar(2), back);
    terrain.on_vertical_scroll(terrain.scroll_bar(2), back);
    EXPECT_EQ(terrain.label(2).text(), label);
    EXPECT_EQ(terrain.scroll_bar(2).position(), before);
  }});
  // A changed entry opens with its mark; another entry shows none.
  campaign().terrain_defence_list()->i_th(1)->set_udb(campaign().terrain_defence_list()->i_th(1)->udb() == 8 ? 7 : 8);
  run(terrain, {[&] {
    // The mark is there before anything is scrolled, so it comes from comparing the stored entry
    // with the default and not from a record of edits.
    EXPECT_EQ(terrain.label(7).text().back(), '*');
    // Row 5 is entry 6, which no step has touched. The label has to be worked out again for the
    // new selection.
    terrain.kinds().set_cur_sel(5);
    terrain.notify(terrain.kinds(), plat::LBN_SELCHANGE);
    EXPECT_NE(terrain.label(7).text().back(), '*');
  }});
}

TEST_F(TableDialogs, MovementCostsShowTheirFormsAndStoreTheBars) {
  editor::MAIN_WINDOW& w = open_campaign();
  auto& costs = *campaign().movement_cost_list();
  ASSERT_EQ(costs.count(), 7);
  // put_i_th takes the value first and the entry number second. The first four entries cover the
  // forms of the text: -1 as words, 0 without a sign, and positive costs with a plus.
  costs.put_i_th(-1, 1);
  costs.put_i_th(0, 2);
  costs.put_i_th(3, 3);
  costs.put_i_th(12, 4);   // beyond the range: stored as 8 at opening
  costs.put_i_th(-1, 5);   // penalties stop at 0
  editor::MOVEMENT_COST_DIALOG& d = w.movement_cost_dialog();
  run(d, {[&] {
            EXPECT_EQ(d.edit(1).text(), w.localized_text("#MOVEMENT_COSTS_TEXT_7="));
            EXPECT_EQ(d.edit(2).text(), "0");
            EXPECT_EQ(d.edit(3).text(), "+ 3");
            // The edit still shows the 12 that was loaded, while the table already holds the
            // limited 8. The text catches up at the next scroll of this bar.
            EXPECT_EQ(d.edit(4).text(), "+ 12");
            EXPECT_EQ(costs.i_th(4), 8);
            EXPECT_EQ(costs.i_th(5), 0);
            // These three steps push against a limit: entry 1 at -1, entry 4 at 8 and entry 5 at
            // 0. The stored values stay, but the text of entry 4 is rewritten as "+ 8".
            d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEDOWN);
            d.on_vertical_scroll(d.scroll_bar(4), plat::SB_LINEUP);
            d.on_vertical_scroll(d.scroll_bar(5), plat::SB_LINEDOWN);
            EXPECT_EQ(costs.i_th(1), -1);
            EXPECT_EQ(costs.i_th(4), 8);
            EXPECT_EQ(d.edit(4).text(), "+ 8");
            EXPECT_EQ(costs.i_th(5), 0);
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEUP);
            EXPECT_EQ(costs.i_th(2), 1);
            EXPECT_EQ(d.edit(2).text(), "+ 1");
          },
          [&] { shot("movement_cost_dialog"); }});
}

TEST_F(TableDialogs, ResourceValuesAreStoredScrambled) {
  editor::MAIN_WINDOW& w = open_campaign();
  auto& mpp = *campaign().resource_mpp_list();
  ASSERT_GE(mpp.count(), 5);
  const auto& defaults = *std::static_pointer_cast<GAME_LIST<std::int32_t>>(w.resource_mpp_list());
  // Entries 1 and 2 start at the two ends of the range, 5 and 0, so that a further step in the
  // same direction must leave them alone.
  mpp.put_i_th(E::encode_integer(5), 1);
  mpp.put_i_th(E::encode_integer(0), 2);
  mpp.put_i_th(E::encode_integer(9), 3);  // shown as stored, its bar at 5
  editor::RESOURCE_DIALOG& d = w.resource_dialog();
  run(d, {[&] {
            EXPECT_EQ(d.edit(3).text(), "9");
            EXPECT_EQ(d.scroll_bar(3).position(), 5);
            // Unlike the movement costs, an out-of-range value is not corrected by opening the
            // dialog; the 9 stays stored until its bar is used.
            EXPECT_EQ(E::decode_integer(mpp.i_th(3)), 9);
            // The bar already stands at its end, 5, so the step cannot move it, but the handler
            // stores its position and thereby replaces the 9.
            d.on_vertical_scroll(d.scroll_bar(3), plat::SB_LINEUP);
            EXPECT_EQ(E::decode_integer(mpp.i_th(3)), 5);
            d.on_vertical_scroll(d.scroll_bar(1), plat::SB_LINEUP);
            d.on_vertical_scroll(d.scroll_bar(2), plat::SB_LINEDOWN);
            EXPECT_EQ(E::decode_integer(mpp.i_th(1)), 5);
            EXPECT_EQ(E::decode_integer(mpp.i_th(2)), 0);
            // Steps to the default value and back set and clear the mark.
            const std::int32_t city = E::decode_integer(defaults.i_th(4));
            EXPECT_NE(d.label(4).text().back(), '*');
            // The direction depends on the default: a default of 5 can only go down to 4, any
            // lower one goes up by 1. Either way one step leaves the default and one returns to
            // it.
            d.on_vertical_scroll(d.scroll_bar(4), city == 5 ? plat::SB_LINEDOWN : plat::SB_LINEUP);
            EXPECT_EQ(d.label(4).text().back(), '*');
            // Compares the encoded forms directly, which relies on equal numbers being encoded
            // alike.
            EXPECT_EQ(mpp.i_th(4), E::encode_integer(city == 5 ? 4 : city + 1));
            d.on_vertical_scroll(d.scroll_bar(4), city == 5 ? plat::SB_LINEUP : plat::SB_LINEDOWN);
            EXPECT_NE(d.label(4).text().back(), '*');
          },
          [&] { shot("resource_dialog"); }});
}

// Restore Defaults puts back the whole table at once, without a question,
// and the marks go with the changes.
TEST_F(TableDialogs, RestoreDefaultsPutsBackTheWholeTable) {
  editor::MAIN_WINDOW& w = open_campaign();
  CAMPAIGN& c = campaign();
  // Every changed value is derived from the current one so that it differs from it whatever the
  // default is: 8 becomes 7 and anything else 8.
  c.terrain_defence_list()->i_th(1)->set_udb(c.terrain_defence_list()->i_th(1)->udb() == 8 ? 7 : 8);
  c.terrain_defence_list()->i_th(4)->set_udb(-1);
  c.movement_cost_list()->put_i_th(c.movement_cost_list()->i_th(3) + 1, 3);
  c.resource_mpp_list()->put_i_th(E::encode_integer(E::decode_integer(c.resource_mpp_list()->i_th(2)) == 0 ? 1 : 0), 2);
  editor::TERRAIN_DIALOG& terrain = w.terrain_dialog();
  run(terrain, {[&] {
    terrain.notify(terrain.restore_defaults(), plat::BN_CLICKED);
    // The labels describe just the chosen entry. The change in entry 4 is covered by the
    // comparison of the whole table after the dialog closes.
    for (int n = 1; n <= 8; ++n) EXPECT_NE(terrain.label(n).text().back(), '*') << n;
  }});
  // deep_equal compares by content, so the campaign's table may be a separate object from the
  // editor's default table.
  EXPECT_TRUE(deep_equal(c.terrain_defence_list(), w.terrain_defence_list()));
  editor::MOVEMENT_COST_DIALOG& movement = w.movement_cost_dialog();
  run(movement, {[&] { movement.notify(movement.restore_defaults(), plat::BN_CLICKED); }});
  EXPECT_TRUE(deep_equal(c.movement_cost_list(), w.movement_cost_list()));
  editor::RESOURCE_DIALOG& resource = w.resource_dialog();
  run(resource, {[&] {
    // The mark must be present first, otherwise its absence after the restore would prove nothing.
    EXPECT_EQ(resource.label(2).text().back(), '*');
    resource.notify(resource.restore_defaults(), plat::BN_CLICKED);
    EXPECT_NE(resource.label(2).text().back(), '*');
  }});
  EXPECT_TRUE(deep_equal(c.resource_mpp_list(), w.resource_mpp_list()));
  // No message box may have been recorded during the three restores.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(TableDialogs, ClicksOnASpinBarsHalvesStepUpAndDown) {
  editor::MAIN_WINDOW& w = open_campaign();
  auto& mpp = *campaign().resource_mpp_list();
  mpp.put_i_th(E::encode_integer(3), 2);
  editor::RESOURCE_DIALOG& d = w.resource_dialog();
  auto click_half = [&](bool upper) {
    // The rectangle is read at the time of the click, when the dialog is on the screen. The points
    // lie just inside the top and bottom edges, well within the two halves.
    const plat::Rect r = d.scroll_bar(2).screen_rect();
    host->click(r.left + r.width() / 2, upper ? r.top + 2 : r.bottom - 3);
  };
  // Each click gets a step of its own and its result is read in a later one, after the host has
  // delivered it. The value goes from 3 down to 2, then up to 3 and 4.
  run(d, {[&] { click_half(false); },
          [&] {
            EXPECT_EQ(E::decode_integer(mpp.i_th(2)), 2);
            click_half(true);
          },
          [&] { click_half(true); },
          [&] { EXPECT_EQ(E::decode_integer(mpp.i_th(2)), 4); }});
}

}  // namespace
}  // namespace qv7::test
