// Input on the real display (run by CTest under Xvfb; skipped elsewhere),
// given as SDL events so that it takes the way a player's mouse and keys
// take: the game menu's first button after a move that can be undone, and
// a key that closes a box while a password box follows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/splash_summary_dialog.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "platform/core/clock.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/edit.hpp"
#include "platform/ui/tool_tip.hpp"
#include "tests/game/on_screen_fixture.hpp"

namespace qv7::test {
namespace {

namespace fs = std::filesystem;

void push_mouse(Uint32 type, plat::Point at) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = at.x;
    e.motion.y = at.y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = at.x;
    e.button.y = at.y;
  }
  SDL_PushEvent(&e);
}

void click_at(plat::Point at) {
  push_mouse(SDL_MOUSEMOTION, at);
  push_mouse(SDL_MOUSEBUTTONDOWN, at);
  push_mouse(SDL_MOUSEBUTTONUP, at);
}

// A key pressed and released, with the text it types (none for Enter).
void press_key(SDL_Keycode key, const char* text) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
  if (text) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
    SDL_PushEvent(&typed);
  }
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
}

plat::Point centre_of(const plat::Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Whether the screen shows the sheet's cell in the button place: a grid of
// points inside the 49 x 42 cell.
bool place_shows_cell(RECORDING_WINDOW& window, const plat::Bitmap& sheet, std::int32_t place,
                      std::int32_t cell) {
  const plat::Rect r = window.game_menu_button_rects()->item(place);
  const int per_row = sheet.width() / 49;
  const int cx = ((cell - 1) % per_row) * 49, cy = ((cell - 1) / per_row) * 42;
  for (const int dx : {6, 16, 24, 32, 42})
    for (const int dy : {6, 14, 21, 28, 36})
      if (window.client_dc_of_window()->get_pixel(r.left + dx, r.top + dy).to_pixel() !=
          (sheet.pixel(cx + dx, cy + dy) & 0xFFFFFFu))
        return false;
  return true;
}

// A corps moves by two clicks with undo on, the pointer resting on the map:
// the first place shows the Undo Move button (17) at once, not End Turn (1)
// until the pointer passes over it; resting on it shows the Undo Move tip.
TEST(OnScreenInput, TheFirstButtonShowsUndoMoveAsSoonAsAMoveCanBeUndone) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  int step = 0;
  int settled = 0;
  std::uint64_t resting_since = 0;
  std::optional<bool> undo_face, end_turn_face;
  std::string tip;
  hot_seat_on_screen(
      1024, 768, false, large_duel_campaign(true), nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
        if (!window.show_game() || window.dialog_popped_up() || ++settled <= 5) return false;
        const bool axis = window.game()->campaign()->axis_turn();
        const std::int32_t x = axis ? 14 : 9;
        const auto point = [&](std::int32_t tile_x) {
          return window.mouse_map_position(*new_map_position(tile_x, 8));
        };
        if (step == 0) {
          const auto corps = point(x);
          EXPECT_TRUE(corps.has_value());
          if (!corps) return true;
          click_at(*corps);
          step = 1;
        } else if (step == 1) {
          EXPECT_TRUE(window.unit_position_selected);
          const auto next = point(axis ? x + 1 : x - 1);
          if (!next) return true;
          click_at(*next);
          step = 2;
        } else if (step == 2) {
          EXPECT_TRUE(window.unit_moved);
          const auto sheet = plat::Bitmap::load_bmp((fs::current_path() / "Interface/game_menu_buttons.bmp").string());
          EXPECT_TRUE(sheet);
          if (!sheet) return true;
          undo_face = place_shows_cell(window, *sheet, 1, 4 * 17 + 1);
          end_turn_face = place_shows_cell(window, *sheet, 1, 4 * 1 + 1);
          screen.present(screen.desktop());
          screen.save_screenshot(std::string(QV7_BINARY_DIR) + "/screenshots/undo_move_on_screen.png");
          push_mouse(SDL_MOUSEMOTION, centre_of(window.game_menu_button_rects()->item(1)));
          resting_since = plat::clock().milliseconds();
          step = 3;
        } else if (plat::clock().milliseconds() > resting_since + plat::ToolTip::initial_delay + 300) {
          tip = window.tool_tip() ? window.tool_tip()->shown_text() : "";
          if (window.tool_tip()) screen.present(screen.desktop());
          screen.save_screenshot(std::string(QV7_BINARY_DIR) + "/screenshots/undo_move_tip_on_screen.png");
          return true;
        }
        return false;
      },
      {{"#UNDO_MOVES=", "1"}, {"#TOOL_TIPS=", "1"}});
  EXPECT_EQ(undo_face, true) << "the first place shows the Undo Move button";
  EXPECT_EQ(end_turn_face, false) << "the first place still shows End Turn";
  EXPECT_EQ(tip, "Undo Move");
}

// Hot seat: a letter closes the turn summary, and the password box of the
// side to move follows. The letter is not typed into the password, so the
// right password typed then is taken at once.
TEST(OnScreenInput, TheKeyThatClosesTheTurnSummaryDoesNotReachThePasswordBox) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  constexpr int summary_then_password = 9001;
  bool posted = false, closed_by_key = false, typed = false, taken = false;
  std::optional<std::string> found_in_password;
  std::uint64_t typed_at = 0;
  const auto intercept = [&](RECORDING_WINDOW& window) {
    if (!posted) return false;
    if (!closed_by_key && window.splash_summary_dialog()->is_running()) {
      press_key(SDLK_x, "x");
      closed_by_key = true;
      return true;
    }
    if (closed_by_key && window.password_dialog()->is_running()) {
      if (!typed) {
        found_in_password = window.password_dialog()->edit()->text();
        for (const char* letter : {"a", "l", "p", "h", "a"}) press_key(letter[0], letter);
        press_key(SDLK_RETURN, nullptr);
        typed = true;
        typed_at = plat::clock().milliseconds();
      }
      // A refused password leaves the box open: the set-up's own answer
      // then ends it, and the test fails on `taken`.
      return plat::clock().milliseconds() < typed_at + 2000;
    }
    if (typed && !taken) taken = window.password_dialog()->result_id() == 1 && plat::clock().milliseconds() < typed_at + 2000;
    return false;
  };
  hot_seat_on_screen(
      1024, 768, false, large_duel_campaign(), nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost&) {
        if (!window.show_game()) return false;
        if (!posted) {
          window.command_hook = [&window](int id) {
            if (id != summary_then_password) return false;
            window.splash_summary_dialog()->activate_dialog(15000, {{"Warsaw is taken", 0}}, 1);
            window.on_menu_command(game::password_command_id);
            return true;
          };
          window.post_command(summary_then_password);
          posted = true;
          return false;
        }
        return typed && !window.password_dialog()->is_running();
      },
      {}, intercept);
  EXPECT_TRUE(closed_by_key);
  EXPECT_EQ(found_in_password, std::string()) << "the closing key reached the password box";
  EXPECT_TRUE(taken) << "the right password was refused";
}

}  // namespace
}  // namespace qv7::test
