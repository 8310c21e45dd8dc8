/*
 * Raises failures on a main window and reads the outcome from the log file, the recorded message
 * boxes, the exit codes and the count of clean-ups. The fixture fixes folder, clock and screen, so
 * whole log lines can be compared. Ending the program is replaced by a throw that ends() catches,
 * which separates a report that returns from one that ends the run. Log, boxes, exits and count
 * add up within a test unless it clears them, so later checks include earlier reports.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "common/data/error_log.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/core/clock.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/core/system_version.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/support/temp_folder.hpp"

using qv7::game::MAIN_WINDOW;
using qv7::game::STRATEGY_GAME_WINDOW;
using qv7::test::TempFolder;

namespace {

// The game window with the parts the reports reach made observable: the
// clean-up counts its runs, and a DATE stands in for a saved game.
class Window : public MAIN_WINDOW {
 public:
  int destroyed = 0;
  bool destroy_fails = false;
  AUTOSAVE_MODE mode = AUTOSAVE_MODE::none;

  // The count goes up before the failure, so a clean-up that fails is counted too. The failure is
  // thrown and caught on the spot because rescue gets just a label and has to take the failure
  // from the exception being handled.
  void on_destroy() override {
    ++destroyed;
    if (destroy_fails) {
      try {
        throw qv7::FAILURE("Release failed");
      } catch (...) {
        rescue("on_destroy");
      }
    }
    MAIN_WINDOW::on_destroy();
  }

 protected:
  AUTOSAVE_MODE autosave_mode() const override { return mode; }
  // A null object casts to null and so counts as no saved game, like an object of another kind.
  bool is_saved_game(const qv7::ref<qv7::ANY>& object) const override {
    return std::dynamic_pointer_cast<qv7::DATE>(object) != nullptr;
  }
};

class Reports : public testing::Test {
 protected:
  // The folder change and the reset must both come before the test first asks for the execution
  // path, which is taken from the current folder and then kept.
  void SetUp() override {
    ASSERT_EQ(::chdir(temp.host().c_str()), 0);
    qv7::reset_all_onces();
    plat::set_clock(&clock);
    plat::screen_info() = {1024, 768, 32};
    previous = plat::set_message_box_presenter([this](const plat::MessageBoxRequest& r) {
      boxes.push_back(r);
      return plat::IDOK;
    });
    // The throw is needed: if this function returned, the failing routine would carry on as if the
    // program had not ended.
    STRATEGY_GAME_WINDOW::set_exit_function([this](int code) {
      exits.push_back(code);
      throw STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code};
    });
    window.set_main_window_size(1024, 768);
    window.set_full_screen(true);
  }
  // The exit function and the presenter capture this fixture, and the clock is one of its members,
  // so all three are taken out before it is destroyed. The last reset keeps the next test from
  // inheriting this folder as its execution path.
  void TearDown() override {
    STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
    plat::set_message_box_presenter(previous);
    plat::set_clock(nullptr);
    ASSERT_EQ(::chdir("/"), 0);
    qv7::reset_all_onces();
  }

  // The prefix of the window's own lines. The clock stands at 15:05:09 on 7 March 2008, which is
  // written month first and on a twelve-hour dial as 03/07/2008 3:05:09.
  std::string head() const {
    return "[03/07/2008 3:05:09; " + plat::system_version().text() + "; 1024x768x32(1); v1.07]\t";
  }
  std::string log() const { return temp.read("ERROR/errorlog.txt"); }

  // Runs a routine that fails and reports under label; true when the program ended.
  template <class Fn>
  bool ends(Fn&& fn) {
    // Any other exception passes through and fails the test; false means that the routine came
    // back normally.
    try {
      fn();
    } catch (const STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      return true;
    }
    return false;
  }

  // Declared before the window and so destroyed after it.
  TempFolder temp;
  plat::VirtualClock clock{{2008, 3, 7, 15, 5, 9}};
  plat::MessageBoxPresenter previous;
  std::vector<plat::MessageBoxRequest> boxes;
  std::vector<int> exits;
  Window window;
};

}  // namespace

TEST_F(Reports, FatalFailureLogsShowsCleansUpAndEnds) {
  EXPECT_FALSE(temp.exists("ERROR"));
  EXPECT_TRUE(ends([&] {
    try {
      throw qv7::FAILURE("Void target");
    } catch (...) {
      window.rescue("make");
    }
  }));
  EXPECT_EQ(log(), head() + "FAILED(make):  Void target\n");
  // The box repeats the log line without its prefix and line end.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "FAILED(make):  Void target");
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].style, plat::MB_OK | plat::MB_ICONERROR);
  EXPECT_EQ(window.destroyed, 1);
  EXPECT_TRUE(window.die_error_raised());
  EXPECT_EQ(exits, std::vector<int>{1});
  EXPECT_EQ(window.execution_path(), temp.program());
}

TEST_F(Reports, FailureInTheCleanUpDoesNotRunItAgain) {
  window.destroy_fails = true;
  // Reported under "on_destroy": no second clean-up.
  EXPECT_TRUE(ends([&] { window.on_destroy(); }));
  // The label "on_destroy" is what stops the second run; a clean-up started from this report would
  // fail and report again.
  EXPECT_EQ(window.destroyed, 1);
  EXPECT_EQ(log(), head() + "FAILED(on_destroy):  Release failed\n");
  // The same with a DirectX code that the table does not know.
  window.destroy_fails = false;
  // Back to zero, so that the next check shows that the report started no clean-up at all. Here
  // the label alone decides, as the call does not come from on_destroy.
  window.destroyed = 0;
  EXPECT_TRUE(ends([&] { window.log_directx_failure("on_destroy", 0x12345678); }));
  EXPECT_EQ(window.destroyed, 0);
  EXPECT_EQ(exits, (std::vector<int>{1, 1}));
}

TEST_F(Reports, RulesLinesThenWindowLine) {
  // Short lines carry just the date and time, show no box and do not end the program, hence one
  // box for three lines below.
  qv7::ERROR_LOG::append_short_line(window.execution_path(), "random_integer", "Void target");
  qv7::ERROR_LOG::append_short_line(window.execution_path(), "calculate_supply", "Void target");
  EXPECT_TRUE(ends([&] { window.log_routine_failure("on_timer", "Void target"); }));
  EXPECT_EQ(log(),
            "[03/07/2008 3:05:09]\tFAILED(random_integer):  Void target\n"
            "[03/07/2008 3:05:09]\tFAILED(calculate_supply):  Void target\n" +
                head() + "FAILED(on_timer):  Void target\n");
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Reports, DirectDrawCodes) {
  // Silent codes.
  window.log_directx_failure("draw", 0);
  // The cast is needed because the constant is above the largest signed 32-bit value; as a signed
  // code it is negative.
  window.log_directx_failure("draw", static_cast<std::int32_t>(0x80004001u));
  EXPECT_FALSE(temp.exists("ERROR/errorlog.txt"));
  EXPECT_TRUE(boxes.empty());
  // Known, not fatal: one line, one box, the game goes on.
  window.set_die_error_raised(true);
  window.log_directx_failure("draw", static_cast<std::int32_t>(0x8876021Cu));
  EXPECT_FALSE(window.die_error_raised());
  EXPECT_EQ(log(), head() + "DIRECTX FAILED(draw):  dderr_wasstilldrawing\n");
  ASSERT_EQ(boxes.size(), 1u);
  // For DirectX the routine's name moves to the caption, while a plain failure keeps it in the
  // text under the caption "Error".
  EXPECT_EQ(boxes[0].text, "DIRECTX FAILED:  dderr_wasstilldrawing");
  EXPECT_EQ(boxes[0].caption, "draw");
  EXPECT_EQ(boxes[0].style, plat::MB_OK | plat::MB_ICONINFORMATION);
  EXPECT_TRUE(exits.empty());
  // Fatal code.
  EXPECT_TRUE(ends([&] { window.log_directx_failure("flip", static_cast<std::int32_t>(0x887601C2u)); }));
  EXPECT_TRUE(window.die_error_raised());
  EXPECT_EQ(boxes.back().text, "DIRECTX FAILED:  dderr_surfacelost");
  // The first clean-up of this test, as the non-fatal code ran none; the unknown code below brings
  // the count to 2.
  EXPECT_EQ(window.destroyed, 1);
  // Unknown code: named "Unspecified Errors", box text ends in a tab, fatal.
  EXPECT_TRUE(ends([&] { window.log_directx_failure("blt", 0x12345678); }));
  EXPECT_EQ(boxes.back().text, "DIRECTX FAILED:  Unspecified Errors\t");
  EXPECT_EQ(log(), head() + "DIRECTX FAILED(draw):  dderr_wasstilldrawing\n" + head() +
                       "DIRECTX FAILED(flip):  dderr_surfacelost\n" + head() +
                       "DIRECTX FAILED(blt):  Unspecified Errors\n");
  EXPECT_EQ(window.destroyed, 2);
  EXPECT_EQ(exits, (std::vector<int>{1, 1}));
}

TEST_F(Reports, CodesCarriedByFailures) {
  // 0x80004005 stands in both tables: the sound table names it, and it is fatal.
  EXPECT_TRUE(ends([&] {
    try {
      // A runtime_error holds nothing but text, so the code travels inside the message and rescue
      // has to find it there. The failure thrown further down carries its code as a separate
      // argument.
      throw std::runtime_error(qv7::ERROR_LOG::result_code_text(static_cast<std::int32_t>(0x80004005u), "E_FAIL"));
    } catch (...) {
      window.rescue("draw_map");
    }
  }));
  EXPECT_EQ(log(), "[03/07/2008 3:05:09\tDIRECTSOUND FAILED(draw_map):  dserr_generic\n");
  EXPECT_EQ(boxes.back().text, "DIRECTSOUND FAILED:  dserr_generic");
  EXPECT_EQ(boxes.back().caption, "draw_map");
  // The sound report ends the program without raising this flag, unlike the fatal DirectDraw
  // codes.
  EXPECT_FALSE(window.die_error_raised());
  EXPECT_EQ(window.destroyed, 1);

  // A non-fatal DirectDraw code passes on through each rescue step, is shown
  // by each, and is dropped by the dispatch instead of being shown again.
  boxes.clear();
  // The rescue in here shows its box and lets the failure go on, or the outer rescue would have
  // nothing to handle. That gives one box for draw_unit, one for on_paint and none from the
  // dispatch.
  auto inner = [&] {
    try {
      throw qv7::FAILURE("Still drawing", static_cast<std::int32_t>(0x8876021Cu));
    } catch (...) {
      window.rescue("draw_unit");
    }
  };
  window.dispatch("on_paint", [&] {
    try {
      inner();
    } catch (...) {
      window.rescue("on_paint");
    }
  });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "draw_unit");
  EXPECT_EQ(boxes[1].caption, "on_paint");
  // Still the single exit of the sound failure above.
  EXPECT_EQ(exits, std::vector<int>{1});
  // Any other failure reaching the dispatch is reported there and ends the program.
  EXPECT_TRUE(ends([&] { window.dispatch("on_key_down", [] { throw qv7::FAILURE("Void target"); }); }));
  EXPECT_EQ(boxes.back().text, "FAILED(on_key_down):  Void target");
}

TEST_F(Reports, ErrorCopyOfTheAutosave) {
  auto saved = std::make_shared<qv7::DATE>();
  saved->make(1939, 9, 1);
  // The autosave's path is built from these texts: in the computer mode, Saves and Autosave give
  // Saves/Autosave.sav.
  temp.write("localization.txt", "#SAVE=Saves\n#AUTOSAVE=Autosave\n#MULTIPLAYER=Multiplayer\n");
  window.set_localized_text_list(temp.program() + "localization.txt");
  window.mode = Window::AUTOSAVE_MODE::ai;

  // No autosave: no copy.
  window.store_error_saved_game();
  // The folder is made even when there is nothing to copy.
  EXPECT_TRUE(temp.exists("ERROR"));
  EXPECT_FALSE(temp.exists("ERROR/ERROR.sav"));

  temp.write("Saves/Autosave.sav", qv7::store_bytes(saved));
  // The copy is part of reporting a routine failure and is made before the program ends.
  EXPECT_TRUE(ends([&] { window.log_routine_failure("end_turn", "Void target"); }));
  EXPECT_EQ(temp.read("ERROR/ERROR.sav"), temp.read("Saves/Autosave.sav"));

  // A damaged autosave, or one of another kind, is not copied.
  ::unlink((temp.host() + "/ERROR/ERROR.sav").c_str());
  temp.write("Saves/Autosave.sav", "QV7S garbage");
  window.store_error_saved_game();
  EXPECT_FALSE(temp.exists("ERROR/ERROR.sav"));
  // This file reads back as a sound object, so it gets past the check that stops the garbage and
  // is refused by is_saved_game.
  temp.write("Saves/Autosave.sav", qv7::store_bytes(std::make_shared<qv7::ARRAY<std::int32_t>>()));
  window.store_error_saved_game();
  EXPECT_FALSE(temp.exists("ERROR/ERROR.sav"));
  // No play mode: nothing.
  temp.write("Saves/Autosave.sav", qv7::store_bytes(saved));
  // The autosave is valid again, so the mode alone prevents the copy.
  window.mode = Window::AUTOSAVE_MODE::none;
  window.store_error_saved_game();
  EXPECT_FALSE(temp.exists("ERROR/ERROR.sav"));
}

TEST_F(Reports, UnwritableErrorCopyIsReportedOnceAndTheProgramEnds) {
  auto saved = std::make_shared<qv7::DATE>();
  temp.write("localization.txt",
             "#MULTIPLAYER=Multiplayer\n#SAVED_GAME_TEXT_2=Hotseat\n#AUTOSAVE=Autosave\n");
  window.set_localized_text_list(temp.program() + "localization.txt");
  window.mode = Window::AUTOSAVE_MODE::hotseat;
  temp.write("Multiplayer/Hotseat/Autosave.sav", qv7::store_bytes(saved));
  temp.write("ERROR/ERROR.sav", "old");
  ::chmod((temp.host() + "/ERROR/ERROR.sav").c_str(), 0444);

  // The failed copy adds a line and a box of its own under "store", but neither a second exit nor
  // a second clean-up, and it does not try the copy again.
  EXPECT_TRUE(ends([&] { window.log_routine_failure("end_turn", "Void target"); }));
  EXPECT_EQ(log(), head() + "FAILED(end_turn):  Void target\n" + head() + "FAILED(store):  File was not writable\n");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].text, "FAILED(store):  File was not writable");
  EXPECT_EQ(temp.read("ERROR/ERROR.sav"), "old");
  EXPECT_EQ(exits, std::vector<int>{1});
  EXPECT_EQ(window.destroyed, 1);

  // log_error alone returns.
  boxes.clear();
  // The read-only copy is still there, so the attempt fails again and makes the first of the two
  // boxes. No exit code is added.
  window.log_error("transport", "Void target");
  EXPECT_EQ(boxes.size(), 2u);  // the copy's own report, then this one's box
  EXPECT_EQ(exits, std::vector<int>{1});
}

TEST_F(Reports, UnwritableLogStillShowsAndEnds) {
  // A plain file of this name keeps the log's folder from being made. The report then goes to the
  // error stream, which must be captured before the failure is raised.
  temp.write("ERROR", "a file where the folder should be");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(ends([&] { window.log_routine_failure("make", "Void target"); }));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("the error log could not be written"), std::string::npos);
  EXPECT_NE(err.find("FAILED(make):  Void target"), std::string::npos);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(exits, std::vector<int>{1});
}

TEST_F(Reports, StoreAndRetrieve) {
  auto date = std::make_shared<qv7::DATE>();
  date->make(1940, 5, 10);
  const std::string path = window.execution_path() + "game.sav";
  window.store(date, path);
  auto back = std::dynamic_pointer_cast<qv7::DATE>(window.retrieve_stored_object(path));
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, *date);
  // A missing file and one that holds no stored object both give null without a report; the log
  // checked below has just the line of the failed store.
  EXPECT_EQ(window.retrieve_stored_object(window.execution_path() + "none.sav"), nullptr);
  temp.write("text.sav", "hello");
  EXPECT_EQ(window.retrieve_stored_object(window.execution_path() + "text.sav"), nullptr);
  ::unlink((temp.host() + "/text.sav").c_str());  // closed: can go at once

  ::chmod((temp.host() + "/game.sav").c_str(), 0444);
  // An object other than the stored one is offered, so that reading back 10 May 1940 proves the
  // old file was kept.
  window.store(std::make_shared<qv7::DATE>(), path);  // reported, not written, returns
  EXPECT_EQ(log(), head() + "FAILED(store):  File was not writable\n");
  EXPECT_EQ(*std::dynamic_pointer_cast<qv7::DATE>(window.retrieve_stored_object(path)), *date);
  EXPECT_TRUE(exits.empty());
  EXPECT_EQ(window.version(), "v1.07");
}

TEST_F(Reports, ExecutionPathIsFixedAtFirstUse) {
  const std::string first = window.execution_path();
  EXPECT_EQ(first, temp.program());
  // Leaving the folder must not change the answer, or logs and saves would land wherever the
  // program happens to stand.
  ASSERT_EQ(::chdir("/"), 0);
  EXPECT_EQ(window.execution_path(), first);
  Window other;
  EXPECT_EQ(other.execution_path(), first);  // one folder per run, whichever window asks
  // At the root the folder already ends in "\".
  qv7::reset_all_onces();
  // Asked anew after the reset, the path follows the current folder, which is now the root.
  EXPECT_EQ(window.execution_path(), "\\");
}

namespace {

// The game window's own answers, as the real program uses them.
class PlainWindow : public MAIN_WINDOW {
 public:
  using MAIN_WINDOW::autosave_mode;
  using MAIN_WINDOW::is_saved_game;
};

// Runs without the fixture, so no exit function or presenter is in place; the calls here just ask
// questions and report nothing. The real window refuses the DATE that the fixture's window
// accepts.
TEST(ErrorCopy, TakesOnlySavedGamesAndNeedsAGame) {
  PlainWindow window;
  EXPECT_EQ(window.autosave_mode(), PlainWindow::AUTOSAVE_MODE::none);
  EXPECT_TRUE(window.is_saved_game(std::make_shared<qv7::SAVED_GAME>()));
  EXPECT_FALSE(window.is_saved_game(std::make_shared<qv7::DATE>()));
  EXPECT_FALSE(window.is_saved_game(nullptr));
}

}  // namespace
