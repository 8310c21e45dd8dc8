// The computer opponent's planning and protective steps of one side on the
// large campaign, headless on the real window: the plan assignment cycle
// with the script events and chits, and the protective moves of naval,
// special and land units and the garrison replacement, each from the same
// campaign and threat picture. The virtual clock makes the pauses free.
#include "bench/ai_turn_bench.hpp"

namespace {

using qv7::bench::run_on_large_campaign;
using qv7::bench::run_prepared_on_large_campaign;
using qv7::game::MAIN_WINDOW;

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
BENCHMARK(BM_AiPlanningStepOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiProtectiveStepOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    w.animate_protective_movement_of_naval_units();
    w.animate_protective_movement_of_land_units();
    w.animate_replacement_of_garrisoned_positions();
  });
}
BENCHMARK(BM_AiProtectiveStepOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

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
BENCHMARK(BM_AiLandReorganizationOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiAirReorganizationOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment,
                                 [](MAIN_WINDOW& w) { w.handle_air_unit_reorganization(); });
}
BENCHMARK(BM_AiAirReorganizationOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiNavalReorganizationOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment,
                                 [](MAIN_WINDOW& w) { w.handle_naval_unit_reorganization(); });
}
BENCHMARK(BM_AiNavalReorganizationOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiEmbarkationOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_amphibious_transport();
    w.animate_sea_transport();
  });
}
BENCHMARK(BM_AiEmbarkationOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiTransportLandingsOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_amphibious_transport_move_and_unload();
    w.animate_sea_transport_move_and_unload();
  });
}
BENCHMARK(BM_AiTransportLandingsOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiTransportMovesOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_amphibious_transport_move();
    w.animate_sea_transport_move();
  });
}
BENCHMARK(BM_AiTransportMovesOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiFleetPhasesOneSide(benchmark::State& state) {
  run_prepared_on_large_campaign(state, after_plan_assignment, [](MAIN_WINDOW& w) {
    w.animate_fleet_staging();
    w.animate_fleet_staging();
    w.animate_fleet_movement();
    w.animate_fleet_movement();
  });
}
BENCHMARK(BM_AiFleetPhasesOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

}  // namespace
