// The editor's start-up: its seven checks with their boxes, the first
// start's video mode dialog, and what a successful start leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "common/data/support_file_info.hpp"
#include "editor/data/application_text.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/display/editor_ini.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/dd/surface.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/ui/tool_tip.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"
#include "common/core/once.hpp"
#include "tests/editor/editor_fixture.hpp"

namespace qv7::test {
namespace {

using StartUp = EditorFixture;

// Caption of the boxes about files and keys. The box about the display mode has a different one.
const std::string literal_caption = "QV7 Tarnwick:  Editor";

// Each case damages one thing in a fresh program folder and starts the editor. It must give
// exactly one error box, a window that is never shown and a run that ends at once with 0.
TEST_F(StartUp, EachFailedCheckShowsItsBoxAndNeverTheWindow) {
  // An empty text means that the wording is not compared; the caption, the style and the closing
  // tab still are.
  struct Case {
    const char* what;
    std::function<void(EditorFixture&)> spoil;
    std::string text;
    std::string caption;
  };
  const std::vector<Case> cases = {
      {"support file", [](EditorFixture& f) { std::filesystem::remove(f.temp.host() + "/Inf/delay.inf"); },
       "Could not find Inf\\delay.inf\t", literal_caption},
      {"two missing: the first in list order",
       [](EditorFixture& f) {
         // Both files are gone, but the single box names unit.snf: the check stops at the first
         // one missing in its list.
         std::filesystem::remove(f.temp.host() + "/Snf/unit.snf");
         std::filesystem::remove(f.temp.host() + "/editor.ini");
       },
       "Could not find Snf\\unit.snf\t", literal_caption},
      {"localization key",
       [](EditorFixture& f) {
         std::istringstream in(f.temp.read("localization.txt"));
         std::string out, line;
         while (std::getline(in, line)) {
           // rfind with position 0 matches only at the start of the line, so a key mentioned
           // further along does not drop the line.
           if (line.rfind("#SCRIPT_POPUP=", 0) != 0) out += line + "\n";
         }
         f.temp.write("localization.txt", out);
       },
       "", literal_caption},
      {"settings key", [](EditorFixture& f) { f.set_ini_line("#GRID=", ""); }, "", literal_caption},
      {"window size no mode has",
       [](EditorFixture& f) {
         // The dialog must be skipped here, because a start that opens it first replaces a size no
         // mode has by the desktop's, and the check would then find nothing wrong.
         f.skip_video_mode_dialog();
         f.set_ini_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= 1000");
       },
       "Error:  This display offers no mode of 1000x768x32 that the program needs. Please choose another display "
       "setting.\t",
       "QV7 Tarnwick Editor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Spoiling changes files in the program folder, so each case, the first one included, gets a
    // new folder and host. The damage has to be done before start(), which runs the checks.
    TearDown();
    SetUp();
    boxes.clear();
    c.spoil(*this);
    editor::MAIN_WINDOW& window = start();
    EXPECT_FALSE(window.runable());
    ASSERT_EQ(boxes.size(), 1u);
    if (!c.text.empty()) {
      EXPECT_EQ(boxes[0].text, c.text);
    }
    EXPECT_EQ(boxes[0].text.back(), '\t');
    EXPECT_EQ(boxes[0].caption, c.caption);
    EXPECT_EQ(boxes[0].style, plat::MB_OK | plat::MB_ICONERROR);
    EXPECT_FALSE(window.is_shown());
    EXPECT_EQ(application->run(), 0);
    EXPECT_TRUE(exits.empty());
  }
}

// A translation written from the editor's first 651 keys, as every earlier
// program folder holds: the editor starts, the keys added since showing
// their built-in texts; a file missing one of the 651 is refused, naming it.
TEST_F(StartUp, AFileOfTheTranslatedKeysStartsTheEditorAndOneShortIsRefused) {
  // The key list is in order of age: the first 651 entries are required in the file, and those
  // after them may be absent.
  constexpr std::ptrdiff_t translated_keys = 651;
  const std::vector<std::string>& keys = editor::APPLICATION_TEXT().localization_keys();
  // Drops the lines of the keys added after the 651, and of the missing one.
  const auto translation_without = [&](const char* missing) {
    std::istringstream in(temp.read("localization.txt"));
    std::string out;
    for (std::string line; std::getline(in, line);) {
      const auto starts = [&](const std::string& key) { return line.rfind(key, 0) == 0; };
      // A line stays if it begins with none of the later keys and not with the missing one either.
      if (!std::any_of(keys.begin() + translated_keys, keys.end(), starts) && !starts(missing))
        out += line + "\n";
    }
    temp.write("localization.txt", out);
  };
  skip_video_mode_dialog();
  // No line begins with this key, so only the later keys are dropped and the file is complete as
  // far as the 651 go.
  translation_without("#NO_SUCH_KEY=");
  editor::MAIN_WINDOW& window = start();
  ASSERT_TRUE(window.runable());
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(window.is_shown());
  for (const LOCALIZATION_TEXT::BUILT_IN_TEXT& entry : editor::APPLICATION_TEXT().built_in_texts())
    EXPECT_EQ(window.localized_text(entry.key), entry.text);

  // Each key needs its own folder, since translation_without rewrites the file it reads and a
  // second pass would leave both keys out.
  for (const char* missing : {"#EDITOR_TITLE=", "#SCRIPT_POPUP="}) {
    SCOPED_TRACE(missing);
    TearDown();
    SetUp();
    boxes.clear();
    skip_video_mode_dialog();
    translation_without(missing);
    EXPECT_FALSE(start().runable());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, std::string("localization.txt:  Could not find ") + missing + "\t");
  }
}

// The mode check runs before the depth check. In the first case the only mode has 32 bits, so no
// 1024x768x15 is found; in the second that mode exists, and the start gets as far as the depth
// check, where 15 is below 16.
TEST_F(StartUp, DisplayModeAndColourDepthChecks) {
  skip_video_mode_dialog();
  // A 15-bit desktop whose driver offers no mode of that depth fails the
  // first check; one that offers such modes fails the depth check.
  struct Case {
    std::vector<plat::DisplayMode> modes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {{{1280, 1024, 32, 0}},
       "Error:  This display offers no mode of 1024x768x15 (default) that the program needs. Please choose another "
       "display setting.\t"},
      {{{1024, 768, 15, 0}, {1280, 1024, 15, 0}}, "Error:  The display must run with at least 16 bits per pixel.\t"},
  };
  for (const Case& c : cases) {
    boxes.clear();
    host = std::make_unique<plat::HeadlessHost>(1280, 1024);
    // The display and its depth are set before the application is built, so that its checks see
    // them.
    plat::DirectDraw::configure_display(host->desktop().framebuffer(), c.modes, {1280, 1024, 15, 0});
    plat::screen_info().bits_per_pixel = 15;
    editor::APPLICATION app(host->desktop());
    auto previous = plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return plat::IDOK;
    });
    EXPECT_FALSE(app.main_window().runable());
    plat::set_message_box_presenter(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "QV7 Tarnwick Editor");
    // The next case builds another application in the same process, so the run-once state is
    // cleared in between.
    reset_all_onces();
  }
  // The screen info is shared by the whole process; a depth of 15 left there would reach the tests
  // that follow.
  plat::screen_info().bits_per_pixel = 32;
}

