// The timed pop-ups shown for real over the main menu: the tick table, the
// ways they close, the rows of the summaries, the flags they draw, the
// victory picture, the convoy summary's sections and a screenshot of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/game_rules/game.hpp"
#include "game/dialogs/splashes/splash_convoy_mpp_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/dialogs/splashes/splash_raider_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_victory_summary_dialog.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"
#include "window/sprite_array.hpp"

namespace qv7::test {
namespace {

// The tests open a splash through show() and look at it from the idle hook while it is up.
// Positions assume a screen of 1024 by 768, whose centre is (512, 384), and flags are recognised
// by their pixel (3, 3).
class SplashDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
    s.window().initialize_flag_sprite_dc();
    // A splash clears the info bar's message first: the game's bar is there.
    CampaignBuilder builder(6, 4);
    auto game = std::make_shared<GAME>();
    game->make(builder.campaign(), std::make_shared<OPTIONS>(), s.window().execution_path());
    s.window().set_game(game);
    s.window().initialize_info_bar_dc();
  }
  // open() returns only when the splash has closed, so idle is the place to inspect it and to end
  // it early. The hook can also run while no splash is up, which is why the callbacks begin by
  // asking is_running(). It refers to idle by reference and therefore has to be removed before
  // this method returns.
  void show(const std::function<void()>& open, const std::function<void()>& idle) {
    s.host().set_idle_hook([&](plat::HeadlessHost&) { idle(); });
    open();
    s.host().set_idle_hook(nullptr);
  }
  std::shared_ptr<plat::Bitmap> picture(const std::string& name) {
    return plat::Bitmap::load_bmp(s.folder().host() + "/Interface/" + name);
  }
  // The flag of the country as the sheet holds it, pixel (x, y).
  std::uint32_t flag_pixel(std::int32_t country_id, std::int32_t x, std::int32_t y) {
    const auto& sprite = s.window().flag_sprite_array()->item(country_id);
    // The mask drops the top byte and leaves the 24 colour bits, the form in which the tests
    // compare it with pixels read from the screen.
    return s.window().flag_sprite_dc()->bitmap()->pixel(sprite->source_x() + x, sprite->source_y() + y) & 0xFFFFFFu;
  }
  SCENARIO s;
};

TEST_F(SplashDialogs, ASplashOfDMillisecondsClosesAtTickDBy55Plus1) {
  auto splash = s.window().splash_message_dialog();
  // Whole-number division, then one more tick: 54 / 55 + 1 = 1, 55 / 55 + 1 = 2, 2000 / 55 + 1 =
  // 37 and 5000 / 55 + 1 = 91. A splash therefore stays a little longer than asked, 2035
  // milliseconds for 2000, and even a delay of 0 shows for one tick.
  const std::vector<std::pair<std::int32_t, std::int32_t>> table = {{0, 1}, {54, 1}, {55, 2}, {2000, 37}, {5000, 91}};
  for (const auto& [delay, tick] : table) {
    SCOPED_TRACE(delay);
    // A splash after one that went by itself starts once the keys pressed
    // for that one are let go.
    const std::uint64_t before = std::max(s.host().clock().milliseconds(), s.host().desktop().presses_held_until());
    splash->activate_dialog(delay, "Germany declares war", 5);
    // Despite its name, delay_ticks() holds milliseconds, a multiple of 55: 37 ticks give 2035.
    EXPECT_EQ(splash->delay_ticks(), 55 * tick);
    EXPECT_EQ(splash->result_id(), 1);
    EXPECT_EQ(s.host().clock().milliseconds() - before, 55u * static_cast<std::uint64_t>(tick));
    EXPECT_FALSE(splash->exists());
    EXPECT_EQ(plat::get_focus(), &s.window());
  }
}

// Nobody watches a self-played game: its pop-ups take their texts but no
// time and open no window.
TEST_F(SplashDialogs, SelfPlayGoesOnAtOnceWithoutOpeningTheSplash) {
  s.window().self_play = true;
  auto splash = s.window().splash_message_dialog();
  const std::uint64_t before = s.host().clock().milliseconds();
  bool opened = false;
  // opened gathers the answer over all idle calls. It would also stay false if the hook never ran,
  // so the unchanged clock below is a second proof that nothing was waited for.
  show([&] { splash->activate_dialog(2000, "Germany declares war", 5); }, [&] { opened |= splash->is_running(); });
  EXPECT_FALSE(opened);
  EXPECT_EQ(splash->message(), "Germany declares war");
  EXPECT_EQ(s.host().clock().milliseconds(), before);
  EXPECT_FALSE(splash->exists());
  s.window().self_play = false;
}

