// The computer opponent's planning and protective steps of one side on the
// large campaign, headless on the real window: the plan assignment cycle
// with the script events and chits, and the protective moves of naval,
// special and land units and the garrison replacement, each from the same
// campaign and threat picture. The virtual clock makes the pauses free.
#include "bench/ai_turn_bench.hpp"

namespace {

using qv7::bench::run_on_large_campaign;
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
BENCHMARK(BM_AiPlanningStepOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AiProtectiveStepOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    w.animate_protective_movement_of_naval_units();
    w.animate_protective_movement_of_land_units();
    w.animate_replacement_of_garrisoned_positions();
  });
}
BENCHMARK(BM_AiProtectiveStepOneSide)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
