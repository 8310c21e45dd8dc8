// Main-menu button 1 sets up a new game against the computer: campaign,
// side, options; then the game start takes over and the game screen shows.
// A cancelled selection leaves the main menu as it was, without a
// campaign's own files.
#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/splashes/information_message_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/game/turn_steps_fixture.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

class NewGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
  }
  // Clicks main-menu button 1 and runs the steps while the dialogs wait.
  int press_new_game(std::vector<HOST_STEP> steps) {
    std::size_t next = 0;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      if (next < steps.size()) steps[next++](h);
    });
    const plat::Point p = mid(s.window().main_menu_button_1_rect());
    s.host().move_mouse(p.x, p.y);
    s.host().click(p.x, p.y);
    const int code = s.run_script();
    s.host().set_idle_hook(nullptr);
    return code;
  }
  game::SELECT_CAMPAIGN_DIALOG& selection() { return *s.window().select_campaign_dialog(); }
  SCENARIO s;
};

TEST_F(NewGame, TheSetUpRunsFromCampaignToOptionsAndHandsOverToTheGameStart) {
  ref<CAMPAIGN> campaign = with_pictures(small_campaign());
  complete_tables(*campaign);
  ref<PLAN_EVENT> garrison = plan(PLAN_ID_CONSTANTS::garrison_plan, 2, {{1, 1}});
  garrison->set_name("Garrison Paris");
  campaign->master_garrison_event_list()->extend(garrison);
  put_campaign(s, "fall.cgn", campaign);
  put_campaign_ini(s, "fall", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
  std::vector<std::string> seen;
  const int code = press_new_game({
      [&](plat::HeadlessHost& h) {
        seen.push_back("campaigns");
        click(h, selection().okay_button_rect());
      },
      [&](plat::HeadlessHost& h) {
        game::CHOOSE_SIDE_DIALOG& side = *s.window().choose_side_dialog();
        if (side.is_running()) seen.push_back("side");
        const OPTIONS& options = *s.window().game()->options();
        EXPECT_TRUE(options.ai());
        EXPECT_EQ(options.difficulty(), 0);
        click(h, side.second_up_arrow_rect());
        click(h, side.allied_button_rect());
      },
      [&](plat::HeadlessHost& h) {
        if (s.window().options_dialog()->is_running()) seen.push_back("options");
        EXPECT_TRUE(s.window().show_main_screen());
        h.key(plat::VK_RETURN);
      },
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"campaigns", "side", "options"}));
  // The game screen shows; the first turn is the player's, or the
  // computer's when it holds the side to move.
  EXPECT_TRUE(s.window().show_game());
  EXPECT_EQ(code, -1) << (s.host().message_boxes().empty() ? "" : s.host().message_boxes().back().text);
  const GAME& g = *s.window().game();
  EXPECT_TRUE(g.options()->axis_ai());
  EXPECT_EQ(g.options()->computer_experience_bonus(), 0.5f);
  EXPECT_EQ(g.campaign(), selection().campaign());
  // The plans of every kind are in the one list the opponent works from.
  EXPECT_EQ(g.campaign()->master_plan_event_list()->count(), 1);
  EXPECT_EQ(g.campaign()->master_garrison_event_list()->count(), 0);
}

// Each set-up dialog covers the main screen, its help line included: the
// line is drawn over the dialog, where the player sees it.
TEST_F(NewGame, EachSetUpDialogShowsItsHelpLine) {
  ref<CAMPAIGN> campaign = with_pictures(small_campaign());
  complete_tables(*campaign);
  put_campaign(s, "fall.cgn", campaign);
  put_campaign_ini(s, "fall", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
  std::vector<std::string> shown;
  const auto look = [&](const std::string& name) {
    const plat::Rect line = s.window().main_menu_text_rect();
    for (std::int32_t y = line.top; y < line.bottom; ++y)
      for (std::int32_t x = line.left; x < line.right; ++x)
        if (s.pixel(x, y) == 0xFFFFFF) {
          shown.push_back(name);
          s.screenshot("help_line_over_" + name);
          return;
        }
  };
  press_new_game({
      [&](plat::HeadlessHost& h) {
        look("campaigns");
        click(h, selection().okay_button_rect());
      },
      [&](plat::HeadlessHost& h) {
        look("side");
        click(h, s.window().choose_side_dialog()->allied_button_rect());
      },
      [&](plat::HeadlessHost& h) {
        look("options");
        h.key(plat::VK_RETURN);
      },
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"campaigns", "side", "options"}));
}

TEST_F(NewGame, ACancelledSelectionUndoesTheCampaignsOwnFiles) {
  ref<CAMPAIGN> campaign = with_pictures(small_campaign());
  complete_tables(*campaign);
  put_campaign(s, "fall.cgn", campaign);
  put_campaign_ini(s, "fall", "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 1\n");
  s.folder().write("Campaigns/_fall/localization.txt", "#WARNING= Beware\n");
  const int code = press_new_game({
      [&](plat::HeadlessHost& h) {
        // Damaged after the list was read: the start is refused after the
        // folder's texts were taken.
        s.folder().write("Campaigns/fall.cgn", "damaged");
        click(h, selection().okay_button_rect());
      },
      [&](plat::HeadlessHost& h) {
        EXPECT_EQ(s.window().localized_text("#WARNING="), "Beware");
        h.key(plat::VK_RETURN);
      },
      [&](plat::HeadlessHost& h) { click(h, selection().cancel_button_rect()); },
  });
  EXPECT_EQ(code, -1);
  EXPECT_FALSE(s.window().game());
  EXPECT_TRUE(s.window().show_main_screen());
  EXPECT_EQ(s.window().localized_text("#WARNING="), "Warning");
}

}  // namespace
}  // namespace qv7::test
