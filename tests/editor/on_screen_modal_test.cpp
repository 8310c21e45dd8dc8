// The editor's modal dialogs on a real display (run by CTest under Xvfb,
// with and without a window manager; skipped elsewhere): while a file
// chooser or a dialog of Export is open, clicks of the real pointer on the
// main window's menu bar open no menu and run no command behind it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/files/export_data_dialog.hpp"
#include "platform/core/clock.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/menu.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/editor/shown_editor.hpp"
#include "tests/support/x_input.hpp"

namespace qv7::test {
namespace {

using OnScreenPointer = MapDisplayFixture;

// The display point of a window's screen point.
plat::Point on_display(const ShownEditor& shown, plat::Point p) {
  const plat::Rect area = shown.window.shown_rect();
  const plat::Point origin = shown.screen.window_position();
  return {p.x - area.left + origin.x, p.y - area.top + origin.y};
}

// xdotool's steps of a click on a menu bar title and then on the item of
// its menu that has the command, where the menu shows when it opens.
std::vector<std::string> menu_clicks(ShownEditor& shown, std::int32_t title, std::int32_t command) {
  const plat::Rect r = shown.window.menu_title_rect(title);
  const plat::Menu& menu = *shown.window.main_menu().item_at(title).sub_menu;
  std::int32_t y = r.bottom + 2;
  for (std::int32_t i = 0; i < menu.item_count() && menu.item_at(i).id != command; ++i)
    y += menu.item_at(i).separator ? 8 : 20;
  const plat::Point at_title = on_display(shown, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  const plat::Point at_item = on_display(shown, {r.left + 30, y + 10});
  return {"mousemove", std::to_string(at_title.x), std::to_string(at_title.y), "click", "1", "sleep", "0.4",
          "mousemove", std::to_string(at_item.x),  std::to_string(at_item.y),  "click", "1"};
}

// File > Export, Return in its folder chooser: the Export dialog opens;
// File > Export on the main window's menu bar then opens no second chooser
// (whose name would have ended the editor). Save As: the Campaign menu's
// Country Data opens nothing over its chooser.
TEST_F(OnScreenPointer, TheMenuBarBehindAModalDialogOpensNothing) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  ShownEditor shown;
  ASSERT_TRUE(shown.show());
  ASSERT_TRUE(shown.new_campaign());
  editor::MAIN_WINDOW& window = shown.window;
  plat::SdlHost& screen = shown.screen;
  shown.save_as(temp.program() + "Campaigns\\Modal");
  ASSERT_TRUE(temp.exists("Campaigns/Modal.cgn"));

  XInput input;
  int step = 0;
  std::uint64_t since = 0;
  bool export_shown = false, second_chooser = false, country_data = false;
  const std::uint64_t give_up = plat::clock().milliseconds() + 30000;
  auto& export_dialog = window.export_data_dialog();
  auto& country_dialog = window.country_data_dialog();
  // Waits for the clicks and for the program to answer them.
  const auto answered = [&](std::uint64_t now) { return !input.running() && now > since + 800; };
  const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
    const std::uint64_t now = plat::clock().milliseconds();
    plat::FileDialogWindow* chooser = plat::running_file_dialog();
    if (now > give_up) {
      if (country_dialog.is_running()) country_dialog.end_dialog(2);
      if (chooser) chooser->end_dialog(2);
      if (export_dialog.is_running()) export_dialog.end_dialog(2);
    } else if (step == 0 && chooser && !input.running()) {
      input.start({"key", "Return"});
      step = 1;
    } else if (step == 1 && export_dialog.is_running() && !input.running()) {
      export_shown = true;
      input.start(menu_clicks(shown, 0, 40006));
      since = now;
      step = 2;
    } else if (step == 2 && answered(now)) {
      second_chooser = chooser != nullptr;
      screen.present(screen.desktop());
      screen.save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_on_screen_menu_behind_export.png");
      if (chooser) chooser->end_dialog(2);
      export_dialog.end_dialog(2);
      step = 3;
    } else if (step == 4 && chooser && !input.running()) {
      input.start(menu_clicks(shown, 3, 40033));
      since = now;
      step = 5;
    } else if (step == 5 && answered(now)) {
      country_data = country_dialog.is_running();
      if (country_data) country_dialog.end_dialog(2);
      chooser->end_dialog(2);
      step = 6;
    }
    return now + 100;
  });
  window.on_menu_command(40006);
  EXPECT_TRUE(export_shown);
  EXPECT_FALSE(second_chooser);
  step = 4;
  window.on_menu_command(40004);
  screen.desktop().remove_idle_task(task);
  EXPECT_EQ(step, 6);
  EXPECT_FALSE(country_data);
  EXPECT_TRUE(exits.empty());
  EXPECT_TRUE(window.exists());
  shown.close();
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
