// The game from outside on a real X display (run under xvfb-run): a hot
// seat game of "Training 1939" in which the game is late to read a key.
// The Axis chooses its password and ends its turn; the message of the
// war's start shows and closes by itself. The moment it is seen to go, the
// game is stopped (SIGSTOP), one "q" is pressed (within the half second in
// which key presses are held after a pop-up went by itself) and the game
// goes on 0.8 s later (SIGCONT), past that half second, as a busy machine
// makes it. The box "Allies: choose a password" must then show an empty
// field. The same at the Allies' end of turn with the Turn Summary before
// "Axis: enter your password", where the Axis's own password must be
// taken; and at the next hand-over the Allies' own password too, as they
// typed it.
// Arguments: the game program, the program folder, the screenshot folder.
// Exits 0 when every check passed.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "tests/xvfb/display_program.hpp"
#include "tests/xvfb/pixel_probe.hpp"
#include "tests/xvfb/start_screens.hpp"
#include "tests/xvfb/x_display.hpp"

namespace {

namespace fs = std::filesystem;
using qv7::test::DisplayProgram;
using qv7::test::PixelProbe;
using namespace std::chrono_literals;

std::uint32_t at(const plat::Bitmap& b, int x, int y) { return b.pixel(x, y) & 0xFFFFFFu; }

struct Pictures {
  std::shared_ptr<plat::Bitmap> splash_1, splash_2, main_screen, buttons, multiplayer, yes_no, choose, check, message,
      summary;
  bool load(const std::string& interface) {
    const auto bmp = [&](const char* name) { return plat::Bitmap::load_bmp(interface + name); };
    splash_1 = bmp("splash_1.bmp");
    splash_2 = bmp("splash_2.bmp");
    main_screen = bmp("main_screen.bmp");
    buttons = bmp("menu_buttons.bmp");
    multiplayer = bmp("multiplayer_dialog.bmp");
    yes_no = bmp("yes_no_message_dialog_1.bmp");
    choose = bmp("okay_message_dialog_1.bmp");
    check = bmp("okay_cancel_message_dialog.bmp");
    message = bmp("splash_message_dialog.bmp");
    summary = bmp("splash_summary_dialog_top.bmp");
    return splash_1 && splash_2 && main_screen && buttons && multiplayer && yes_no && choose && check && message &&
           summary;
  }
};

// Whether the picture shows at (left, top) of the 1024 x 768 screen.
bool shown_at(const plat::Bitmap& s, const plat::Bitmap& picture, int left, int top) {
  const int w = picture.width(), h = picture.height();
  return at(s, left + 5, top + 5) == at(picture, 5, 5) && at(s, left + w - 6, top + h - 6) == at(picture, w - 6, h - 6) &&
         at(s, left + w / 2, top + 3) == at(picture, w / 2, 3);
}

bool centred(const plat::Bitmap& s, const plat::Bitmap& picture) {
  return shown_at(s, picture, 512 - picture.width() / 2, 384 - picture.height() / 2);
}

// The password box draws its picture 10 pixels left of and 20 above the
// centred place; its entry line starts 75 pixels right of and 50 below it.
struct PasswordBox {
  const plat::Bitmap& picture;
  int left() const { return 512 - picture.width() / 2; }
  int top() const { return 384 - picture.height() / 2; }
  bool shown(const plat::Bitmap& s) const { return shown_at(s, picture, left() - 10, top() - 20); }
  // The white ink of the entry's asterisks, which stand above the caret
  // mark's line: none while the field is empty.
  int asterisk_ink(const plat::Bitmap& s) const {
    int ink = 0;
    for (int y = top() + 50; y < top() + 59; ++y)
      for (int x = left() + 75; x < left() + 200; ++x) ink += at(s, x, y) == 0xFFFFFF;
    return ink;
  }
};

bool to_main_menu(DisplayProgram& side, const Pictures& p) {
  return qv7::test::to_main_menu(side, *p.splash_1, *p.splash_2, *p.main_screen, *p.buttons);
}

bool click_until_changed(DisplayProgram& game, const std::string& what, int cx, int cy, int x, int y) {
  const std::uint32_t was = game.last() ? at(*game.last(), x, y) : 0;
  game.click_at(cx, cy);
  return game.wait_for(what, [&](const plat::Bitmap& s) { return at(s, x, y) != was; });
}

// The rows between the map and the panels below: unchanged over two
// screenshots once the game screen has settled.
std::vector<std::uint32_t> strip(const plat::Bitmap& s) {
  std::vector<std::uint32_t> rows;
  for (int y = 661; y < 668; ++y)
    for (int x = 0; x < 1024; ++x) rows.push_back(at(s, x, y));
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: xvfb_late_key <qv7> <program folder> <screenshot folder>\n");
    return 2;
  }
  const char* display = std::getenv("DISPLAY");
  const std::string pattern = xtest::scratch_folder("qv7_xvfb_late");
  if (!display || pattern.empty()) return 2;
  const std::string program = fs::absolute(argv[1]).string();
  const std::string shots = argv[3];
  fs::create_directories(shots);
  Pictures pictures;
  if (!pictures.load(std::string(argv[2]) + "/Interface/")) {
    std::fprintf(stderr, "xvfb late key: the program folder lacks its pictures\n");
    return 2;
  }
  fs::copy(argv[2], pattern + "/program", fs::copy_options::recursive);
  xtest::set_program_environment();
  PixelProbe probe(display);
  DisplayProgram game(display, "xvfb_late_key", shots, pattern + "/screen.xwd");
  if (!probe.open() || !game.start(program, pattern + "/program")) {
    std::fprintf(stderr, "xvfb late key: %s does not start\n", program.c_str());
    return 2;
  }
  bool passed = to_main_menu(game, pictures);
  const auto step = [&](bool ok) { return passed = passed && ok; };
  const PasswordBox choose{*pictures.choose}, check{*pictures.check};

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
    step(game.wait_for("the Axis's new password box", [&](const plat::Bitmap& s) { return choose.shown(s); }));
  }
  if (passed) {
    std::this_thread::sleep_for(500ms);
    game.type("axis1");
    game.key("Return");
  }
  // A pop-up that closes by itself: the message of a turn's event,
  // centred, or the Turn Summary, whose head stands as high as its rows
  // make it.
  struct PopUp {
    const plat::Bitmap* picture;
    int left, top;
  };
  const auto pop_up_in = [&](const plat::Bitmap& s) -> std::optional<PopUp> {
    const plat::Bitmap& message = *pictures.message;
    if (centred(s, message)) return PopUp{&message, 512 - message.width() / 2, 384 - message.height() / 2};
    const plat::Bitmap& head = *pictures.summary;
    const int left = 512 - head.width() / 2;
    for (int top = 0; top + head.height() <= s.height(); ++top)
      if (shown_at(s, head, left, top)) return PopUp{&head, left, top};
    return std::nullopt;
  };
  // The game screen of the side to move, once its summaries went.
  const auto settled = [&](const std::string& who) {
    if (!passed) return;
    std::vector<std::uint32_t> last;
    step(game.wait_for(who + "'s game screen", [&](const plat::Bitmap& s) {
      if (choose.shown(s) || check.shown(s) || pop_up_in(s)) return false;
      const std::vector<std::uint32_t> now = strip(s);
      const bool same = now == last;
      last = now;
      return same;
    }));
  };
  // End Turn and Yes. With late: when a pop-up shows and goes by itself,
  // the game is stopped at once, "q" pressed and the game let go 0.8 s
  // later.
  const auto end_turn = [&](bool late) {
    if (!passed) return;
    // A click while the game waits out the half second after a pop-up
    // went by itself is lost (the screen takes no click then): another
    // follows.
    bool asked = false;
    for (int click = 0; !asked && click < 4; ++click) {
      game.click_at(990, 40);
      const auto end = std::chrono::steady_clock::now() + 5s;
      while (!asked && std::chrono::steady_clock::now() < end)
        asked = game.look() && centred(*game.last(), *pictures.yes_no);
    }
    if (!asked) {
      std::fprintf(stderr, "xvfb late key: End Turn asked nothing\n");
      game.save("failed");
      passed = false;
      return;
    }
    game.key("Return");
    if (!late) return;
    std::optional<PopUp> pop_up;
    if (!step(game.wait_for("a pop-up of the turn's end", [&](const plat::Bitmap& s) {
          return (pop_up = pop_up_in(s)).has_value();
        })))
      return;
    game.save(pop_up->picture == pictures.message.get() ? "message" : "summary");
    // Two corners of its picture, read until they show another colour.
    const plat::Bitmap& picture = *pop_up->picture;
    const int w = picture.width(), h = picture.height();
    const std::vector<std::pair<int, int>> corners{{pop_up->left + 5, pop_up->top + 5},
                                                   {pop_up->left + w - 6, pop_up->top + h - 6}};
    const std::vector<std::uint32_t> shown{at(picture, 5, 5), at(picture, w - 6, h - 6)};
    const auto end = std::chrono::steady_clock::now() + 30s;
    bool gone = false;
    while (!gone && std::chrono::steady_clock::now() < end) {
      gone = probe.pixels(corners) != shown;
      if (!gone) std::this_thread::sleep_for(2ms);
    }
    if (!step(gone)) {
      std::fprintf(stderr, "xvfb late key: the pop-up did not go\n");
      return;
    }
    game.signal(SIGSTOP);
    game.key("q");
    std::this_thread::sleep_for(800ms);
    game.signal(SIGCONT);
  };
  // The password box shows an empty field; the password typed is taken
  // (the box goes) or refused (it stays, its field cleared).
  const auto give_password = [&](const PasswordBox& box, const std::string& who, const std::string& password) {
    if (!passed || !step(game.wait_for(who + "'s password box", [&](const plat::Bitmap& s) { return box.shown(s); })))
      return;
    std::this_thread::sleep_for(600ms);
    game.look();
    game.save(who + "_password_box");
    if (box.asterisk_ink(*game.last()) != 0) {
      std::fprintf(stderr, "xvfb late key: %s's password box shows a letter typed before it\n", who.c_str());
      passed = false;
    }
    game.type(password);
    std::this_thread::sleep_for(300ms);
    game.look();
    game.save(who + "_password_typed");
    game.key("Return");
    if (!game.wait_for(who + "'s password taken", [&](const plat::Bitmap& s) { return !box.shown(s); }, 5s)) {
      std::fprintf(stderr, "xvfb late key: %s's own password \"%s\" was refused\n", who.c_str(), password.c_str());
      passed = false;
    }
  };
  // The message of the war's start goes before the Allies choose theirs,
  // the Turn Summary before the Axis gives its own; the Allies' password
  // asked next is the one they typed.
  settled("the Axis");
  end_turn(true);
  give_password(choose, "Allies", "allied1");
  settled("the Allies");
  end_turn(true);
  give_password(check, "Axis", "axis1");
  settled("the Axis");
  end_turn(false);
  give_password(check, "Allies", "allied1");
  if (passed) {
    settled("the Allies");
    game.save("allies_turn");
  }
  game.signal(SIGTERM);
  game.end_within(10s);
  fs::remove_all(pattern);
  if (passed) std::printf("xvfb late key: passed\n");
  return passed ? 0 : 1;
}
