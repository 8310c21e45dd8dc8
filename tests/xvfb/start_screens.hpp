#pragma once
// The way a program seen from outside takes from its first start to the
// main menu: the video mode dialog (Return), the two splashes (a click
// each), then the menu itself.

#include "platform/gfx/bitmap.hpp"
#include "tests/xvfb/display_program.hpp"

namespace qv7::test {

// Whether the screen shows the main menu: its picture and its first button.
bool main_menu_shown(const plat::Bitmap& screen, const plat::Bitmap& main_screen, const plat::Bitmap& buttons);
// Clicks a first start through to the main menu; false when a screen did
// not come in its time.
bool to_main_menu(DisplayProgram& side, const plat::Bitmap& splash_1, const plat::Bitmap& splash_2,
                  const plat::Bitmap& main_screen, const plat::Bitmap& buttons);

}  // namespace qv7::test
