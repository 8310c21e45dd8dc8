// What a watcher receives of a computer's side's turn of "Europe 1939": its
// lists, mostly of one or two records each, played unseen on the watcher's
// game of the turn. As a peer's (received) each list is checked on arrival
// and rehearsed on the kept copy of the turn before it plays (the copy is
// taken as the turn arrives, when the watcher hands over its own); alone,
// the same lists play without either. The set-up self-plays the turn once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/bench_iterations.hpp"
#include "common/core/linked_list.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/replay_struct.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_replay_records.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/side_turn_lists.hpp"

namespace {

using namespace qv7;
using REPLAY_LIST = GAME_LIST<ref<REPLAY_STRUCT>>;

void play_side_turn(benchmark::State& state, bool received) {
  test::SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  if (s.start() != -1) {
    state.SkipWithError("the game did not start");
    return;
  }
  test::RECORDING_WINDOW& w = s.window();
  const std::vector<test::SIDE_TURN_LISTS> turns = test::record_side_turns(w, "Europe 1939", 1, 1);
  if (turns.empty() || turns.front().lists.empty()) {
    state.SkipWithError("the turn recorded no lists");
    return;
  }
  const test::SIDE_TURN_LISTS& turn = turns.front();
  w.ai_turn = false;
  w.set_debug_animation(true);
  w.playing_replay = true;
  std::size_t records = 0;
  for (const auto& list : turn.lists) records += list->items().size();
  for (auto _ : state) {
    state.PauseTiming();
    w.set_game(test::watcher_game(turn));
    // As the turn arrives, the watcher takes its copy.
    if (received) w.prepare_received_copy();
    std::vector<ref<REPLAY_LIST>> lists;
    for (const auto& list : turn.lists) lists.push_back(deep_twin(list));
    state.ResumeTiming();
    for (const ref<REPLAY_LIST>& list : lists) {
      w.set_replay_list(list);
      if (received) {
        game::check_replay_list(*list, *w.game()->campaign());
        w.play_outside_input([&] { w.animate_replay_list(); });
      } else {
        w.animate_replay_list();
      }
    }
  }
  state.counters["lists"] = static_cast<double>(turn.lists.size());
  state.counters["records"] = static_cast<double>(records);
}

void BM_HiddenPlaybackOfASideTurnsLists(benchmark::State& state) { play_side_turn(state, false); }
BENCHMARK(BM_HiddenPlaybackOfASideTurnsLists)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(5));

void BM_HiddenPlaybackOfASideTurnsListsReceived(benchmark::State& state) { play_side_turn(state, true); }
BENCHMARK(BM_HiddenPlaybackOfASideTurnsListsReceived)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(qv7::bench::iterations(5));

}  // namespace
