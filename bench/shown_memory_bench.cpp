// The memory of the programs as a person uses them, headless at 1280 x 1024
// on the virtual clock: a shown "Europe 1939" game against the computer,
// started from the main menu and ten turns ended (the computer's turns
// drawn as a watching player sees them), and the editor with "Europe 1939"
// opened. The counters give the process's high-water mark (VmHWM) after the
// start and at the end, so a run of one benchmark alone gives the program's
// own figures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "bench/bench_iterations.hpp"
#include "bench/headless_editor.hpp"
#include "game/dialogs/setup/choose_side_dialog.hpp"
#include "game/dialogs/setup/options_dialog.hpp"
#include "game/dialogs/splashes/question_message_main_dialog.hpp"
#include "game/dialogs/setup/select_campaign_dialog.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/set_up_fixture.hpp"

namespace {

using namespace qv7;

// VmHWM of this process, in MB.
double high_water_mb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void BM_ShownGameEurope1939Memory(benchmark::State& state) {
  const int turns = bench::smoke_run() ? 1 : 10;
  for (auto _ : state) {
    test::SCENARIO s(1280, 1024);
    if (s.start() != -1) {
      state.SkipWithError("the game did not start");
      break;
    }
    s.to_main_menu();
    std::filesystem::remove(s.folder().host() + "/Campaigns/Training 1939.cgn");
    test::RECORDING_WINDOW& w = s.window();
    const int started = test::drive(
        s,
        [&] {
          const plat::Point p = test::mid(w.main_menu_button_1_rect());
          s.host().move_mouse(p.x, p.y);
          s.host().click(p.x, p.y);
        },
        {
            test::when(*w.select_campaign_dialog(),
                       [&](plat::HeadlessHost& h) { test::click(h, w.select_campaign_dialog()->okay_button_rect()); }),
            test::when(*w.choose_side_dialog(),
                       [&](plat::HeadlessHost& h) { test::click(h, w.choose_side_dialog()->allied_button_rect()); }),
            test::when(*w.options_dialog(), [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); }),
        });
    if (started != -1 || !w.show_game()) {
      state.SkipWithError("no game screen");
      break;
    }
    state.counters["started_mb"] = high_water_mb();
    for (int turn = 1; turn <= turns; ++turn) {
      const int ended = test::drive(s, [&] { w.post_command(15); },
                                    {test::when(*w.question_message_main_dialog(),
                                                [](plat::HeadlessHost& h) { h.key(plat::VK_RETURN); })});
      if (ended != -1 || !w.show_game()) {
        state.SkipWithError("a turn did not end on the game screen");
        break;
      }
    }
    state.counters["turns"] = turns;
    state.counters["peak_mb"] = high_water_mb();
  }
}
BENCHMARK(BM_ShownGameEurope1939Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EditorOpensEurope1939Memory(benchmark::State& state) {
  for (auto _ : state) {
    bench::HEADLESS_EDITOR e(1280, 1024, {{"#ORIGINAL_SCREEN_WIDTH=", 1280}, {"#ORIGINAL_SCREEN_HEIGHT=", 1024}});
    if (e.window == nullptr) {
      state.SkipWithError("the editor did not start");
      break;
    }
    e.window->show_frame();
    e.host->run_script();
    state.counters["started_mb"] = high_water_mb();
    const std::string path = e.window->execution_path() + "Campaigns\\Europe 1939.cgn";
    plat::set_file_dialog_presenter([&](const plat::FileDialogRequest&) { return std::optional<std::string>(path); });
    e.window->on_menu_command(40002);
    plat::set_file_dialog_presenter(nullptr);
    e.host->run_script();
    if (e.window->file_name() != path) state.SkipWithError("Europe 1939 did not open");
    state.counters["peak_mb"] = high_water_mb();
  }
}
BENCHMARK(BM_EditorOpensEurope1939Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
