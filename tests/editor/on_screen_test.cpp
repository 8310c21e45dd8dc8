// The editor started as scripts/edit starts it, on a real display (run by
// CTest under Xvfb; skipped elsewhere): a first start shows the video mode
// dialog, then the start window. Both pictures go into the build folder.

#include <gtest/gtest.h>

#include <cstdlib>

#include "editor/dialogs/video_mode_dialog.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

using OnScreen = EditorFixture;

TEST_F(OnScreen, FirstStartShowsTheVideoModeDialogThenTheStartWindow) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  plat::SdlHostOptions options;
  options.width = 0;
  options.height = 0;
  options.sound = false;
  plat::SdlHost screen(options);
  editor::APPLICATION app(screen.desktop());
  const std::string folder = QV7_BUILD_FOLDER;
  int idle_turns = 0;
  bool dialog_shot = false;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    ++idle_turns;
    auto& dialog = app.main_window().video_mode_dialog();
    if (dialog.is_running() && idle_turns > 3) {
      screen.present(screen.desktop());
      dialog_shot = screen.save_screenshot(folder + "/editor_on_screen_video_mode_dialog.png");
      dialog.end_dialog(1);
    }
    return plat::Host::no_deadline;
  });
  editor::MAIN_WINDOW& window = app.main_window();
  app.show_on(screen);
  ASSERT_TRUE(window.runable());
  EXPECT_TRUE(dialog_shot);
  window.show_frame();
  idle_turns = 0;
  screen.desktop().run_until([&] { return idle_turns > 3; });
  screen.present(screen.desktop());
  ASSERT_TRUE(screen.save_screenshot(folder + "/editor_on_screen_start.png"));
  EXPECT_EQ(window.shown_rect().width(), 1016);
  EXPECT_EQ(window.title(), "QV7 Tarnwick Editor v1.07");
  screen.desktop().remove_idle_task(task);
  window.on_close();
  EXPECT_FALSE(window.exists());
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
