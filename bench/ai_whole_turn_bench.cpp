// One computer side's whole turn, headless on the real window: the turn
// driver's nine blocks with their recalculations and every phase, with the
// playback a person would watch. On a generated campaign of 56 x 56 tiles and
// 250 units, and for ten turns of one game on the large campaign. The virtual
// clock makes the pauses free.
#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/ai_turn_bench.hpp"

namespace {

using qv7::bench::fresh_computer_game;
using qv7::bench::ready_campaign;
using qv7::bench::run_on_game_window;
using qv7::bench::run_prepared_on_campaign;
using qv7::game::MAIN_WINDOW;
using qv7::test::CampaignBuilder;

void play_computer_turn(MAIN_WINDOW& w) {
  w.ai_turn = true;
  w.playing_replay = true;
  w.animate_and_handle_artificial_intelligence();
}

void BM_AiWholeTurnMediumCampaign(benchmark::State& state) {
  run_prepared_on_campaign(
      state, [] { return CampaignBuilder::generated(56, 56, 250); }, [](MAIN_WINDOW&) {}, play_computer_turn);
}
BENCHMARK(BM_AiWholeTurnMediumCampaign)->Unit(benchmark::kMillisecond)->Iterations(5);

// Ten turns of one game on the large campaign, the Axis and the Allies in
// turn, each timed on its own; the counters give the median and the worst.
void BM_AiWholeTurnsLargeCampaign(benchmark::State& state) {
  run_on_game_window(state, [&state](MAIN_WINDOW& w, plat::HeadlessHost&) {
    std::vector<double> seconds;
    const auto game = fresh_computer_game(w, ready_campaign([] { return CampaignBuilder::large(); }));
    bool axis = true;
    for (auto _ : state) {
      game->campaign()->set_axis_turn(axis);
      game->options()->set_axis_ai(axis);
      const auto start = std::chrono::steady_clock::now();
      play_computer_turn(w);
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
      state.SetIterationTime(seconds.back());
      axis = !axis;
    }
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    const std::size_t middle = seconds.size() / 2;
    state.counters["median_s"] =
        seconds.size() % 2 == 1 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
    state.counters["worst_s"] = seconds.back();
  });
}
BENCHMARK(BM_AiWholeTurnsLargeCampaign)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
