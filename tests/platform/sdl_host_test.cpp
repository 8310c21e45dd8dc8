#include <gtest/gtest.h>

#include <time.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/core/clock.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/host/host_display.hpp"
#include "platform/host/png_file.hpp"
#include "platform/host/sdl_host.hpp"
#include "platform/ui/dialog.hpp"
#include "platform/core/text_encoding.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/win/window.hpp"

namespace {

using namespace plat;

struct PaintedWindow : Window {
  int paints = 0;
  void on_paint() override {
    ++paints;
    auto dc = client_dc();
    dc->fill_rect(client_rect(), Brush::solid(Color::rgb(0, 0, 128)));
    dc->fill_rect(Rect{10, 10, 60, 40}, Brush::solid(Color::rgb(255, 0, 0)));
  }
};

// A real window of 320 x 240 through SDL's offscreen driver.
void open_offscreen(std::unique_ptr<SdlHost>& host, const char* title) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  // SDL's software path: the GL path of the offscreen driver leaves
  // allocations of the system's GL libraries that the leak checker reports.
  ::setenv("SDL_RENDER_DRIVER", "software", 1);
  ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  try {
    host = std::make_unique<SdlHost>(SdlHostOptions{title, 320, 240, false, true});
  } catch (const std::runtime_error& e) {
    FAIL() << e.what();
  }
}

// Opens a real window through SDL's offscreen driver, paints, presents and
// reads back what the renderer shows.
TEST(SdlHost, OpensDrawsAndTakesAScreenshot) {
  std::unique_ptr<SdlHost> host;
  ASSERT_NO_FATAL_FAILURE(open_offscreen(host, "qv7 smoke"));
  PaintedWindow w;
  w.create(host->desktop(), nullptr, nullptr, Rect{0, 0, 320, 240}, WS_POPUP | WS_VISIBLE);
  w.set_focus();
  host->desktop().run_until([&] { return w.paints > 0; });
  auto path = (std::filesystem::temp_directory_path() / ("qv7_sdl_" + std::to_string(::getpid()) + ".png")).string();
  ASSERT_TRUE(host->save_screenshot(path));
  auto shot = read_png(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 320);
  EXPECT_EQ(shot->pixel(20, 20), 0xFF0000u);
  EXPECT_EQ(shot->pixel(200, 200), 0x000080u);
  w.destroy();
}

// A loop that waits for a time of its own (a pause of a playback) with a
// box opened inside it by a timer: the box's loop, open for a second while
// the outer loop's time passes, waits for its input without using the
// processor; the outer loop ends as soon as the box has closed.
TEST(SdlHost, ABoxOpenedInsideALoopWaitingForItsOwnTimeSleeps) {
  std::unique_ptr<SdlHost> host;
  ASSERT_NO_FATAL_FAILURE(open_offscreen(host, "qv7 box"));
  struct Box : Dialog {
    void setup_dialog() override { set_timer(1, 1000); }
    void on_timer(int) override { end_dialog(1); }
  };
  struct Owner : PaintedWindow {
    Box box;
    std::chrono::steady_clock::duration open_for{};
    std::chrono::nanoseconds box_cpu{};
    void on_timer(int) override {
      kill_timer(1);
      const auto start = std::chrono::steady_clock::now();
      const auto cpu_start = process_cpu();
      box.run_modal();
      box_cpu = process_cpu() - cpu_start;
      open_for = std::chrono::steady_clock::now() - start;
    }
    static std::chrono::nanoseconds process_cpu() {
      timespec t{};
      clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
      return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
    }
  } w;
  w.create(host->desktop(), nullptr, nullptr, Rect{0, 0, 320, 240}, WS_POPUP | WS_VISIBLE);
  w.set_focus();
  w.box.make(&w, DialogTemplate{0, 0, 40, 20, WS_POPUP});
  w.set_timer(1, 50);
  const std::uint64_t wake = plat::clock().milliseconds() + 200;
  host->desktop().run_until([&] { return plat::clock().milliseconds() >= wake; }, nullptr, wake);
  const auto after_box = std::chrono::steady_clock::now();
  EXPECT_GE(w.open_for, std::chrono::milliseconds(900));
  EXPECT_LT(w.box_cpu * 4, w.open_for) << "the box's loop used a quarter of the processor or more";
  EXPECT_LT(std::chrono::steady_clock::now() - after_box, std::chrono::milliseconds(100));
  w.destroy();
}

TEST(HostDisplay, ModesFitTheMonitorAndIncludeTheDesktop) {
  auto modes = emulated_display_modes(1024, 768, 1000, 700);
  ASSERT_FALSE(modes.empty());
  EXPECT_EQ(modes.front(), (DisplayMode{640, 480, 16, 0}));
  EXPECT_EQ(modes.back(), (DisplayMode{1024, 768, 32, 0}));
  EXPECT_NE(std::find(modes.begin(), modes.end(), DisplayMode{1000, 700, 32, 0}), modes.end());
  for (const auto& m : modes) EXPECT_TRUE(m.width <= 1024 && m.height <= 768);
}

TEST(HostDisplay, AModeChangeResizesTheDesktopAndRepaints) {
  HeadlessHost host(800, 600);
  PaintedWindow w;
  w.create(host.desktop(), nullptr, nullptr, Rect{0, 0, 800, 600}, WS_POPUP | WS_VISIBLE);
  while (host.desktop().dispatch_one()) {
  }
  auto dd = DirectDraw::make();
  EXPECT_EQ(dd->screen(), host.desktop().framebuffer());
  ASSERT_EQ(dd->set_display_mode(1024, 768, 32, 0, 0), 0);
  EXPECT_EQ(host.desktop().width(), 1024);
  EXPECT_TRUE(w.needs_paint());
}

TEST(TextEncoding, Windows1252AndUtf8) {
  EXPECT_EQ(utf8_to_cp1252("caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD"), "caf\xE9 \x80 ?");
  EXPECT_EQ(cp1252_to_utf8("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(utf8_to_cp1252("\xC3"), "?");  // cut short
}

}  // namespace
