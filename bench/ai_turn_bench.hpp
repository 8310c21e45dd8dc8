#pragma once
// The set-up that the benchmarks of the computer opponent's phases share:
// the large campaign played by the real window, headless, with the threat
// picture the turn driver computes before the phases. The virtual clock
// makes the pauses free.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/game_program_copy.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/game/game_screen_setup.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::bench {

// The threat picture the turn driver computes before the phases.
inline void threat_picture(qv7::GAME& g) {
  g.calculate_land_connection_map(false);
  g.calculate_naval_connection_map(true);
  g.calculate_offensive_power_map();
  g.calculate_defensive_power_map();
  g.calculate_sorted_offensive_land_unit_list();
  g.calculate_sorted_defensive_land_unit_list();
  g.calculate_sorted_offensive_naval_unit_list();
  g.calculate_sorted_defensive_naval_unit_list();
  g.calculate_sorted_amphibious_transport_list();
  g.calculate_tactical_land_maps();
  g.calculate_tactical_air_maps();
  g.calculate_tactical_naval_maps();
  g.calculate_sorted_threatened_city_by_land_list();
  g.calculate_sorted_threatened_city_by_air_list();
  g.calculate_sorted_threatened_city_by_naval_list();
  g.calculate_sorted_threatened_port_by_land_list();
  g.calculate_sorted_threatened_port_by_air_list();
  g.calculate_sorted_threatened_port_by_naval_list();
}

// Runs the step, timed, after the untimed preparation.
template <class PREPARE, class STEP>
inline void run_prepared_on_large_campaign(benchmark::State& state, PREPARE&& prepare, STEP&& step) {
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
    const qv7::ref<qv7::CAMPAIGN> original = qv7::test::CampaignBuilder::large();
    qv7::test::complete_tables(*original);
    // Ships need the movement costs of the sea tiles.
    auto costs = std::make_shared<qv7::GAME_LIST<std::int32_t>>();
    for (int cost : {1, 1, 1, 1, 2, 2}) costs->extend(cost);
    original->set_movement_cost_list(costs);
    original->set_operational_movement(true);
    original->set_rebasing(true);
    auto options = std::make_shared<qv7::OPTIONS>();
    options->make();
    options->set_ai(true);
    options->set_axis_ai(true);
    for (auto _ : state) {
      state.PauseTiming();
      auto game = std::make_shared<qv7::GAME>();
      game->make(qv7::deep_twin(original), qv7::deep_twin(options), window->execution_path());
      game->seed_random(7);
      game->campaign()->set_axis_turn(true);
      window->set_game(game);
      try {
        qv7::test::make_game_screen(*window, *game->campaign());
        threat_picture(*game);
        prepare(*window);
        state.ResumeTiming();
        step(*window);
      } catch (const qv7::game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
        const auto& boxes = host.message_boxes();
        state.SkipWithError(boxes.empty() ? "the step failed" : boxes.back().text.c_str());
        break;
      }
      benchmark::DoNotOptimize(game->campaign()->plan_event_list()->count());
    }
    window->destroy();
  }
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  std::filesystem::current_path(previous);
  qv7::reset_all_onces();
}

template <class STEP>
inline void run_on_large_campaign(benchmark::State& state, STEP&& step) {
  run_prepared_on_large_campaign(state, [](game::MAIN_WINDOW&) {}, step);
}

}  // namespace qv7::bench