TEST_F(SplashDialogs, AClickOrKeyEndsWith1AndCommand40002With2) {
  auto splash = s.window().splash_message_dialog();
  // act runs inside the idle hook, while activate_dialog() is still on the call stack.
  struct Case {
    const char* name;
    std::function<void()> act;
    std::int32_t result;
  };
  const std::vector<Case> cases = {
      {"click", [&] { s.host().click(20, 20); }, 1},
      {"double click", [&] { s.host().double_click(900, 700); }, 1},
      {"a letter key", [&] { s.host().key('A'); }, 1},
      {"Enter", [&] { s.host().key(plat::VK_RETURN); }, 1},
      {"Escape", [&] { s.host().key(plat::VK_ESCAPE); }, 2},
      {"command 40002", [&] { splash->on_menu_command(40002); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool acted = false;
    const std::uint64_t before = s.host().clock().milliseconds();
    show([&] { splash->activate_dialog(15000, "A message", 1); },
         [&] {
           // The hook runs again and again, so acted limits each case to one input per showing.
           if (acted || !splash->is_running()) return;
           acted = true;
           c.act();
         });
    // A splash that runs out by itself also ends with 1, so the result alone doesn't prove that
    // the input closed it. The time does: left alone, 15000 milliseconds would take 15000 / 55 + 1
    // = 273 ticks, or 15015 milliseconds.
    EXPECT_EQ(splash->result_id(), c.result);
    EXPECT_LT(s.host().clock().milliseconds() - before, 15000u);
    EXPECT_FALSE(splash->exists());
    EXPECT_EQ(splash->client_dc_of_splash(), nullptr);
    EXPECT_EQ(plat::get_focus(), &s.window());
  }
}

TEST_F(SplashDialogs, TheMessageSplashDrawsItsFlagAtBothEndsOnlyForACountry) {
  auto splash = s.window().splash_message_dialog();
  auto face = picture("splash_message_dialog.bmp");
  ASSERT_TRUE(face);
  // The dialog is centred on the screen, so its top left corner is the centre minus half the
  // picture's size.
  const std::int32_t left = 512 - face->width() / 2, top = 384 - face->height() / 2;
  const std::int32_t right = left + face->width();
  // Of these ids only 12 gets a flag. 0 and -1 lie below the flag ids, 46 above them, and 7 is the
  // id that stands for no country.
  for (std::int32_t id : {0, 7, 12, 46, -1}) {
    SCOPED_TRACE(id);
    show([&] { splash->activate_dialog(1000, "Hungary joins the Axis", id); },
         [&] {
           if (!splash->is_running()) return;
           const bool flag = id == 12;
           // The left flag starts 25 pixels inside the left edge and the right one 60 pixels
           // before the right edge, both 26 below the top. The added 3 leads to the flag's pixel
           // (3, 3).
           for (std::int32_t x : {left + 25 + 3, right - 60 + 3}) {
             const std::uint32_t shown = s.pixel(x, top + 26 + 3);
             // Without a flag, the dialog's own picture must show through at the same spot, so the
             // expected value comes from there.
             const std::uint32_t expected =
                 flag ? flag_pixel(12, 3, 3) : face->pixel(x - left, 26 + 3) & 0xFFFFFFu;
             EXPECT_EQ(shown, expected) << x;
           }
           if (id == 12) s.screenshot("splash_message");
           // Closes the splash from inside; without it each case would wait for its timer, and the
           // checks would be repeated at every idle call until then.
           splash->on_menu_command(40001);
         });
  }
}

std::vector<game::SUMMARY_ENTRY> entries(std::int32_t n) {
  std::vector<game::SUMMARY_ENTRY> list;
  // The ids run through 1 to 6: entry 1 has 2, entry 5 has 6, entry 6 has 1. Each is a country
  // with a flag, and neighbouring entries differ, so a flag in the wrong row is noticed.
  for (std::int32_t k = 1; k <= n; ++k) list.push_back({"Entry " + std::to_string(k) + " lost 100", 1 + k % 6});
  return list;
}

// Each entry takes one row, with an empty row between two entries, so n entries need 2n - 1 rows.
// The turn summary stops at 14 entries, 2 * 14 - 1 = 27, while the raider summary shows all 20, 2
// * 20 - 1 = 39.
TEST_F(SplashDialogs, TwentyEntriesGive27RowsInATurnSummaryAnd39InTheRaiderSummary) {
  auto summary = s.window().splash_summary_dialog();
  auto raider = s.window().splash_raider_summary_dialog();
  auto top = picture("splash_summary_dialog_top_alt_1.bmp");
  auto middle = picture("splash_summary_dialog_middle.bmp");
  auto bottom = picture("splash_summary_dialog_bottom.bmp");
  ASSERT_TRUE(top && middle && bottom);
  // The height of a summary is the heading, the middle strip once per row, and the bottom. The
  // raider summary below is measured with this heading's height too.
  const std::int32_t th = top->height(), mh = middle->height(), bh = bottom->height();
  const std::int32_t x_left = 512 - top->width() / 2 + 25;
  // The flag pixel (3, 3) of entry k, or what lies there without one.
  const auto row_top = [&](std::int32_t height, std::int32_t k) { return 384 + mh * 2 * (k - 1) + th - height / 2; };
  show([&] { summary->activate_dialog(15000, entries(20), 1); },
       [&] {
         if (!summary->is_running()) return;
         EXPECT_EQ(summary->line_count(), 27);
         EXPECT_EQ(summary->dialog_height(), th + 27 * mh + bh);
         // row_top() needs the height because the dialog is centred: its top is at 384 - h / 2.
         // Entry k then starts 2 * (k - 1) strips below the heading, entry 1 directly under it.
         const std::int32_t h = summary->dialog_height();
         // The 14 entries fit on the screen; entry 15 would lie below the
         // picture's bottom, where the main menu shows.
         ASSERT_LT(row_top(h, 15) + 3, 768);
         // Entry 14 stands in row 2 * 13 = 26, the last of the 27 when counting from 0, and its
         // country is 1 + 14 % 6 = 3.
         EXPECT_EQ(s.pixel(x_left + 3, row_top(h, 14) + 3), flag_pixel(1 + 14 % 6, 3, 3));
         EXPECT_EQ(s.pixel(x_left + 3, row_top(h, 15) + 3),
                   s.window().client_buffer_dc()->bitmap()->pixel(x_left + 3, row_top(h, 15) + 3) & 0xFFFFFFu);
         // The heading band ends above the first row: its flags stand on
         // the paper of the rows, clear of the band's frame.
         const std::uint32_t paper = middle->pixel(middle->width() / 2, 0) & 0xFFFFFFu;
         for (std::int32_t above = 1; above <= 6; ++above)
           EXPECT_EQ(s.pixel(x_left + 3, row_top(h, 1) - above), paper) << above << " above the first flag";
         s.screenshot("splash_turn_summary");
         summary->on_menu_command(40001);
       });
  show([&] { raider->activate_dialog(5000, entries(20)); },
       [&] {
         if (!raider->is_running()) return;
         EXPECT_EQ(raider->line_count(), 39);
         const std::int32_t h = raider->dialog_height();
         EXPECT_EQ(h, th + 39 * mh + bh);
         // Taller than the screen: drawn partly outside it, centred.
         EXPECT_EQ(s.pixel(x_left + 3, row_top(h, 10) + 3), flag_pixel(1 + 10 % 6, 3, 3));
         // Entries 10 and 11 stand in rows 18 and 20, on either side of row 19, the middle of the
         // 39. They are near the screen's centre even though the dialog's ends are cut off.
         EXPECT_EQ(s.pixel(x_left + 3, row_top(h, 11) + 3), flag_pixel(1 + 11 % 6, 3, 3));
         raider->on_menu_command(40001);
       });
  show([&] { summary->activate_dialog(15000, entries(1), 0); },
       [&] {
         if (!summary->is_running()) return;
         // No empty row follows the last entry, so a single entry takes one row.
         EXPECT_EQ(summary->line_count(), 1);
         summary->on_menu_command(40001);
       });
}

TEST_F(SplashDialogs, AFlagOutside1To45AndTheNoFlagIdsDrawNothing) {
  auto summary = s.window().splash_summary_dialog();
  auto raider = s.window().splash_raider_summary_dialog();
  auto top = picture("splash_summary_dialog_top.bmp");
  auto middle = picture("splash_summary_dialog_middle.bmp");
  // Ids on both sides of the limits: 0, 46 and -3 have no flag in either dialog, 45 is the highest
  // that has one. 7 separates the two dialogs, since the raider summary draws it and the turn
  // summary doesn't. The entry with 45 comes last, so the rows after a missing flag must still be
  // drawn.
  const std::vector<game::SUMMARY_ENTRY> list = {{"No flag", 0}, {"Neutral", 7}, {"Too high", 46}, {"Negative", -3},
                                                 {"Yugoslavia", 45}};
  const std::int32_t x_left = 512 - top->width() / 2 + 25;
  const auto check = [&](game::SPLASH_ROWS_DIALOG& dialog, bool seven_drawn) {
    const std::int32_t h = dialog.dialog_height();
    for (std::size_t k = 0; k < list.size(); ++k) {
      SCOPED_TRACE(list[k].text);
      // k counts from 0 here, so entry k stands 2 * k strips below the heading; the fifth entry is
      // in row 8 of 0 to 8.
      const std::int32_t y = 384 + middle->height() * 2 * static_cast<std::int32_t>(k) + top->height() - h / 2;
      const bool drawn = list[k].country_id == 45 || (seven_drawn && list[k].country_id == 7);
      // A row without a flag shows the middle strip itself. The strip is repeated for each row, so
      // its pixel (28, 3) is the expected one in all of them.
      EXPECT_EQ(s.pixel(x_left + 3, y + 3),
                drawn ? flag_pixel(list[k].country_id, 3, 3) : middle->pixel(25 + 3, 3) & 0xFFFFFFu);
    }
  };
  show([&] { summary->activate_dialog(15000, list, 0); },
       [&] {
         if (!summary->is_running()) return;
         check(*summary, false);
         summary->on_menu_command(40001);
       });
  show([&] { raider->activate_dialog(5000, list); },
       [&] {
         if (!raider->is_running()) return;
         check(*raider, true);
         s.screenshot("splash_raider_summary");
         raider->on_menu_command(40001);
       });
}

TEST_F(SplashDialogs, TheVictorySummaryBlacksOutTheGameAreaAndLeavesTheRest) {
  auto victory = s.window().splash_victory_summary_dialog();
  const plat::Rect game_area = s.window().game_rect();
  // With an empty area, every pixel would be compared with the main window's buffer and the
  // blackening would go untested.
  ASSERT_FALSE(game_area.is_empty());
  // The second showing has to look like the first, so nothing left over from closing the dialog
  // may change it.
  for (int showing = 1; showing <= 2; ++showing) {
    show([&] { victory->activate_dialog(5000, {{"The Allies win a decisive victory", 2}}); },
         [&] {
           if (!victory->is_running()) return;
           const auto& behind = *s.window().client_buffer_dc()->bitmap();
           std::int32_t white = 0, other = 0;
           // Looks at every third pixel in both directions, 342 by 256 points. Mismatches are
           // counted instead of checked one by one, so a wrong picture gives one failure and not
           // thousands.
           for (std::int32_t y = 0; y < 768; y += 3) {
             for (std::int32_t x = 0; x < 1024; x += 3) {
               const std::uint32_t p = s.pixel(x, y);
               // Outside the game area the screen must equal the main window's buffer. Inside it,
               // white is counted as text, 0 and 0x323232 are accepted, and any other colour is a
               // mismatch.
               if (!game_area.contains(x, y)) {
                 if (p != (behind.pixel(x, y) & 0xFFFFFFu)) ++other;
               } else if (p == 0xFFFFFFu) {
                 ++white;
               } else if (p != 0 && p != 0x323232u) {
                 ++other;
               }
             }
           }
           EXPECT_EQ(other, 0);
           // A black area without its text would pass the check above; this one requires that
           // something white was drawn.
           EXPECT_GT(white, 20);
           // Points close to two opposite corners have to be fully black, so the area must be
           // covered up to its edges and 0x323232 isn't accepted here.
           EXPECT_EQ(s.pixel(game_area.left + 2, game_area.top + 2), 0u);
           EXPECT_EQ(s.pixel(game_area.right - 3, game_area.bottom - 3), 0u);
           if (showing == 2) s.screenshot("splash_victory_summary");
           victory->on_menu_command(40001);
         });
  }
  EXPECT_EQ(victory->message(), "The Allies win a decisive victory");
}

// The Allied side at its production step: the United Kingdom receives two
// convoys (one struck by raiders, one from the United States), France
// neither receives nor sends, the United States only sends, the Soviet
// Union has surrendered without minors.
TEST_F(SplashDialogs, TheConvoySummaryHasOneSectionPerPowerOfTheSide) {
  CampaignBuilder builder(6, 4);
  // Countries 1 to 4 share one side, and 5 and 6 are on the other. With the Axis turn off, only
  // the first four are candidates, and 4 drops out because it has surrendered, which leaves 1, 2
  // and 3.
  for (std::int32_t id = 1; id <= 4; ++id) builder.side(id, 2);
  builder.side(5, 1).side(6, 1);
  builder.country(4).set_surrendered(true);
  const ref<CAMPAIGN>& campaign = builder.campaign();
  campaign->set_axis_turn(false);
  for (std::int32_t id = 1; id <= 6; ++id) builder.country(id).set_mpp(100 + 10 * id);
  auto game = std::make_shared<GAME>();
  game->make(campaign, std::make_shared<OPTIONS>(), s.window().execution_path());
  // Takes the place of the game that SetUp() had set; the summary is to be built from this
  // campaign.
  s.window().set_game(game);

  ARRAY<std::int32_t> old_mpp(1, 6), new_mpp(1, 6);
  for (std::int32_t id = 1; id <= 6; ++id) {
    old_mpp.put(50, id);
    new_mpp.put(90, id);
  }
  using LISTS = game::SPLASH_CONVOY_MPP_SUMMARY_DIALOG::LISTS;
  // One list per receiving country, and the four lists belong together by position. For country 1
  // the first convoy is 30 from country 14 with nothing lost, the second 20 from country 3 with 5
  // lost. The other countries keep empty lists and so receive nothing.
  LISTS amounts(1, 6), lost(1, 6), decrease(1, 6), sources(1, 6);
  amounts.put({30, 20}, 1);
  lost.put({0, 5}, 1);
  decrease.put({10, 25}, 1);
  sources.put({14, 3}, 1);
  auto convoy = s.window().splash_convoy_mpp_summary_dialog();
  // The list of powers and the row count are checked in both showings, so the second must not add
  // its sections to those of the first.
  for (int showing = 1; showing <= 2; ++showing) {
    show([&] { convoy->activate_dialog(15000, old_mpp, new_mpp, amounts, lost, decrease, sources); },
         [&] {
           if (!convoy->is_running()) return;
           EXPECT_EQ(convoy->major_country_list(), (std::vector<std::int32_t>{1, 2, 3}));
           // United Kingdom 1 + 2 + 1 and a spacer, France 1 and a spacer,
           // the United States 1 + 1 + 1.
           EXPECT_EQ(convoy->line_count(), 10);
           if (showing == 2) s.screenshot("splash_convoy_summary");
           convoy->on_menu_command(40001);
         });
  }
}

TEST(SummaryEntries, TheStoredFormSplitsAtItsTrailingDigits) {
  // At most two digits are taken as the id: "Spent 100" gives 0 from "00" and keeps "Spent 1" as
  // text. Without a digit at the end the id is 7, the one for no country, and a text that is only
  // a digit leaves an empty text.
  const std::vector<std::pair<std::string, game::SUMMARY_ENTRY>> table = {
      {"Romania joins the Axis12", {"Romania joins the Axis", 12}},
      {"Germany loses a corpsA5", {"Germany loses a corpsA", 5}},
      {"Quiet turn0", {"Quiet turn", 0}},
      {"No country", {"No country", 7}},
      {"Spent 100", {"Spent 1", 0}},
      // Only ASCII digits are the id: a blank or a sign stays text, so no
      // stored or received text gives a negative id or loses its blank.
      {"Ends in a blank 4", {"Ends in a blank ", 4}},
      {"Ends in a sign-5", {"Ends in a sign-", 5}},
      {"Sign alone+", {"Sign alone+", 7}},
      {"9", {"", 9}},
  };
  for (const auto& [stored, entry] : table) {
    EXPECT_EQ(game::split_summary_entry(stored), entry) << stored;
  }
  EXPECT_EQ(game::joined_summary_entry({"Italy surrenders", 6}), "Italy surrenders6");
  // Splitting undoes joining here because neither text ends in a digit. A text such as "Spent 1"
  // with id 0 would be joined to "Spent 10" and split into "Spent " and 10.
  for (const game::SUMMARY_ENTRY& entry : {game::SUMMARY_ENTRY{"Raid off Malta -", 3}, {"Blank ", 12}})
    EXPECT_EQ(game::split_summary_entry(game::joined_summary_entry(entry)), entry) << entry.text;
}

}  // namespace
}  // namespace qv7::test
