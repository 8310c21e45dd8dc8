// Input on the real display (run by CTest under Xvfb; skipped elsewhere),
// given as SDL events so that it takes the way a player's mouse and keys
// take, or as real X input through xdotool: the game menu's first button
// after a move that can be undone, a key that closes a box while a
// password box follows, and the pointer at the screen's edges, beyond them
// and in the black bands beside a picture scaled to a window of another
// shape.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/core/array.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "common/model/map_position.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/splash_convoy_mpp_summary_dialog.hpp"
#include "game/dialogs/splashes/splash_summary_dialog.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "platform/core/clock.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/host/picture_place.hpp"
#include "platform/ui/edit.hpp"
#include "platform/ui/tool_tip.hpp"
#include "platform/win/desktop.hpp"
#include "tests/game/on_screen_fixture.hpp"
#include "tests/support/x_input.hpp"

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

// A key pressed and released, with the text it types (none for Enter):
// before the release, or after it, as an input method may hand it over.
void press_key(SDL_Keycode key, const char* text, bool text_after_release = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  if (text) SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
  if (text && !text_after_release) SDL_PushEvent(&typed);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  if (text && text_after_release) SDL_PushEvent(&typed);
}

// A file in the build folder's "screenshots", which is made when missing.
std::string screenshot_file(const std::string& name) {
  const fs::path folder = fs::path(QV7_BINARY_DIR) / "screenshots";
  fs::create_directories(folder);
  return (folder / name).string();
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

// Hot seat: a letter closes the turn summary, and the box for choosing the
// next side's password follows, or the box asking for it; the letter's
// text comes before the key's release or, as an input method may hand it
// over, after it. In no case does it reach the password.
TEST(OnScreenInput, TheTextOfTheKeyThatClosesTheTurnSummaryReachesNeitherPasswordBox) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  constexpr int summary_then_password = 9003;
  struct CASE {
    bool choosing;
    bool text_after_release;
  };
  const std::vector<CASE> cases{{true, false}, {true, true}, {false, false}, {false, true}};
  std::size_t next = 0;
  bool posted = false, closing = false;
  std::vector<std::string> found;
  const auto intercept = [&](RECORDING_WINDOW& window) {
    if (!posted || next == cases.size()) return false;
    game::PASSWORD_DIALOG& password = *window.password_dialog();
    if (!closing && window.splash_summary_dialog()->is_running()) {
      press_key(SDLK_b, "b", cases[next].text_after_release);
      closing = true;
      return true;
    }
    if (!closing || !password.is_running()) return closing;
    found.push_back(password.edit()->text());
    password.edit()->set_text("alpha");
    password.on_menu_command(40001);
    closing = posted = false;
    ++next;
    return true;
  };
  hot_seat_on_screen(
      1024, 768, false, large_duel_campaign(), nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost&) {
        if (!window.show_game() || window.dialog_popped_up()) return false;
        if (next == cases.size()) return true;
        if (!posted) {
          window.command_hook = [&window, &cases, &next](int id) {
            if (id != summary_then_password) return false;
            window.splash_summary_dialog()->activate_dialog(15000, {{"Warsaw is taken", 0}}, 1);
            // The hand-over's box for a side that has no password yet.
            if (cases[next].choosing) {
              window.password_dialog()->activate_dialog("Allies: choose a password", true);
            } else {
              window.on_menu_command(game::password_command_id);
            }
            return true;
          };
          window.post_command(summary_then_password);
          posted = true;
        }
        return false;
      },
      {}, intercept);
  EXPECT_EQ(found, std::vector<std::string>(cases.size(), "")) << "the closing key reached the password box";
}

