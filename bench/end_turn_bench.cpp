// One full end of turn on the large campaign, headless: the date, weather,
// tile control, convoys and raids, storms, production collection, victory,
// the other side's recalculations (resource strength, supply, entrenchment,
// action points, morale, fog of war), and the automatic save. E-mail play
// without the focus runs the whole sequence with nothing waiting on a
// dialog; the save is then written as a hot-seat game writes it. The
// virtual clock makes the sequence's pauses free.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/economy.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "common/store/object_store.hpp"
#include "game/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/host/headless_host.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "bench/game_program_copy.hpp"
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
    options->set_email(true);
    options->set_weather(true);
    const std::string save = window->execution_path() + "bench.sav";
    for (auto _ : state) {
      state.PauseTiming();
      auto game = std::make_shared<qv7::GAME>();
      game->make(qv7::deep_twin(original), qv7::deep_twin(options), window->execution_path());
      game->seed_random(7);
      window->set_game(game);
      window->handle_active_convoy_event_list();
      window->handle_inactive_convoy_event_list();
      state.ResumeTiming();
      try {
        window->handle_end_turn();
        window->store(window->turn_snapshot(window->master_play_time()), save);
      } catch (const qv7::game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
        state.SkipWithError("the end of turn failed");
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
BENCHMARK(BM_EndOfTurnLargeCampaign)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
