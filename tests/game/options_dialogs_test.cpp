// The options, advanced options, script and choose side dialogs over the
// main menu, as a new game is set up: every click rewrites its line of
// "qv7.ini" at once, the gates keep rule switches unchanged, the script
// dialog switches event flags, and the side choice sets the game's options.
#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/setup/advanced_dialog.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/script_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

using game::ADVANCED_DIALOG;
using game::CHOOSE_SIDE_DIALOG;
using game::OPTIONS_DIALOG;
using game::SCRIPT_DIALOG;

// Drives the options, advanced, script and choose side dialogs with simulated clicks and keys on a
// headless host, and compares the settings lines, event flags and game options they leave. SetUp
// brings a scenario to the main menu; new_game must then give the window a game before options()
// can be read. The dialogs nest: the window holds the options dialog, that one the advanced
// dialog, and that one the script dialog. A test passes a list of steps that run while a modal
// dialog is open; clicks made in one step are checked in the next, and the last step has to close
// the dialog.
class SetUpDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
  }
  // A new game against the computer on the campaign, as command 8 makes it.
  void new_game(const ref<CAMPAIGN>& campaign, bool ai = true) {
    auto options = std::make_shared<OPTIONS>();
    // Whether the computer plays is settled before the game is made; with ai false, the switch for
    // allowed changes stays shut.
    options->set_ai(ai);
    auto g = std::make_shared<GAME>();
    g->make(campaign, options, s.window().execution_path());
    s.window().set_game(g);
  }
  OPTIONS& options() { return *s.window().game()->options(); }
  OPTIONS_DIALOG& options_dialog() { return *s.window().options_dialog(); }
  ADVANCED_DIALOG& advanced() { return *options_dialog().advanced_dialog(); }
  SCRIPT_DIALOG& scripts() { return *advanced().script_dialog(); }
  CHOOSE_SIDE_DIALOG& side() { return *s.window().choose_side_dialog(); }
  // Blocks in run_modal until the steps have ended the dialog, then hands back its result: the
  // tests expect 1 after Return and 2 after Escape.
  std::int32_t show_options(std::vector<HOST_STEP> steps) {
    std::int32_t result = 0;
    run_steps(s, [&] { result = options_dialog().run_modal(); }, std::move(steps));
    return result;
  }
  SCENARIO s;
};

TEST_F(SetUpDialogs, EachOptionSwitchRewritesItsLineAtOnce) {
  new_game(small_campaign());
  // In switch order: keys[n - 1] is the line that switch n rewrites.
  const char* keys[] = {"#3D_UNITS=", "#GRID=", "#NATIONAL_COLORS=", "#LAST_TURN_SUMMARY=",
                        "#FOG_OF_WAR=", "#WEATHER=", "#UNDO_MOVES=", "#ALLOW_CHANGES="};
  std::vector<std::string> before;
  // The lines are read before the first click, so the test compares with the values found and does
  // not depend on particular defaults.
  for (const char* key : keys) before.push_back(settings_line(s, key));
  std::vector<HOST_STEP> steps;
  for (std::int32_t n = 1; n <= 8; ++n) {
    // n is captured by value because the steps run after the loop has ended; the other captures
    // outlive show_options.
    steps.push_back([&, n](plat::HeadlessHost& h) {
      // Step n checks the click of step n - 1, whose key has index n - 2: step 3 checks switch 2,
      // the line "#GRID=".
      if (n > 1) {
        // The click before flipped exactly its own line.
        const std::string& old = before[static_cast<std::size_t>(n - 2)];
        // The value is the last character of the line, so "#GRID= 1" has to become "#GRID= 0", and
        // the other way round.
        const std::string flipped = old.substr(0, old.size() - 1) + (old.back() == '1' ? "0" : "1");
        EXPECT_EQ(settings_line(s, keys[n - 2]), flipped);
      }
      click(h, options_dialog().switch_rect(n));
    });
  }
  // A ninth step is needed because the loop checks just the preceding switch and so leaves the
  // click on switch 8 unchecked.
  steps.push_back([&](plat::HeadlessHost& h) {
    const std::string& old = before[7];
    EXPECT_EQ(settings_line(s, keys[7]), old.substr(0, old.size() - 1) + (old.back() == '1' ? "0" : "1"));
    s.screenshot("options_dialog");
    h.key(plat::VK_RETURN);
  });
  EXPECT_EQ(show_options(steps), 1);
}

