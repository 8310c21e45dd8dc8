// The game from outside, on a real X display without a window manager (run
// under xvfb-run): starts the program in a copy of its folder (under TMPDIR
// when that is set), answers the video mode dialog of a first start, clicks
// with xdotool, takes screenshots with xwd and checks them against the
// program's pictures, and ends the program through the credits (by a click,
// or by Escape and a key, which the program takes without a window manager
// to give it the keyboard).
// Exits 0 when every check passed.
//
// Arguments: the game program, the program folder, the folder for the
// screenshots (PNG files), and optionally "click": then the video mode
// dialog is answered by clicking the largest mode and OK, and the pictures,
// centred on the screen, are found where they would be at that mode; or
// "sigterm": the program is sent SIGTERM (a logout, kill) while the video
// mode dialog waits, and must end as its close does, with exit code 0. The
// program may be the editor in this mode: with nothing to save it ends at
// once as well, without a question. "close_box": the program's window gets
// WM_DELETE_WINDOW while the video mode dialog waits, as a window manager
// sends it when the user clicks the close box: the game ends with exit code
// 0; the editor first asks whether to exit, and ends when Return answers
// Yes. "reports": from the main menu a new game of "Training 1939" as the
// Axis; Tab opens the reports and their Close button closes them, and the
// rows between the map and the panels below must show what they showed
// before; SIGTERM then ends the game. "message": the same new game; the
// game menu's End Turn button shows its question, whose picture and line
// are checked, and Escape closes it before SIGTERM ends the game.
// "country_data" (the editor, on a screen of 1280 x 1024): in a new
// campaign's production queue the day 31 of September and the year 9999
// are typed, and Add queues the unit under the date kept in range, without
// a box. Then the add
// unit dialog, open beside the map on France, must show France's new
// status line as soon as Country Data has set its activation to 50;
// SIGTERM, twice for the unsaved campaign, ends the editor. "save_name":
// the same new game as "message"; Ctrl+S opens the save dialog,
// "\u00e9t\u00e9" is typed after the proposed name and its Save button
// saves: the file must appear under its UTF-8 name, and the load list of
// the next Ctrl+S must show it (a screenshot); the same name typed there
// and No to the question whether to replace it, Backspace and "x" in the
// name box give a save of that name; SIGTERM then ends the game.
// "host_cancel": from the main menu the network host's way to its server
// dialog ("Training 1939", the Axis, the options, a password); a
// connection to the game's port that says nothing is opened, and the
// dialog's Cancel, clicked while the host waits for its hello, must bring
// the main menu back within a few seconds, long before the read limit,
// and close the connection; SIGTERM then ends the game. "join_cancel": from
// the main menu the joining player's client dialog; Connect to a host on
// the loopback address that takes the connection and says nothing, then the
// dialog's Cancel must bring the main menu back within a few seconds, long
// before the read limit, with no box; SIGTERM then ends the game.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "platform/host/png_file.hpp"
#include "platform/net/tcp_socket.hpp"
#include "tests/xvfb/x_display.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

using xtest::run;
using xtest::screen_shot;
using xtest::spawn;

// Sends the program's top-level window (found by its _NET_WM_PID) the
// window manager's close request, WM_DELETE_WINDOW. True when sent.
bool send_close_box(pid_t pid) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
  const Atom window_pid = XInternAtom(display, "_NET_WM_PID", False);
  ::Window root = DefaultRootWindow(display), parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  bool sent = false;
  if (XQueryTree(display, root, &root, &parent, &children, &count)) {
    for (unsigned int i = 0; i < count && !sent; ++i) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, left = 0;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, children[i], window_pid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                             &left, &data) != Success || !data)
        continue;
      if (format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = children[i];
        e.xclient.message_type = protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(delete_window);
        e.xclient.data.l[1] = CurrentTime;
        sent = XSendEvent(display, children[i], False, NoEventMask, &e) != 0;
      }
      XFree(data);
    }
    if (children) XFree(children);
  }
  XFlush(display);
  XCloseDisplay(display);
  return sent;
}

struct Check {
  std::string scratch;
  std::string shots;
  // This run's screenshots start with it, so that runs side by side keep
  // their own.
  std::string prefix;
  std::shared_ptr<plat::Bitmap> last;

