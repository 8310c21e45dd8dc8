// The game from outside on a real X display (run under xvfb-run, bare or
// with a window manager): a hot seat game of "Training 1939". The Axis
// chooses its password and ends its turn; the pop-up of the war's start
// shows and goes by itself, and "Allies: choose a password" comes with its
// OK where the pointer rests. With "aimed": the instant the box shows, a
// click there and Return, as a player gives them to close the pop-up he
// sees going: the box takes neither, and stays with its field empty. A
// second later a click on OK, as a player gives it who means the empty
// password: the box takes it and goes. With "typed": the player, who waited
// for his prompt, types his password from 0.3 s after it shows, a letter
// each 0.3 s, and Return 0.7 s after the last: every letter shows its
// asterisk, and the box takes the Return and goes.
// Arguments: the game program, the program folder, the screenshot folder,
// the screenshots' prefix, "aimed" or "typed".
// Exits 0 when every check passed.
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "tests/xvfb/display_program.hpp"
#include "tests/xvfb/network_screens.hpp"
#include "tests/xvfb/pixel_probe.hpp"
#include "tests/xvfb/x_display.hpp"

namespace {

namespace fs = std::filesystem;
using namespace qv7::test;
using namespace std::chrono_literals;

// The rows between the map and the panels below: unchanged over two
// screenshots once the game screen has settled.
std::vector<std::uint32_t> strip(const plat::Bitmap& s) {
  std::vector<std::uint32_t> rows;
  for (int y = 661; y < 668; ++y)
    for (int x = 0; x < 1024; ++x) rows.push_back(colour_at(s, x, y));
  return rows;
}

// The new-password prompt: its picture drawn 10 pixels left of and 20
// above the centred place, its OK 105 to 141 below that place, its entry
// line 75 pixels right of and 50 below it.
struct Prompt {
  const plat::Bitmap& picture;
  int left() const { return 512 - picture.width() / 2; }
  int top() const { return 384 - picture.height() / 2; }
  std::pair<int, int> ok() const { return {512 - 10, top() + 123}; }
  // The points prompt_shown compares, and their colours in the picture.
  std::vector<std::pair<int, int>> probe_points() const {
    const int l = left() - 10, t = top() - 20, w = picture.width(), h = picture.height();
    return {{l + 5, t + 5}, {l + w - 6, t + h - 6}, {l + w / 2, t + 3}};
  }
  std::vector<std::uint32_t> probe_colours() const {
    const int w = picture.width(), h = picture.height();
    return {colour_at(picture, 5, 5), colour_at(picture, w - 6, h - 6), colour_at(picture, w / 2, 3)};
  }
  // The white ink of the entry's asterisks, which stand above the caret
  // mark's line: none while the field is empty.
  int asterisk_ink(const plat::Bitmap& s) const {
    int ink = 0;
    for (int y = top() + 50; y < top() + 59; ++y)
      for (int x = left() + 75; x < left() + 200; ++x) ink += colour_at(s, x, y) == 0xFFFFFF;
    return ink;
  }
};

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 6 ? argv[5] : "";
  if (mode != "aimed" && mode != "typed") {
    std::fprintf(stderr, "usage: xvfb_aimed_press <qv7> <program folder> <screenshot folder> <prefix> aimed|typed\n");
    return 2;
  }
  const char* display = std::getenv("DISPLAY");
  const std::string pattern = xtest::scratch_folder("qv7_xvfb_aimed");
  if (!display || pattern.empty()) return 2;
  const std::string program = fs::absolute(argv[1]).string();
  const std::string shots = argv[3];
  fs::create_directories(shots);
  NetworkPictures pictures;
  const std::string interface = std::string(argv[2]) + "/Interface/";
  const std::shared_ptr<plat::Bitmap> message = plat::Bitmap::load_bmp(interface + "splash_message_dialog.bmp");
  if (!pictures.load(interface) || !message) {
    std::fprintf(stderr, "xvfb aimed press: the program folder lacks its pictures\n");
    return 2;
  }
  fs::copy(argv[2], pattern + "/program", fs::copy_options::recursive);
  xtest::set_program_environment();
  PixelProbe probe(display);
  DisplayProgram game(display, argv[4], shots, pattern + "/screen.xwd");
  if (!probe.open() || !game.start(program, pattern + "/program")) {
    std::fprintf(stderr, "xvfb aimed press: %s does not start\n", program.c_str());
    return 2;
  }
  bool passed = to_main_menu(game, pictures);
  const auto step = [&](bool ok) { return passed = passed && ok; };
  const auto fail = [&](const char* why) {
    if (!passed) return;
    std::fprintf(stderr, "xvfb aimed press: %s\n", why);
    game.save("failed");
    passed = false;
  };
  const Prompt prompt{*pictures.okay};

