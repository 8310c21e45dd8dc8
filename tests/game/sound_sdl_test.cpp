// The game on SDL with the offscreen video and dummy audio drivers: started
// for real, clicked through SDL's event queue, heard through the mixer's log.
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "common/core/once.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/host/sdl_host.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

namespace fs = std::filesystem;

// Only queues the event. Nothing reacts until the host's loop runs, so a caller has to follow it
// with run_until().
void push_button(Uint32 type, std::int32_t x, std::int32_t y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

// Both events are in the queue before the loop takes the first, so no state between press and
// release can be checked after this call. A test that needs that state calls push_button() twice.
void click(std::int32_t x, std::int32_t y) {
  push_button(SDL_MOUSEBUTTONDOWN, x, y);
  push_button(SDL_MOUSEBUTTONUP, x, y);
}

// SetUp() prepares the folder, the settings and the screen size but no host or window. The test
// makes those itself, so that it can skip when SDL can't start.
class SdlGame : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    // The game runs in a copy, so the settings written below never reach the program folder.
    fs::copy(QV7_PROGRAM_DIR, folder.host(), fs::copy_options::recursive);
    previous_folder = fs::current_path().string();
    fs::current_path(folder.host());
    reset_all_onces();
    plat::screen_info() = plat::ScreenInfo{1024, 768, 32};
    // As after a first start on this screen, so no video mode dialog waits.
    std::string settings = folder.read("qv7.ini");
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"#ORIGINAL_SCREEN_WIDTH= ", "1024"},
                                     std::pair<std::string, std::string>{"#ORIGINAL_SCREEN_HEIGHT= ", "768"}}) {
      // Replaces from the key up to the line's end and keeps the newline, so
      // "#ORIGINAL_SCREEN_WIDTH= 800" becomes "#ORIGINAL_SCREEN_WIDTH= 1024". On a last line
      // without a newline, replace() stops at the end of the text. A missing key changes nothing.
      const std::size_t at = settings.find(key);
      if (at != std::string::npos) settings.replace(at, settings.find('\n', at) - at, key + value);
    }
    folder.write("qv7.ini", settings);
    game::STRATEGY_GAME_WINDOW::set_exit_function(
        [](int code) { throw game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
  }
  void TearDown() override {
    // The reverse of the order of creation: window first, then host. After a skipped test both
    // pointers are empty and reset() does nothing.
    window.reset();
    host.reset();
    game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
    plat::screen_info() = plat::ScreenInfo{};
    // Leaves the temporary folder while it still exists, since the member folder is destroyed only
    // after TearDown().
    fs::current_path(previous_folder);
    reset_all_onces();
  }
  // Runs the loop until the condition holds or ten seconds have passed.
  bool run_until(const std::function<bool()>& done) {
    const std::uint64_t until = plat::tick_count() + 10000;
    host->desktop().run_until([&] { return done() || plat::tick_count() >= until; });
    // Asks once more, so a timeout gives false unless the condition has come true by then.
    return done();
  }

  TempFolder folder;
  std::string previous_folder;
  std::unique_ptr<plat::SdlHost> host;
  std::shared_ptr<game::MAIN_WINDOW> window;
};

TEST_F(SdlGame, AClickOnAMainMenuButtonPlaysItsSound) {
  try {
    host = std::make_unique<plat::SdlHost>(plat::SdlHostOptions{"qv7", 1024, 768, false, true});
  } catch (const std::runtime_error& e) {
    GTEST_SKIP() << e.what();
  }
  ASSERT_TRUE(host->has_sound_output());
  std::vector<std::string> played;
  // Set before the window is made, so that the intro it starts is in the log.
  host->sound().set_play_log([&](const std::string& name) { played.push_back(name); });
  window = std::make_shared<game::MAIN_WINDOW>();
  window->make();
  ASSERT_TRUE(window->runable());
  window->show();
  window->set_focus();
  ASSERT_TRUE(window->sound_effects());
  EXPECT_EQ(played, std::vector<std::string>{"intro"});

  click(500, 400);
  ASSERT_TRUE(run_until([&] { return window->show_splash_2(); }));
  click(500, 400);
  ASSERT_TRUE(run_until([&] { return window->show_main_screen(); }));
  // Button 3 pressed, let go over button 4: the click sounds, nothing runs.
  push_button(SDL_MOUSEBUTTONDOWN, 150, 410);
  // Waits until the press has been handled before the release is queued; this is the moment at
  // which the click sound is checked.
  ASSERT_TRUE(run_until([&] { return window->last_button_down() == 3; }));
  EXPECT_EQ(played.back(), "button_click");
  push_button(SDL_MOUSEBUTTONUP, 150, 505);
  EXPECT_TRUE(run_until([&] { return window->last_button_down() == -1; }));
  EXPECT_TRUE(window->show_main_screen());
}

}  // namespace
}  // namespace qv7::test
