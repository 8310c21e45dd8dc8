#pragma once
// The editor started headless in a copy of the generated program folder:
// boxes are recorded and answered OK (or by the test's answerer), a fatal
// report ends in PROGRAM_EXIT instead of the process, and the video mode
// dialog of a first start is closed with OK unless a test answers it itself.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/application.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {

class EditorFixture : public testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Rewrites the line of a setting in "editor.ini" (the line is dropped when
  // the text is empty).
  void set_ini_line(const std::string& key, const std::string& text);
  // Records the desktop size as the one of an earlier start, so that no
  // video mode dialog opens.
  void skip_video_mode_dialog();
  // Makes the host (desktop of that size) and starts the editor; answers
  // the main window. The window is shown when it may run.
  editor::MAIN_WINDOW& start(std::int32_t screen_width = 1280, std::int32_t screen_height = 1024);
  // Runs the fn; true when it ended the program (the exit code is kept).
  bool ends(const std::function<void()>& fn);
  // A PNG of the screen into the build folder.
  void screenshot(const std::string& name);
  static std::string data_folder();

  TempFolder temp;
  std::unique_ptr<plat::HeadlessHost> host;
  std::unique_ptr<editor::APPLICATION> application;
  std::vector<plat::MessageBoxRequest> boxes;
  // The answer to each box, once recorded; without one, OK.
  std::function<std::int32_t(const plat::MessageBoxRequest&)> box_answer;
  std::vector<int> exits;
  // Runs while a loop is idle (a modal dialog waits), before the default
  // answer closes the video mode dialog.
  std::function<void()> on_idle;
  bool answer_video_mode_dialog = true;

 private:
  plat::MessageBoxPresenter previous_;
};

}  // namespace qv7::test
