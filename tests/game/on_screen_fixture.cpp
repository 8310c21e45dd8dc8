/*
 * Runs the program's real window on an SDL display inside a temporary program folder and plays it
 * from the splashes to a hot-seat game. One idle task takes the player's steps by looking at which
 * screen or dialog is up, while the main loop runs until the caller's last step answers true or
 * the time is over. The working directory, the onces and the exit function belong to the whole
 * process, so they are set before the window is made and put back after it is gone.
 */
#include "tests/game/on_screen_fixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/core/once.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/economy.hpp"
#include "common/model/options.hpp"
#include "common/game_rules/game.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/core/clock.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/desktop.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {

namespace fs = std::filesystem;

namespace {

// Replaces the text from the first match of the key to the end of its line: "#WINDOW_WIDTH=" with
// "1024" gives "#WINDOW_WIDTH= 1024". The key has to be in the file already, as none is added. On
// a last line without a newline the replacement runs to the end of the text.
void replace_setting(const TempFolder& folder, const std::string& key, const std::string& value) {
  std::string text = folder.read("qv7.ini");
  const std::size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos) << key;
  const std::size_t end = text.find('\n', at);
  text.replace(at, end - at, key + " " + value);
  folder.write("qv7.ini", text);
}

}  // namespace

ref<CAMPAIGN> large_duel_campaign(bool corps) {
  CampaignBuilder b(24, 16);
  // The halves meet between columns 11 and 12, so each country holds 12 of the 24 columns, and the
  // corps at x 9 and x 14 stand on their own land.
  b.land(0, 0, 11, 15, 1);
  b.land(12, 0, 23, 15, 5);
  b.side(1, 2);
  b.side(5, 1);
  b.resource(4, 6, 4, 10);
  b.resource(18, 6, 4, 10);
  if (corps) {
    for (const auto& [x, country_id] : {std::pair{9, 1}, {14, 5}}) {
      COMBAT_TARGET_STRUCT& values = *b.unit(x, 8, 1, country_id).combat_target_info();
      values.set_ap(3);
      values.set_s(1);
      values.set_sr(1);
    }
  }
  ref<CAMPAIGN> campaign = b.campaign();
  campaign->economy()->set_collect(false);
  complete_tables(*campaign);
  return with_pictures(campaign);
}

void hot_seat_on_screen(std::int32_t width, std::int32_t height, bool full_screen, const ref<CAMPAIGN>& campaign,
                        const MainScreenStep& on_main_screen, const FinalStep& done, const SETTINGS& settings,
                        const InterceptStep& intercept) {
  TempFolder folder;
  folder.fill_with_program_folder(QV7_PROGRAM_DIR);
  const fs::path previous = fs::current_path();
  fs::current_path(folder.host());
  reset_all_onces();
  for (const auto& [key, value] :
       {std::pair{"#WINDOW_WIDTH=", width}, {"#WINDOW_HEIGHT=", height}, {"#ORIGINAL_SCREEN_WIDTH=", width},
        {"#ORIGINAL_SCREEN_HEIGHT=", height}})
    replace_setting(folder, key, std::to_string(value));
  replace_setting(folder, "#SOUND_EFFECTS=", "0");
  // Written last, so a caller's value wins over the ones above: "#SOUND_EFFECTS=" with "1"
  // replaces the 0.
  for (const auto& [key, value] : settings) replace_setting(folder, key, value);
  folder.write("Campaigns/_duel/campaign.ini",
               "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
  store(campaign, folder.program() + "Campaigns\\duel.cgn");
  // Throwing unwinds out of the loop to the catch below, which turns a program exit into a test
  // failure with its code.
  game::STRATEGY_GAME_WINDOW::set_exit_function(
      [](int code) { throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
  {
    plat::SdlHostOptions options;
    options.width = width;
    options.height = height;
    options.sound = false;
    options.fullscreen = full_screen;
    plat::SdlHost screen(options);
    auto window = std::make_shared<RECORDING_WINDOW>();
    bool finished = false;
    // A step that never comes fails the test instead of holding it.
    const std::uint64_t give_up = plat::clock().milliseconds() + 60000;
    const auto again = [] { return plat::clock().milliseconds() + 250; };
    // The player's part, one step per idle turn of the loops.
    const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
      if (!window->exists() || finished) return again();
      if (intercept && intercept(*window)) return again();
      // The dialogs are tested before the main screen because that can still count as shown while
      // a dialog is open over it.
      if (window->show_splash_1() || window->show_splash_2()) {
        window->on_char(' ');
      } else if (window->multiplayer_dialog()->is_running()) {
        window->multiplayer_dialog()->on_menu_command(40001);
      } else if (window->select_campaign_dialog()->is_running()) {
        window->select_campaign_dialog()->on_menu_command(40001);
      } else if (window->options_dialog()->is_running()) {
        window->options_dialog()->on_menu_command(40001);
      } else if (window->password_dialog()->is_running()) {
        // The text must be in the edit before the command accepts it. Later password dialogs get
        // the same answer, unless `intercept` takes the turn.
        window->password_dialog()->edit()->set_text("alpha");
        window->password_dialog()->on_menu_command(40001);
      } else if (window->show_main_screen() && window->commands.empty()) {
        if (on_main_screen) on_main_screen(*window);
        window->post_command(9);
      } else {
        // This can be reached before the game screen shows, so `done` must answer false until what
        // it waits for is there.
        finished = done(*window, screen);
      }
      return again();
    });
    try {
      window->make();
      ASSERT_TRUE(window->runable());
      window->show();
      window->set_focus();
      screen.desktop().run_until([&] { return finished || plat::clock().milliseconds() > give_up; });
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
      ADD_FAILURE() << "the program ended with " << end.code;
    }
    // The task holds references to `window` and `finished`, so it goes before the window is
    // released, also after a caught exit.
    screen.desktop().remove_idle_task(task);
    EXPECT_TRUE(window->show_game());
    EXPECT_TRUE(window->game()->options()->hotseat());
    window.reset();
  }
  game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  // Leaves the temporary folder before `folder` is destroyed at the return.
  fs::current_path(previous);
  reset_all_onces();
}

}  // namespace qv7::test
