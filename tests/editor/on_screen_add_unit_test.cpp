// The add unit dialog on a real display (run by CTest under Xvfb; skipped
// elsewhere): it takes the arrow keys through SDL, moves with its caption
// band and comes back in place after hide and show.

#include <gtest/gtest.h>
#include <SDL.h>

#include <cstdlib>

#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/unit_dialogs_fixture.hpp"

namespace qv7::test {
namespace {

class OnScreenAddUnit : public UnitDialogsFixture {
 public:
  // Lets the loop run a few idle turns.
  void settle(plat::SdlHost& screen) {
    int idle_turns = 0;
    const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
      ++idle_turns;
      return plat::Host::no_deadline;
    });
    screen.desktop().run_until([&] { return idle_turns > 3; });
    screen.desktop().remove_idle_task(task);
  }
  static void push_key(SDL_Keycode key) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.sym = key;
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&e);
    }
  }
  // A mouse event at a desktop position, given the desktop's shown origin.
  static void push_mouse(Uint32 type, plat::Point at, plat::Point origin) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = at.x - origin.x;
      e.motion.y = at.y - origin.y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = at.x - origin.x;
      e.button.y = at.y - origin.y;
    }
    SDL_PushEvent(&e);
  }
};

TEST_F(OnScreenAddUnit, TakesKeysMovesAndComesBackInPlace) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  build_table(1, 3, 100);
  build_table(2, 3, 100);
  skip_video_mode_dialog();
  plat::SdlHostOptions options;
  options.width = 0;
  options.height = 0;
  options.sound = false;
  plat::SdlHost screen(options);
  editor::APPLICATION app(screen.desktop());
  editor::MAIN_WINDOW& w = app.main_window();
  app.show_on(screen);
  ASSERT_TRUE(w.runable());
  w.show_frame();
  install(w, builder.campaign());
  auto& d = w.add_unit_dialog();
  d.show_dialog();
  settle(screen);
  EXPECT_EQ(d.current_country(), 1);
  push_key(SDLK_DOWN);
  settle(screen);
  EXPECT_EQ(d.current_country(), 2);
  const plat::Rect before = d.rect();
  const plat::Point origin{w.shown_rect().left, w.shown_rect().top};
  push_mouse(SDL_MOUSEBUTTONDOWN, {before.left + 40, before.top + 5}, origin);
  push_mouse(SDL_MOUSEMOTION, {before.left + 100, before.top + 45}, origin);
  push_mouse(SDL_MOUSEBUTTONUP, {before.left + 100, before.top + 45}, origin);
  settle(screen);
  EXPECT_EQ(d.rect(), before.offset(60, 40));
  screen.present(screen.desktop());
  EXPECT_TRUE(screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_add_unit.png"));
  d.hide_dialog();
  settle(screen);
  d.show_dialog();
  settle(screen);
  EXPECT_EQ(d.rect(), before.offset(60, 40));
  EXPECT_EQ(d.current_country(), 2);
  d.hide_dialog();
  w.set_initialized(false);
  // Exit asks first; the answer is Yes.
  plat::set_message_box_presenter([](const plat::MessageBoxRequest&) { return plat::IDYES; });
  w.on_close();
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