TEST_F(SetUpDialogs, GatedSwitchesAndAnUnreadableValueWriteNothing) {
  ref<CAMPAIGN> campaign = small_campaign();
  // Both gates are set before the dialog opens: no borders for switch 10 and the border style
  // arrow, no computer player for switch 8.
  campaign->set_borders(false);
  new_game(campaign, false);
  s.set_setting("#GRID=", "2");
  // Taken after the value 2 is written, so that the comparison below sees just what the clicks do.
  // The whole file is compared, which also catches a write to some other line.
  const std::string settings = s.folder().read("qv7.ini");
  EXPECT_EQ(show_options({[&](plat::HeadlessHost& h) {
                            // Allow changes needs a game against the computer;
                            // the border switches a campaign with borders; a
                            // value of 2 has no line to replace.
                            click(h, options_dialog().switch_rect(8));
                            click(h, options_dialog().switch_rect(10));
                            click(h, options_dialog().style_lower_arrow_rect(0));
                            click(h, options_dialog().switch_rect(2));
                          },
                          [&](plat::HeadlessHost& h) {
                            EXPECT_EQ(s.folder().read("qv7.ini"), settings);
                            h.key(plat::VK_ESCAPE);
                          }}),
            2);
}

TEST_F(SetUpDialogs, StyleChoosersStepWithinTheirRanges) {
  new_game(small_campaign());
  // Border style starts in the middle of its range, with room to step up, and land style at its
  // upper end, where a further step has to be refused.
  s.set_setting("#BORDER_STYLE=", "1");
  s.set_setting("#LAND_COUNTER_STYLE=", "2");
  show_options({[&](plat::HeadlessHost& h) { click(h, options_dialog().style_lower_arrow_rect(0)); },
                [&](plat::HeadlessHost& h) {
                  // The lower arrow raises the number: one press takes the style from 1 to 2.
                  EXPECT_EQ(settings_line(s, "#BORDER_STYLE="), "#BORDER_STYLE= 2");
                  // Switch 9 takes the border style from 2 straight to 0, not back by one step.
                  click(h, options_dialog().switch_rect(9));
                },
                [&](plat::HeadlessHost& h) {
                  EXPECT_EQ(settings_line(s, "#BORDER_STYLE="), "#BORDER_STYLE= 0");
                  // Style 0: the upper arrow and switch 1 do nothing.
                  click(h, options_dialog().style_upper_arrow_rect(0));
                  click(h, options_dialog().switch_rect(9));
                  // Land style 2: the lower arrow does nothing.
                  click(h, options_dialog().style_lower_arrow_rect(1));
                },
                [&](plat::HeadlessHost& h) {
                  // The second click on switch 9 left the style at 0, so the switch does not bring
                  // an earlier style back.
                  EXPECT_EQ(settings_line(s, "#BORDER_STYLE="), "#BORDER_STYLE= 0");
                  EXPECT_EQ(settings_line(s, "#LAND_COUNTER_STYLE="), "#LAND_COUNTER_STYLE= 2");
                  // Arrow index 2 is the naval style, after 0 for borders and 1 for land. Its line
                  // is not set beforehand; it has to read 0 after the upper arrow and 1 after the
                  // lower one.
                  click(h, options_dialog().style_upper_arrow_rect(2));
                },
                [&](plat::HeadlessHost& h) {
                  EXPECT_EQ(settings_line(s, "#NAVAL_COUNTER_STYLE="), "#NAVAL_COUNTER_STYLE= 0");
                  click(h, options_dialog().style_lower_arrow_rect(2));
                },
                [&](plat::HeadlessHost& h) {
                  EXPECT_EQ(settings_line(s, "#NAVAL_COUNTER_STYLE="), "#NAVAL_COUNTER_STYLE= 1");
                  h.key(plat::VK_RETURN);
                }});
}

