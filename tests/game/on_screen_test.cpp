// The hot-seat start on a real display (run by CTest under Xvfb; skipped
// elsewhere): main menu, the multiplayer dialog's hot seat, a campaign, the
// options and the first password, then the game screen, at 1024 x 768 and
// at 1600 x 1200. The pictures of the game screen go into the build folder
// for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/core/once.hpp"
#include "common/model/campaign.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/economy.hpp"
#include "common/model/options.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/ui/edit.hpp"
#include "platform/win/desktop.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

namespace fs = std::filesystem;

void replace_setting(const TempFolder& folder, const std::string& key, const std::string& value) {
  std::string text = folder.read("qv7.ini");
  const std::size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos) << key;
  const std::size_t end = text.find('\n', at);
  text.replace(at, end - at, key + " " + value);
  folder.write("qv7.ini", text);
}

ref<CAMPAIGN> large_duel_campaign() {
  CampaignBuilder b(24, 16);
  b.land(0, 0, 11, 15, 1);
  b.land(12, 0, 23, 15, 5);
  b.side(1, 2);
  b.side(5, 1);
  b.resource(4, 6, 4, 10);
  b.resource(18, 6, 4, 10);
  ref<CAMPAIGN> campaign = b.campaign();
  campaign->economy()->set_collect(false);
  complete_tables(*campaign);
  return with_pictures(campaign);
}

void hot_seat_on_screen(std::int32_t width, std::int32_t height) {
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
  folder.write("Campaigns/_duel/campaign.ini",
               "#CUSTOM_BITMAPS= 0\n#CUSTOM_INTERFACE= 0\n#CUSTOM_SOUND= 0\n#CUSTOM_LOCALIZATION= 0\n");
  store(large_duel_campaign(), folder.program() + "Campaigns\\duel.cgn");
  game::STRATEGY_GAME_WINDOW::set_exit_function(
      [](int code) { throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
  {
    plat::SdlHostOptions options;
    options.width = width;
    options.height = height;
    options.sound = false;
    plat::SdlHost screen(options);
    auto window = std::make_shared<RECORDING_WINDOW>();
    const std::string shot = std::string(QV7_BINARY_DIR) + "/screenshots/hot_seat_on_screen_" +
                             std::to_string(width) + "x" + std::to_string(height) + ".png";
    fs::create_directories(fs::path(shot).parent_path());
    bool shot_taken = false;
    int settled = 0;
    // The player's part, one step per idle turn of the loops.
    const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
      if (!window->exists()) return plat::Host::no_deadline;
      if (window->show_splash_1() || window->show_splash_2()) {
        window->on_char(' ');
      } else if (window->multiplayer_dialog()->is_running()) {
        window->multiplayer_dialog()->on_menu_command(40001);
      } else if (window->select_campaign_dialog()->is_running()) {
        window->select_campaign_dialog()->on_menu_command(40001);
      } else if (window->options_dialog()->is_running()) {
        window->options_dialog()->on_menu_command(40001);
      } else if (window->password_dialog()->is_running()) {
        window->password_dialog()->edit()->set_text("alpha");
        window->password_dialog()->on_menu_command(40001);
      } else if (window->show_main_screen() && window->commands.empty()) {
        window->post_command(9);
      } else if (window->show_game() && ++settled > 5 && !shot_taken) {
        screen.present(screen.desktop());
        shot_taken = screen.save_screenshot(shot);
      }
      return plat::Host::no_deadline;
    });
    try {
      window->make();
      ASSERT_TRUE(window->runable());
      window->show();
      window->set_focus();
      screen.desktop().run_until([&] { return shot_taken; });
    } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
      ADD_FAILURE() << "the program ended with " << end.code;
    }
    screen.desktop().remove_idle_task(task);
    EXPECT_TRUE(window->show_game());
    EXPECT_TRUE(window->game()->options()->hotseat());
    EXPECT_TRUE(shot_taken);
    window.reset();
  }
  game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  fs::current_path(previous);
  reset_all_onces();
}

TEST(OnScreen, HotSeatGameScreenAtTwoSizes) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  hot_seat_on_screen(1024, 768);
  hot_seat_on_screen(1600, 1200);
}

}  // namespace
}  // namespace qv7::test
