// The display dialogs: the video mode dialog of a first start (standard
// controls, the modes table, the stored mode made usable, the profile name)
// and the settings dialog of the main menu (modes, tool tips, sound).
#include <gtest/gtest.h>

#include "game/dialogs/setup/settings_dialog.hpp"
#include "game/dialogs/setup/video_mode_dialog.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/group_box.hpp"
#include "platform/ui/standard_dialog_frame.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace qv7::test {
namespace {

using game::SETTINGS_DIALOG;
using game::VIDEO_MODE_DIALOG;

// Rows come back in list order, so comparing the result with a vector checks order and count as
// well as the texts.
std::vector<std::string> rows(plat::ListBox& list) {
  std::vector<std::string> texts;
  for (std::int32_t i = 0; i < list.count(); ++i) texts.push_back(list.text(i));
  return texts;
}

// The width and height are stored as settings before the start; selected is the row the dialog
// must then highlight.
struct VideoModeCase {
  const char* name;
  std::string width;
  std::string height;
  std::string selected;
};

TEST(VideoModeDialog, TheStoredModeIsMadeUsableAsOnePair) {
  // The modes of 1024 x 768 and more at the screen's 32 bits, in the
  // display's order (16-bit modes and 1280 x 720 left out).
  const std::vector<std::string> modes = {"1024x768", "1152x864", "1280x768", "1280x800", "1280x960", "1280x1024",
                                          "1360x768", "1366x768", "1440x900", "1600x900", "1600x1200", "1680x1050",
                                          "1920x1080", "1920x1200", "2560x1440"};
  // The expected fallback, 1280x1024, is the size of the screen the scenario below is built with.
  const std::vector<VideoModeCase> cases = {
      {"an offered mode stays", "1280", "800", "1280x800"},
      {"a mode too small becomes the screen's", "800", "600", "1280x1024"},
      // A width and a height of two different modes are not a mode.
      {"width and height of different modes", "1280", "864", "1280x1024"},
  };
  for (const VideoModeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scenario for each case keeps the settings written by one from reaching the next.
    SCENARIO s(1280, 1024);
    s.set_setting("#ORIGINAL_SCREEN_WIDTH=", "0");
    s.set_setting("#ORIGINAL_SCREEN_HEIGHT=", "0");
    s.set_setting("#WINDOW_WIDTH=", c.width);
    s.set_setting("#WINDOW_HEIGHT=", c.height);
    // The hook can run on many idle calls but must act once. The flag also proves after the start
    // that it ran; otherwise its expectations could be skipped unnoticed.
    bool seen = false;
    s.host().set_idle_hook([&](plat::HeadlessHost& h) {
      if (seen) return;
      seen = true;
      VIDEO_MODE_DIALOG& d = *s.window().video_mode_dialog();
      ASSERT_TRUE(d.is_running());
      EXPECT_EQ(rows(d.video_mode_list()), modes);
      EXPECT_EQ(d.video_mode_list().text(d.video_mode_list().cur_sel()), c.selected);
      // The part before the x: "1280x800" gives "1280".
      const std::string w = c.selected.substr(0, c.selected.find('x'));
      // Checked before Return is pressed: the usable mode is written while the dialog is still
      // open, so in the second case 800 has already become 1280.
      EXPECT_EQ(settings_line(s, "#WINDOW_WIDTH="), "#WINDOW_WIDTH= " + w);
      h.key(plat::VK_RETURN);
    });
    ASSERT_EQ(s.start(), -1);
    EXPECT_TRUE(seen);
    // The zero stored above has been replaced by the width of the screen.
    EXPECT_EQ(settings_line(s, "#ORIGINAL_SCREEN_WIDTH="), "#ORIGINAL_SCREEN_WIDTH= 1280");
  }
}

TEST(VideoModeDialog, ChoicesAreWrittenAtOnceAndTheNameKeepsToOneLine) {
  SCENARIO s(1280, 1024);
  s.set_setting("#ORIGINAL_SCREEN_WIDTH=", "0");
  s.set_setting("#ORIGINAL_SCREEN_HEIGHT=", "0");
  // Counts only the idle calls made while the dialog runs: the first acts, the second checks what
  // came of it and leaves.
  int step = 0;
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    VIDEO_MODE_DIALOG& d = *s.window().video_mode_dialog();
    if (!d.is_running()) return;
    // Control rectangles are relative to the dialog's client area while clicks are given in screen
    // coordinates, so each click below adds this origin.
    const plat::Point origin = d.client_to_screen({0, 0});
    if (step == 0) {
      EXPECT_EQ(d.caption(), "Setup");
      EXPECT_EQ(d.video_mode_static1().text(), "Video Mode");
      EXPECT_EQ(d.video_mode_static2().text(), "Profile Name");
      EXPECT_EQ(d.id_ok().text(), "OK");
      EXPECT_EQ(d.video_mode_edit().text(), "Player");
      EXPECT_TRUE(d.video_mode_edit().has_focus());
      // Centred on the screen.
      EXPECT_EQ(origin.x, 640 - d.rect().width() / 2);
      s.screenshot("video_mode_dialog");
      // The second row of the list.
      const plat::Rect list = d.video_mode_list().rect();
      // One row height past the top of the list, and a few pixels more, lands inside row two,
      // 1152x864.
      h.click(origin.x + list.left + 10, origin.y + list.top + 2 + plat::ListBox::row_height + 5);
      const plat::Rect edit = d.video_mode_edit().rect();
      // The click falls near the left edge of the box, yet the text typed next is expected after
      // "Player", not before it.
      h.click(origin.x + edit.left + 5, origin.y + edit.top + 5);
      h.type("Anna of the North and South");
    } else if (step == 1) {
      EXPECT_EQ(settings_line(s, "#WINDOW_WIDTH="), "#WINDOW_WIDTH= 1152");
      EXPECT_EQ(settings_line(s, "#WINDOW_HEIGHT="), "#WINDOW_HEIGHT= 864");
      // Escape does not undo the choices: the mode and the name are both expected to hold after
      // the start.
      h.key(plat::VK_ESCAPE);
    }
    ++step;
  });
  ASSERT_EQ(s.start(), -1);
  EXPECT_GE(step, 2);
  // Typed at the end of the name, cut at 20 characters.
  EXPECT_EQ(settings_line(s, "#PROFILE_NAME="), "#PROFILE_NAME=PlayerAnna of the No");
  EXPECT_EQ(s.window().main_window_width(), 1152);
}

