// The game's start-up to the main menu on the headless host: every check,
// the texts and settings, the display set-up and the start screens' pictures,
// then two clicks through the splashes and the main menu's first paint. The
// virtual clock makes the start-up's waits free, so this measures the work.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/game_program_copy.hpp"
#include "common/core/once.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

void BM_StartUpToMainMenu(benchmark::State& state) {
  qv7::test::TempFolder folder;
  const fs::path previous = fs::current_path();
  qv7::bench::set_up_game_program_copy(folder);
  for (auto _ : state) {
    qv7::reset_all_onces();
    plat::HeadlessHost host(1024, 768);
    auto window = std::make_shared<qv7::game::MAIN_WINDOW>();
    window->make();
    if (!window->runable()) {
      state.SkipWithError("start-up stopped at a check");
      break;
    }
    window->show();
    window->set_focus();
    host.click(500, 400);
    host.click(500, 400);
    host.run_script();
    if (!window->show_main_screen()) {
      state.SkipWithError("the main menu was not reached");
      break;
    }
    benchmark::DoNotOptimize(host.desktop().framebuffer()->pixel(600, 100));
    window->destroy();
  }
  fs::current_path(previous);
  qv7::reset_all_onces();
}
BENCHMARK(BM_StartUpToMainMenu)->Unit(benchmark::kMillisecond);

}  // namespace