  // Multiplayer, Hot Seat, "Training 1939", OK, the options' Start, the
  // Axis's password.
  const plat::Bitmap& multiplayer = *pictures.multiplayer;
  const int menu_left = 512 - multiplayer.width() / 2, menu_top = 384 - multiplayer.height() / 2;
  if (passed && step(click_until_changed(game, "the multiplayer menu", 150, 320, 512, 384)) &&
      step(click_until_changed(game, "the campaigns", menu_left + 253, menu_top + 130, 800, 350))) {
    game.click_at(100, 226);
    std::this_thread::sleep_for(300ms);
  }
  if (passed && step(click_until_changed(game, "the options", 386, 575, 900, 300))) {
    game.click_at(386, 565);
    step(game.wait_for("the Axis's password box", [&](const plat::Bitmap& s) { return prompt_shown(s, prompt.picture); }));
  }
  // The ink of one asterisk, from the Axis's five.
  int asterisk = 0;
  if (passed) {
    std::this_thread::sleep_for(500ms);
    game.type("axis1");
    std::this_thread::sleep_for(300ms);
    if (game.look()) asterisk = prompt.asterisk_ink(*game.last()) / 5;
    game.key("Return");
  }
  // A pop-up that closes by itself: the message of a turn's event,
  // centred, or the Turn Summary, whose head stands as high as its rows
  // make it.
  const auto pop_up_in = [&](const plat::Bitmap& s) {
    if (centred(s, *message)) return true;
    const plat::Bitmap& head = *pictures.summary;
    for (int top = 0; top + head.height() <= s.height(); ++top)
      if (shown_at(s, head, 512 - head.width() / 2, top)) return true;
    return false;
  };
  if (passed) {
    std::vector<std::uint32_t> last;
    step(game.wait_for("the Axis's game screen", [&](const plat::Bitmap& s) {
      if (prompt_shown(s, prompt.picture) || pop_up_in(s)) return false;
      const std::vector<std::uint32_t> now = strip(s);
      const bool same = now == last;
      last = now;
      return same;
    }));
  }
  // End Turn and Yes; then the pointer rests where the prompt's OK will
  // be, over the pop-up, which it never presses.
  if (passed) {
    bool asked = false;
    for (int click = 0; !asked && click < 4; ++click) {
      game.click_at(990, 40);
      asked = game.wait_for("the End Turn question", [&](const plat::Bitmap& s) { return centred(s, *pictures.yes_no); },
                            5s);
    }
    if (!asked) fail("End Turn asked nothing");
  }
  if (passed) {
    game.key("Return");
    game.move_to(prompt.ok().first, prompt.ok().second);
    step(game.wait_for("a pop-up of the turn's end", pop_up_in));
    game.save("pop_up");
  }
  // The prompt, caught the instant it shows.
  std::chrono::steady_clock::time_point shown_at_time;
  if (passed) {
    const std::vector<std::pair<int, int>> points = prompt.probe_points();
    const std::vector<std::uint32_t> colours = prompt.probe_colours();
    const auto end = std::chrono::steady_clock::now() + 60s;
    bool shown = false;
    while (!shown && std::chrono::steady_clock::now() < end) {
      shown = probe.pixels(points) == colours;
      if (!shown) std::this_thread::sleep_for(2ms);
    }
    if (!shown) fail("the Allies' password box did not show");
    shown_at_time = std::chrono::steady_clock::now();
  }
  // Typed: the letters from 0.3 s after the box shows, 0.3 s apart, and
  // Return after a pause.
  if (passed && mode == "typed") {
    game.run_tool({"xdotool", "sleep", "0.3", "key", "--delay", "300", "a", "l", "l", "i", "e", "s", "1"});
    std::this_thread::sleep_for(700ms);
    const int ink = game.look() ? prompt.asterisk_ink(*game.last()) : 0;
    game.save("prompt_typed_into");
    if (asterisk == 0 || ink != 7 * asterisk) {
      std::fprintf(stderr, "xvfb aimed press: %d asterisks shown of 7 typed\n", asterisk ? ink / asterisk : 0);
      fail("the box did not take every letter typed");
    }
  }
  if (passed && mode == "typed") {
    game.key("Return");
    const auto gone = [&](const plat::Bitmap& s) { return !prompt_shown(s, prompt.picture); };
    if (game.wait_for("the password taken", gone, 5s)) {
      game.save("typed_password_taken");
    } else {
      fail("the Return after the password was not taken");
    }
  }
  // Aimed: the click and Return at once.
  if (passed && mode == "aimed") {
    game.run_tool({"xdotool", "click", "1"});
    game.key("Return");
    const auto pressed = std::chrono::steady_clock::now() - shown_at_time;
    std::printf("xvfb aimed press: clicked and pressed Return %d ms after the box showed\n",
                static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(pressed).count()));
    std::this_thread::sleep_for(700ms);
    if (!game.look()) fail("no screenshot");
  }
  if (passed && mode == "aimed") {
    game.save("prompt_after_the_aimed_presses");
    if (!prompt_shown(*game.last(), prompt.picture)) fail("the box took the click or Return aimed at the pop-up");
    if (prompt.asterisk_ink(*game.last()) != 0) fail("the box's field holds a letter");
  }
  // A second after it showed, a click on OK: the empty password is taken.
  if (passed && mode == "aimed") {
    std::this_thread::sleep_until(shown_at_time + 1000ms);
    game.run_tool({"xdotool", "click", "1"});
    if (!game.wait_for("the empty password taken", [&](const plat::Bitmap& s) { return !prompt_shown(s, prompt.picture); },
                       5s))
      fail("the click on OK a second later did not take the empty password");
  }
  if (passed && mode == "aimed") game.save("empty_password_taken");
  game.signal(SIGTERM);
  game.end_within(10s);
  fs::remove_all(pattern);
  if (passed) std::printf("xvfb aimed press: passed\n");
  return passed ? 0 : 1;
}