// A passed start has its surfaces, lists and timers ready but no campaign yet, so the window
// counts as not initialized and shows the start menu. The frame's corner is at (1280 - 1024) / 2 =
// 128 and (1024 - 768) / 2 = 128.
TEST_F(StartUp, AStartThatPassesShowsTheStartWindow) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& window = start();
  ASSERT_TRUE(window.runable());
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(window.is_shown());
  EXPECT_FALSE(window.initialized());
  EXPECT_EQ(window.title(), "QV7 Tarnwick Editor v1.07");
  EXPECT_EQ(window.menu(), &window.start_menu());
  // Centred on the 1280 x 1024 screen.
  EXPECT_EQ(window.frame_rect(), plat::Rect::xywh(128, 128, 1024, 768));
  EXPECT_EQ(window.map_width(), 32);
  EXPECT_EQ(window.map_height(), 32);
  EXPECT_TRUE(window.has_timer(1));
  EXPECT_TRUE(window.has_timer(5));
  EXPECT_TRUE(window.primary_surface() && window.buffer_surface() && window.map_surface());
  EXPECT_EQ(window.buffer_surface()->width(), 1024);
  EXPECT_EQ(window.map_surface()->width(), window.game_rect().width() + 128);
  EXPECT_TRUE(window.unit_build_list() && window.combat_target_list() && window.tile_sprite_data_list());
  EXPECT_EQ(window.status_bar().parts().size(), 1u);
  EXPECT_EQ(window.tool_tip().tool_count(), 2);
  EXPECT_EQ(window.cursor()->system_identifier(), plat::IDC_ARROW);
}

