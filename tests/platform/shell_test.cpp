#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/shell/registration.hpp"
#include "platform/shell/spawn.hpp"

namespace {

using Words = std::vector<std::string>;
using Verdict = plat::ProgramStart::Verdict;

// Whether the program started, once the start's verdict has come (within
// its first second, or at once for a start the spawn hook answers).
bool has_started(plat::ProgramStart start) {
  pollfd verdict{start.descriptor(), POLLIN, 0};
  if (verdict.fd >= 0) ::poll(&verdict, 1, 5000);
  return start.verdict() == Verdict::started;
}

TEST(Shell, CommandLinesSplitOnBlanksOutsideQuotes) {
  EXPECT_EQ(plat::split_command_line("notepad.exe \\home\\a b.txt"), (Words{"notepad.exe", "\\home\\a", "b.txt"}));
  EXPECT_EQ(plat::split_command_line("\"C:\\Program Files\\ed.exe\"  \"x y.txt\""),
            (Words{"C:\\Program Files\\ed.exe", "x y.txt"}));
  EXPECT_EQ(plat::split_command_line("  a\t\"\"  "), (Words{"a", ""}));
  EXPECT_TRUE(plat::split_command_line("").empty());
}

TEST(Shell, ProgramNamesMapToThisSystem) {
  std::vector<Words> started;
  auto previous = plat::set_spawn_hook([&](const Words& argv) {
    started.push_back(argv);
    return true;
  });
  ::setenv("VISUAL", "vi -n", 1);
  EXPECT_TRUE(has_started(plat::run_command_line("hh.exe \\home\\p\\Help\\editor.chm")));
  EXPECT_TRUE(has_started(plat::run_command_line("notepad.exe \"\\home\\p\\Scripts\\AI\\a b.txt\"")));
  EXPECT_TRUE(has_started(plat::run_command_line("\"\\usr\\bin\\gedit\" \\home\\p\\x.txt")));
  ::unsetenv("VISUAL");
  ::unsetenv("EDITOR");
  EXPECT_TRUE(has_started(plat::run_command_line("C:\\WINDOWS\\NOTEPAD.EXE x")));
  EXPECT_FALSE(has_started(plat::run_command_line("   ")));
  plat::set_spawn_hook(std::move(previous));
  EXPECT_EQ(started, (std::vector<Words>{{"xdg-open", "/home/p/Help/editor.chm"},
                                         {"vi", "-n", "/home/p/Scripts/AI/a b.txt"},
                                         {"/usr/bin/gedit", "/home/p/x.txt"},
                                         {"xdg-open", "x"}}));
}

TEST(Shell, SpawnDetachedReportsWhetherTheProgramStarted) {
  auto marker = std::filesystem::temp_directory_path() / ("qv7_spawn_" + std::to_string(::getpid()));
  EXPECT_TRUE(has_started(plat::spawn_detached({"sh", "-c", "touch '" + marker.string() + "'"})));
  EXPECT_FALSE(has_started(plat::spawn_detached({"qv7-no-such-program-anywhere"})));
  // One that fails at once, as the desktop's opener with nothing to open a
  // file with does, did not start what it was asked to; one that fails
  // only after its first second, or ends well at once, did.
  EXPECT_FALSE(has_started(plat::spawn_detached({"sh", "-c", "exit 3"})));
  EXPECT_TRUE(has_started(plat::spawn_detached({"sh", "-c", "sleep 1.5; exit 3"})));
  EXPECT_TRUE(has_started(plat::spawn_detached({"true"})));
  EXPECT_FALSE(has_started(plat::spawn_detached({})));
  for (int i = 0; i < 200 && !std::filesystem::exists(marker); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists(marker));
  std::filesystem::remove(marker);
}

// The caller goes on at once, whether the program stays (a browser, a text
// editor) or fails at once: the verdict of its first second comes later.
TEST(Shell, SpawnDetachedNeverWaitsForTheProgram) {
  for (const Words& argv : {Words{"sleep", "3"}, Words{"sh", "-c", "sleep 0.2; exit 3"}}) {
    const auto before = std::chrono::steady_clock::now();
    plat::ProgramStart start = plat::spawn_detached(argv);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(300)) << argv[0];
    EXPECT_EQ(start.verdict(), Verdict::watching) << argv[1];
  }
}

TEST(Shell, RegistrationChecksAlwaysSucceed) {
  EXPECT_TRUE(plat::graphics_library_present());
  EXPECT_TRUE(plat::graphics_library_registered());
  EXPECT_EQ(plat::register_graphics_library(), 0);
}

}  // namespace

#include "platform/host/headless_host.hpp"
#include "platform/shell/tray_icon.hpp"

namespace {

TEST(Shell, TrayIconChangesReachTheHost) {
  plat::HeadlessHost host;
  plat::TrayIcon tray;
  tray.modify(105);  // not shown yet: nothing
  tray.add(101);
  tray.modify(105);
  tray.remove();
  tray.remove();
  EXPECT_EQ(host.tray_changes(), (std::vector<std::pair<std::int32_t, bool>>{{101, true}, {105, true}, {105, false}}));
  EXPECT_FALSE(tray.is_shown());
}

}  // namespace
