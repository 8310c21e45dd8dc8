// The password box that comes in the place of a pop-up that went by itself,
// on the real display (run by CTest under Xvfb, bare and under a window
// manager; skipped elsewhere), with real keys and clicks from the X server
// through xdotool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "game/dialogs/setup/password_dialog.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "platform/core/clock.hpp"
#include "platform/ui/edit.hpp"
#include "tests/game/on_screen_fixture.hpp"
#include "tests/support/x_input.hpp"

namespace qv7::test {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// What a player does as a pop-up of the turn goes by itself and the box
// "choose a password" comes in its place, as xdotool's arguments: the
// moment the pop-up went, and the moment the box is seen (drawn, within
// 55 ms of its first paint); what the box does then; when it stays after
// them, its field empty, what he does next.
struct PLAYER_ROW {
  const char* name;
  Arguments as_it_goes, once_seen;
  const char* outcome;
  Arguments then = {};
};

// Hot seat: the side to move has no password yet; the message of a turn's
// event shows for 0.7 s and goes, and the side is asked to choose one. The
// letters the player types once he sees the box are his password, at any
// pace, and so is the Return after them; a click on OK or Return given as
// the pop-up goes or as the box shows answers nothing; a key pressed as it
// goes types nothing; a word begun then that runs on into the box is not
// taken in part, nor is the Return after it: the box waits, its field
// empty, until he types again; Return or OK a second after the box shows,
// with nothing typed, chooses the empty password.
TEST(OnScreenPasswordBox, AfterAPopUpThatWentByItselfItTakesWhatThePlayerTypesAndNoPressAimedAtThePopUp) {
  if (!std::getenv("QV7_GAME_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  // Keys pressed `gap` ms apart; pauses; one after another.
  const auto keys = [](const std::string& letters, int gap) {
    Arguments arguments{"key", "--delay", std::to_string(gap)};
    for (char c : letters) arguments.push_back(std::string(1, c));
    return arguments;
  };
  const auto pause = [](const char* seconds) { return Arguments{"sleep", seconds}; };
  const Arguments enter{"key", "Return"}, click{"click", "1"};
  const auto chain = [](const std::vector<Arguments>& parts) {
    Arguments all;
    for (const Arguments& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const char* allies1 = "chooses \"allies1\"";
  const std::vector<PLAYER_ROW> rows = {
      {"letters from 0 s, 0.3 s apart, Return 0.7 s after the last", {},
       chain({keys("allies1", 300), pause("0.7"), enter}), allies1},
      {"letters from 0.3 s, 0.7 s apart, Return 0.7 s after the last", {},
       chain({pause("0.3"), keys("allies1", 700), pause("0.7"), enter}), allies1},
      {"\"all\" from 0.3 s, a pause of 0.8 s, \"ied1\", Return", {},
       chain({pause("0.3"), keys("all", 100), pause("0.8"), keys("ied1", 100), enter}), "chooses \"allied1\""},
      {"letters typed the instant the box shows, 60 ms apart, Return", {}, chain({keys("allies1", 60), enter}),
       allies1},
      {"letters from 1 s, Return", {}, chain({pause("1"), keys("allies1", 12), enter}), allies1},
      {"a key pressed as the pop-up goes, letters from 0.3 s, Return", keys("x", 12),
       chain({pause("0.3"), keys("allies1", 150), enter}), allies1},
      {"a click on OK and Return as the box shows, OK a second later", {}, chain({click, enter}),
       "stays empty, chooses \"\"", chain({pause("0.4"), click})},
      {"Return and a click on OK as the pop-up goes, Return a second after the box shows", chain({enter, click}), {},
       "stays empty, chooses \"\"", chain({pause("0.4"), enter})},
      {"a word begun as the pop-up goes that runs on into the box, Return after",
       chain({keys("allies1", 150), pause("0.5"), enter}), {}, "stays empty, chooses \"allies1\"",
       chain({pause("0.3"), keys("allies1", 12), enter})},
      {"nothing typed, Return a second after the box shows", {}, chain({pause("1"), enter}), "chooses \"\""},
  };
  constexpr int pop_up_then_password = 9005;
  enum class Phase { post, popping, gone, seen, acting, then, done };
  Phase phase = Phase::post;
  std::size_t row = 0;
  XInput player;
  bool pop_up_seen = false;
  std::string outcome;
  std::vector<std::string> outcomes;
  std::uint64_t since = 0;
  std::optional<plat::Point> ok;  // OK's place on the display
  plat::SdlHost* shown = nullptr;
  const auto now = [] { return plat::clock().milliseconds(); };
  const auto start = [&](const Arguments& arguments) {
    if (arguments.empty()) return;
    EXPECT_TRUE(player.start(arguments)) << rows[row].name;
  };
  // The row's end: what the box took, or that it is still up (then it is
  // answered here).
  const auto finish = [&](RECORDING_WINDOW& window) {
    game::PASSWORD_DIALOG& password = *window.password_dialog();
    if (password.is_running()) {
      outcome += "still up with \"" + password.entry() + "\"";
      password.edit()->set_text("alpha");
      password.on_menu_command(40001);
    } else {
      const OPTIONS& options = *window.game()->options();
      const bool axis = window.game()->campaign()->axis_turn();
      const std::string entry = password.entry();
      const bool stored = axis ? options.verify_axis_pwd(entry) : options.verify_allied_pwd(entry);
      outcome += "chooses \"" + entry + "\"" + (stored ? "" : " not stored");
    }
    outcomes.push_back(outcome);
    phase = ++row < rows.size() ? Phase::post : Phase::done;
  };
  const auto intercept = [&](RECORDING_WINDOW& window) {
    if (phase == Phase::post || phase == Phase::done) return false;
    game::PASSWORD_DIALOG& password = *window.password_dialog();
    const PLAYER_ROW& r = rows[row];
    const bool pop_up_open = window.splash_message_dialog()->is_running();
    pop_up_seen |= pop_up_open;
    if (phase == Phase::popping && password.is_running()) {
      outcome = "the pop-up's going not seen, ";
      phase = Phase::gone;
    } else if (phase == Phase::popping && pop_up_seen && !pop_up_open) {
      start(r.as_it_goes);
      phase = Phase::gone;
    } else if (phase == Phase::gone && password.is_running() && password.is_visible() &&
               password.client_rect().width() > 1) {
      if (!password.edit()->text().empty()) outcome = "took \"" + password.edit()->text() + "\" before it showed, ";
      const plat::Rect button = password.ok_button_rect();
      if (shown) {
        const plat::Point o = shown->window_position();
        ok = plat::Point{o.x + (button.left + button.right) / 2, o.y + (button.top + button.bottom) / 2};
      }
      phase = Phase::seen;
    } else if (phase == Phase::seen && !player.running()) {
      start(r.once_seen);
      phase = Phase::acting;
      since = now();
    } else if (phase == Phase::acting && player.running()) {
      since = now();
    } else if (phase == Phase::acting && (!password.is_running() || now() > since + 600)) {
      if (!password.is_running() || r.then.empty()) {
        finish(window);
        return false;
      }
      outcome += password.entry().empty() ? "stays empty, " : "stays with \"" + password.entry() + "\", ";
      if (shown) {
        const fs::path shots = fs::path(QV7_BINARY_DIR) / "screenshots";
        fs::create_directories(shots);
        shown->save_screenshot((shots / ("password_box_stays_" + std::to_string(row) + ".png")).string());
      }
      start(r.then);
      phase = Phase::then;
    } else if (phase == Phase::then && player.running()) {
      since = now();
    } else if (phase == Phase::then && (!password.is_running() || now() > since + 2000)) {
      finish(window);
      return false;
    }
    return true;
  };
  hot_seat_on_screen(
      1024, 768, false, large_duel_campaign(), nullptr,
      [&](RECORDING_WINDOW& window, plat::SdlHost& screen) {
        if (!window.show_game()) return false;
        shown = &screen;
        if (phase == Phase::done) return true;
        if (phase != Phase::post || window.dialog_popped_up() || player.running()) return false;
        window.command_hook = [&window](int id) {
          if (id != pop_up_then_password) return false;
          window.splash_message_dialog()->activate_dialog(700, "Germany declares war", 5);
          window.on_menu_command(game::password_command_id);
          return true;
        };
        // The side to move has no password yet; the pointer rests where
        // OK shows.
        window.game()->options()->set_stored_side_pwd(window.game()->campaign()->axis_turn(), std::nullopt);
        if (ok) player.start({"mousemove", std::to_string(ok->x), std::to_string(ok->y)});
        window.post_command(pop_up_then_password);
        pop_up_seen = false;
        outcome.clear();
        phase = Phase::popping;
        return false;
      },
      {}, intercept);
  EXPECT_EQ(phase, Phase::done);
  ASSERT_EQ(outcomes.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(outcomes[i], rows[i].outcome) << rows[i].name;
}

}  // namespace
}  // namespace qv7::test
