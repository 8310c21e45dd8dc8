/*
 * Takes a freshly started program to its main menu, each input sent only after a screenshot has
 * shown the screen it is meant for.
 */
#include "tests/xvfb/start_screens.hpp"

#include <thread>

namespace qv7::test {

namespace {

using namespace std::chrono_literals;

// The video mode dialog's caption bar.
constexpr std::uint32_t caption_blue = 0x0A246A;

std::uint32_t at(const plat::Bitmap& b, int x, int y) { return b.pixel(x, y) & 0xFFFFFFu; }

}  // namespace

bool main_menu_shown(const plat::Bitmap& screen, const plat::Bitmap& main_screen, const plat::Bitmap& buttons) {
  // The buttons' picture is expected with its corner at (47, 210), so its point (100, 20) shows at
  // (147, 230).
  return at(screen, 600, 100) == at(main_screen, 600, 100) && at(screen, 147, 230) == at(buttons, 100, 20);
}

bool to_main_menu(DisplayProgram& side, const plat::Bitmap& splash_1, const plat::Bitmap& splash_2,
                  const plat::Bitmap& main_screen, const plat::Bitmap& buttons) {
  const auto caption = [](const plat::Bitmap& s) {
    // Every second row is enough for a band several rows high, and more than 200 matching pixels
    // in one row rule out small spots of the same blue.
    for (int y = 0; y < s.height(); y += 2) {
      int count = 0;
      for (int x = 0; x < s.width(); ++x) count += at(s, x, y) == caption_blue;
      if (count > 200) return true;
    }
    return false;
  };
  if (!side.wait_for("the video mode dialog", caption, 90s)) return false;
  side.move_to(512, 300);
  std::this_thread::sleep_for(150ms);
  side.key("Return");
  // The order matters: the second splash is awaited only after the first was clicked.
  for (const plat::Bitmap* splash : {&splash_1, &splash_2}) {
    if (!side.wait_for("a splash", [&](const plat::Bitmap& s) { return at(s, 512, 300) == at(*splash, 512, 300); }))
      return false;
    side.click_at(600, 500);
  }
  return side.wait_for("the main menu",
                       [&](const plat::Bitmap& s) { return main_menu_shown(s, main_screen, buttons); });
}

}  // namespace qv7::test
