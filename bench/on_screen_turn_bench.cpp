// The computer's turn as a person watches it: "Europe 1939", the window
// shown with the focus, so every move, combat and message is drawn and
// every pause is taken. The virtual clock adds up the pauses the turn asks
// for (counter waits_s) without spending them; the timed part is the work,
// the rules and the drawing. On a screen the turn takes about the two
// together.
#include <chrono>

#include "bench/ai_turn_bench.hpp"
#include "platform/core/clock.hpp"

namespace {

using qv7::bench::fresh_computer_game;
using qv7::bench::run_on_game_window;
using qv7::game::MAIN_WINDOW;

void BM_OnScreenComputerTurnEurope1939(benchmark::State& state) {
  run_on_game_window(state, [&state](MAIN_WINDOW& w, plat::HeadlessHost& host) {
    const auto europe = std::dynamic_pointer_cast<qv7::CAMPAIGN>(
        qv7::retrieve(plat::host_path(w.execution_path() + "Campaigns\\Europe 1939.cgn")));
    if (!europe) {
      state.SkipWithError("no Europe 1939 in the program folder");
      return;
    }
    host.come_back();
    double waits = 0.0;
    for (auto _ : state) {
      fresh_computer_game(w, europe);
      w.ai_turn = true;
      w.playing_replay = true;
      const std::uint64_t virtual_start = plat::clock().milliseconds();
      const auto start = std::chrono::steady_clock::now();
      w.animate_and_handle_artificial_intelligence();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      waits += static_cast<double>(plat::clock().milliseconds() - virtual_start) / 1000.0;
    }
    if (state.iterations() > 0) state.counters["waits_s"] = waits / static_cast<double>(state.iterations());
  });
}
BENCHMARK(BM_OnScreenComputerTurnEurope1939)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