// Hot seat, with real keys from the X server: a letter tapped, or held
// past the start of its autorepeat, closes the turn summary, and the side's
// password box follows. Nothing of the letter's press (its repeats, the
// text of each, its key-up) is typed into the password, and the right
// password typed then is taken. Many closes in a row, since the events race
// the dialogs' loops. Then summaries that close by themselves, each with a
// letter tapped just after it went, before the box that follows shows: the
// letter was meant for the summary and types nothing.
TEST(OnScreenInput, ALetterTappedOrHeldToCloseTheTurnSummaryNeverReachesThePasswordBox) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  constexpr int summary_then_password = 9002;
  constexpr int rounds = 16, self_closing_rounds = 4;
  enum class Phase { post, summary, closing, typing, done };
  Phase phase = Phase::post;
  int round = 0;
  XInput keys;
  std::uint64_t since = 0;
  std::vector<std::string> typed_by_the_close;
  int refused = 0, taken = 0, closed_by_key = 0;
  std::int32_t summary_delay = 15000;
  bool summary_was_open = false;
  plat::SdlHost* shown = nullptr;
  const auto now = [] { return plat::clock().milliseconds(); };
  const auto intercept = [&](RECORDING_WINDOW& window) {
    if (phase == Phase::post || phase == Phase::done) return false;
    const bool summary_open = window.splash_summary_dialog()->is_running();
    const bool password_open = window.password_dialog()->is_running();
    const std::string letter(1, static_cast<char>('b' + round % 3));
    const bool self_closing = round >= rounds;
    const bool held = !self_closing && round % 2 == 1;
    const std::string kind = self_closing ? " after the close " : held ? " held " : " tapped ";
    summary_was_open |= summary_open;
    if (phase == Phase::summary && summary_open && !self_closing && now() > since + 150) {
      // The server's autorepeat starts after 660 ms.
      if (held) {
        keys.start({"keydown", letter, "sleep", "0.9", "keyup", letter});
      } else {
        keys.start({"key", letter});
      }
      phase = Phase::closing;
      since = now();
    } else if (phase == Phase::summary && self_closing && summary_was_open && !summary_open && !password_open) {
      // The summary went by itself; the password box has not shown yet.
      keys.start({"key", letter});
      phase = Phase::closing;
      since = now();
    } else if (phase == Phase::closing && password_open && !keys.running() &&
               (!self_closing || now() > since + 250)) {
      // Long before the summary's own 15 s.
      if (!self_closing && now() < since + 5000) ++closed_by_key;
      const std::string found = window.password_dialog()->edit()->text();
      if (!found.empty()) typed_by_the_close.push_back(std::to_string(round) + kind + letter + ": " + found);
      if (round == 1 && shown) shown->save_screenshot(screenshot_file("password_after_held_letter.png"));
      // Typed after a pause, as a player types after seeing the box.
      keys.start({"sleep", self_closing ? "0.6" : "0.1", "key", "--delay", "30", "a", "l", "p", "h", "a", "Return"});
      phase = Phase::typing;
      since = now();
    } else if (phase == Phase::typing && !keys.running() && now() > since + 300) {
      if (password_open) {
        ++refused;
        window.password_dialog()->edit()->set_text("alpha");
        window.password_dialog()->on_menu_command(40001);
      } else {
        ++taken;
      }
      phase = ++round < rounds + self_closing_rounds ? Phase::post : Phase::done;
      summary_delay = round < rounds ? 15000 : 700;
    }
    return phase != Phase::post && phase != Phase::done && (summary_open || password_open || phase == Phase::typing);
  };
  hot_seat_on_screen(
      1024, 768, false, large_duel_campaign(), nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
        if (!window.show_game()) return false;
        shown = &screen;
        if (!window.command_hook) {
          window.command_hook = [&window, &summary_delay](int id) {
            if (id != summary_then_password) return false;
            window.splash_summary_dialog()->activate_dialog(summary_delay, {{"Warsaw is taken", 0}}, 1);
            window.on_menu_command(game::password_command_id);
            return true;
          };
        }
        if (phase == Phase::post) {
          window.post_command(summary_then_password);
          summary_was_open = false;
          phase = Phase::summary;
          since = now();
          return false;
        }
        if (phase != Phase::done) return false;
        EXPECT_TRUE(screen.save_screenshot(screenshot_file("summary_closes_by_keys.png")));
        return true;
      },
      {}, intercept);
  EXPECT_EQ(round, rounds + self_closing_rounds);
  EXPECT_EQ(closed_by_key, rounds);
  EXPECT_TRUE(typed_by_the_close.empty()) << ::testing::PrintToString(typed_by_the_close);
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(taken, rounds + self_closing_rounds);
}

