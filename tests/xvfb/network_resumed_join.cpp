#include "tests/xvfb/network_resumed_join.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>
#include <utility>

namespace qv7::test {

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t white = 0xFFFFFF;

// The columns of the first and last white ink of the prompt's note line:
// the line is centred, so each text of another length spans other columns,
// whatever its minutes and seconds (whose digits are of one width).
std::pair<int, int> note_span(const plat::Bitmap& s, const plat::Bitmap& prompt) {
  const int left = 512 - prompt.width() / 2 - 10, top = 384 - prompt.height() / 2 - 20;
  std::pair<int, int> span{-1, -1};
  for (int y = top + 41; y < top + 59; ++y)
    for (int x = left; x < left + prompt.width(); ++x)
      if (colour_at(s, x, y) == white) {
        if (span.first < 0 || x < span.first) span.first = x;
        span.second = std::max(span.second, x);
      }
  return span;
}

// The white ink of the entry's asterisks, which stand above the caret
// mark's line: none while the field is empty.
int entry_ink(const plat::Bitmap& s, const plat::Bitmap& prompt) {
  const int left = 512 - prompt.width() / 2, top = 384 - prompt.height() / 2;
  int ink = 0;
  for (int y = top + 50; y < top + 59; ++y)
    for (int x = left + 75; x < left + 200; ++x) ink += colour_at(s, x, y) == white;
  return ink;
}

// The white ink of the server dialog's line of wrong passwords, under its
// message: none until one came.
int wrong_count_ink(const plat::Bitmap& s, const NetworkPictures& p) {
  const int left = 512 - p.server->width() / 2, top = 384 - p.server->height() / 2;
  int ink = 0;
  for (int y = top + 185; y < top + 202; ++y)
    for (int x = left; x < left + p.server->width(); ++x) ink += colour_at(s, x, y) == white;
  return ink;
}

// Waits (a minute at most) for the network autosave in the program folder.
bool autosave_written(const std::string& folder) {
  const std::string file = folder + "/Multiplayer/Network/Autosave.sav";
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!std::filesystem::exists(file)) {
    if (std::chrono::steady_clock::now() >= end) {
      std::fprintf(stderr, "no network autosave came in %s\n", folder.c_str());
      return false;
    }
    std::this_thread::sleep_for(250ms);
  }
  return true;
}

// The click or key that asks a question, then Return (Yes). Another try
// follows when none came: a pop-up that the key or click closed first, or
// the half second after one in which the screen takes nothing.
bool ask_and_answer_yes(DisplayProgram& side, const NetworkPictures& p, const std::string& what,
                        const std::function<void()>& ask) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    ask();
    if (side.wait_for(what, [&](const plat::Bitmap& s) { return centred(s, *p.yes_no); }, 5s)) {
      side.key("Return");
      return side.wait_for(what + " answered", [&](const plat::Bitmap& s) { return !centred(s, *p.yes_no); });
    }
  }
  return false;
}

bool quit_to_main_menu(DisplayProgram& side, const NetworkPictures& p) {
  return ask_and_answer_yes(side, p, "the quit question", [&] { side.key("ctrl+q"); }) &&
         side.wait_for("the main menu after quitting", [&](const plat::Bitmap& s) { return main_menu_shown(s, p); });
}

// The other side's program left: the box that ends play, its OK, the main
// menu.
bool other_left(DisplayProgram& side, const NetworkPictures& p) {
  if (!side.wait_for("the box of the other player gone", [&](const plat::Bitmap& s) { return centred(s, *p.okay); }))
    return false;
  side.save("other_left");
  side.key("Return");
  return side.wait_for("the main menu after the box", [&](const plat::Bitmap& s) { return main_menu_shown(s, p); });
}

// The main menu's fourth button (load a saved e-mail or network game), then
// Load on the first row, where the autosave leads the list: the side's
// password is asked as one set before, with Cancel; typed, it opens the
// server dialog.
bool host_the_autosave(DisplayProgram& side, const NetworkPictures& p, const std::string& password) {
  const int origin_x = 512 - p.main_screen->width() / 2, origin_y = 384 - p.main_screen->height() / 2;
  side.click_at(origin_x + 156, origin_y + 506);
  if (!side.wait_for("the saved games", [&](const plat::Bitmap& s) { return centred(s, *p.saved_games); }))
    return false;
  side.save("saved_games");
  side.click_at(512 - 233, 384 + p.saved_games->height() / 2 - 68);
  if (!side.wait_for("its own password asked", [&](const plat::Bitmap& s) { return prompt_shown(s, *p.check); }))
    return false;
  side.save("own_password");
  std::this_thread::sleep_for(500ms);
  side.type(password);
  side.key("Return");
  if (!side.wait_for("the server dialog", [&](const plat::Bitmap& s) { return centred(s, *p.server); })) return false;
  side.save("hosting");
  return true;
}

