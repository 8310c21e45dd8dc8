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

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "game/dialogs/units/new_units_dialog.hpp"
#include "platform/host/sdl_host.hpp"
#include "tests/game/on_screen_fixture.hpp"

namespace qv7::test {
namespace {

namespace fs = std::filesystem;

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