TEST_F(SetUpDialogs, AdvancedSwitchesFollowTheirCampaignGates) {
  ref<CAMPAIGN> campaign = small_campaign();
  campaign->set_purchases(false);
  campaign->set_diplomacy(false);
  new_game(campaign);
  // The gated lines start at 1, so a click that got through would show as 0. Research starts at 0
  // and has to change, which proves that clicks do arrive.
  s.set_setting("#PRODUCTION_DELAY=", "1");
  s.set_setting("#DIPLOMACY=", "1");
  s.set_setting("#RESEARCH=", "0");
  show_options({[&](plat::HeadlessHost& h) { click(h, options_dialog().button_rect(1)); },
                [&](plat::HeadlessHost& h) {
                  // A failed ASSERT inside a step leaves that step alone; the later steps still
                  // run and can close the dialogs.
                  ASSERT_TRUE(advanced().is_running());
                  EXPECT_FALSE(advanced().switch_enabled(9));
                  EXPECT_FALSE(advanced().switch_enabled(12));
                  EXPECT_TRUE(advanced().switch_enabled(11));
                  EXPECT_FALSE(advanced().switch_locked(9));  // before the game: not locked, just gated
                  s.screenshot("advanced_dialog");
                  click(h, advanced().switch_rect(9));
                  click(h, advanced().switch_rect(12));
                  click(h, advanced().switch_rect(11));
                  click(h, advanced().switch_rect(2));
                },
                [&](plat::HeadlessHost& h) {
                  EXPECT_EQ(settings_line(s, "#PRODUCTION_DELAY="), "#PRODUCTION_DELAY= 1");
                  EXPECT_EQ(settings_line(s, "#DIPLOMACY="), "#DIPLOMACY= 1");
                  EXPECT_EQ(settings_line(s, "#RESEARCH="), "#RESEARCH= 1");
                  // This line is not set above, so the expected 0 rests on the value the scenario
                  // starts with, flipped once by switch 2.
                  EXPECT_EQ(settings_line(s, "#HQ_ATTACHMENT_HIGHLIGHTS="), "#HQ_ATTACHMENT_HIGHLIGHTS= 0");
                  // Twice on one switch: back as it was.
                  click(h, advanced().switch_rect(11));
                },
                [&](plat::HeadlessHost& h) {
                  EXPECT_EQ(settings_line(s, "#RESEARCH="), "#RESEARCH= 0");
                  h.key(plat::VK_RETURN);
                },
                [&](plat::HeadlessHost& h) {
                  // The first Return closed just the advanced dialog. The options dialog beneath
                  // it is still running and needs a Return of its own.
                  EXPECT_FALSE(advanced().is_running());
                  h.key(plat::VK_RETURN);
                }});
}

ref<CONVOY_EVENT> convoy(const std::string& name, bool flag) {
  auto event = std::make_shared<CONVOY_EVENT>();
  event->set_name(name);
  event->set_flag(flag);
  return event;
}

TEST_F(SetUpDialogs, TheScriptDialogSwitchesEventFlags) {
  ref<CAMPAIGN> campaign = small_campaign();
  // A page holds 16 events, so 17 make a second page with a single row. Event 2 alone starts
  // switched off, which lets the clicks below test both directions.
  for (int i = 1; i <= 17; ++i) campaign->convoy_event_list()->extend(convoy("Convoy " + std::to_string(i), i != 2));
  new_game(campaign);
  // Reads the flag from the campaign's own list, counted from 1, so the checks see the model and
  // not the dialog's display.
  const auto flag = [&](int i) { return campaign->convoy_event_list()->i_th(i)->flag(); };
  show_options({[&](plat::HeadlessHost& h) { click(h, options_dialog().button_rect(1)); },
                [&](plat::HeadlessHost& h) { click(h, advanced().button_rectangle_array()->item(1)); },
                [&](plat::HeadlessHost& h) {
                  ASSERT_TRUE(scripts().is_running());
                  EXPECT_EQ(scripts().event_list().size(), 17u);
                  EXPECT_EQ(scripts().page_info_text(), "Page 1 of 2");
                  s.screenshot("script_dialog");
                  click(h, scripts().event_check_rect(1));
                  click(h, scripts().event_check_rect(2));
                  // A click on the row, off the check box, only selects.
                  click(h, scripts().event_text_rect(3).offset(-200, 0));
                },
                [&](plat::HeadlessHost& h) {
                  // Event 1 went from on to off and event 2 from off to on; event 3 kept its flag
                  // although it became the selected row.
                  EXPECT_FALSE(flag(1));
                  EXPECT_TRUE(flag(2));
                  EXPECT_TRUE(flag(3));
                  EXPECT_EQ(scripts().last_event_item_selected(), 3);
                  click(h, scripts().page_down_arrow_rect());
                },
                [&](plat::HeadlessHost& h) {
                  // Turning the page moves the offset by 16 and selects the first event there,
                  // number 17.
                  EXPECT_EQ(scripts().event_list_offset(), 16);
                  EXPECT_EQ(scripts().last_event_item_selected(), 17);
                  click(h, scripts().event_up_arrow_rect());
                },
                [&](plat::HeadlessHost& h) {
                  // One step up from event 17 selects event 16, which lies on the first page, so
                  // the offset falls back to 0.
                  EXPECT_EQ(scripts().event_list_offset(), 0);
                  EXPECT_EQ(scripts().last_event_item_selected(), 16);
                  // Another kind: an empty list; its clicks change nothing.
                  click(h, scripts().script_highlight_box_rect(2));
                },
                [&](plat::HeadlessHost& h) {
                  EXPECT_EQ(scripts().last_script_item_selected(), 2);
                  EXPECT_TRUE(scripts().event_list().empty());
                  click(h, scripts().event_check_rect(1));
                  // Three dialogs are stacked, so three keys follow: Escape for the script dialog,
                  // then a Return each for the advanced and the options dialog.
                  h.key(plat::VK_ESCAPE);
                },
                [&](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); },
                [&](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); }});
  // Event 1 is still off, so neither the click on the empty list nor leaving by Escape touched the
  // flags.
  EXPECT_FALSE(flag(1));
  EXPECT_TRUE(flag(2));
}