TEST_F(StartUp, ADefaultTableOfTheWrongKindOrTooShortStopsTheStart) {
  skip_video_mode_dialog();
  // The prototype list stands where the build table belongs.
  std::filesystem::copy_file(temp.host() + "/Snf/terrain.snf", temp.host() + "/Inf/build.inf",
                             std::filesystem::copy_options::overwrite_existing);
  editor::MAIN_WINDOW& window = start();
  EXPECT_FALSE(window.runable());
  ASSERT_EQ(boxes.size(), 1u);
  // The file exists, so the check for missing files passes; it is the reading of its contents that
  // stops the start, hence "read" and not "find".
  EXPECT_EQ(boxes[0].text, "Could not read Inf\\build.inf\t");
  EXPECT_EQ(boxes[0].caption, literal_caption);
  EXPECT_FALSE(window.is_shown());
}

// The dialog runs inside start(), so its state can only be looked at from the idle callback, which
// has to be set before.
TEST_F(StartUp, AFirstStartOpensTheVideoModeDialogAndRecordsTheScreen) {
  bool seen = false;
  on_idle = [&] {
    auto& dialog = application->main_window().video_mode_dialog();
    // Idle calls keep coming while the dialog is open; the flag lets the checks run once.
    if (!dialog.is_running() || seen) return;
    seen = true;
    // 1024 x 768 and up at 32 bits, in the driver's order.
    ASSERT_FALSE(dialog.video_mode_width_list().empty());
    EXPECT_EQ(dialog.video_mode_list().text(0), "1024x768");
    EXPECT_EQ(dialog.video_mode_list().text(dialog.video_mode_list().cur_sel()), "1024x768");
    EXPECT_TRUE(dialog.video_mode_check1().accepts_input());
    screenshot("video_mode_dialog");
  };
  editor::MAIN_WINDOW& window = start();
  // Without this, a dialog that never opened would skip all the checks above unnoticed.
  EXPECT_TRUE(seen);
  EXPECT_TRUE(window.runable());
  const std::string ini = temp.read("editor.ini");
  EXPECT_NE(ini.find("#ORIGINAL_SCREEN_WIDTH= 1280\n#ORIGINAL_SCREEN_HEIGHT= 1024\n"), std::string::npos);
  EXPECT_EQ(window.setting_value("#ORIGINAL_SCREEN_WIDTH="), 1280);
}

// The recorded size is 800 x 1024 on a 1280 x 1024 screen. The dialog stays away, and the recorded
// 800 is not brought up to date.
TEST_F(StartUp, OnlyTheWidthDifferingOpensNoDialog) {
  set_ini_line("#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= 800");
  set_ini_line("#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= 1024");
  // The fixture must not answer the dialog, or one opened by mistake could be closed before it is
  // noticed.
  answer_video_mode_dialog = false;
  on_idle = [&] { ASSERT_FALSE(application->main_window().video_mode_dialog().is_running()); };
  editor::MAIN_WINDOW& window = start();
  EXPECT_TRUE(window.runable());
  EXPECT_NE(temp.read("editor.ini").find("#ORIGINAL_SCREEN_WIDTH= 800\n"), std::string::npos);
}

