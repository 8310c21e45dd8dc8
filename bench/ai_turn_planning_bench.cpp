// The computer opponent's planning and protective steps of one side on the
// large campaign, headless on the real window: the plan assignment cycle
// with the script events and chits, and the protective moves of naval,
// special and land units and the garrison replacement, each from the same
// campaign and threat picture. The virtual clock makes the pauses free.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/core/once.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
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
using qv7::game::MAIN_WINDOW;

// The game screen's surfaces and sheets, as a game start makes them.
void make_screen(MAIN_WINDOW& w, qv7::CAMPAIGN& campaign) {
  w.set_map_size(campaign.tile_map()->width(), campaign.tile_map()->height());
  w.calculate_window_layout();
  w.calculate_map_rect();
  w.initialize_filled_tile_dc();
  w.initialize_mini_map_dc();
  w.initialize_mini_tile_dc();
  w.initialize_game_menu_buttons_dc();
  w.initialize_medal_sprite_dc();
  w.initialize_flag_sprite_dc();
  w.initialize_interceptor_escort_dc();
  w.initialize_industry_dc();
  w.initialize_background_bitmap();
  w.initialize_info_bar_dc();
  w.initialize_unit_box_bitmap();
  w.initialize_resource_box_bitmap();
  w.initialize_date_mini_map_box_bitmap();
  w.initialize_flag_mpp_box_bitmap();
  const auto give_picture = [](const auto& map) {
    for (std::int32_t x = 0; x < map->width(); ++x)
      for (std::int32_t y = 0; y < map->height(); ++y)
        if (const auto& item = map->item_at(x, y); item && item->index() == 0) item->set_index(1);
  };
  give_picture(campaign.tile_map());
  give_picture(campaign.river_map());
  give_picture(campaign.terrain_map());
  give_picture(campaign.resource_map());
  give_picture(campaign.unit_map());
  w.initialize_primary_surface();
  w.initialize_buffer_surface();
  w.initialize_map_buffer_surface();
  w.initialize_map_surface();
  w.initialize_war_map_buffer_surface();
  w.refresh_surfaces();
}

// The threat picture the turn driver computes before the phases.
void threat_picture(qv7::GAME& g) {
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
void run_prepared_on_large_campaign(benchmark::State& state, PREPARE&& prepare, STEP&& step) {
  qv7::test::TempFolder folder;
  const fs::path previous = fs::current_path();
  qv7::bench::set_up_game_program_copy(folder);
  qv7::reset_all_onces();
  qv7::game::STRATEGY_GAME_WINDOW::set_exit_function(
      [](int code) { throw qv7::game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT{code}; });
  {
    plat::HeadlessHost host(1024, 768);
    auto window = std::make_shared<MAIN_WINDOW>();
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
        make_screen(*window, *game->campaign());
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
  fs::current_path(previous);
  qv7::reset_all_onces();
}

template <class STEP>
void run_on_large_campaign(benchmark::State& state, STEP&& step) {
  run_prepared_on_large_campaign(state, [](MAIN_WINDOW&) {}, step);
}

void BM_AiPlanningStepOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    w.handle_plan_primary_assignment();
    w.handle_plan_removals();
    w.handle_plan_secondary_assignment();
    w.handle_ai_purchases();
    w.handle_ai_diplomacy();
    w.handle_ai_diplomacy_assignment();
    w.handle_ai_research();
    w.handle_ai_research_assignment();
  });
}
BENCHMARK(BM_AiPlanningStepOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiProtectiveStepOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    w.animate_protective_movement_of_naval_units();
    w.animate_protective_movement_of_land_units();
    w.animate_replacement_of_garrisoned_positions();
  });
}
BENCHMARK(BM_AiProtectiveStepOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reorganization, transport and fleet phases, each on its own after the
// plan assignment, with the campaign's transport switches on.
void after_plan_assignment(MAIN_WINDOW& w) {
  w.game()->campaign()->set_transports(true);
  w.game()->campaign()->set_amphibious_transports(true);
  w.handle_plan_primary_assignment();
}

void BM_AiLandReorganizationOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment,
                                 [](MAIN_WINDOW& w) { w.handle_land_unit_reorganization(); });
}
BENCHMARK(BM_AiLandReorganizationOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiAirReorganizationOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment,
                                 [](MAIN_WINDOW& w) { w.handle_air_unit_reorganization(); });
}
BENCHMARK(BM_AiAirReorganizationOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiNavalReorganizationOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment,
                                 [](MAIN_WINDOW& w) { w.handle_naval_unit_reorganization(); });
}
BENCHMARK(BM_AiNavalReorganizationOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiEmbarkationOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_amphibious_transport();
    w.animate_sea_transport();
  });
}
BENCHMARK(BM_AiEmbarkationOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiTransportLandingsOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_amphibious_transport_move_and_unload();
    w.animate_sea_transport_move_and_unload();
  });
}
BENCHMARK(BM_AiTransportLandingsOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiTransportMovesOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_amphibious_transport_move();
    w.animate_sea_transport_move();
  });
}
BENCHMARK(BM_AiTransportMovesOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiFleetPhasesOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_fleet_staging();
    w.animate_fleet_staging();
    w.animate_fleet_movement();
    w.animate_fleet_movement();
  });
}
BENCHMARK(BM_AiFleetPhasesOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
