// Pictures of the start window, of each menu open and of the full tool bar,
// written into the build folder for a look.

#include <gtest/gtest.h>

#include "platform/win/win_constants.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

class Screens : public EditorFixture {
 public:
  // Opens each menu of the bar in turn and takes its picture.
  void shoot_menus(editor::MAIN_WINDOW& w, const std::string& bar) {
    for (std::int32_t position = 0; position < w.menu()->item_count(); ++position) {
      bool shot = false;
      on_idle = [&] {
        if (shot) return;
        shot = true;
        const std::string name = bar + "_menu_" + std::to_string(position + 1);
        ASSERT_TRUE(host->save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_" + name + ".png"));
        host->key(plat::VK_ESCAPE);
      };
      w.open_menu(position);
      EXPECT_TRUE(shot);
    }
    on_idle = nullptr;
  }
};

TEST_F(Screens, StartWindowAt1024x768WithItsMenus) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& w = start();
  screenshot("start_1024x768");
  shoot_menus(w, "start");
  // The menu bar of an open campaign, with its check marks from the settings.
  w.set_menu(&w.main_menu());
  w.set_tool_bar();
  screenshot("full_tool_bar");
  shoot_menus(w, "main");
  EXPECT_TRUE(exits.empty());
}

TEST_F(Screens, StartWindowAt1280x1024) {
  set_ini_line("#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= 1600");
  set_ini_line("#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= 1200");
  set_ini_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= 1280");
  set_ini_line("#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= 1024");
  editor::MAIN_WINDOW& w = start(1600, 1200);
  ASSERT_TRUE(w.runable());
  EXPECT_EQ(w.frame_rect(), plat::Rect::xywh(160, 88, 1280, 1024));
  screenshot("start_1280x1024");
}

}  // namespace
}  // namespace qv7::test