// Hot seat, with real keys from the X server: the Axis's turn ends, its
// summary of production points closes by itself after its 15 seconds, and
// the hand-over asks the Allies to choose a password. The player types it
// the instant the box is on the screen: every letter is taken, and the
// password stored is the one typed; nothing reached the box before it
// showed.
TEST(OnScreenInput, APasswordTypedTheInstantItsBoxShowsAfterASummaryThatWentByItselfIsTakenWhole) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  constexpr int end_turn = 9004;
  enum class Phase { post, waiting, typing, done };
  Phase phase = Phase::post;
  XInput keys;
  bool summary_seen = false;
  // How long key presses were still held back when the box showed.
  std::uint64_t held_after_shown = 0, typed_at = 0;
  std::optional<std::string> entry, typed_before_shown;
  bool stored_as_typed = false;
  const auto now = [] { return plat::clock().milliseconds(); };
  const auto intercept = [&](RECORDING_WINDOW& window) {
    game::PASSWORD_DIALOG& password = *window.password_dialog();
    if (phase == Phase::post || phase == Phase::done) return false;
    summary_seen |= window.splash_convoy_mpp_summary_dialog()->is_running();
    if (phase == Phase::waiting) {
      // On the screen: shown, and grown from 1 x 1 by its first paint.
      if (!password.is_running() || !password.is_visible() || password.client_rect().width() <= 1) return false;
      const std::uint64_t held_until = plat::Desktop::current()->presses_held_until();
      held_after_shown = held_until > now() ? held_until - now() : 0;
      typed_before_shown = password.edit()->text();
      keys.start({"type", "--delay", "70", "allied1"});
      phase = Phase::typing;
      return true;
    }
    if (!password.is_running()) return false;
    if (keys.running()) return true;
    if (!typed_at) {
      typed_at = now();
      entry = password.entry();
      keys.start({"key", "Return"});
      return true;
    }
    // Enter not taken within two seconds: the set-up's own answer ends the box.
    return now() < typed_at + 2000;
  };
  ref<CAMPAIGN> campaign = large_duel_campaign();
  campaign->economy()->set_collect(true);
  hot_seat_on_screen(
      1024, 768, false, campaign, nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
        if (!window.show_game()) return false;
        if (phase == Phase::post && !window.dialog_popped_up()) {
          window.command_hook = [&window](int id) {
            if (id != end_turn) return false;
            window.handle_end_turn();
            return true;
          };
          window.post_command(end_turn);
          phase = Phase::waiting;
          return false;
        }
        if (phase != Phase::typing || window.password_dialog()->is_running()) return false;
        stored_as_typed = window.game()->options()->verify_allied_pwd("allied1");
        EXPECT_TRUE(screen.save_screenshot(screenshot_file("allied_password_taken.png")));
        phase = Phase::done;
        return true;
      },
      {}, intercept);
  EXPECT_TRUE(summary_seen);
  EXPECT_EQ(phase, Phase::done);
  EXPECT_EQ(typed_before_shown, std::string()) << "a key reached the box before it showed";
  EXPECT_EQ(entry, "allied1") << "the box showed with key presses held back for " << held_after_shown << " ms more";
  EXPECT_TRUE(stored_as_typed);
}

// The real pointer, moved by xdotool to each place in turn from a place
// inside the screen, with the view at 4,4 before each move; a move after
// which the view went another way than it expects is noted.
class POINTER_WALK {
 public:
  struct MOVE {
    std::string name;
    plat::Point at;       // on the display
    std::int32_t dx, dy;  // the way the view goes, 0: it stays
  };
  // inside: a place on the display and the screen's pixel it is on.
  POINTER_WALK(std::vector<MOVE> moves, plat::Point inside_on_display, plat::Point inside)
      : moves_(std::move(moves)), inside_on_display_(inside_on_display), inside_(inside) {}

