/*
 * Runs an editor test inside a program folder of its own, with the process's ways out replaced by
 * hooks that the test can read. SetUp fills the folder, makes it the working directory and
 * installs the save check and the exit function; start then builds the host, the box presenter and
 * the application, in that order. TearDown takes the application down before the host it was built
 * on. The hooks write into members of the fixture, so they must not outlive it.
 */
#include "tests/editor/editor_fixture.hpp"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/core/date.hpp"
#include "common/core/once.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "common/store/object_store.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::test {

namespace fs = std::filesystem;

std::string EditorFixture::data_folder() { return QV7_DATA_FOLDER; }

namespace {

// What the game's campaign list asks of a file before it lets a player
// start it: readable, a date and season it can show, an economy, and the
// whole check of a campaign file.
void expect_the_game_can_start(const std::string& path) {
  const auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(retrieve(path));
  // A fatal assertion leaves only this function, so the save that called it carries on. It guards
  // the dereferences below, also when the file holds an object of another type and the cast gives
  // null.
  ASSERT_TRUE(campaign) << "the editor saved " << path << " and cannot read it back";
  ASSERT_TRUE(campaign->date()) << path;
  EXPECT_TRUE(campaign->date()->month() >= 1 && campaign->date()->month() <= 12) << path;
  EXPECT_TRUE(campaign->season() >= 1 && campaign->season() <= 4) << path;
  EXPECT_TRUE(campaign->economy()) << path;
  EXPECT_EQ(qv7::game::campaign_fault(*campaign), "") << "the game refuses " << path;
}

}  // namespace

void EditorFixture::SetUp() {
  editor::MAIN_WINDOW::set_save_observer(expect_the_game_can_start);
  temp.fill_with_program_folder(QV7_PROGRAM_FOLDER);
  ASSERT_EQ(::chdir(temp.host().c_str()), 0);
  reset_all_onces();
  window::STRATEGY_GAME_WINDOW::set_exit_function([this](int code) {
    exits.push_back(code);
    // The exception carries control out of code that expects the program to end. The code is
    // stored first because ends() drops the exception's content.
    throw window::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code};
  });
}

void EditorFixture::TearDown() {
  editor::MAIN_WINDOW::set_save_observer(nullptr);
  application.reset();
  // A host exists only after start(), and only then does previous_ hold a presenter to put back.
  if (host) plat::set_message_box_presenter(previous_);
  host.reset();
  window::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  // Leaves the temp folder while it still exists; temp is destroyed later, with the fixture's
  // members.
  ASSERT_EQ(::chdir("/"), 0);
  reset_all_onces();
}

void EditorFixture::set_ini_line(const std::string& key, const std::string& text) {
  std::istringstream in(temp.read("editor.ini"));
  std::string out, line;
  while (std::getline(in, line)) {
    // Matches at the start of a line only. A key that no line starts with changes nothing, since
    // no line is added for it.
    if (line.rfind(key, 0) == 0) {
      if (!text.empty()) out += text + "\n";
    } else {
      out += line + "\n";
    }
  }
  temp.write("editor.ini", out);
}

void EditorFixture::skip_video_mode_dialog() {
  set_ini_line("#ORIGINAL_SCREEN_WIDTH=", "#ORIGINAL_SCREEN_WIDTH= 1280");
  set_ini_line("#ORIGINAL_SCREEN_HEIGHT=", "#ORIGINAL_SCREEN_HEIGHT= 1024");
}

editor::MAIN_WINDOW& EditorFixture::start(std::int32_t screen_width, std::int32_t screen_height) {
  host = std::make_unique<plat::HeadlessHost>(screen_width, screen_height);
  previous_ = plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
    // The box takes the activation while it is open, as a real one does.
    return host->desktop().run_box([&] {
      // Recorded before it is answered, so box_answer already finds the request at the end of
      // boxes.
      boxes.push_back(r);
      return box_answer ? box_answer(r) : plat::IDOK;
    });
  });
  application = std::make_unique<editor::APPLICATION>(host->desktop());
  host->set_idle_hook([this](plat::HeadlessHost&) {
    if (on_idle) on_idle();
    if (answer_video_mode_dialog && application->main_window().video_mode_dialog().is_running()) {
      application->main_window().video_mode_dialog().end_dialog(1);
    }
  });
  editor::MAIN_WINDOW& window = application->main_window();
  // A window that may not run is returned unshown and no script is run, which lets a test look at
  // a refused start.
  if (window.runable()) {
    window.show_frame();
    host->run_script();
  }
  return window;
}

bool EditorFixture::ends(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const window::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    return true;
  }
  return false;
}

void EditorFixture::screenshot(const std::string& name) {
  host->run_script();
  ASSERT_TRUE(host->save_screenshot(std::string(QV7_BUILD_FOLDER) + "/editor_" + name + ".png"));
}

}  // namespace qv7::test
