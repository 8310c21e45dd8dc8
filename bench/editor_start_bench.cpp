// The editor's start-up to the shown start window, headless on the virtual
// clock (its waits cost nothing, so the figure is the work): the checks,
// the tables and prototype lists, menus, controls and surfaces, and the
// first paint. Aim: 0.5 s.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "common/core/once.hpp"
#include "editor/application.hpp"
#include "platform/host/headless_host.hpp"
#include "platform/ui/message_box.hpp"
#include "tests/support/temp_folder.hpp"

static void BM_EditorStartUp(benchmark::State& state) {
  qv7::test::TempFolder temp;
  temp.fill_with_program_folder(QV7_PROGRAM_FOLDER);
  // A start after the first: the screen size is recorded.
  {
    std::string ini = temp.read("editor.ini");
    ini.replace(ini.find("#ORIGINAL_SCREEN_WIDTH= 0"), 25, "#ORIGINAL_SCREEN_WIDTH= 1280");
    ini.replace(ini.find("#ORIGINAL_SCREEN_HEIGHT= 0"), 26, "#ORIGINAL_SCREEN_HEIGHT= 1024");
    temp.write("editor.ini", ini);
  }
  if (::chdir(temp.host().c_str()) != 0) state.SkipWithError("no working folder");
  std::uint64_t virtual_ms = 0;
  for (auto _ : state) {
    qv7::reset_all_onces();
    plat::HeadlessHost host(1280, 1024);
    const std::uint64_t start = host.clock().milliseconds();
    qv7::editor::APPLICATION application(host.desktop());
    qv7::editor::MAIN_WINDOW& window = application.main_window();
    if (!window.runable()) state.SkipWithError("the start-up checks failed");
    window.show_frame();
    host.run_script();
    virtual_ms += host.clock().milliseconds() - start;
  }
  state.counters["virtual_ms"] = benchmark::Counter(static_cast<double>(virtual_ms), benchmark::Counter::kAvgIterations);
  qv7::reset_all_onces();
  if (::chdir("/") != 0) state.SkipWithError("no way back");
}
BENCHMARK(BM_EditorStartUp)->Unit(benchmark::kMillisecond);
