// The computer opponent's protection, purchase and upgrade phases of one
// side on the large campaign, headless on the real window, each from the
// same campaign and threat picture; the last runs all of them in the turn's
// order.
#include "bench/ai_turn_bench.hpp"

namespace {

using qv7::bench::run_on_large_campaign;
using qv7::game::MAIN_WINDOW;

// Each pass gets its own copy of the campaign and a threat picture computed outside the timing, so
// units moved in one pass do not carry over to the next.
void BM_AiProtectionOfCitiesOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    w.animate_protection_of_cities_and_fortifications();
    // The second run starts from the positions the first one left, and this step does not rebuild
    // the threat picture between them, so the two calls need not cost the same.
    w.animate_protection_of_cities_and_fortifications();
  });
}
BENCHMARK(BM_AiProtectionOfCitiesOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiProtectionOfCapitalsOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) { w.animate_protection_of_capitals(); });
}
BENCHMARK(BM_AiProtectionOfCapitalsOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiProtectionOfGarrisonsOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) { w.animate_protection_of_land_garrison_positions(); });
}
BENCHMARK(BM_AiProtectionOfGarrisonsOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiProtectionOfWeakFrontsOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) { w.animate_protection_of_weak_fronts(); });
}
BENCHMARK(BM_AiProtectionOfWeakFrontsOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiPurchasesOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    // Both calls share one timed step, so the result is their sum and tells nothing about either
    // alone.
    w.handle_ai_purchases();
    w.animate_purchases();
  });
}
BENCHMARK(BM_AiPurchasesOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

void BM_AiUpgradesOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    // The flag has to be set inside the step because each pass plays a new copy; the original
    // campaign is not changed by it.
    w.game()->campaign()->set_upgrades(true);
    w.animate_upgrades_of_land_units();
    w.animate_upgrades_of_naval_units();
    w.animate_upgrades_of_land_units_special();
    w.animate_upgrades_of_naval_units_special();
  });
}
BENCHMARK(BM_AiUpgradesOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

// All phases work on one campaign here, so each meets what the earlier ones left behind. The total
// can therefore differ from the sum of the separate benchmarks, each of which starts from a fresh
// copy. One range fill memo also spans the whole step.
void BM_AiProtectionPurchasesAndUpgradesOneSide(benchmark::State& state) {
  run_on_large_campaign(state, [](MAIN_WINDOW& w) {
    w.game()->campaign()->set_upgrades(true);
    w.animate_protection_of_cities_and_fortifications();
    w.animate_protection_of_cities_and_fortifications();
    w.animate_protection_of_capitals();
    w.animate_protection_of_land_garrison_positions();
    w.animate_protection_of_weak_fronts();
    w.handle_ai_purchases();
    w.animate_purchases();
    w.animate_upgrades_of_land_units();
    w.animate_upgrades_of_naval_units();
    w.animate_upgrades_of_land_units_special();
    w.animate_upgrades_of_naval_units_special();
  });
}
BENCHMARK(BM_AiProtectionPurchasesAndUpgradesOneSide)->Unit(benchmark::kMillisecond)->Iterations(qv7::bench::iterations(3));

}  // namespace
