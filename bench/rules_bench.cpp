// The rules core on a large generated map: land and sea distances between
// far positions, the land connection map and the neighbour queries. The
// distances and the connection map are remembered until the tiles are
// written: the warm forms time the look-up of the remembered answer, the
// cold forms write a tile before each question and so time the whole path
// search or region fill.

#include <benchmark/benchmark.h>

#include <random>

#include "bench/tile_write.hpp"
#include "common/core/map.hpp"
#include "common/model/map_position.hpp"
#include "tests/support/rules_fixture.hpp"

namespace {

using namespace qv7;

constexpr std::int32_t kLargeMapWidth = 256;
constexpr std::int32_t kLargeMapHeight = 128;

// Land of costs 1 to 3 with a few lakes and river-like edge bits, a sea
// along the top rows and units scattered over the land.
test::RULES_FIXTURE& large_map() {
  static test::RULES_FIXTURE* fixture = [] {
    auto* f = new test::RULES_FIXTURE(kLargeMapWidth, kLargeMapHeight, true);
    std::mt19937 rng(1939);
    for (std::int32_t x = 0; x < kLargeMapWidth; ++x)
      for (std::int32_t y = 0; y < kLargeMapHeight; ++y) {
        const bool sea = y < 12 || (rng() % 100 < 3);
        f->set_tile(x, y, sea ? 2 : 1, rng() % 100 < 5 ? std::int32_t(rng() % 65536) : 0, sea ? 0 : 1 + x % 6,
                    sea ? 0 : 1 + (x + y) % 6);
        f->tile(x, y).set_movement_cost(1 + std::int32_t(rng() % 3));
        if (!sea && rng() % 100 < 10) f->put_unit(x, y, 1, 1, rng() % 2 ? 1 : 5);
      }
    f->game().calculate_land_connection_map(true);
    f->game().calculate_naval_connection_map(false);
    return f;
  }();
  return *fixture;
}

void BM_LandDistanceFar(benchmark::State& state, bool cold) {
  auto& f = large_map();
  auto a = test::at(4, 30);
  auto b = test::at(kLargeMapWidth - 6, kLargeMapHeight - 8);
  for (auto _ : state) {
    if (cold) bench::write_a_tile(f.campaign());
    benchmark::DoNotOptimize(f.game().calculate_distance_between_land_positions(a, b, true, true));
  }
}
BENCHMARK_CAPTURE(BM_LandDistanceFar, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LandDistanceFar, cold, true)->Unit(benchmark::kMicrosecond);

void BM_LandPathListFar(benchmark::State& state) {
  auto& f = large_map();
  auto a = test::at(4, 30);
  auto b = test::at(kLargeMapWidth - 6, kLargeMapHeight - 8);
  for (auto _ : state)
    benchmark::DoNotOptimize(f.game().calculate_land_path_list(a, b, nullptr, true, true, true, false, true));
}
BENCHMARK(BM_LandPathListFar)->Unit(benchmark::kMicrosecond);

void BM_NavalDistanceFar(benchmark::State& state, bool cold) {
  auto& f = large_map();
  auto a = test::at(3, 3);
  auto b = test::at(kLargeMapWidth - 4, 9);
  for (auto _ : state) {
    if (cold) bench::write_a_tile(f.campaign());
    benchmark::DoNotOptimize(f.game().calculate_distance_between_naval_positions(a, b));
  }
}
BENCHMARK_CAPTURE(BM_NavalDistanceFar, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NavalDistanceFar, cold, true)->Unit(benchmark::kMicrosecond);

void BM_LandConnectionMap(benchmark::State& state, bool cold) {
  auto& f = large_map();
  for (auto _ : state) {
    if (cold) bench::write_a_tile(f.campaign());
    f.game().calculate_land_connection_map(false);
  }
}
BENCHMARK_CAPTURE(BM_LandConnectionMap, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LandConnectionMap, cold, true)->Unit(benchmark::kMicrosecond);

// adjacent_units and valid_adjacent_tile for every position of the map.
void BM_AdjacentUnitsWholeMap(benchmark::State& state) {
  auto& f = large_map();
  std::vector<ref<MAP_POSITION>> positions;
  for (std::int32_t x = 0; x < kLargeMapWidth; ++x)
    for (std::int32_t y = 0; y < kLargeMapHeight; ++y) positions.push_back(test::at(x, y));
  for (auto _ : state) {
    std::int32_t n = 0;
    for (const auto& p : positions) n += f.game().adjacent_units(2, p, 1, 1, true, true);
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(positions.size()));
}
BENCHMARK(BM_AdjacentUnitsWholeMap)->Unit(benchmark::kMillisecond);

void BM_AdjacentEmptyTileListWholeMap(benchmark::State& state) {
  auto& f = large_map();
  std::vector<ref<MAP_POSITION>> positions;
  for (std::int32_t x = 1; x < kLargeMapWidth - 1; ++x)
    for (std::int32_t y = 1; y < kLargeMapHeight - 1; ++y) positions.push_back(test::at(x, y));
  for (auto _ : state) {
    std::int32_t n = 0;
    for (const auto& p : positions) n += f.game().adjacent_empty_tile_list(p, 1, 1, false)->count();
    benchmark::DoNotOptimize(n);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(positions.size()));
}
BENCHMARK(BM_AdjacentEmptyTileListWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