TEST_F(SetUpDialogs, TheSideChoiceSetsDifficultyBonusAndSide) {
  new_game(small_campaign());
  run_steps(
      s, [&] { side().activate_dialog(&s.window(), false); },
      {[&](plat::HeadlessHost& h) {
         EXPECT_EQ(side().first_value_text(), " Normal (0%)");
         EXPECT_EQ(side().arrows_picture(1), "small_arrows.bmp");
         EXPECT_EQ(side().arrows_picture(2), "small_arrowsb.bmp");
         s.screenshot("choose_side_dialog");
         // More presses than the range allows: the bonus stops at 2, and the arrows change from
         // the picture for the lower end to the one for the upper end.
         for (int i = 0; i < 5; ++i) click(h, side().second_up_arrow_rect());
         click(h, side().first_down_arrow_rect());
       },
       [&](plat::HeadlessHost& h) {
         EXPECT_EQ(options().computer_experience_bonus(), 2.0f);
         EXPECT_EQ(side().second_value_text(), " + 2");
         EXPECT_EQ(side().arrows_picture(2), "small_arrowsa.bmp");
         // One press down from Normal, which is 0.
         EXPECT_EQ(options().difficulty(), -1);
         click(h, side().allied_button_rect());
       }});
  // The Allied button gives result 2, and the Axis then falls to the computer.
  EXPECT_EQ(side().result_id(), 2);
  EXPECT_TRUE(options().axis_ai());
}

TEST_F(SetUpDialogs, TheNetworkPlayClockIsCutToAnHour) {
  new_game(small_campaign());
  s.set_setting("#TIMER=", "75");
  // The timer line was changed in the file, so the window is given the file again before the
  // dialog opens.
  s.window().set_settings_list(s.window().execution_path() + "qv7.ini");
  run_steps(
      s, [&] { side().activate_dialog(&s.window(), true); },
      {[&](plat::HeadlessHost& h) {
         // Checked before any click: opening the dialog alone cuts 75 to 60 and writes the cut
         // value back to the file.
         EXPECT_EQ(side().master_play_time()->minute(), 60);
         EXPECT_EQ(settings_line(s, "#TIMER="), "#TIMER= 60");
         EXPECT_EQ(side().arrows_picture(1), "small_arrowsa.bmp");
         s.screenshot("network_choose_side_dialog");
         // Up at the limit must do nothing: from 60 the two presses give 59, whereas a clock that
         // went up to 61 would end at 60.
         click(h, side().first_up_arrow_rect());
         click(h, side().first_down_arrow_rect());
       },
       [&](plat::HeadlessHost& h) {
         EXPECT_EQ(side().master_play_time()->minute(), 59);
         EXPECT_EQ(settings_line(s, "#TIMER="), "#TIMER= 59");
         click(h, side().axis_button_rect());
       }});
  EXPECT_FALSE(options().axis_ai());
}

}  // namespace
}  // namespace qv7::test