  // Takes screenshots until the condition holds on one (at most 30 s).
  bool wait_for(const std::string& what, const std::function<bool(const plat::Bitmap&)>& holds) {
    for (int i = 0; i < 120; ++i) {
      last = screen_shot(scratch);
      if (last && holds(*last)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    std::fprintf(stderr, "xvfb acceptance: no screen showed %s\n", what.c_str());
    if (last) plat::write_png(*last, shots + "/" + prefix + "failed.png");
    return false;
  }
  void save(const std::string& name) {
    if (last) plat::write_png(*last, shots + "/" + prefix + name + ".png");
  }
};

std::uint32_t pixel_of(const std::shared_ptr<plat::Bitmap>& b, int x, int y) { return b->pixel(x, y) & 0xFFFFFFu; }

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 5 ? argv[4] : "";
  if (argc != 4 && !(argc == 5 && (mode == "click" || mode == "sigterm" || mode == "close_box" || mode == "reports" ||
                                   mode == "message" || mode == "country_data" || mode == "save_name" ||
                                   mode == "host_cancel" || mode == "join_cancel"))) {
    std::fprintf(stderr,
                 "usage: xvfb_acceptance <qv7> <program folder> <screenshot folder> "
                 "[click|sigterm|close_box|reports|message|country_data|save_name|host_cancel|join_cancel]\n");
    return 2;
  }
  const bool click_setup = mode == "click";
  const bool close_box_at_setup = mode == "close_box";
  const bool reports_in_game = mode == "reports";
  const bool message_in_game = mode == "message";
  const bool save_in_game = mode == "save_name";
  const bool host_cancel = mode == "host_cancel";
  const bool join_cancel = mode == "join_cancel";
  const bool in_game = reports_in_game || message_in_game || save_in_game || host_cancel || join_cancel;
  const bool country_data_in_editor = mode == "country_data";
  // Both end the program at its first start's video mode dialog.
  const bool sigterm_at_setup = mode == "sigterm" || close_box_at_setup;
  const std::string program = fs::absolute(argv[1]).string();
  const std::string program_name = fs::path(program).filename().string();
  const std::string shot_prefix = (program_name == "qv7" ? "" : program_name + "_") +
                                  (click_setup            ? "xvfb_click_"
                                   : close_box_at_setup ? "xvfb_close_box_"
                                   : reports_in_game    ? "xvfb_reports_"
                                   : message_in_game    ? "xvfb_message_"
                                   : country_data_in_editor ? "xvfb_country_data_"
                                   : save_in_game       ? "xvfb_save_name_"
                                   : host_cancel        ? "xvfb_host_cancel_"
                                   : join_cancel        ? "xvfb_join_cancel_"
                                   : sigterm_at_setup   ? "xvfb_sigterm_"
                                                        : "xvfb_");
  const std::string pattern = xtest::scratch_folder("qv7_xvfb");
  if (pattern.empty()) return 2;
  const std::string folder = pattern + "/program";
  fs::copy(argv[2], folder, fs::copy_options::recursive);
  fs::create_directories(argv[3]);
  // The host listens on a port of its own, on this machine only reached
  // through the loopback address.
  std::uint16_t host_port = 0;
  // The silent host of the joining player: it listens, takes nothing and
  // says nothing.
  plat::TcpSocket silent_host;
  if (host_cancel || join_cancel) {
    if (join_cancel) silent_host = plat::TcpSocket::listen_on(0, 1, "127.0.0.1");
    host_port = join_cancel ? silent_host.local_port() : plat::TcpSocket::listen_on(0, 1, "127.0.0.1").local_port();
    std::ofstream(folder + "/qv7.ini", std::ios::app) << "#NETWORK_PORT= " << host_port << "\n";
  }
  Check check{pattern + "/screen.xwd", argv[3], shot_prefix, nullptr};

  const std::string interface = folder + "/Interface/";
  auto splash_1 = plat::Bitmap::load_bmp(interface + "splash_1.bmp");
  auto splash_2 = plat::Bitmap::load_bmp(interface + "splash_2.bmp");
  auto main_screen = plat::Bitmap::load_bmp(interface + "main_screen.bmp");
  auto buttons = plat::Bitmap::load_bmp(interface + "menu_buttons.bmp");
  if (!splash_1 || !splash_2 || !main_screen || !buttons) return 2;

  xtest::set_program_environment();
  const pid_t game = spawn({program}, folder);
  if (game < 0) return 2;
  bool passed = true;
  auto step = [&](bool ok) {
    passed = passed && ok;
    return passed;
  };
  auto click_at = [&](int x, int y) {
    run({"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    run({"xdotool", "click", "1"});
  };
  // A first start on this screen: the video mode dialog, centred, with its
  // caption band (its first row is found on the screen).
  constexpr std::uint32_t caption_blue = 0x0A246A;
  int caption_top = -1;
  int caption_middle = -1;
  int caption_width = 0;
  // The first row of a caption band more than 200 pixels wide.
  auto caption_of = [&](const plat::Bitmap& s, int& top, int& middle, int& width) {
    for (int y = 0; y < s.height(); ++y) {
      int first = -1, count = 0;
      for (int x = 0; x < s.width(); ++x) {
        if ((s.pixel(x, y) & 0xFFFFFF) != caption_blue) continue;
        if (first < 0) first = x;
        ++count;
      }
      if (count > 200) {
        top = y;
        middle = first + count / 2;
        width = count;
        return true;
      }
    }
    return false;
  };
  auto find_caption = [&](const plat::Bitmap& s) { return caption_of(s, caption_top, caption_middle, caption_width); };
  int status = 0;
  bool reaped = false;
  auto running = [&] {
    if (!reaped && waitpid(game, &status, WNOHANG) == game) reaped = true;
    return !reaped;
  };
  if (step(check.wait_for("the video mode dialog", find_caption))) {
    check.save("video_mode_dialog");
    if (close_box_at_setup) {
      passed = false;  // checked by the way the program ends
      if (!send_close_box(game)) std::fprintf(stderr, "xvfb acceptance: no window of the program to close\n");
      if (program_name == "editor") {
        // The question's box (a caption band of another width than the
        // dialog's) while the editor waits for the answer.
        int top = 0, middle = 0, width = 0;
        const int dialog_width = caption_width;
        if (check.wait_for("the question whether to exit", [&](const plat::Bitmap& s) {
              return caption_of(s, top, middle, width) && width != dialog_width;
            }) && running()) {
          check.save("exit_question");
          std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        if (running()) {
          run({"xdotool", "key", "Return"});
        } else {
          std::fprintf(stderr, "xvfb acceptance: the editor ended without asking\n");
          caption_top = -1;
        }
      }
    } else if (sigterm_at_setup) {
      kill(game, SIGTERM);
      passed = false;  // no screen to check: only the way the program ends counts
    } else if (click_setup) {
      // The sixth and last line of the mode list is the screen's own size;
      // its highlight shows that the click landed on it. The desktop is the
      // screen's size, so the dialog is shown unscaled.
      click_at(caption_middle, caption_top + 130);
      if (step(check.wait_for("the largest mode chosen", [&](const plat::Bitmap& s) {
            return (s.pixel(caption_middle, caption_top + 130) & 0xFFFFFF) == caption_blue &&
                   (s.pixel(caption_middle, caption_top + 65) & 0xFFFFFF) != caption_blue;
          }))) {
        check.save("video_mode_chosen");
        click_at(caption_middle, caption_top + 309);
      }
    } else {
      run({"xdotool", "mousemove", "512", "300"});
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      run({"xdotool", "key", "Return"});
    }
  }
  // The pictures are 1024 x 768, centred on the screen of the chosen mode.
  int ox = 0, oy = 0;
  if (check.last) {
    ox = (check.last->width() - 1024) / 2;
    oy = (check.last->height() - 768) / 2;
  }
  auto screen = [&](const plat::Bitmap& s, int x, int y) { return s.pixel(x + ox, y + oy) & 0xFFFFFF; };
  auto click_on = [&](int x, int y) { click_at(x + ox, y + oy); };
  // Points away from the text lines, where the pictures are plain.
  if (passed && !country_data_in_editor && step(check.wait_for("splash 1", [&](const plat::Bitmap& s) {
        return screen(s, 512, 300) == pixel_of(splash_1, 512, 300);
      }))) {
    check.save("splash_1");
    click_on(600, 500);
  }
  if (passed && !country_data_in_editor && step(check.wait_for("splash 2", [&](const plat::Bitmap& s) {
        return screen(s, 512, 300) == pixel_of(splash_2, 512, 300);
      }))) {
    click_on(600, 500);
  }
  if (passed && !country_data_in_editor && step(check.wait_for("the main menu", [&](const plat::Bitmap& s) {
        return screen(s, 600, 100) == pixel_of(main_screen, 600, 100) &&
               screen(s, 147, 230) == pixel_of(buttons, 100, 20);
      }))) {
    check.save("main_menu");
    if (!in_game) run({"xdotool", "mousemove", std::to_string(150 + ox), std::to_string(232 + oy)});
  }
  // A click, then the wait until the screen at (x, y) shows another colour.
  auto click_until_changed = [&](const std::string& what, int cx, int cy, int x, int y) {
    const std::uint32_t was = check.last ? screen(*check.last, x, y) : 0;
    click_on(cx, cy);
    return step(check.wait_for(what, [&](const plat::Bitmap& s) { return screen(s, x, y) != was; }));
  };
  // The rows between the map and the panels below.
  auto strip = [&](const plat::Bitmap& s) {
    std::vector<std::uint32_t> rows;
    for (int y = 661; y < 668; ++y)
      for (int x = 0; x < 1024; ++x) rows.push_back(screen(s, x, y));
    return rows;
  };
  // The end-of-turn question from the game menu's first button: its picture
  // centred on the screen, its line in white ink inside the picture and
  // clear of the frame; Escape closes it without an answer.
  auto check_end_turn_question = [&] {
    const auto picture = plat::Bitmap::load_bmp(interface + "yes_no_message_dialog_1.bmp");
    if (!step(picture != nullptr)) return;
    const int w = picture->width(), h = picture->height();
    const int left = 512 - w / 2, top = 384 - h / 2;
    const auto shows_picture = [&](const plat::Bitmap& s) {
      return screen(s, left + 2, top + 2) == pixel_of(picture, 2, 2) &&
             screen(s, left + w - 3, top + h - 3) == pixel_of(picture, w - 3, h - 3);
    };
    click_on(990, 40);
    if (!step(check.wait_for("the end-turn question", shows_picture))) return;
    check.save("end_turn_question");
    int first = -1, last = -1;
    for (int y = top + 70; y < top + 90; ++y)
      for (int x = left; x < left + w; ++x)
        if (screen(*check.last, x, y) == 0xFFFFFF) {
          if (first < 0 || x < first) first = x;
          last = std::max(last, x);
        }
    if (first < left + 12 || last >= left + w - 12) {
      std::fprintf(stderr, "xvfb acceptance: the question's line spans x %d to %d in a picture from %d to %d\n", first,
                   last, left, left + w - 1);
      passed = false;
      return;
    }
    run({"xdotool", "key", "Escape"});
    if (step(check.wait_for("the question closed", [&](const plat::Bitmap& s) { return !shows_picture(s); })))
      check.save("question_closed");
  };
  // A save named with letters outside ASCII, typed as a player types them.
  auto check_save_name = [&] {
    const std::string saves = folder + "/Save";
    const auto saved_as = [&](const std::string& end) {
      std::error_code error;
      for (const auto& entry : fs::directory_iterator(saves, error))
        if (entry.path().filename().string().ends_with(end)) return true;
      return false;
    };
    const auto saved = [&] { return saved_as("\xc3\xa9t\xc3\xa9.sav"); };
    const std::uint32_t map = screen(*check.last, 512, 300);
    const auto dialog_shown = [&](const plat::Bitmap& s) { return screen(s, 512, 300) != map; };
    run({"xdotool", "key", "ctrl+s"});
    if (!step(check.wait_for("the save dialog", dialog_shown))) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    run({"xdotool", "type", "--delay", "100", "\xc3\xa9t\xc3\xa9"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    check.last = screen_shot(check.scratch);
    check.save("typed");
    click_on(278, 565);  // the Save button
    bool written = false;
    for (int i = 0; i < 40 && !written; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      written = saved();
    }
    if (!written) {
      std::fprintf(stderr, "xvfb acceptance: no save named \"...\xc3\xa9t\xc3\xa9.sav\" in %s\n", saves.c_str());
      passed = false;
      return;
    }
    if (!step(check.wait_for("the save dialog closed", [&](const plat::Bitmap& s) { return !dialog_shown(s); })))
      return;
    run({"xdotool", "key", "ctrl+s"});
    if (!step(check.wait_for("the save dialog again", dialog_shown))) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    check.last = screen_shot(check.scratch);
    check.save("listed");
    // The same name again: No in the question whether to replace it, then
    // the name box takes Backspace and a letter, and Save writes that name.
    const auto question = plat::Bitmap::load_bmp(interface + "yes_no_message_dialog_1.bmp");
    if (!step(question != nullptr)) return;
    const int top = 384 - question->height() / 2, left = 512 - question->width() / 2;
    const auto question_shown = [&](const plat::Bitmap& s) {
      return screen(s, left + 2, top + 2) == pixel_of(question, 2, 2) &&
             screen(s, left + question->width() - 3, top + 141) == pixel_of(question, question->width() - 3, 141);
    };
    run({"xdotool", "type", "--delay", "100", "\xc3\xa9t\xc3\xa9"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    click_on(278, 565);
    if (!step(check.wait_for("the question whether to replace the save", question_shown))) return;
    check.save("replace_question");
    click_on(512 + 60, top + 141);  // its No button
    if (!step(check.wait_for("the question answered", [&](const plat::Bitmap& s) { return !question_shown(s); })))
      return;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run({"xdotool", "key", "--delay", "100", "BackSpace", "x"});
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    check.last = screen_shot(check.scratch);
    check.save("renamed_after_no");
    click_on(278, 565);
    bool renamed = false;
    for (int i = 0; i < 40 && !renamed; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      renamed = saved_as("\xc3\xa9tx.sav");
    }
    if (!renamed) {
      std::fprintf(stderr, "xvfb acceptance: after No, no save named \"...\xc3\xa9tx.sav\" in %s\n", saves.c_str());
      passed = false;
    }
  };
  // Whether a network dialog's picture, centred on the screen, shows.
  const auto centred_picture_shown = [&](const std::shared_ptr<plat::Bitmap>& picture) {
    const int left = 512 - picture->width() / 2, top = 384 - picture->height() / 2;
    return [&, picture, left, top](const plat::Bitmap& s) {
      return screen(s, left + 5, top + 5) == pixel_of(picture, 5, 5) &&
             screen(s, left + picture->width() - 6, top + 150) == pixel_of(picture, picture->width() - 6, 150);
    };
  };
  // A Cancel clicked at `clicked` that took more than a few seconds fails.
  const auto cancelled_in_time = [&](std::chrono::steady_clock::time_point clicked) {
    const auto waited = std::chrono::steady_clock::now() - clicked;
    check.save("cancelled");
    if (waited <= std::chrono::seconds(5)) return;
    std::fprintf(stderr, "xvfb acceptance: Cancel took %lld ms\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()));
    passed = false;
  };
  // The host's Cancel while a connection has not said its hello.
  auto check_host_cancel = [&] {
    const auto server = plat::Bitmap::load_bmp(interface + "network_server_dialog.bmp");
    if (!step(server != nullptr)) return;
    const int top = 384 - server->height() / 2;
    const auto dialog_shown = centred_picture_shown(server);
    if (!step(check.wait_for("the server dialog", dialog_shown))) return;
    check.save("server_dialog");
    plat::TcpSocket silent;
    try {
      silent = plat::TcpSocket::connect_to("127.0.0.1", host_port, 5000);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "xvfb acceptance: no connection to the host: %s\n", e.what());
      passed = false;
      return;
    }
    // The host takes the connection within a tick of its timer.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    const auto clicked = std::chrono::steady_clock::now();
    click_on(512, top + 240);
    if (!step(check.wait_for("the main menu again", [&](const plat::Bitmap& s) {
          return screen(s, 600, 100) == pixel_of(main_screen, 600, 100);
        })))
      return;
    cancelled_in_time(clicked);
    // The host's hello came, then its close.
    silent.set_io_timeout(2000);
    try {
      silent.receive_message(1024);
      silent.receive_message(1024);
      std::fprintf(stderr, "xvfb acceptance: the connection stayed open\n");
      passed = false;
    } catch (const std::exception&) {
    }
  };
  // The joining player's Cancel while the host says nothing.
  auto check_join_cancel = [&] {
    const auto client = plat::Bitmap::load_bmp(interface + "network_client_dialog.bmp");
    if (!step(client != nullptr)) return;
    const int top = 384 - client->height() / 2;
    const auto dialog_shown = centred_picture_shown(client);
    if (!step(check.wait_for("the client dialog", dialog_shown))) return;
    check.save("client_dialog");
    // Connect to 127.0.0.1, the address of "qv7.ini".
    click_on(512 - 60, top + 240);
    if (!silent_host.readable(5000)) {
      std::fprintf(stderr, "xvfb acceptance: the joining side did not connect\n");
      passed = false;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    check.last = screen_shot(check.scratch);
    check.save("waiting");
    const auto clicked = std::chrono::steady_clock::now();
    click_on(512 + 60, top + 240);
    // The dialog lies over the main menu: its going is what shows.
    if (!step(check.wait_for("the main menu again", [&](const plat::Bitmap& s) {
          return !dialog_shown(s) && screen(s, 600, 100) == pixel_of(main_screen, 600, 100);
        })))
      return;
    cancelled_in_time(clicked);
  };
  if (join_cancel && passed) {
    // Multiplayer, Join.
    const auto multiplayer = plat::Bitmap::load_bmp(interface + "multiplayer_dialog.bmp");
    if (step(multiplayer != nullptr) && click_until_changed("the multiplayer menu", 150, 320, 512, 384)) {
      click_on(512 - multiplayer->width() / 2 + 253, 384 - multiplayer->height() / 2 + 352);
      check_join_cancel();
    }
    kill(game, SIGTERM);
  }
  if (host_cancel && passed) {
    // Multiplayer, Host, "Training 1939", OK, Axis, Start, a password.
    const auto multiplayer = plat::Bitmap::load_bmp(interface + "multiplayer_dialog.bmp");
    if (step(multiplayer != nullptr) && click_until_changed("the multiplayer menu", 150, 320, 512, 384) &&
        click_until_changed("the campaigns", 512 - multiplayer->width() / 2 + 253,
                            384 - multiplayer->height() / 2 + 279, 800, 350)) {
      click_on(100, 226);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    if (passed && click_until_changed("the sides", 386, 575, 800, 350) &&
        click_until_changed("the options", 392, 383, 900, 300) &&
        click_until_changed("the password", 386, 565, 900, 300)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      run({"xdotool", "type", "--delay", "100", "alpha"});
      run({"xdotool", "key", "Return"});
      check_host_cancel();
    }
    kill(game, SIGTERM);
  }
  if (in_game && !host_cancel && !join_cancel && passed) {
    // New Campaign, "Training 1939", OK, Axis, Start: the game screen.
    if (click_until_changed("the campaigns", 150, 230, 800, 350)) {
      click_on(100, 226);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    if (passed && click_until_changed("the sides", 386, 575, 800, 350) &&
        click_until_changed("the options", 392, 383, 900, 300) &&
        click_until_changed("the game", 386, 565, 990, 40)) {
      std::vector<std::uint32_t> last;
      step(check.wait_for("the game screen settled", [&](const plat::Bitmap& s) {
        const std::vector<std::uint32_t> now = strip(s);
        const bool same = now == last;
        last = now;
        return same;
      }));
    }
    std::vector<std::uint32_t> before;
    if (passed && message_in_game) check_end_turn_question();
    if (passed && save_in_game) check_save_name();
    if (passed && reports_in_game) {
      check.save("game");
      before = strip(*check.last);
      const std::uint32_t map = screen(*check.last, 512, 116);
      run({"xdotool", "key", "Tab"});
      if (step(check.wait_for("the reports", [&](const plat::Bitmap& s) { return screen(s, 512, 116) != map; }))) {
        check.save("open");
        click_on(386, 595);
        step(check.wait_for("the reports closed", [&](const plat::Bitmap& s) { return screen(s, 512, 116) == map; }));
      }
    }
    if (passed && reports_in_game) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      check.last = screen_shot(check.scratch);
      check.save("closed");
      const std::vector<std::uint32_t> after = check.last ? strip(*check.last) : std::vector<std::uint32_t>{};
      std::size_t changed = 0;
      for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) changed += before[i] != after[i];
      if (after.size() != before.size() || changed > 0) {
        std::fprintf(stderr, "xvfb acceptance: %zu pixels below the map kept the reports' frame\n", changed);
        passed = false;
      }
    }
    kill(game, SIGTERM);
  }
  if (country_data_in_editor && passed) {
    // The editor's window at the screen's corner, 1024 x 768: New, the map
    // size's OK, Campaign > Country Data > Edit Production Queue.
    step(check.wait_for("the editor's menu bar", [&](const plat::Bitmap& s) {
      return (s.pixel(500, 9) & 0xFFFFFF) == 0xD4D0C8;
    }));
    // Waits, while every check so far passed, for the caption colour to
    // show (or leave) the point.
    const auto shown = [&](const std::string& what, int x, int y, bool on) {
      return passed && step(check.wait_for(what, [&](const plat::Bitmap& s) {
        return ((s.pixel(x, y) & 0xFFFFFF) == caption_blue) == on;
      }));
    };
    const auto type_over = [&](int x, int y, const std::string& text) {
      click_at(x, y);
      run({"xdotool", "key", "End", "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
      run({"xdotool", "type", "--delay", "80", text});
    };
    // The queue's first row: dark pixels where an entry's text stands.
    const auto queued = [&](const plat::Bitmap& s) {
      for (int y = 138; y < 152; ++y)
        for (int x = 612; x < 880; ++x)
          if ((s.pixel(x, y) & 0xFF) < 0x80) return true;
      return false;
    };
    // Clicks a title of the menu bar, waits for its menu to cover the
    // item's row, and clicks the item.
    const auto menu_item = [&](const std::string& what, int title_x, int item_x, int item_y) {
      const auto row = [&](const plat::Bitmap& s) {
        std::vector<std::uint32_t> pixels;
        for (int x = item_x - 20; x <= item_x + 20; ++x) pixels.push_back(s.pixel(x, item_y) & 0xFFFFFF);
        return pixels;
      };
      const auto before = screen_shot(check.scratch);
      if (!step(before != nullptr)) return;
      const std::vector<std::uint32_t> under = row(*before);
      click_at(title_x, 9);
      if (step(check.wait_for(what, [&](const plat::Bitmap& s) { return row(s) != under; }))) click_at(item_x, item_y);
    };
    // Any caption band: a dialog or a box is open.
    const auto some_caption = [&](const plat::Bitmap& s) {
      int top = 0, middle = 0, width = 0;
      return caption_of(s, top, middle, width);
    };
    // Where a box's caption would stand, over the middle of the queue dialog.
    constexpr int box_x = 650, box_y = 320;
    if (passed) {
      click_at(19, 32);
      if (step(check.wait_for("the map size dialog", some_caption))) run({"xdotool", "key", "Return"});
    }
    if (passed && step(check.wait_for("the map size dialog closed", [&](const plat::Bitmap& s) {
          return !some_caption(s);
        })))
      menu_item("the campaign menu", 126, 155, 50);
    if (shown("the country data", 600, 30, true)) {
      click_at(846, 565);
      shown("the production queue", 500, 86, true);
    }
    if (passed) {
      check.save("queue");
      type_over(348, 526, "31");
      type_over(528, 526, "9999");
      click_at(446, 566);
      // No box: Add files the date kept in range at once.
      if (step(check.wait_for("the unit queued", queued))) std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      check.last = screen_shot(check.scratch);
      check.save("queued");
      if (!check.last || (check.last->pixel(box_x, box_y) & 0xFFFFFF) == caption_blue) {
        std::fprintf(stderr, "xvfb acceptance: Add showed a box\n");
        passed = false;
      }
    }
    if (passed) click_at(867, 618);
    if (shown("the production queue closed", 500, 86, false)) click_at(957, 669);
    // Map > Unit Layer: the add unit dialog.
    if (shown("the country data closed", 600, 30, false)) menu_item("the map menu", 79, 109, 110);
    // The add unit dialog's status line, below its lists.
    const auto status_line = [](const plat::Bitmap& s) {
      std::vector<std::uint32_t> line;
      for (int y = 462; y < 480; ++y)
        for (int x = 362; x < 470; ++x) line.push_back(s.pixel(x, y) & 0xFFFFFF);
      return line;
    };
    std::vector<std::uint32_t> status_before;
    if (shown("the add unit dialog", 500, 253, true)) {
      click_at(387, 308);  // France
      std::this_thread::sleep_for(std::chrono::milliseconds(1000));
      check.last = screen_shot(check.scratch);
      check.save("add_unit");
      if (check.last) status_before = status_line(*check.last);
      menu_item("the campaign menu again", 126, 155, 50);
    }
    if (shown("the country data again", 600, 30, true)) {
      click_at(63, 105);  // France
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      type_over(418, 93, "50");
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      click_at(957, 669);
    }
    if (passed && step(check.wait_for("France's new status in the add unit dialog", [&](const plat::Bitmap& s) {
          return (s.pixel(600, 30) & 0xFFFFFF) != caption_blue && (s.pixel(500, 253) & 0xFFFFFF) == caption_blue &&
                 status_line(s) != status_before;
        }))) {
      check.save("add_unit_after");
    }
    kill(game, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    if (running()) kill(game, SIGTERM);
  }
  if (passed && !in_game && !country_data_in_editor &&
      step(check.wait_for("the highlight of button 1", [&](const plat::Bitmap& s) {
        return screen(s, 147, 230) == pixel_of(buttons, 100, 40 + 20);
      }))) {
    check.save("hover_button_1");
    click_on(150, 680);
  }
  if (passed && !in_game && !country_data_in_editor &&
      step(check.wait_for("the credits", [&](const plat::Bitmap& s) {
        return screen(s, 100, 100) == 0 && screen(s, 147, 680) == 0;
      }))) {
    check.save("credits");
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    if (click_setup) {
      click_on(500, 400);
    } else {
      // Without a window manager Escape cannot minimise: the window stays
      // and keeps the keyboard, so the next key ends the credits.
      run({"xdotool", "key", "Escape"});
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      run({"xdotool", "key", "x"});
    }
  }
  int exit_code = -1;
  for (int i = 0; i < 200; ++i) {
    if (!running()) {
      // A fault's signal counts as the shell shows it (139 for SIGSEGV).
      exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (sigterm_at_setup) passed = caption_top >= 0;
  if (exit_code == -1) {
    kill(game, SIGKILL);
    waitpid(game, &status, 0);
    std::fprintf(stderr, "xvfb acceptance: the program did not end\n");
    passed = false;
  } else if (exit_code != 0) {
    std::fprintf(stderr, "xvfb acceptance: the program ended with exit code %d\n", exit_code);
    passed = false;
  }
  // The first start records the monitor's size, the one Setup later
  // compares with; a start ended at Setup records nothing, so the next
  // start shows Setup again.
  const auto setting = [](const std::string& file, const std::string& key) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(key, 0) == 0) return line;
    return std::string();
  };
  for (const char* key : {"#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_HEIGHT="}) {
    const std::string recorded = setting(folder + "/qv7.ini", key);
    const std::string shipped = setting(std::string(argv[2]) + "/qv7.ini", key);
    const bool width = std::string(key).find("WIDTH") != std::string::npos;
    const std::string screen_size = click_setup ? (width ? " 1280" : " 1024") : (width ? " 1024" : " 768");
    // The editor keeps its settings in its own file.
    const std::string expected = sigterm_at_setup || country_data_in_editor ? shipped : key + screen_size;
    if (recorded != expected) {
      std::fprintf(stderr, "xvfb acceptance: qv7.ini has \"%s\", not \"%s\"\n", recorded.c_str(), expected.c_str());
      passed = false;
    }
  }
  fs::remove_all(pattern);
  if (passed) std::printf("xvfb acceptance: passed\n");
  return passed ? 0 : 1;
}