// The file is read while the dialog is still open, which shows that each choice is stored on
// selection and not when the dialog ends.
TEST_F(StartUp, VideoModeDialogChoicesAreWrittenAtOnce) {
  // A size no mode has is replaced by the desktop's before the dialog shows;
  // a mode larger than the desktop forces full screen.
  set_ini_line("#WINDOW_WIDTH=", "#WINDOW_WIDTH= 1000");
  bool done = false;
  on_idle = [&] {
    auto& dialog = application->main_window().video_mode_dialog();
    if (!dialog.is_running() || done) return;
    done = true;
    EXPECT_NE(temp.read("editor.ini").find("#WINDOW_WIDTH= 1280\n#WINDOW_HEIGHT= 1024\n"), std::string::npos);
    auto& list = dialog.video_mode_list();
    // The row depends on the order of the driver's modes, so it is looked up by its text; -1 means
    // the mode is not offered.
    std::int32_t big = -1;
    for (std::int32_t row = 0; row < list.count(); ++row) {
      if (list.text(row) == "1600x1200") big = row;
    }
    ASSERT_GE(big, 0);
    list.set_cur_sel(big);
    // Selecting a row from code sends no notification, so the dialog is told of the change by
    // hand.
    dialog.notify(list, plat::LBN_SELCHANGE);
    EXPECT_FALSE(dialog.video_mode_check1().accepts_input());
    EXPECT_TRUE(dialog.video_mode_check1().is_checked());
    EXPECT_NE(temp.read("editor.ini").find("#WINDOW_WIDTH= 1600\n#WINDOW_HEIGHT= 1200\n#FULL_SCREEN= 1\n"),
              std::string::npos);
    // Back to a size that fits: the box is enabled again, still checked.
    list.set_cur_sel(0);
    dialog.notify(list, plat::LBN_SELCHANGE);
    EXPECT_TRUE(dialog.video_mode_check1().accepts_input());
    EXPECT_TRUE(dialog.video_mode_check1().is_checked());
    dialog.end_dialog(2);
  };
  start();
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

// Replacing a setting rewrites just the value behind its key, whatever stood there: "0.0" becomes
// " 1" and the line keeps its carriage return.
TEST_F(StartUp, SettingsLinesAreReplacedByTheirKey) {
  skip_video_mode_dialog();
  editor::MAIN_WINDOW& window = start();
  // Whatever form the value has; other lines and line ends stay.
  temp.write("editor.ini", "#ORIGINAL_SCREEN_WIDTH= 1280\r\n#FULL_SCREEN=0.0\r\n" +
                               temp.read("editor.ini").substr(temp.read("editor.ini").find("#ORIGINAL_SCREEN_HEIGHT=")));
  editor::EDITOR_INI ini(window);
  EXPECT_TRUE(ini.replace("#FULL_SCREEN=", 1));
  const std::string text = temp.read("editor.ini");
  // The first 47 characters are the two lines at the top, 30 and 17 long with their line ends.
  EXPECT_EQ(text.substr(0, 47), "#ORIGINAL_SCREEN_WIDTH= 1280\r\n#FULL_SCREEN= 1\r\n");
  // The value held by the running window follows the file without a restart.
  EXPECT_EQ(window.setting_value("#FULL_SCREEN="), 1);
  // An unknown key is reported as false and is not added; the file stays as it was.
  EXPECT_FALSE(ini.replace("#NO_SUCH_KEY=", 1));
  EXPECT_EQ(temp.read("editor.ini"), text);
}

}  // namespace
}  // namespace qv7::test
