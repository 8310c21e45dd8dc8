// The editor started as scripts/edit starts it, on a real display (run by
// CTest under Xvfb; skipped elsewhere): a first start shows the video mode
// dialog, then the start window. Both pictures go into the build folder.

#include <gtest/gtest.h>

#include <cstdlib>

#include "editor/dialogs/video_mode_dialog.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/win/desktop.hpp"
#include "editor/display/map_window.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/editor/map_display_fixture.hpp"

namespace qv7::test {
namespace {

using OnScreen = MapDisplayFixture;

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
  // Exit asks first; the answer is Yes.
  plat::set_message_box_presenter([](const plat::MessageBoxRequest&) { return plat::IDYES; });
  window.on_close();
  plat::set_message_box_presenter({});
  EXPECT_FALSE(window.exists());
  EXPECT_TRUE(exits.empty());
}

TEST_F(OnScreen, ACampaignWithTheMiniMap) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  plat::SdlHostOptions options;
  options.width = 0;
  options.height = 0;
  options.sound = false;
  plat::SdlHost screen(options);
  editor::APPLICATION app(screen.desktop());
  editor::MAIN_WINDOW& window = app.main_window();
  app.show_on(screen);
  ASSERT_TRUE(window.runable());
  window.show_frame();
  install(window, showcase());
  set_check(40043, true);
  set_check(40045, true);
  window.show_map_window();
  int idle_turns = 0;
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    ++idle_turns;
    return plat::Host::no_deadline;
  });
  screen.desktop().run_until([&] { return idle_turns > 3; });
  window.draw_map_layers_on_map_surface();
  window.draw_map_to_screen();
  window.map_window()->on_paint();
  screen.present(screen.desktop());
  ASSERT_TRUE(screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_mini_map.png"));
  EXPECT_TRUE(window.map_window()->is_visible());
  screen.desktop().remove_idle_task(task);
  // Closing asks to save an open campaign: leave as before any campaign.
  window.set_initialized(false);
  plat::set_message_box_presenter([](const plat::MessageBoxRequest&) { return plat::IDYES; });
  window.on_close();
  plat::set_message_box_presenter({});
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
