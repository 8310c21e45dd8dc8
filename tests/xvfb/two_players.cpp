// Two players over the network, each the real program on an X display of
// its own: the host on the test's display, the joining player on a second
// virtual X server that this test starts (or on the display that
// $QV7_SECOND_DISPLAY names). Both are played as people play them, with
// xdotool, and watched through screenshots; the test itself plays the
// strangers who reach the host's port. Each program starts in a copy of the
// program folder (under TMPDIR when that is set), on a port of its own, with
// a read limit of 5 s.
//
// 1. The host waits for the other player, and a peer opens its session and
//    then reads nothing of the game: the host's dialog goes on painting
//    (its Cancel button lights under the pointer) and its Cancel brings the
//    main menu back at once.
// 2. The host waits again; eight strangers from 127.0.0.2 read the whole
//    game and say nothing, and hold every place the host awaits at once.
//    The joining program, from 127.0.0.1, connects all the same, gets the
//    game, and its player is asked for the Allies' password, his prompt
//    telling the time the host waits for it (ten read limits). 1.5 s later
//    nine connections that say nothing and a peer that reads nothing come;
//    the player types the password 32 s after it was asked, past the 30 s
//    that any other limit of the join has: the game starts on both sides.
//
// Arguments: the game program, the program folder, the folder for the
// screenshots (PNG files). Exits 0 when every check passed.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/host/png_file.hpp"
#include "platform/net/tcp_socket.hpp"
#include "tests/support/loopback_connection.hpp"
#include "tests/xvfb/x_display.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uint32_t caption_blue = 0x0A246A;

std::uint32_t pixel_of(const plat::Bitmap& b, int x, int y) { return b.pixel(x, y) & 0xFFFFFFu; }

// One program on its display: what the player does and sees there.
struct PLAYER {
  std::string name;
  std::string display;
  std::string folder;
  std::string scratch;
  std::string shots;
  pid_t pid = -1;
  std::shared_ptr<plat::Bitmap> last;