TEST(VideoModeDialog, TheCloseBoxEndsItAsEscapeDoes) {
  SCENARIO s;
  s.set_setting("#ORIGINAL_SCREEN_WIDTH=", "0");
  s.set_setting("#ORIGINAL_SCREEN_HEIGHT=", "0");
  // Narrower than any mode the list offers, so opening the dialog has to replace it.
  s.set_setting("#WINDOW_WIDTH=", "800");
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    VIDEO_MODE_DIALOG& d = *s.window().video_mode_dialog();
    if (!d.is_running()) return;
    const plat::Point origin = d.client_to_screen({0, 0});
    const plat::Point box = mid(plat::StandardDialogFrame::close_box(d));
    h.click(origin.x + box.x, origin.y + box.y);
  });
  ASSERT_EQ(s.start(), -1);
  EXPECT_EQ(s.window().video_mode_dialog()->result_id(), 2);
  // The mode made usable before it closed stays written.
  EXPECT_EQ(settings_line(s, "#WINDOW_WIDTH="), "#WINDOW_WIDTH= 1024");
  // Closing the dialog does not break off the start, which goes on towards the splash.
  EXPECT_TRUE(s.window().show_splash_1());
}

class SettingsDialog : public ::testing::Test {
 protected:
  SettingsDialog() : s(1920, 1200) {}
  // The start is checked here and not in the constructor, because a fatal ASSERT cannot be used in
  // a constructor.
  void SetUp() override {
    ASSERT_EQ(s.start(), -1);
    s.to_main_menu();
  }
  SETTINGS_DIALOG& dialog() { return *s.window().settings_dialog(); }
  SCENARIO s;
};

