// The video mode dialog's settings: a size is valid only as one offered
// mode, the full-screen line is turned only where it reads exactly, and
// with no mode to offer nothing is written.

#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/main_window.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/ui/controls.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

using VideoModeDialog = EditorFixture;

TEST_F(VideoModeDialog, AWidthAndAHeightOfDifferentModesAreReplaced) {
  skip_video_mode_dialog();
  set_ini_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= 1152");
  set_ini_line("#WINDOW_HEIGHT=", "#WINDOW_HEIGHT= 768");
  set_ini_line("#FULL_SCREEN=", "#FULL_SCREEN=  0");
  answer_video_mode_dialog = false;
  editor::MAIN_WINDOW& w = start(1280, 1024);
  bool seen = false;
  on_idle = [&] {
    auto& dialog = w.video_mode_dialog();
    if (!dialog.is_running() || seen) return;
    seen = true;
    // 1152 and 768 are each offered, never together: the desktop's size.
    EXPECT_NE(temp.read("editor.ini").find("#WINDOW_WIDTH= 1280\n#WINDOW_HEIGHT= 1024\n"), std::string::npos);
    EXPECT_EQ(dialog.video_mode_list().text(dialog.video_mode_list().cur_sel()), "1280x1024");
    // A full-screen line of another form is never turned.
    const std::string before = temp.read("editor.ini");
    dialog.video_mode_check1().on_left_button_down(0, 1, 1);
    EXPECT_TRUE(dialog.video_mode_check1().is_checked());
    EXPECT_EQ(temp.read("editor.ini"), before);
    dialog.end_dialog(2);
  };
  w.on_menu_command(50002);
  EXPECT_TRUE(seen);
}

TEST_F(VideoModeDialog, WithNoModeToOfferNothingIsWritten) {
  skip_video_mode_dialog();
  set_ini_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= 999");
  answer_video_mode_dialog = false;
  editor::MAIN_WINDOW& w = start(1280, 1024);
  // The card offers large modes only at another depth than the desktop's.
  plat::DirectDraw::configure_display(host->desktop().framebuffer(),
                                      {{800, 600, 32, 0}, {1024, 768, 16, 0}, {1280, 1024, 16, 0}},
                                      {1280, 1024, 32, 0});
  const std::string before = temp.read("editor.ini");
  bool seen = false;
  on_idle = [&] {
    auto& dialog = w.video_mode_dialog();
    if (!dialog.is_running() || seen) return;
    seen = true;
    EXPECT_EQ(dialog.video_mode_list().count(), 0);
    EXPECT_EQ(dialog.video_mode_list().cur_sel(), -1);
    EXPECT_FALSE(dialog.video_mode_check1().accepts_input());
    dialog.end_dialog(2);
  };
  w.on_menu_command(50002);
  EXPECT_TRUE(seen);
  EXPECT_EQ(temp.read("editor.ini"), before);
}

}  // namespace
}  // namespace qv7::test