  // One step on an idle turn; true once every move was made.
  bool step(RECORDING_WINDOW& window) {
    if (pointer_.running()) return false;
    if (next_ == moves_.size()) return true;
    const std::uint64_t now = plat::clock().milliseconds();
    const MOVE& move = moves_[next_];
    const plat::Point cursor = plat::get_cursor_pos();
    if (stage_ == 0) {
      move_to(inside_on_display_);
      stage_ = 1;
      since_ = now;
    } else if (stage_ == 1 && (cursor == inside_ || now > since_ + 3000)) {
      EXPECT_EQ(cursor, inside_) << "the pointer did not come inside the screen";
      window.set_map_offset_x(4);
      window.set_map_offset_y(4);
      move_to(move.at);
      stage_ = 2;
      since_ = now;
    } else if (stage_ == 2 && (cursor != inside_ || now > since_ + 3000)) {
      stage_ = 3;
      since_ = now;
    } else if (stage_ == 3 && now > since_ + 600) {
      const auto way = [](std::int32_t d) { return d > 0 ? 1 : d < 0 ? -1 : 0; };
      if (way(window.map_offset_x() - 4) != move.dx || way(window.map_offset_y() - 4) != move.dy)
        wrong_.push_back(move.name + ": the view went to " + std::to_string(window.map_offset_x()) + "," +
                         std::to_string(window.map_offset_y()) + " from 4,4");
      ++next_;
      stage_ = 0;
    }
    return false;
  }
  std::size_t made() const { return next_; }
  const std::vector<std::string>& wrong() const { return wrong_; }

 private:
  void move_to(plat::Point at) { pointer_.start({"mousemove", std::to_string(at.x), std::to_string(at.y)}); }

  std::vector<MOVE> moves_;
  plat::Point inside_on_display_, inside_;
  XInput pointer_;
  std::size_t next_ = 0;
  int stage_ = 0;
  std::uint64_t since_ = 0;
  std::vector<std::string> wrong_;
};

// The real pointer over the game's window (run with and without a window
// manager): below the window, to its right or far from it, the map stays
// as it was; on the window's last pixel column or row, the screen's edge of
// a game in a window, it scrolls that way.
TEST(OnScreenPointer, TheMapScrollsOnlyWithThePointerOnTheScreensEdgePixel) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  std::optional<POINTER_WALK> walk;
  int settled = 0;
  hot_seat_on_screen(
      1024, 768, false, large_duel_campaign(), nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
        if (!window.show_game() || window.dialog_popped_up() || ++settled <= 5) return false;
        if (!walk) {
          const plat::Point o = screen.window_position(), last{o.x + 1023, o.y + 767};
          EXPECT_TRUE(o.x > 40 && o.y > 40) << o.x << "," << o.y;
          walk.emplace(std::vector<POINTER_WALK::MOVE>{{"below", {o.x + 512, last.y + 30}, 0, 0},
                                                       {"right", {last.x + 30, o.y + 384}, 0, 0},
                                                       {"far away", {5, 5}, 0, 0},
                                                       {"right edge", {last.x, o.y + 384}, 1, 0},
                                                       {"bottom edge", {o.x + 512, last.y}, 0, 1},
                                                       {"left edge", {o.x, o.y + 384}, -1, 0},
                                                       {"top edge", {o.x + 512, o.y}, 0, -1}},
                       plat::Point{o.x + 512, o.y + 384}, plat::Point{512, 384});
        }
        if (!walk->step(window)) return false;
        EXPECT_TRUE(screen.save_screenshot(screenshot_file("pointer_on_screen.png")));
        return true;
      });
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->made(), 7u);
  EXPECT_TRUE(walk->wrong().empty()) << ::testing::PrintToString(walk->wrong());
}