// At his checking prompt the joining player types a wrong password: the
// field empties, the note tells the host's wait, and the host counts it;
// once the wait is over the note changes again and the right one is taken.
bool mistype_then_get_in(DisplayProgram& host, DisplayProgram& joiner, const NetworkPictures& p) {
  const plat::Bitmap& prompt = *p.check;
  if (!host.look() || !joiner.look()) return false;
  if (wrong_count_ink(*host.last(), p) != 0) {
    std::fprintf(stderr, "host: its dialog counts wrong passwords before any came\n");
    host.save("failed");
    return false;
  }
  const std::pair<int, int> asked = note_span(*joiner.last(), prompt);
  joiner.type("evil");
  if (!joiner.wait_for("the wrong password typed", [&](const plat::Bitmap& s) { return entry_ink(s, prompt) > 0; },
                       10s))
    return false;
  joiner.key("Return");
  // The host's first wait is a second long: screenshots follow each other.
  std::pair<int, int> waiting;
  const auto told = [&](const plat::Bitmap& s) {
    waiting = note_span(s, prompt);
    return prompt_shown(s, prompt) && entry_ink(s, prompt) == 0 && waiting != asked;
  };
  if (!joiner.wait_for("the wrong password's verdict", told, 20s, 0ms)) return false;
  joiner.save("wrong_password");
  const auto counted = [&](const plat::Bitmap& s) { return centred(s, *p.server) && wrong_count_ink(s, p) > 0; };
  if (!host.wait_for("the wrong password counted", counted, 10s)) return false;
  host.save("wrong_password_counted");
  const auto wait_over = [&](const plat::Bitmap& s) {
    return prompt_shown(s, prompt) && note_span(s, prompt) != waiting;
  };
  if (!joiner.wait_for("the end of the host's wait", wait_over, 10s)) return false;
  joiner.save("another_password");
  joiner.type("beta");
  joiner.key("Return");
  return true;
}

// Both play the resumed game, the Allies to move: the host's dialog and
// the joining player's prompt are gone, and both clocks run.
bool both_play(DisplayProgram& host, DisplayProgram& joiner, const NetworkPictures& p) {
  if (!host.wait_for("the resumed game", [&](const plat::Bitmap& s) { return !centred(s, *p.server); }) ||
      !clock_runs(host, "the clock of the resumed game"))
    return false;
  host.save("resumed_game");
  if (!joiner.wait_for("the resumed game",
                       [&](const plat::Bitmap& s) {
                         return !prompt_shown(s, *p.check) && !centred(s, *p.okay) && !two_line_box_shown(s, p) &&
                                !main_menu_shown(s, p);
                       }) ||
      !clock_runs(joiner, "the clock of the resumed game"))
    return false;
  joiner.save("resumed_game");
  return true;
}

}  // namespace

bool mistype_in_a_resumed_game(DisplayProgram& host, DisplayProgram& joiner, const NetworkPictures& p,
                               const std::string& host_folder, const std::string& joiner_folder) {
  // The game menu's End Turn and Yes: the host writes its autosave as it hands the turn
  // over, the joining program its own as it takes the turn.
  if (!ask_and_answer_yes(host, p, "the end-turn question", [&] { host.click_at(990, 40); }) ||
      !autosave_written(host_folder) || !autosave_written(joiner_folder))
    return false;
  if (!quit_to_main_menu(joiner, p) || !other_left(host, p) || !host_the_autosave(host, p, "alpha") ||
      !join_to_the_prompt(joiner, p, *p.check) || !mistype_then_get_in(host, joiner, p) || !both_play(host, joiner, p))
    return false;
  // The former joining player's autosave holds the Allies' stored password
  // that the host's verdict gave him: loaded to be hosted, it asks his
  // password as one set before (a new-password prompt would show without
  // one), and takes his "beta".
  return quit_to_main_menu(host, p) && other_left(joiner, p) && host_the_autosave(joiner, p, "beta");
}

}  // namespace qv7::test
