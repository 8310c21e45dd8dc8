// The automatic save of a "Europe 1939" game after the computer's first
// side's turn, as the hand-over writes it and a load reads it back: the
// saved game stored to its file, and the file read.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ai_turn_bench.hpp"
#include "common/model/saved_game.hpp"

namespace {

using qv7::game::MAIN_WINDOW;

// Plays the first side's turn of the campaign and gives the automatic save
// it wrote, read back, with the save's path on the host.
template <class BODY>
void on_europe_autosave(benchmark::State& state, BODY&& body) {
  qv7::bench::run_on_game_window(state, [&](MAIN_WINDOW& w, plat::HeadlessHost&) {
    w.play_self("Europe 1939", 1, 1);
    const std::string path = plat::host_path(w.autosave_path(MAIN_WINDOW::AUTOSAVE_MODE::ai));
    const auto saved = std::dynamic_pointer_cast<qv7::SAVED_GAME>(qv7::retrieve(path));
    if (!saved) {
      state.SkipWithError("the automatic save does not read back");
      return;
    }
    state.counters["bytes"] = static_cast<double>(plat::read_file(path).size());
    body(saved, path);
  });
}

void BM_AutosaveWriteEurope1939(benchmark::State& state) {
  on_europe_autosave(state, [&state](const qv7::ref<qv7::SAVED_GAME>& saved, const std::string& path) {
    for (auto _ : state) qv7::store(saved, path);
  });
}
BENCHMARK(BM_AutosaveWriteEurope1939)->Unit(benchmark::kMillisecond);

void BM_AutosaveReadEurope1939(benchmark::State& state) {
  on_europe_autosave(state, [&state](const qv7::ref<qv7::SAVED_GAME>&, const std::string& path) {
    for (auto _ : state) benchmark::DoNotOptimize(qv7::retrieve(path));
  });
}
BENCHMARK(BM_AutosaveReadEurope1939)->Unit(benchmark::kMillisecond);

}  // namespace