TEST_F(SettingsDialog, ModesScrollAndSwitchesAreWrittenAtOnce) {
  s.set_setting("#WINDOW_WIDTH=", "1440");
  s.set_setting("#WINDOW_HEIGHT=", "900");
  // The size was changed after the start in SetUp, so the window is given the settings file again
  // before the dialog opens.
  s.window().set_settings_list(s.window().execution_path() + "qv7.ini");
  run_steps(s, [&] { dialog().activate_dialog(&s.window()); },
            {[&](plat::HeadlessHost& h) {
               // 1440 x 900 is mode 9 of the list: the bottom row shows it.
               EXPECT_EQ(dialog().video_mode_list().at(8), "1440x900");
               // Offset and selected row add up to the mode's number counted from one: 3 + 6 = 9,
               // which is index 8 of the list.
               EXPECT_EQ(dialog().video_mode_offset(), 3);
               EXPECT_EQ(dialog().last_item_selected(), 6);
               s.screenshot("settings_dialog");
               click(h, dialog().down_arrow_rect());
             },
             [&](plat::HeadlessHost& h) {
               // The selection stays on the bottom row while the list scrolls by one, so the mode
               // becomes 4 + 6 = 10, index 9, and is written without a further click.
               EXPECT_EQ(dialog().video_mode_offset(), 4);
               EXPECT_EQ(settings_line(s, "#WINDOW_WIDTH="), "#WINDOW_WIDTH= " +
                                                                 dialog().video_mode_list().at(9).substr(0, 4));
               // With the offset at 4, box 1 shows mode 5, index 4. The three clicks are sent
               // together and their results are read in the next step.
               click(h, dialog().highlight_box_rect(1));
               click(h, dialog().tool_tips_switch_rect());
               click(h, dialog().sound_effects_switch_rect());
             },
             [&](plat::HeadlessHost& h) {
               EXPECT_EQ(settings_line(s, "#WINDOW_WIDTH="), "#WINDOW_WIDTH= " +
                                                                 dialog().video_mode_list().at(4).substr(0, 4));
               EXPECT_EQ(settings_line(s, "#TOOL_TIPS="), "#TOOL_TIPS= 0");
               EXPECT_EQ(settings_line(s, "#SOUND_EFFECTS="), "#SOUND_EFFECTS= 0");
               // The switches must change the running window as well as the settings file.
               EXPECT_FALSE(s.window().tool_tips());
               EXPECT_FALSE(s.window().sound_effects());
               click(h, dialog().close_button_rect());
             }});
  EXPECT_EQ(dialog().result_id(), 1);
}

TEST_F(SettingsDialog, MainMenuButtonFiveChangesTheDisplayAfterwards) {
  // Set before the menu button is clicked, since the dialog opens and closes within the run of the
  // script below.
  s.host().set_idle_hook([&](plat::HeadlessHost& h) {
    if (!dialog().is_running()) return;
    // Box 2 of the unscrolled list is the second mode, 1152x864.
    click(h, dialog().highlight_box_rect(2));
    click(h, dialog().close_button_rect());
  });
  const plat::Rect button = s.window().main_menu_button_5_rect();
  s.host().move_mouse(mid(button).x, mid(button).y);
  s.host().click(mid(button).x, mid(button).y);
  EXPECT_EQ(s.run_script(), -1);
  // Removed once the script has run, so that no later idle call acts on the dialog.
  s.host().set_idle_hook(nullptr);
  EXPECT_EQ(settings_line(s, "#WINDOW_WIDTH="), "#WINDOW_WIDTH= 1152");
  // The window itself has taken the new size, not only the settings file.
  EXPECT_EQ(s.window().main_window_width(), 1152);
  EXPECT_EQ(s.window().main_window_height(), 864);
}

}  // namespace
}  // namespace qv7::test
