/*
 * Recognises the program's screens on a 1024 x 768 display by comparing a few pixels of a
 * screenshot with the pictures loaded from its folder, and walks the menus by clicks at points
 * reckoned from those pictures. The walks chain such checks: each click is followed by a wait or a
 * pause, and the first wait that fails ends the walk with false. A NetworkPictures must have
 * loaded completely before it is passed in, because its pointers are dereferenced without a test.
 */
#include "tests/xvfb/network_screens.hpp"

#include <chrono>
#include <thread>

#include "tests/xvfb/start_screens.hpp"

namespace qv7::test {

namespace {

using namespace std::chrono_literals;

// The multiplayer menu's top left corner, centred on the screen.
int menu_left(const NetworkPictures &p) { return 512 - p.multiplayer->width() / 2; }
int menu_top(const NetworkPictures &p) { return 384 - p.multiplayer->height() / 2; }

}  // namespace

// The file names are appended to the folder as it stands, so it must end with a slash. Each
// picture is tried before the result is formed, and one null pointer makes it false.
bool NetworkPictures::load(const std::string &interface) {
  const auto bmp = [&](const char *name) { return plat::Bitmap::load_bmp(interface + name); };
  splash_1 = bmp("splash_1.bmp");
  splash_2 = bmp("splash_2.bmp");
  main_screen = bmp("main_screen.bmp");
  buttons = bmp("menu_buttons.bmp");
  multiplayer = bmp("multiplayer_dialog.bmp");
  client = bmp("network_client_dialog.bmp");
  server = bmp("network_server_dialog.bmp");
  okay = bmp("okay_message_dialog_1.bmp");
  yes_no = bmp("yes_no_message_dialog_1.bmp");
  okay_2 = bmp("okay_message_dialog_2.bmp");
  okay_3 = bmp("okay_message_dialog_3.bmp");
  check = bmp("okay_cancel_message_dialog.bmp");
  saved_games = bmp("saved_game_dialog_2.bmp");
  summary = bmp("splash_summary_dialog_top.bmp");
  return splash_1 && splash_2 && main_screen && buttons && multiplayer && client && server && okay && yes_no &&
         okay_2 && okay_3 && check && saved_games && summary;
}

std::uint32_t colour_at(const plat::Bitmap &b, int x, int y) { return b.pixel(x, y) & 0xFFFFFFu; }

// Three points stand for the whole picture: near the top left corner, near the bottom right one
// and at the middle of the top edge. For a picture of 400 x 300 they are (5, 5), (394, 294) and
// (200, 3).
bool shown_at(const plat::Bitmap &s, const plat::Bitmap &picture, int left, int top) {
  const int w = picture.width(), h = picture.height();
  return colour_at(s, left + 5, top + 5) == colour_at(picture, 5, 5) &&
         colour_at(s, left + w - 6, top + h - 6) == colour_at(picture, w - 6, h - 6) &&
         colour_at(s, left + w / 2, top + 3) == colour_at(picture, w / 2, 3);
}

// With a picture of 400 x 300 and a shift of (-10, -20), the corner looked for is (302, 214).
bool centred(const plat::Bitmap &s, const plat::Bitmap &picture, int dx, int dy) {
  return shown_at(s, picture, 512 - picture.width() / 2 + dx, 384 - picture.height() / 2 + dy);
}

bool main_menu_shown(const plat::Bitmap &s, const NetworkPictures &p) {
  return main_menu_shown(s, *p.main_screen, *p.buttons);
}

bool to_main_menu(DisplayProgram &side, const NetworkPictures &p) {
  return to_main_menu(side, *p.splash_1, *p.splash_2, *p.main_screen, *p.buttons);
}

bool two_line_box_shown(const plat::Bitmap &s, const NetworkPictures &p) {
  return centred(s, *p.okay_2) || centred(s, *p.okay_3);
}

bool blank_around(const plat::Bitmap &s, const plat::Bitmap &picture) {
  // Within the map's frame, and a pixel off the picture's edges.
  const int left = 512 - picture.width() / 2 - 1, top = 384 - picture.height() / 2 - 1;
  // Right and bottom are exclusive. A picture 400 wide covers columns 312 to 711, and 311 to 712
  // are skipped.
  const int right = left + picture.width() + 2, bottom = top + picture.height() + 2;
  for (int y = 24; y < 655; ++y)
    for (int x = 10; x < 960; ++x)
      if ((x < left || x >= right || y < top || y >= bottom) && colour_at(s, x, y) != 0) return false;
  return true;
}

bool click_until_changed(DisplayProgram &side, const std::string &what, int cx, int cy, int x, int y) {
  // The old colour comes from the last screenshot, so that one must show the screen before the
  // click. With no screenshot yet, black is assumed and the first other colour counts as the
  // change.
  const std::uint32_t was = side.last() ? colour_at(*side.last(), x, y) : 0;
  side.click_at(cx, cy);
  return side.wait_for(what, [&](const plat::Bitmap &s) { return colour_at(s, x, y) != was; });
}

bool prompt_shown(const plat::Bitmap &s, const plat::Bitmap &prompt) { return centred(s, prompt, -10, -20); }

std::vector<std::uint32_t> prompt_note(const plat::Bitmap &s, const plat::Bitmap &prompt) {
  const int left = 512 - prompt.width() / 2 - 10, top = 384 - prompt.height() / 2 - 20;
  std::vector<std::uint32_t> pixels;
  // Eighteen rows over the prompt's full width, row by row, so that two notes of the same prompt
  // can be compared as vectors.
  for (int y = top + 41; y < top + 59; ++y)
    for (int x = left; x < left + prompt.width(); ++x) pixels.push_back(colour_at(s, x, y));
  return pixels;
}

bool host_new_game(DisplayProgram &host, const NetworkPictures &p, const std::string &password) {
  if (!click_until_changed(host, "the multiplayer menu", 150, 320, 512, 384) ||
      !click_until_changed(host, "the campaigns", menu_left(p) + 253, menu_top(p) + 279, 800, 350))
    return false;
  // No pixel is watched for this click, so a fixed pause separates it from the next.
  host.click_at(100, 226);
  std::this_thread::sleep_for(300ms);
  if (!click_until_changed(host, "the sides", 386, 575, 800, 350) ||
      !click_until_changed(host, "the options", 392, 383, 900, 300) ||
      !click_until_changed(host, "the password", 386, 565, 900, 300))
    return false;
  // One changed pixel tells only that the screen has begun to change; the pause lets the prompt
  // settle before the keys arrive.
  std::this_thread::sleep_for(1000ms);
  host.type(password);
  host.key("Return");
  return host.wait_for("the server dialog", [&](const plat::Bitmap &s) { return centred(s, *p.server); });
}

bool connect(DisplayProgram &joiner, const NetworkPictures &p, const plat::Bitmap &prompt) {
  // The client dialog must already be showing, centred: the point is reckoned from its height, 240
  // below its top edge.
  joiner.click_at(512 - 60, 384 - p.client->height() / 2 + 240);
  if (!joiner.wait_for("the password prompt", [&](const plat::Bitmap &s) { return prompt_shown(s, prompt); }))
    return false;
  joiner.save("password");
  return true;
}

bool join_to_the_prompt(DisplayProgram &joiner, const NetworkPictures &p, const plat::Bitmap &prompt) {
  if (!click_until_changed(joiner, "the multiplayer menu", 150, 320, 512, 384)) return false;
  joiner.click_at(menu_left(p) + 253, menu_top(p) + 352);
  return joiner.wait_for("the client dialog", [&](const plat::Bitmap &s) { return centred(s, *p.client); }) &&
         connect(joiner, p, prompt);
}

std::vector<std::uint32_t> clock_text(const plat::Bitmap &s) {
  std::vector<std::uint32_t> pixels;
  // 14 rows of 70 pixels: the result is never empty, which clock_runs relies on.
  for (int y = 2; y < 16; ++y)
    for (int x = 30; x < 100; ++x) pixels.push_back(colour_at(s, x, y));
  return pixels;
}

bool clock_runs(DisplayProgram &side, const std::string &what) {
  std::vector<std::uint32_t> first;
  return side.wait_for(what, [&](const plat::Bitmap &s) {
    const std::vector<std::uint32_t> now = clock_text(s);
    // Kept outside the lambda, the first reading lasts from one screenshot to the next. It equals
    // itself, so at least two screenshots are needed for success.
    if (first.empty()) first = now;
    return now != first;
  });
}

}  // namespace qv7::test
