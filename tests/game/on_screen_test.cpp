// The hot-seat start on a real display without a window manager (run by
// CTest under Xvfb; skipped elsewhere): main menu, the multiplayer dialog's
// hot seat, a campaign, the options and the first password, then the game
// screen, at 1024 x 768 and at 1600 x 1200; and the New Units dialog that
// opens by itself at the first turn's start. The pictures go into the build
// folder for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/core/date.hpp"
#include "common/core/once.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/economy.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/setup/multiplayer_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "platform/core/clock.hpp"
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

// A corps of the country in its build queue, due today: a land unit, as
// the campaign list requires of a queued corps.
void queue_due_corps(CAMPAIGN& campaign, std::int32_t country_id) {
  auto unit = std::make_shared<LAND_UNIT>();
  unit->make(1, 1, country_id, country_id, 0, 1);
  unit->set_strength(10);
  auto entry = std::make_shared<PRODUCTION_STRUCT>();
  entry->make(unit, deep_twin(campaign.date()));
  campaign.country_array()->item(country_id)->production_list()->extend(entry);
}

using MainScreenStep = std::function<void(RECORDING_WINDOW&)>;
using FinalStep = std::function<bool(RECORDING_WINDOW&, plat::SdlHost&)>;

// Plays the hot-seat start on the real display: `on_main_screen` runs on
// the main screen before the game is chosen, and `done` is asked on every
// idle turn of the loops that has no set-up step to take, until it answers
// true. The dialogs are answered through their commands, so no input
// reaches the program besides what the steps give.
void hot_seat_on_screen(std::int32_t width, std::int32_t height, bool full_screen, const ref<CAMPAIGN>& campaign,
                        const MainScreenStep& on_main_screen, const FinalStep& done) {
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
  store(campaign, folder.program() + "Campaigns\\duel.cgn");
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
        if (on_main_screen) on_main_screen(*window);
        window->post_command(9);
      } else {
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
    screen.desktop().remove_idle_task(task);
    EXPECT_TRUE(window->show_game());
    EXPECT_TRUE(window->game()->options()->hotseat());
    window.reset();
  }
  game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  fs::current_path(previous);
  reset_all_onces();
}

void game_screen_on_screen(std::int32_t width, std::int32_t height) {
  const std::string shot = std::string(QV7_BINARY_DIR) + "/screenshots/hot_seat_on_screen_" +
                           std::to_string(width) + "x" + std::to_string(height) + ".png";
  fs::create_directories(fs::path(shot).parent_path());
  bool shot_taken = false;
  int settled = 0;
  hot_seat_on_screen(width, height, false, large_duel_campaign(), nullptr,
                     [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
                       if (!window.show_game() || ++settled <= 5) return false;
                       screen.present(screen.desktop());
                       shot_taken = screen.save_screenshot(shot);
                       return true;
                     });
  EXPECT_TRUE(shot_taken);
}

TEST(OnScreen, HotSeatGameScreenAtTwoSizes) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  game_screen_on_screen(1024, 768);
  game_screen_on_screen(1600, 1200);
}

// Nobody gives the window the keyboard here, and Escape cannot minimise it:
// the window keeps the keyboard and stays active, so the New Units dialog
// due at the turn's start opens by itself, without a key or a click.
TEST(OnScreen, TurnStartShowsNewUnitsByItself) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  ref<CAMPAIGN> campaign = large_duel_campaign();
  for (const std::int32_t country_id : {1, 5}) queue_due_corps(*campaign, country_id);
  bool escaped = false;
  bool shown = false;
  bool keyboard_held = false;
  hot_seat_on_screen(
      1024, 768, true, campaign,
      [&](RECORDING_WINDOW& window) {
        if (escaped) return;
        escaped = true;
        window.on_char(27);
      },
      [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
        if (!window.new_units_dialog()->is_running()) return false;
        shown = true;
        keyboard_held = SDL_GetKeyboardFocus() != nullptr;
        screen.save_screenshot(std::string(QV7_BINARY_DIR) + "/screenshots/new_units_on_screen.png");
        window.new_units_dialog()->on_menu_command(40002);
        return true;
      });
  EXPECT_TRUE(escaped);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(keyboard_held);
}

}  // namespace
}  // namespace qv7::test
