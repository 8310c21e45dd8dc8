#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/rules/fog_of_war_calculations.hpp"

namespace {

using qv7::FOG_OF_WAR_CALCULATIONS;

// One spotting fill of a unit with range 4 in the middle of a large map.
void BM_SpottingFillRange4(benchmark::State& state) {
  FOG_OF_WAR_CALCULATIONS fog;
  for (auto _ : state) {
    const auto& tiles = fog.spotting_fill(240, 120, 120, 60, 4);
    benchmark::DoNotOptimize(tiles.data());
  }
}
BENCHMARK(BM_SpottingFillRange4);

// The fills of a whole fog-of-war map: 600 spotters of range 2 to 4 spread
// over a 240 x 120 map, three fills each (units, resources, range).
void BM_SpottingFillsOfOneMap(benchmark::State& state) {
  FOG_OF_WAR_CALCULATIONS fog;
  for (auto _ : state) {
    for (std::int32_t i = 0; i < 600; ++i) {
      const std::int32_t x = 2 + (i * 37) % 236;
      const std::int32_t y = 1 + (i * 53) % 118;
      for (std::int32_t pass = 0; pass < 3; ++pass) {
        const auto& tiles = fog.spotting_fill(240, 120, x, y, 2 + i % 3);
        benchmark::DoNotOptimize(tiles.data());
      }
    }
  }
}
BENCHMARK(BM_SpottingFillsOfOneMap)->Unit(benchmark::kMillisecond);

}  // namespace
