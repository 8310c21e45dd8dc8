// One full hot-seat end of turn on the large campaign, headless: the date,
// weather, tile control, convoys and raids, storms, production collection,
// victory, the other side's recalculations (resource strength, supply,
// entrenchment, action points, morale, fog of war), the hand-over and the
// automatic save. The window has no focus, so the hand-over's password
// dialog is left for the next paint and nothing waits on a dialog. The
// virtual clock makes the sequence's pauses free.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/bench_iterations.hpp"
#include "bench/game_program_copy.hpp"
#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "common/model/options.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/game/game_screen_setup.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

namespace fs = std::filesystem;

void BM_EndOfTurnLargeCampaign(benchmark::State& state) {
  qv7::test::TempFolder folder;
  const fs::path previous = fs::current_path();
  qv7::bench::set_up_game_program_copy(folder);
  qv7::reset_all_onces();
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function(
      [](int code) { throw qv7::game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
  {
    plat::HeadlessHost host(1024, 768);
    auto window = std::make_shared<qv7::game::MAIN_WINDOW>();
    window->make();
    window->show();
    host.switch_away();
    host.run_script();
    const qv7::ref<qv7::CAMPAIGN> original = qv7::test::CampaignBuilder::large();
    qv7::test::complete_tables(*original);
    original->economy()->set_collect(true);
    auto options = std::make_shared<qv7::OPTIONS>();
    options->make();
    options->set_ai(false);
    options->set_hotseat(true);
    options->set_weather(true);
    for (auto _ : state) {
      state.PauseTiming();
      auto game = std::make_shared<qv7::GAME>();
      game->make(qv7::deep_twin(original), qv7::deep_twin(options), window->execution_path());
      game->seed_random(7);
      // The regions of land and sea, as a game start computes them.
      game->calculate_land_connection_map(false);
      game->calculate_naval_connection_map(true);
      window->set_game(game);
      try {
        qv7::test::make_game_screen(*window, *game->campaign());
        window->handle_active_convoy_event_list();
        window->handle_inactive_convoy_event_list();
        const bool axis = game->campaign()->axis_turn();
        state.ResumeTiming();
        window->handle_end_turn();
        if (game->campaign()->axis_turn() == axis) {
          state.SkipWithError("the side did not change");
          break;
        }
      } catch (const qv7::game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
        const auto& boxes = host.message_boxes();
        state.SkipWithError(boxes.empty() ? "the end of turn failed" : boxes.back().text.c_str());
        break;
      }
      benchmark::DoNotOptimize(game->campaign()->axis_turn());
    }
    window->destroy();
  }
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function(nullptr);
  fs::current_path(previous);
  qv7::reset_all_onces();
}
BENCHMARK(BM_EndOfTurnLargeCampaign)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(5));

}  // namespace
