// Two games from outside over the network, each on an X display of its
// own (the host on DISPLAY, the joining player on a second X server that
// this program starts, or on QV7_SECOND_DISPLAY when that is set): both
// are clicked through their first start to the main menu, the host sets up
// "Training 1939" as the Axis and the other joins on the loopback address.
// On the host's first turn a right click on one of its units opens the
// unit's pop-up menu, and while it is open
//   "pause": the joining player presses P (a pause request): the menu
//            stays, and takes its Escape; the question follows it and takes
//            its Return (Yes); the joining side's box of the accepted pause
//            takes its Return and both clocks run again; then
//   "drop":  the joining program is killed: the menu takes its Escape, the
//            box of the lost connection follows it and takes its Return,
//            and the main menu comes back.
// In "pause" the drop follows the pause in the same game. At the joining
// player's password prompt, before the game starts,
//   "prompt_sigterm": the joining program is ended (SIGTERM) with a password
//            typed: the host goes on waiting, its dialog shown without a
//            box, and a second joining program gets in;
//   "time_out": with a read limit of 2 s (20 s to type the password) the
//            prompt counts the time down; when it is over the joining
//            player is told in a box, whose OK brings the client dialog
//            back, and connecting again he gets in.
// At the joining player's prompt the join fails before his password was
// proven, and the box of the failure stands over the blank screen that his
// prompt stood on, nothing of the map behind it:
//   "host_gone": the host program is killed;
//   "refused": a hostile relay between the two (hostile_relay.hpp) answers
//            the joining player's password with what is no verdict.
// After the game has started on both,
//   "quit":  the host ends its first turn and sits at its Turn Summary
//            while the joining player quits (Ctrl+Q, Yes); closed, the
//            summary gives way to the box of the failed hand-over with the
//            quit notice on the chat;
//   "mistype": the game is resumed from the network autosave, in which the
//            joining side's password exists, and the joining player first
//            types a wrong one (see network_resumed_join.hpp).
// Every screen is awaited for a bounded time; screenshots go to the folder
// given.
// Arguments: the game program, the program folder, the screenshot folder,
// the mode. Exits 0 when every check passed.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/net/tcp_socket.hpp"
#include "tests/xvfb/display_program.hpp"
#include "tests/xvfb/hostile_relay.hpp"
#include "tests/xvfb/network_resumed_join.hpp"
#include "tests/xvfb/network_screens.hpp"
#include "tests/xvfb/x_display.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using qv7::test::centred;
using qv7::test::colour_at;
using qv7::test::DisplayProgram;
using qv7::test::main_menu_shown;
using qv7::test::prompt_note;
using qv7::test::prompt_shown;
using qv7::test::shown_at;
using qv7::test::to_main_menu;
using qv7::test::two_line_box_shown;
using Pictures = qv7::test::NetworkPictures;
using namespace std::chrono_literals;