  void run(const std::vector<std::string>& argv) const { xtest::run(argv, display); }
  void move(int x, int y) const { run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}); }
  void click(int x, int y) const {
    move(x, y);
    std::this_thread::sleep_for(150ms);
    run({"xdotool", "click", "1"});
  }
  void key(const std::string& k) const { run({"xdotool", "key", k}); }
  void type(const std::string& text) const { run({"xdotool", "type", "--delay", "100", text}); }
  std::shared_ptr<plat::Bitmap> shoot() { return last = xtest::screen_shot(scratch, display); }
  void save(const std::string& what) const {
    if (last) plat::write_png(*last, shots + "/xvfb_two_players_" + name + "_" + what + ".png");
  }
  // Screenshots until one shows what holds, within the limit.
  bool wait_for(const std::string& what, const std::function<bool(const plat::Bitmap&)>& holds,
                std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
      if (shoot() && holds(*last)) return true;
      std::this_thread::sleep_for(200ms);
    } while (std::chrono::steady_clock::now() < end);
    std::fprintf(stderr, "two players: the %s's screen did not show %s\n", name.c_str(), what.c_str());
    save("failed");
    return false;
  }
  // A click, then the wait until the screen at (x, y) shows another colour.
  bool click_until_changed(const std::string& what, int cx, int cy, int x, int y) {
    const std::uint32_t was = last ? pixel_of(*last, x, y) : 0;
    click(cx, cy);
    return wait_for(what, [&](const plat::Bitmap& s) { return pixel_of(s, x, y) != was; });
  }
  std::string error_log() const {
    std::ifstream in(folder + "/ERROR/errorlog.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// The second X server's display, ":N", from its -displayfd line; empty when
// it did not start.
std::string start_x_server(pid_t& server) {
  int ends[2];
  if (::pipe(ends) != 0) return "";
  server = xtest::spawn({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "1024x768x24", "-nolisten",
                         "tcp"});
  ::close(ends[1]);
  std::string number;
  pollfd p{ends[0], POLLIN, 0};
  char c = 0;
  while (server > 0 && ::poll(&p, 1, 10000) > 0 && ::read(ends[0], &c, 1) == 1 && c != '\n') number += c;
  ::close(ends[0]);
  return number.empty() ? "" : ":" + number;
}

// A peer on the loopback address from `local` (another machine's address to
// the host when it is not 127.0.0.1) that opens its session.
plat::TcpSocket session_peer(std::uint16_t port, const std::string& local, bool small_buffers) {
  const int fd = small_buffers ? qv7::test::loopback_connection(local, port, 1024, 536)
                               : qv7::test::loopback_connection(local, port);
  if (fd < 0) throw std::runtime_error("no connection");
  plat::TcpSocket peer(fd);
  peer.set_io_timeout(5000);
  peer.start_session(false);
  return peer;
}

// A peer that opens its session and then reads nothing. Its small receive
// buffer and segments keep the host's end from taking in more than some
// 40 kB of the game (about 1.7 MB with the loopback's usual segments), so
// that the game's sending cannot finish.
plat::TcpSocket non_reader(std::uint16_t port) { return session_peer(port, "127.0.0.1", true); }

// A stranger from 127.0.0.2 that reads the whole game, its weather zones
// and the challenge, and then says nothing.
plat::TcpSocket reader_of_the_game(std::uint16_t port) {
  plat::TcpSocket stranger = session_peer(port, "127.0.0.2", false);
  for (int i = 0; i < 3; ++i) stranger.receive_message();
  return stranger;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: two_players <qv7> <program folder> <screenshot folder>\n");
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  const std::string pattern = xtest::scratch_folder("qv7_two");
  if (pattern.empty()) return 2;
  fs::create_directories(argv[3]);
  const std::uint16_t port = plat::TcpSocket::listen_on(0, 1, "127.0.0.1").local_port();
  pid_t x_server = -1;
  const char* given = std::getenv("QV7_SECOND_DISPLAY");
  const std::string second = given && *given ? given : start_x_server(x_server);
  if (second.empty()) {
    std::fprintf(stderr, "two players: no second X server\n");
    return 2;
  }
  PLAYER host{"host", "", pattern + "/host", pattern + "/host.xwd", argv[3], -1, nullptr};
  PLAYER joiner{"joiner", second, pattern + "/joiner", pattern + "/joiner.xwd", argv[3], -1, nullptr};
  for (PLAYER* p : {&host, &joiner}) {
    fs::copy(argv[2], p->folder, fs::copy_options::recursive);
    std::ofstream(p->folder + "/qv7.ini", std::ios::app) << "#NETWORK_PORT= " << port << "\n#NETWORK_TIMEOUT= 5000\n";
  }
  const std::string interface = host.folder + "/Interface/";
  const auto splash_1 = plat::Bitmap::load_bmp(interface + "splash_1.bmp");
  const auto splash_2 = plat::Bitmap::load_bmp(interface + "splash_2.bmp");
  const auto main_screen = plat::Bitmap::load_bmp(interface + "main_screen.bmp");
  const auto buttons = plat::Bitmap::load_bmp(interface + "menu_buttons.bmp");
  const auto multiplayer = plat::Bitmap::load_bmp(interface + "multiplayer_dialog.bmp");
  const auto server = plat::Bitmap::load_bmp(interface + "network_server_dialog.bmp");
  const auto client = plat::Bitmap::load_bmp(interface + "network_client_dialog.bmp");
  const auto password = plat::Bitmap::load_bmp(interface + "okay_message_dialog_1.bmp");
  if (!splash_1 || !splash_2 || !main_screen || !buttons || !multiplayer || !server || !client || !password) return 2;

  xtest::set_program_environment();
  for (PLAYER* p : {&host, &joiner}) p->pid = xtest::spawn({program}, p->folder, p->display);
  bool passed = host.pid > 0 && joiner.pid > 0;
  const auto step = [&](bool ok) { return passed = passed && ok; };

  const auto main_menu_shown = [&](const plat::Bitmap& s) {
    return pixel_of(s, 600, 100) == pixel_of(*main_screen, 600, 100) &&
           pixel_of(s, 147, 230) == pixel_of(*buttons, 100, 20);
  };
  // A picture of its own size drawn centred on the 1024 x 768 screen, moved
  // by (dx, dy).
  const auto centred_shown = [](const std::shared_ptr<plat::Bitmap>& picture, int dx, int dy) {
    const int left = 512 - picture->width() / 2 + dx, top = 384 - picture->height() / 2 + dy;
    return [picture, left, top](const plat::Bitmap& s) {
      return pixel_of(s, left + 5, top + 5) == pixel_of(*picture, 5, 5) &&
             pixel_of(s, left + picture->width() - 6, top + 150) == pixel_of(*picture, picture->width() - 6, 150);
    };
  };
  const auto server_shown = centred_shown(server, 0, 0);
  const auto password_shown = centred_shown(password, -10, -20);
  const int server_top = 384 - server->height() / 2;
  const int multiplayer_left = 512 - multiplayer->width() / 2, multiplayer_top = 384 - multiplayer->height() / 2;

  // A first start: the video mode dialog (a caption band), its default
  // mode taken by Return, the two splashes clicked away, the main menu.
  const auto to_main_menu = [&](PLAYER& p) {
    const auto caption = [](const plat::Bitmap& s) {
      for (int y = 0; y < s.height(); ++y) {
        int count = 0;
        for (int x = 0; x < s.width(); ++x) count += pixel_of(s, x, y) == caption_blue;
        if (count > 200) return true;
      }
      return false;
    };
    if (!step(p.wait_for("the video mode dialog", caption, 60s))) return;
    p.move(512, 300);
    std::this_thread::sleep_for(150ms);
    p.key("Return");
    for (const auto& splash : {splash_1, splash_2}) {
      if (!step(p.wait_for("a splash", [&](const plat::Bitmap& s) {
            return pixel_of(s, 512, 300) == pixel_of(*splash, 512, 300);
          })))
        return;
      p.click(600, 500);
    }
    step(p.wait_for("the main menu", main_menu_shown));
  };
  // Multiplayer, Host, "Training 1939", OK, Axis, Start, the password
  // "alpha": the server dialog.
  const auto to_the_server_dialog = [&] {
    if (!passed || !step(host.click_until_changed("the multiplayer menu", 150, 320, 512, 384)) ||
        !step(host.click_until_changed("the campaigns", multiplayer_left + 253, multiplayer_top + 279, 800, 350)))
      return;
    host.click(100, 226);
    std::this_thread::sleep_for(300ms);
    if (!step(host.click_until_changed("the sides", 386, 575, 800, 350)) ||
        !step(host.click_until_changed("the options", 392, 383, 900, 300)) ||
        !step(host.click_until_changed("the password", 386, 565, 900, 300)))
      return;
    std::this_thread::sleep_for(1000ms);
    host.type("alpha");
    host.key("Return");
    if (step(host.wait_for("the server dialog", server_shown))) host.save("server_dialog");
  };
  const auto ms_since = [](std::chrono::steady_clock::time_point t) {
    return static_cast<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count());
  };

  to_main_menu(host);
  to_main_menu(joiner);

  // 1. A peer that reads nothing of the game holds neither the painting nor
  // Cancel.
  to_the_server_dialog();
  plat::TcpSocket reads_nothing;
  if (passed) {
    try {
      reads_nothing = non_reader(port);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "two players: the peer that reads nothing: %s\n", e.what());
      passed = false;
    }
  }
  if (passed) {
    // The host has its hello and tries to send the game meanwhile.
    std::this_thread::sleep_for(1000ms);
    const auto cancel_row = [&](const plat::Bitmap& s) {
      std::vector<std::uint32_t> row;
      for (int x = 470; x < 555; ++x) row.push_back(pixel_of(s, x, server_top + 230));
      return row;
    };
    host.move(300, 300);
    const std::vector<std::uint32_t> unlit = host.shoot() ? cancel_row(*host.last) : std::vector<std::uint32_t>{};
    host.move(512, server_top + 240);
    if (step(host.wait_for("the lit Cancel button", [&](const plat::Bitmap& s) { return cancel_row(s) != unlit; },
                           1500ms)))
      host.save("cancel_lit");
    // A held Cancel waits out the peer's read limit of 5 s at least (15 s
    // and 25 s were seen); a quick one takes about 1.4 s from the click to
    // the screenshot of the menu on a quiet machine and above 2 s on a busy
    // one of two cores.
    const auto clicked = std::chrono::steady_clock::now();
    host.click(512, server_top + 240);
    if (step(host.wait_for("the main menu after Cancel", main_menu_shown, 5s)) && ms_since(clicked) > 4000) {
      std::fprintf(stderr, "two players: Cancel took %lld ms\n", ms_since(clicked));
      passed = false;
    }
  }
  reads_nothing.close();

  // 2. The joining player comes after strangers who read the game from
  // another address, and types the password while strangers come, and after
  // every other limit of the join has passed.
  to_the_server_dialog();
  std::vector<plat::TcpSocket> readers;
  if (passed) {
    try {
      for (int i = 0; i < 8; ++i) readers.push_back(reader_of_the_game(port));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "two players: a stranger did not read the game: %s\n", e.what());
      passed = false;
    }
  }
  std::chrono::steady_clock::time_point asked{};
  if (passed && step(joiner.click_until_changed("the multiplayer menu", 150, 320, 512, 384))) {
    joiner.click(multiplayer_left + 253, multiplayer_top + 352);
    if (step(joiner.wait_for("the client dialog", centred_shown(client, 0, 0)))) {
      // Connect, to 127.0.0.1 of "qv7.ini".
      joiner.click(512 - 60, 384 - client->height() / 2 + 240);
      if (step(joiner.wait_for("the Allies' password", password_shown))) {
        asked = std::chrono::steady_clock::now();
        joiner.save("password");
      }
    }
  }
  std::vector<plat::TcpSocket> strangers;
  if (passed) {
    std::this_thread::sleep_for(1500ms);
    try {
      for (int i = 0; i < 9; ++i) strangers.push_back(plat::TcpSocket::connect_to("127.0.0.1", port, 5000));
      strangers.push_back(non_reader(port));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "two players: a stranger did not connect: %s\n", e.what());
      passed = false;
    }
  }
  if (passed) {
    std::this_thread::sleep_until(asked + 32s);
    joiner.type("beta");
    joiner.key("Return");
    const auto game_shown = [&](const plat::Bitmap& s) { return !server_shown(s) && !main_menu_shown(s); };
    if (step(host.wait_for("the game", game_shown, 15s))) host.save("game");
    if (step(joiner.wait_for("the game", [&](const plat::Bitmap& s) {
          return !password_shown(s) && !main_menu_shown(s);
        }))) {
      // A refusal would show its box now, and then the main menu.
      std::this_thread::sleep_for(3000ms);
      if (joiner.shoot() && main_menu_shown(*joiner.last)) {
        std::fprintf(stderr, "two players: the joining player is back at the main menu\n");
        passed = false;
      }
      joiner.save("game");
    }
    // The strangers came beyond the bound of connections awaited at once.
    if (host.error_log().find("Too many connections at once") == std::string::npos) {
      std::fprintf(stderr, "two players: the host awaited every stranger:\n%s\n", host.error_log().c_str());
      passed = false;
    }
  }
  strangers.clear();
  readers.clear();

  // SIGTERM ends each program, cleanly.
  for (PLAYER* p : {&host, &joiner}) {
    if (p->pid <= 0) continue;
    kill(p->pid, SIGTERM);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) {
      ended = waitpid(p->pid, &status, WNOHANG) == p->pid;
      if (!ended) std::this_thread::sleep_for(100ms);
    }
    if (!ended) {
      kill(p->pid, SIGKILL);
      waitpid(p->pid, &status, 0);
    }
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "two players: the %s's program did not end cleanly\n", p->name.c_str());
      passed = false;
    }
  }
  if (x_server > 0) {
    kill(x_server, SIGTERM);
    waitpid(x_server, nullptr, 0);
  }
  fs::remove_all(pattern);
  if (passed) std::printf("two players: passed\n");
  return passed ? 0 : 1;
}