// The game's window resized (run with and without a window manager), so
// that the 1024 x 768 picture is scaled to fit with black bands beside it: to 1200 x 600 (the picture on window columns 200 to
// 999, bands left and right) and to 900 x 800 (the picture on rows 62 to
// 736, bands above and below). The bands are no pixel of the screen: the
// pointer in them, right beside the picture or on the window's last row,
// scrolls nothing; on the picture's own first and last column and row,
// the screen's edges, the view scrolls that way.
TEST(OnScreenBands, ThePictureScaledToTheWindowScrollsOnItsOwnEdgesAndNotInTheBands) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  struct SHAPE {
    std::int32_t width, height;
    plat::Rect picture;  // on the window
  };
  const std::vector<SHAPE> shapes{{1200, 600, {200, 0, 1000, 600}}, {900, 800, {0, 62, 900, 737}}};
  std::size_t shape = 0;
  std::optional<POINTER_WALK> walk;
  std::size_t made = 0;
  std::vector<std::string> wrong;
  XInput pointer;
  SDL_Window* shown = nullptr;
  int settled = 0;
  std::uint64_t since = 0;
  hot_seat_on_screen(
      1024, 768, false, large_duel_campaign(), nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
        if (!window.show_game() || window.dialog_popped_up() || ++settled <= 5 || pointer.running()) return false;
        const plat::Point o = screen.window_position();
        const std::uint64_t now = plat::clock().milliseconds();
        if (!shown) {
          // The window under the pointer, once the pointer is over it.
          if (since == 0) {
            pointer.start({"mousemove", std::to_string(o.x + 512), std::to_string(o.y + 384)});
            since = now;
            return false;
          }
          shown = SDL_GetMouseFocus();
          if (!shown) {
            if (now < since + 3000) return false;
            ADD_FAILURE() << "no window under the pointer";
            return true;
          }
          since = 0;
        }
        const SHAPE& s = shapes[shape];
        if (!walk) {
          int w = 0, h = 0;
          SDL_GetWindowSize(shown, &w, &h);
          if (w != s.width || h != s.height) {
            if (since == 0) {
              // The window's own request (with its size hints, which a
              // window manager keeps to, where it would refuse xdotool's
              // resize of a window of fixed size).
              SDL_SetWindowSize(shown, s.width, s.height);
              since = now;
            } else if (now > since + 3000) {
              ADD_FAILURE() << "the window was not resized: " << w << " x " << h;
              return true;
            }
            return false;
          }
          const plat::Rect& p = s.picture;
          const auto at = [&](std::int32_t x, std::int32_t y) { return plat::Point{o.x + x, o.y + y}; };
          const std::int32_t mid_x = (p.left + p.right) / 2, mid_y = (p.top + p.bottom) / 2;
          std::vector<POINTER_WALK::MOVE> moves;
          if (p.left > 0) {
            moves = {{"left band beside the picture", at(p.left - 1, mid_y), 0, 0},
                     {"the picture's first column", at(p.left, mid_y), -1, 0},
                     {"the picture's last column", at(p.right - 1, mid_y), 1, 0},
                     {"right band beside the picture", at(p.right, mid_y), 0, 0},
                     {"the picture's last row", at(mid_x, p.bottom - 1), 0, 1},
                     {"right band, last row", at(s.width - 20, s.height - 1), 0, 0}};
          } else {
            moves = {{"band row above the picture", at(mid_x, p.top - 1), 0, 0},
                     {"the picture's first row", at(mid_x, p.top), 0, -1},
                     {"the picture's last row", at(mid_x, p.bottom - 1), 0, 1},
                     {"band row below the picture", at(mid_x, p.bottom), 0, 0},
                     {"the picture's last column", at(p.right - 1, mid_y), 1, 0}};
          }
          for (auto& move : moves)
            move.name = std::to_string(s.width) + " x " + std::to_string(s.height) + ", " + move.name;
          const std::optional<plat::Point> inside =
              plat::PicturePlace(s.width, s.height, 1024, 768).pixel_at({mid_x, mid_y});
          walk.emplace(moves, at(mid_x, mid_y), inside.value_or(plat::Point{}));
        }
        if (!walk->step(window)) return false;
        made += walk->made();
        wrong.insert(wrong.end(), walk->wrong().begin(), walk->wrong().end());
        EXPECT_TRUE(screen.save_screenshot(screenshot_file("pointer_in_bands_" + std::to_string(s.width) + "x" +
                                                          std::to_string(s.height) + ".png")));
        walk.reset();
        since = 0;
        return ++shape == shapes.size();
      });
  EXPECT_EQ(shape, shapes.size());
  EXPECT_EQ(made, 11u);
  EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
}  // namespace qv7::test
