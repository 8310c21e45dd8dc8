// The editor's help on a real display (run by CTest under Xvfb, with and
// without a window manager; skipped elsewhere), with a desktop opener of the
// test's own: one that stays open, as a browser does, leaves the editor
// answering at once; one that fails at once is told in a box while the
// editor goes on.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/win/desktop.hpp"
#include "tests/editor/map_display_fixture.hpp"
#include "tests/editor/shown_editor.hpp"
#include "tests/support/x_input.hpp"

namespace qv7::test {
namespace {

using OnScreenPointer = MapDisplayFixture;

// Puts an "xdg-open" running the shell line before the others on PATH.
void make_opener(const std::string& folder, const std::string& line) {
  const std::string path = folder + "/xdg-open";
  std::ofstream(path) << "#!/bin/sh\n" << line << "\n";
  ::chmod(path.c_str(), 0755);
}

// F1, then a click on the File menu at once: the menu opens within a
// moment, whether the opener stays open or fails at once; the failure is
// told in the editor's box within the opener's first second and a margin.
TEST_F(OnScreenPointer, HelpStartsItsOpenerWithoutHoldingTheEditor) {
  if (!std::getenv("QV7_EDITOR_ON_SCREEN")) GTEST_SKIP() << "runs under Xvfb only";
  skip_video_mode_dialog();
  const std::string bin = temp.host() + "/opener_bin";
  ASSERT_EQ(::mkdir(bin.c_str(), 0755), 0);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  ::setenv("PATH", (bin + ":" + path).c_str(), 1);
  ShownEditor shown;
  ASSERT_TRUE(shown.show());
  editor::MAIN_WINDOW& window = shown.window;
  plat::SdlHost& screen = shown.screen;
  std::vector<std::string> told;
  std::uint64_t told_at = 0;
  plat::MessageBoxPresenter previous = plat::set_message_box_presenter([&](const plat::MessageBoxRequest& r) {
    told.push_back(r.text);
    told_at = plat::clock().milliseconds();
    return plat::IDOK;
  });
  const plat::Rect title = window.menu_title_rect(0);
  const plat::Point origin = screen.window_position();
  const plat::Point at{origin.x + (title.left + title.right) / 2 - window.shown_rect().left,
                       origin.y + (title.top + title.bottom) / 2 - window.shown_rect().top};
  struct Case {
    const char* opener;
    bool fails;
  };
  for (const Case& c : {Case{"exec sleep 3", false}, Case{"exit 3", true}}) {
    SCOPED_TRACE(c.opener);
    make_opener(bin, c.opener);
    told.clear();
    XInput input;
    std::uint64_t pressed_at = 0, menu_at = 0;
    bool pressed = false;
    const std::uint64_t give_up = plat::clock().milliseconds() + 10000;
    const int task = screen.desktop().add_idle_task([&]() -> std::uint64_t {
      const std::uint64_t now = plat::clock().milliseconds();
      if (!pressed) {
        input.start({"mousemove", std::to_string(at.x), std::to_string(at.y), "key", "F1", "click", "1"});
        pressed_at = now;
        pressed = true;
      } else if (!menu_at && screen.desktop().tracking()) {
        menu_at = now;
        screen.desktop().dismiss_menus();
      }
      return now + 10;
    });
    screen.desktop().run_until([&] {
      const std::uint64_t now = plat::clock().milliseconds();
      return now > give_up || (menu_at && !input.running() && (!c.fails || !told.empty()) && now > menu_at + 1500);
    });
    screen.desktop().remove_idle_task(task);
    ASSERT_NE(menu_at, 0u) << "the File menu never opened";
    // xdotool's own steps and the menu's first paint take some tenths.
    EXPECT_LT(menu_at - pressed_at, 700u);
    if (c.fails) {
      ASSERT_EQ(told.size(), 1u);
      EXPECT_EQ(told[0], "The default opener could not open \"" + temp.host() +
                             "/QV7 Editor Help.html\". Open the file in a web browser.\t");
      EXPECT_LT(told_at - pressed_at, 1700u);
    } else {
      EXPECT_TRUE(told.empty());
    }
  }
  plat::set_message_box_presenter(std::move(previous));
  ::setenv("PATH", path.c_str(), 1);
  shown.close();
  EXPECT_TRUE(exits.empty());
}

}  // namespace
}  // namespace qv7::test