// A second X server of the screen's size, ended with this object.
class SecondDisplay {
 public:
  SecondDisplay() {
    if (const char* given = std::getenv("QV7_SECOND_DISPLAY"); given && *given) {
      name_ = given;
      return;
    }
    int ready[2];
    if (::pipe(ready) != 0) return;
    const std::string fd = std::to_string(ready[1]);
    char* args[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>(fd.c_str()),
                    const_cast<char*>("-screen"), const_cast<char*>("0"), const_cast<char*>("1024x768x24"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, args, environ) != 0) pid_ = -1;
    ::close(ready[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    char c = 0;
    while (pid_ > 0 && ::read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(ready[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~SecondDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// The pixels of the chat's line (0 the first) over the map's top left.
std::vector<std::uint32_t> chat_line(const plat::Bitmap& s, int line) {
  std::vector<std::uint32_t> pixels;
  for (int y = 24 + 17 * line; y < 41 + 17 * line; ++y)
    for (int x = 10; x < 500; ++x) pixels.push_back(colour_at(s, x, y));
  return pixels;
}

// Of them, those of a protocol line's pale grey ink.
int chat_ink(const plat::Bitmap& s, int line) {
  const std::vector<std::uint32_t> pixels = chat_line(s, line);
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), 0xDCDCDCu));
}

// Where the host right-clicks: one of its corps at the start of "Training
// 1939", and the rows its pop-up menu covers.
constexpr int unit_x = 903, unit_y = 262;

bool menu_shown(const plat::Bitmap& s) {
  int face = 0;
  for (int x = 700; x < 1024; ++x) face += colour_at(s, x, unit_y + 12) == 0xD4D0C8;
  return face > 100;
}

// The pixels of the soldiers of the host's corps at (unit_x, unit_y),
// which its own view shows whether it moves or watches (the unit's mode
// mark beside them shows only while it moves).
std::vector<std::uint32_t> unit_patch(const plat::Bitmap& s) {
  std::vector<std::uint32_t> pixels;
  for (int y = unit_y - 20; y < unit_y + 8; ++y)
    for (int x = unit_x - 25; x < unit_x + 20; ++x) pixels.push_back(colour_at(s, x, y));
  return pixels;
}

// A right click on a unit still selected takes the selection off: the
// next one opens the menu.
bool open_unit_menu(DisplayProgram& host, bool selected) {
  if (selected) {
    host.click_at(unit_x, unit_y, 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  }
  host.click_at(unit_x, unit_y, 3);
  const bool shown = host.wait_for("the unit's pop-up menu", menu_shown, std::chrono::seconds(10));
  host.save("menu");
  return shown;
}

// The menu is still open and no box has been drawn under it or over it.
bool menu_stays(DisplayProgram& host, const Pictures& p, const std::string& after) {
  if (!host.look()) return false;
  const plat::Bitmap& s = *host.last();
  const bool box = centred(s, *p.okay) || centred(s, *p.yes_no);
  if (menu_shown(s) && !box) return true;
  std::fprintf(stderr, "host: after %s the menu is %s and a box %s\n", after.c_str(), menu_shown(s) ? "open" : "gone",
               box ? "shows" : "does not show");
  host.save("failed");
  return false;
}

// The joining program ends (SIGTERM) at its prompt, a password typed: it
// ends cleanly, and the host still waits for the other player, no box over
// its dialog.
bool end_at_the_prompt(DisplayProgram& host, DisplayProgram& joiner, const Pictures& p) {
  joiner.type("beta");
  joiner.signal(SIGTERM);
  if (const int code = joiner.end_within(10s); code != 0) {
    std::fprintf(stderr, "joiner: ended with %d at SIGTERM\n", code);
    return false;
  }
  std::this_thread::sleep_for(3000ms);
  if (!host.look()) return false;
  host.save("after_the_joiner_ended");
  const plat::Bitmap& s = *host.last();
  if (centred(s, *p.server) && !centred(s, *p.okay)) return true;
  std::fprintf(stderr, "host: left its wait when the joining program ended at its prompt\n");
  return false;
}

// The joining player lets his time to type pass: the prompt's time left
// changes from one screenshot to the next; when it is over a box tells him,
// and its OK brings the client dialog back.
bool let_the_time_pass(DisplayProgram& joiner, const Pictures& p) {
  if (!joiner.look()) return false;
  const std::vector<std::uint32_t> first = prompt_note(*joiner.last(), *p.okay);
  joiner.save("time_left_first");
  std::this_thread::sleep_for(2500ms);
  if (!joiner.look()) return false;
  joiner.save("time_left_later");
  if (!prompt_shown(*joiner.last(), *p.okay) || prompt_note(*joiner.last(), *p.okay) == first) {
    std::fprintf(stderr, "joiner: the time left to type the password does not count down\n");
    return false;
  }
  if (!joiner.wait_for("the box of the time over", [&](const plat::Bitmap& s) { return two_line_box_shown(s, p); },
                       30s))
    return false;
  joiner.save("time_over");
  joiner.key("Return");
  return joiner.wait_for("the client dialog again", [&](const plat::Bitmap& s) { return centred(s, *p.client); });
}

// The join has failed at the joining player's prompt: the box of the
// failure comes over the blank screen the prompt stood on, and it stays
// so; its OK leads to the main menu.
bool failed_over_the_blank_screen(DisplayProgram& joiner, const Pictures& p) {
  const auto box = [&](const plat::Bitmap& s) { return centred(s, *p.okay) && !prompt_shown(s, *p.okay); };
  if (!joiner.wait_for("the box of the failed join", box, 20s)) return false;
  joiner.save("failed_join");
  for (int look = 0; look < 2; ++look) {
    if (look > 0) {
      std::this_thread::sleep_for(1000ms);
      if (!joiner.look()) return false;
      joiner.save("failed_join_later");
    }
    if (!box(*joiner.last()) || !qv7::test::blank_around(*joiner.last(), *p.okay)) {
      std::fprintf(stderr, "joiner: the box of the failed join does not stand over the blank screen\n");
      return false;
    }
  }
  joiner.key("Return");
  return joiner.wait_for("the main menu after the box", [&](const plat::Bitmap& s) { return main_menu_shown(s, p); });
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 5 ? argv[4] : "";
  if (mode != "pause" && mode != "drop" && mode != "prompt_sigterm" && mode != "time_out" && mode != "quit" &&
      mode != "mistype" && mode != "host_gone" && mode != "refused") {
    std::fprintf(stderr, "usage: xvfb_network <qv7> <program folder> <screenshot folder> "
                         "pause|drop|prompt_sigterm|time_out|quit|mistype|host_gone|refused\n");
    return 2;
  }
  const std::string pattern = xtest::scratch_folder("qv7_xvfb_net");
  if (pattern.empty()) return 2;
  const std::string program = fs::absolute(argv[1]).string();
  const std::string shots = argv[3];
  fs::create_directories(shots);
  Pictures pictures;
  if (!pictures.load(std::string(argv[2]) + "/Interface/")) {
    std::fprintf(stderr, "xvfb network: the program folder lacks its pictures\n");
    return 2;
  }
  // A port of its own, reached through the loopback address only.
  const std::uint16_t port = plat::TcpSocket::listen_on(0, 1, "127.0.0.1").local_port();
  // The joining program reaches the host through the relay, when there is one.
  std::unique_ptr<qv7::test::HostileRelay> relay;
  if (mode == "refused") relay = std::make_unique<qv7::test::HostileRelay>(port);
  for (const char* side : {"host", "joiner"}) {
    fs::copy(argv[2], pattern + "/" + side, fs::copy_options::recursive);
    const bool through_relay = relay && std::string(side) == "joiner";
    std::ofstream(pattern + "/" + side + "/qv7.ini", std::ios::app)
        << "#NETWORK_PORT= " << (through_relay ? relay->port() : port) << "\n"
        << (mode == "time_out" ? "#NETWORK_TIMEOUT= 2000\n" : "");
  }
  const char* first = std::getenv("DISPLAY");
  SecondDisplay second;
  if (!first || second.name().empty()) {
    std::fprintf(stderr, "xvfb network: no second X display\n");
    return 2;
  }
  xtest::set_program_environment();
  DisplayProgram host(first, "xvfb_net_" + mode + "_host", shots, pattern + "/host.xwd");
  DisplayProgram joiner(second.name(), "xvfb_net_" + mode + "_joiner", shots, pattern + "/joiner.xwd");
  if (!host.start(program, pattern + "/host") || !joiner.start(program, pattern + "/joiner")) {
    std::fprintf(stderr, "xvfb network: %s does not start\n", program.c_str());
    return 2;
  }
  bool passed = to_main_menu(host, pictures) && to_main_menu(joiner, pictures);
  const auto step = [&](bool ok) { return passed = passed && ok; };

  if (passed) step(qv7::test::host_new_game(host, pictures, "alpha"));
  // The joining player: Multiplayer, Join, Connect, his password prompt.
  const auto to_the_prompt = [&] { return qv7::test::join_to_the_prompt(joiner, pictures, *pictures.okay); };
  const auto type_password = [&] {
    std::this_thread::sleep_for(1000ms);
    joiner.type("beta");
    joiner.key("Return");
  };
  if (passed) step(to_the_prompt());
  if (passed && mode == "prompt_sigterm") {
    step(end_at_the_prompt(host, joiner, pictures));
    // A second joining program, from a fresh folder, gets in.
    fs::remove_all(pattern + "/joiner");
    fs::copy(argv[2], pattern + "/joiner", fs::copy_options::recursive);
    std::ofstream(pattern + "/joiner/qv7.ini", std::ios::app) << "#NETWORK_PORT= " << port << "\n";
    if (passed && step(joiner.start(program, pattern + "/joiner")) && step(to_main_menu(joiner, pictures)))
      step(to_the_prompt());
  }
  if (passed && mode == "time_out")
    step(let_the_time_pass(joiner, pictures) && qv7::test::connect(joiner, pictures, *pictures.okay));
  const bool fails_at_the_prompt = mode == "host_gone" || mode == "refused";
  if (passed && mode == "host_gone") host.signal(SIGKILL);
  if (passed && mode != "host_gone") type_password();
  if (passed && fails_at_the_prompt) {
    step(failed_over_the_blank_screen(joiner, pictures));
    // The box is the refusal of the relay's word, not of a link it broke.
    if (relay && (!relay->verdict_forged() || !relay->failure().empty())) {
      std::fprintf(stderr, "relay: no verdict forged %s\n", relay->failure().c_str());
      passed = false;
    }
  }
  // The host's first turn: its clock runs.
  if (passed && !fails_at_the_prompt) {
    step(host.wait_for("the game", [&](const plat::Bitmap& s) { return !centred(s, *pictures.server); }));
    step(qv7::test::clock_runs(host, "the clock running"));
    host.save("game");
  }
  // The joining player asks for a pause while the menu is open; the
  // question waits for the menu, and both sides' clocks run again after it.
  const auto pause_behind_the_menu = [&] {
    if (!open_unit_menu(host, false)) return false;
    joiner.key("p");
    std::this_thread::sleep_for(3000ms);
    if (!menu_stays(host, pictures, "the pause request")) return false;
    host.key("Escape");
    if (!host.wait_for("the pause question",
                       [&](const plat::Bitmap& s) { return centred(s, *pictures.yes_no) && !menu_shown(s); }))
      return false;
    host.save("pause_question");
    host.key("Return");
    if (!host.wait_for("the question answered", [&](const plat::Bitmap& s) { return !centred(s, *pictures.yes_no); }) ||
        !joiner.wait_for("the accepted pause", [&](const plat::Bitmap& s) { return centred(s, *pictures.okay); }))
      return false;
    joiner.save("pause_accepted");
    joiner.key("Return");
    return joiner.wait_for("the box closed", [&](const plat::Bitmap& s) { return !centred(s, *pictures.okay); }) &&
           qv7::test::clock_runs(host, "the clock running again");
  };
  // The joining program ends while the menu is open: the box of the lost
  // connection waits for the menu, and its OK leads to the main menu.
  const auto drop_behind_the_menu = [&] {
    if (!open_unit_menu(host, mode == "pause")) return false;
    joiner.signal(SIGKILL);
    std::this_thread::sleep_for(3000ms);
    if (!menu_stays(host, pictures, "the drop")) return false;
    host.key("Escape");
    if (!host.wait_for("the box of the lost connection",
                       [&](const plat::Bitmap& s) { return centred(s, *pictures.okay) && !menu_shown(s); }))
      return false;
    host.save("drop_box");
    host.key("Return");
    return host.wait_for("the main menu after the drop",
                         [&](const plat::Bitmap& s) { return main_menu_shown(s, pictures); });
  };
  // The host ends its turn and sits at its Turn Summary; the joining
  // player quits meanwhile (Ctrl+Q, Yes) and is back at his main menu.
  // When the host closes the summary its hand-over fails: the box of the
  // failed send shows, and the quit notice stands on the chat over the map
  // with it, the only line there. Its OK leads to the main menu.
  const auto quit_at_the_summary = [&] {
    bool asked = false;
    for (int click = 0; !asked && click < 4; ++click) {
      host.click_at(990, 40);
      asked = host.wait_for("the end-turn question", [&](const plat::Bitmap& s) { return centred(s, *pictures.yes_no); },
                            5s);
    }
    if (!asked) return false;
    host.key("Return");
    const plat::Bitmap& head = *pictures.summary;
    const auto summary_shown = [&](const plat::Bitmap& s) {
      for (int top = 0; top + head.height() <= s.height(); ++top)
        if (shown_at(s, head, 512 - head.width() / 2, top)) return true;
      return false;
    };
    if (!host.wait_for("the Turn Summary", summary_shown)) return false;
    host.save("summary");
    const std::vector<std::uint32_t> own_unit = unit_patch(*host.last());
    const std::vector<std::uint32_t> line_before = chat_line(*host.last(), 0);
    joiner.key("ctrl+q");
    if (!joiner.wait_for("the quit question", [&](const plat::Bitmap& s) { return centred(s, *pictures.yes_no); }))
      return false;
    joiner.key("Return");
    if (!joiner.wait_for("the joiner's main menu", [&](const plat::Bitmap& s) { return main_menu_shown(s, pictures); }))
      return false;
    if (!host.look() || !summary_shown(*host.last())) {
      std::fprintf(stderr, "host: the Turn Summary went before the joining player had quit\n");
      return false;
    }
    host.click_at(512, 420);
    if (!host.wait_for("the box of the failed send", [&](const plat::Bitmap& s) { return centred(s, *pictures.okay); }))
      return false;
    host.save("quit_box");
    // A new line, the notice, alone on the chat.
    const int first = chat_ink(*host.last(), 0), second = chat_ink(*host.last(), 1);
    if (first < 50 || second != 0 || chat_line(*host.last(), 0) == line_before) {
      std::fprintf(stderr, "host: the chat over the failed send's box does not show the quit notice alone\n");
      return false;
    }
    // The map under the box is the host's own view, its corps still there.
    if (unit_patch(*host.last()) != own_unit) {
      std::fprintf(stderr, "host: the map under the failed send's box is not the host's own view\n");
      return false;
    }
    host.key("Return");
    return host.wait_for("the main menu after the box", [&](const plat::Bitmap& s) { return main_menu_shown(s, pictures); });
  };
  if (passed && (mode == "prompt_sigterm" || mode == "time_out" || mode == "mistype")) {
    // The joining side plays too: neither its prompt nor a box nor the menu.
    step(joiner.wait_for("the game", [&](const plat::Bitmap& s) {
      return !prompt_shown(s, *pictures.okay) && !two_line_box_shown(s, pictures) && !centred(s, *pictures.okay) &&
             !main_menu_shown(s, pictures);
    }));
    joiner.save("game");
    if (passed && mode == "mistype")
      step(qv7::test::mistype_in_a_resumed_game(host, joiner, pictures, pattern + "/host", pattern + "/joiner"));
  } else if (mode == "quit") {
    if (passed) step(quit_at_the_summary());
  } else if (!fails_at_the_prompt) {
    if (passed && mode == "pause") step(pause_behind_the_menu());
    if (passed) step(drop_behind_the_menu());
  }
  host.signal(SIGTERM);
  joiner.signal(SIGTERM);
  host.end_within(5s);
  joiner.end_within(5s);
  fs::remove_all(pattern);
  if (passed) std::printf("xvfb network: passed\n");
  return passed ? 0 : 1;
}
