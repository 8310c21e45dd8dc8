#pragma once
// The set-up that the benchmarks of the computer opponent's phases share:
// the large campaign played by the real window, headless, with the threat
// picture the turn driver computes before the phases. The virtual clock
// makes the pauses free.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_iterations.hpp"
#include "bench/game_program_copy.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/game/game_screen_setup.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/temp_folder.hpp"
#include "tests/support/threat_picture.hpp"

namespace qv7::bench {

// The threat picture the turn driver computes before the phases, with the
// range fills remembered as the driver has them. The scope closes here, so a
// timed step starts with none remembered.
inline void threat_picture(qv7::GAME& g) {
  const qv7::GAME::RANGE_FILL_MEMO_SCOPE still_map(g);
  qv7::test::connection_maps(g);
  qv7::test::threat_picture(g);
}

// The campaign made ready for the computer opponent: its tables complete,
// open to the opponent's moves.
template <class MAKE>
inline qv7::ref<qv7::CAMPAIGN> ready_campaign(MAKE&& make_campaign) {
  const qv7::ref<qv7::CAMPAIGN> campaign = make_campaign();
  qv7::test::complete_tables(*campaign);
  qv7::test::open_to_the_opponent(*campaign);
  return campaign;
}

// A computer game of a copy of the campaign, seeded, the Axis to move, on
// the window with the game screen made.
inline qv7::ref<qv7::GAME> fresh_computer_game(game::MAIN_WINDOW& window, const qv7::ref<qv7::CAMPAIGN>& original) {
  auto options = std::make_shared<qv7::OPTIONS>();
  options->make();
  options->set_ai(true);
  options->set_axis_ai(true);
  auto game = std::make_shared<qv7::GAME>();
  game->make(qv7::deep_twin(original), options, window.execution_path());
  game->seed_random(7);
  game->campaign()->set_axis_turn(true);
  window.set_game(game);
  qv7::test::make_game_screen(window, *game->campaign());
  return game;
}

// Runs body(window, host) on the real window, headless, in a copy of the
// program folder; a program exit skips the benchmark with its message.
template <class BODY>
inline void run_on_game_window(benchmark::State& state, BODY&& body) {
  qv7::test::TempFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  set_up_game_program_copy(folder);
  qv7::reset_all_onces();
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function(
      [](int code) { throw qv7::game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
  {
    plat::HeadlessHost host(1024, 768);
    auto window = std::make_shared<game::MAIN_WINDOW>();
    window->make();
    window->show();
    host.switch_away();
    host.run_script();
    try {
      body(*window, host);
    } catch (const qv7::game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
      const auto& boxes = host.message_boxes();
      state.SkipWithError(boxes.empty() ? "the step failed" : boxes.back().text.c_str());
    }
    window->destroy();
  }
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  std::filesystem::current_path(previous);
  qv7::reset_all_onces();
}

// Runs the step on the made campaign, timed, after the untimed preparation.
// The step runs with the range fills remembered, as the turn driver runs
// every phase.
template <class MAKE, class PREPARE, class STEP>
inline void run_prepared_on_campaign(benchmark::State& state, MAKE&& make_campaign, PREPARE&& prepare,
                                     STEP&& step) {
  run_on_game_window(state, [&](game::MAIN_WINDOW& window, plat::HeadlessHost&) {
    const qv7::ref<qv7::CAMPAIGN> original = ready_campaign(make_campaign);
    for (auto _ : state) {
      state.PauseTiming();
      const qv7::ref<qv7::GAME> game = fresh_computer_game(window, original);
      threat_picture(*game);
      prepare(window);
      state.ResumeTiming();
      {
        const qv7::GAME::RANGE_FILL_MEMO_SCOPE still_map(*game);
        step(window);
      }
      benchmark::DoNotOptimize(game->campaign()->plan_event_list()->count());
    }
  });
}

// Runs the step, timed, after the untimed preparation.
template <class PREPARE, class STEP>
inline void run_prepared_on_large_campaign(benchmark::State& state, PREPARE&& prepare, STEP&& step) {
  run_prepared_on_campaign(state, [] { return qv7::test::CampaignBuilder::large(); }, prepare, step);
}

template <class STEP>
inline void run_on_large_campaign(benchmark::State& state, STEP&& step) {
  run_prepared_on_large_campaign(state, [](game::MAIN_WINDOW&) {}, step);
}

}  // namespace qv7::bench
