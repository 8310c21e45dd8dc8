// One computer side's whole turn, headless on the real window: the turn
// driver's nine blocks with their recalculations and every phase. On a
// generated campaign of 56 x 56 tiles and 250 units, once with the playback
// a watching person sees drawn and once with it hidden as self-play hides it
// (the computer's thinking alone, to compare with opponents that hide their
// moves); and for ten turns of one game on the large campaign, shown. The
// virtual clock makes the pauses free.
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

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void play_computer_turn(MAIN_WINDOW& w) {
  w.ai_turn = true;
  w.playing_replay = true;
  w.animate_and_handle_artificial_intelligence();
}

// Shown: every move and combat of the playback is drawn.
void BM_AiWholeTurnMediumCampaign(benchmark::State& state) {
  run_prepared_on_campaign(
      state, [] { return CampaignBuilder::generated(56, 56, 250); }, [](MAIN_WINDOW&) {}, play_computer_turn);
}
BENCHMARK(BM_AiWholeTurnMediumCampaign)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(5));

// Hidden: the same turn as self-play plays it, the playback changing the
// campaign without drawing it.
void BM_AiWholeTurnMediumCampaignHidden(benchmark::State& state) {
  run_prepared_on_campaign(
      state, [] { return CampaignBuilder::generated(56, 56, 250); },
      [](MAIN_WINDOW& w) {
        w.self_play = true;
        w.set_debug_animation(true);
      },
      play_computer_turn);
}
BENCHMARK(BM_AiWholeTurnMediumCampaignHidden)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(5));

// Ten turns of one game on the large campaign, the Axis and the Allies in
// turn, each side's turn timed on its own and followed by the real end of
// turn (untimed here: it renews action points, supply and production for
// the next side). The counters give the median and the worst of the turns
// and the median of the ends of turn.
void BM_AiWholeTurnsLargeCampaign(benchmark::State& state) {
  run_on_game_window(state, [&state](MAIN_WINDOW& w, plat::HeadlessHost&) {
    std::vector<double> seconds;
    std::vector<double> end_seconds;
    const auto game = fresh_computer_game(w, ready_campaign([] { return CampaignBuilder::large(); }));
    for (auto _ : state) {
      const bool axis = game->campaign()->axis_turn();
      game->options()->set_axis_ai(axis);
      const auto start = std::chrono::steady_clock::now();
      play_computer_turn(w);
      const auto played = std::chrono::steady_clock::now();
      seconds.push_back(std::chrono::duration<double>(played - start).count());
      state.SetIterationTime(seconds.back());
      // The next side counts as the person's, so the hand-over leaves its
      // turn to this loop instead of starting it itself.
      w.handle_end_turn();
      end_seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - played).count());
      if (game->campaign()->axis_turn() == axis) {
        state.SkipWithError("the end of turn did not hand over");
        break;
      }
    }
    if (seconds.empty()) return;
    state.counters["median_s"] = median(seconds);
    std::sort(seconds.begin(), seconds.end());
    state.counters["worst_s"] = seconds.back();
    state.counters["end_of_turn_median_s"] = median(end_seconds);
  });
}
BENCHMARK(BM_AiWholeTurnsLargeCampaign)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(10));

}  // namespace
