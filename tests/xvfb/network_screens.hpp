#pragma once
// What the tests of two programs over the network see on their 1024 x 768
// screens and the ways both sides take through the menus: the program's
// pictures, where they show, and the clicks that reach the host's server
// dialog and the joining player's password prompt.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.hpp"
#include "tests/xvfb/display_program.hpp"

namespace qv7::test {

struct NetworkPictures {
  std::shared_ptr<plat::Bitmap> splash_1, splash_2, main_screen, buttons, multiplayer, client, server, okay, yes_no,
      okay_2, okay_3, check, saved_games, summary;
  // From the program folder's "Interface/": false when a picture is missing.
  bool load(const std::string &interface);
};

// The colour of a pixel, without its alpha byte.
std::uint32_t colour_at(const plat::Bitmap &b, int x, int y);
// Whether the picture shows with its top left corner at (left, top).
bool shown_at(const plat::Bitmap &s, const plat::Bitmap &picture, int left, int top);
// Whether the picture shows centred on the screen, moved by (dx, dy).
bool centred(const plat::Bitmap &s, const plat::Bitmap &picture, int dx = 0, int dy = 0);
bool main_menu_shown(const plat::Bitmap &s, const NetworkPictures &p);
bool to_main_menu(DisplayProgram &side, const NetworkPictures &p);
// A box of two lines over the main window.
bool two_line_box_shown(const plat::Bitmap &s, const NetworkPictures &p);
// Whether the map's area is black all round the picture centred on the
// screen: the blank screen that a password prompt stands on, nothing of
// the map.
bool blank_around(const plat::Bitmap &s, const plat::Bitmap &picture);
// A click, then the wait until the point (x, y) shows another colour.
bool click_until_changed(DisplayProgram &side, const std::string &what, int cx, int cy, int x, int y);

// The password prompt: its picture (p.okay when a new password is set,
// p.check, with Cancel, when one set before is asked) drawn 10 pixels left
// of the centre and 20 above it.
bool prompt_shown(const plat::Bitmap &s, const plat::Bitmap &prompt);
// The prompt's note line, between the title and the entry.
std::vector<std::uint32_t> prompt_note(const plat::Bitmap &s, const plat::Bitmap &prompt);

// The host, from the main menu: Multiplayer, Host, "Training 1939", OK,
// Axis, Start, the password typed: its server dialog.
bool host_new_game(DisplayProgram &host, const NetworkPictures &p, const std::string &password);
// Connect, in the client dialog shown, to the address of "qv7.ini": the
// password prompt of that picture.
bool connect(DisplayProgram &joiner, const NetworkPictures &p, const plat::Bitmap &prompt);
// The joining player, from the main menu: Multiplayer, Join, Connect.
bool join_to_the_prompt(DisplayProgram &joiner, const NetworkPictures &p, const plat::Bitmap &prompt);

// The turn clock's text at the screen's top left.
std::vector<std::uint32_t> clock_text(const plat::Bitmap &s);
// Screenshots until the clock shows another time than in the first.
bool clock_runs(DisplayProgram &side, const std::string &what);

}  // namespace qv7::test
