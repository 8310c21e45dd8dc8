// Movement and range lists, path lists, reaches and walks on a large
// generated campaign: 128 x 64 tiles of land with lakes, a sea band, rivers
// and forests, 1,000 units of both sides; and its connection maps, warm (the
// remembered maps handed out again) and cold (a tile written before each
// question, so each is filled anew).

#include <benchmark/benchmark.h>

#include <random>

#include "bench/tile_write.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/terrain.hpp"
#include "tests/support/rules_fixture.hpp"

namespace {

using namespace qv7;

// The searches below use fixed positions up to x 80 and y 50, so a smaller map must still hold
// them. The filling loop also needs 1,000 free inner tiles: here there are 126 x 62 = 7,812, but
// with too few it would never end.
constexpr std::int32_t kWidth = 128;
constexpr std::int32_t kHeight = 64;

// One generated map with four units at known tiles, shared by all the benchmarks below. Each keeps
// its unit and its starting position as a pair, because the rules take them as separate arguments.
struct LARGE_CAMPAIGN {
  test::RULES_FIXTURE fixture{kWidth, kHeight, true};
  ref<UNIT> corps;
  ref<UNIT> tanks;
  ref<UNIT> fleet;
  ref<UNIT> air;
  ref<MAP_POSITION> corps_at = test::at(40, 40);
  ref<MAP_POSITION> tanks_at = test::at(60, 30);
  ref<MAP_POSITION> fleet_at = test::at(64, 5);
  ref<MAP_POSITION> air_at = test::at(80, 40);
  // The ends of the land searches across the map.
  ref<MAP_POSITION> land_west = test::at(3, 40);
  // Column 124, so a search from land_west at column 3 spans 121 columns.
  ref<MAP_POSITION> land_east = test::at(kWidth - 4, 50);

  // The order matters: the ground comes first, because the random units read each tile's type, and
  // the four named units come last, so that they replace whatever unit was drawn onto their tiles.
  LARGE_CAMPAIGN() {
    auto& f = fixture;
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    f.campaign().set_movement_cost_list(costs);
    // The fixed seed, with plain remainders instead of library distributions, gives the same map
    // on every run, so timings stay comparable. Adding, removing or reordering a draw changes
    // everything generated after it.
    std::mt19937 rng(1939);
    int units = 0;
    for (std::int32_t x = 0; x < kWidth; ++x)
      for (std::int32_t y = 0; y < kHeight; ++y) {
        // Rows 0 to 9 are sea without a draw; below them about 3 tiles in 100 become lakes. Sea
        // tiles also skip the two draws further down.
        const bool sea = y < 10 || rng() % 100 < 3;
        // Land splits at column 64: a land tile at x = 10 passes 1 and 1 as the last two values,
        // one at x = 100 passes 5 and 5. Sea passes 0 and 1, and its country is then set to 1.
        f.set_tile(x, y, sea ? 2 : 1, 0, sea ? 0 : (x < kWidth / 2 ? 1 : 5), sea ? 1 : (x < kWidth / 2 ? 1 : 5));
        if (sea) f.tile(x, y).set_country_id(1);
        f.tile(x, y).set_movement_cost(1);
        if (!sea && rng() % 100 < 12) {
          auto t = std::make_shared<TERRAIN>();
          t->set_movement_cost(1);
          f.campaign().terrain_map()->put_at(t, x, y);
        }
        // Drawn separately from the terrain above, so one tile can carry both. The edge id ranges
        // from 0 to 255.
        if (!sea && rng() % 100 < 8) {
          auto r = std::make_shared<TERRAIN>();
          r->set_edge_id(std::int32_t(rng() % 256));
          f.campaign().river_map()->put_at(r, x, y);
        }
      }
    while (units < 1000) {
      // Columns 1 to 126 and rows 1 to 62, so no random unit stands on the map's outer edge.
      const std::int32_t x = 1 + std::int32_t(rng() % (kWidth - 2));
      const std::int32_t y = 1 + std::int32_t(rng() % (kHeight - 2));
      // An occupied tile is drawn again without counting, so exactly 1,000 units are placed here.
      if (f.campaign().unit_map()->item_at(x, y)) continue;
      const bool sea = f.tile(x, y).type_id() == 2;
      f.put_unit(x, y, sea ? 2 : 1, sea ? 10 : 1, x < kWidth / 2 ? 1 : 5);
      ++units;
    }
    // Overwrites the tile's entry in the unit map and hands the unit back, so that the stored
    // reference and the map share one object.
    auto place = [&](const ref<MAP_POSITION>& p, ref<UNIT> u, int ap) {
      u->set_action_points(ap);
      f.campaign().unit_map()->put_at(u, p->x(), p->y());
      return u;
    };
    corps = place(corps_at, make(1, 1), 3);
    tanks = place(tanks_at, make(1, 2), 6);
    fleet = place(fleet_at, make(2, 10), 8);
    auto a = std::make_shared<AIR_FLEET>();
    a->make(1, 7, 1, 1, 0, 0);
    a->combat_target_info()->set_sr(6);
    air = place(air_at, a, 6);
    // The three land positions could have been drawn as lakes, so their type is forced to match
    // the unit; the fleet's row 5 always lies in the sea band.
    f.tile(40, 40).set_type_id(1);
    f.tile(60, 30).set_type_id(1);
    f.tile(64, 5).set_type_id(2);
    f.tile(80, 40).set_type_id(1);
  }
  static ref<UNIT> make(int type_id, int id) {
    auto u = std::make_shared<UNIT>();
    u->make(type_id, id, 1, 1, 0, 0);
    return u;
  }
};

// Built on the first call, which each benchmark makes before its timed loop, and kept until the
// program ends. Tile writes made by one benchmark therefore stay visible to those that run later.
LARGE_CAMPAIGN& campaign() {
  static LARGE_CAMPAIGN* c = new LARGE_CAMPAIGN();
  return *c;
}

void BM_MovementRangeCorps(benchmark::State& state) {
  auto& c = campaign();
  // An empty list made once outside the loop, so its allocation is not timed.
  auto none = std::make_shared<POSITION_LIST>();
  for (auto _ : state)
    benchmark::DoNotOptimize(c.fixture.game().calculate_unit_movement_range_list(c.corps, c.corps_at, none));
}
BENCHMARK(BM_MovementRangeCorps)->Unit(benchmark::kMicrosecond);

void BM_MovementRangeTankGroup(benchmark::State& state) {
  auto& c = campaign();
  auto none = std::make_shared<POSITION_LIST>();
  for (auto _ : state)
    benchmark::DoNotOptimize(c.fixture.game().calculate_unit_movement_range_list(c.tanks, c.tanks_at, none));
}
BENCHMARK(BM_MovementRangeTankGroup)->Unit(benchmark::kMicrosecond);

void BM_MovementRangeAiEnemy(benchmark::State& state) {
  auto& c = campaign();
  auto none = std::make_shared<POSITION_LIST>();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        c.fixture.game().calculate_unit_movement_range_list_for_ai_enemy_units(c.tanks, c.tanks_at, none));
}
BENCHMARK(BM_MovementRangeAiEnemy)->Unit(benchmark::kMicrosecond);

void BM_MovementRangeAiNaval(benchmark::State& state) {
  auto& c = campaign();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        c.fixture.game().calculate_unit_movement_range_list_for_ai_naval_units(c.fleet, c.fleet_at, true, true));
}
BENCHMARK(BM_MovementRangeAiNaval)->Unit(benchmark::kMicrosecond);

// Only the position is passed, not the unit, unlike in the movement range benchmarks.
void BM_AirFleetRange(benchmark::State& state) {
  auto& c = campaign();
  for (auto _ : state) benchmark::DoNotOptimize(c.fixture.game().calculate_air_fleet_range_list(c.air_at, true));
}
BENCHMARK(BM_AirFleetRange)->Unit(benchmark::kMicrosecond);

void BM_RangeList(benchmark::State& state) {
  auto& c = campaign();
  for (auto _ : state)
    benchmark::DoNotOptimize(c.fixture.game().calculate_range_list_from_position(c.corps_at, 5, 1, false));
}
BENCHMARK(BM_RangeList)->Unit(benchmark::kMicrosecond);

void BM_OperateList(benchmark::State& state) {
  auto& c = campaign();
  for (auto _ : state) benchmark::DoNotOptimize(c.fixture.game().calculate_unit_operate_list(c.corps_at));
}
BENCHMARK(BM_OperateList)->Unit(benchmark::kMicrosecond);

void BM_LandPathListAcross(benchmark::State& state) {
  auto& c = campaign();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        c.fixture.game().calculate_land_path_list(c.land_west, c.land_east, c.corps, true, true, true, false, true));
}
BENCHMARK(BM_LandPathListAcross)->Unit(benchmark::kMicrosecond);

void BM_NavalPathListAcross(benchmark::State& state) {
  auto& c = campaign();
  // Both ends lie in rows 0 to 9, so the open sea band joins them whatever lakes were drawn.
  auto a = test::at(3, 4);
  auto b = test::at(kWidth - 4, 6);
  for (auto _ : state)
    benchmark::DoNotOptimize(c.fixture.game().calculate_naval_path_list(a, b, c.fleet, false, true, false, false, false));
}
BENCHMARK(BM_NavalPathListAcross)->Unit(benchmark::kMicrosecond);

// The reach and the walk of a unit's move toward a distant goal, the two
// searches of each reorganization move.
void BM_LandPathReachAcross(benchmark::State& state) {
  // Same ends and unit as the path list benchmark, so the figures can be set side by side.
  auto& c = campaign();
  for (auto _ : state)
    benchmark::DoNotOptimize(
        c.fixture.game().calculate_land_path_reach(c.land_west, c.land_east, c.corps, true, true, true, false, 6));
}
BENCHMARK(BM_LandPathReachAcross)->Unit(benchmark::kMicrosecond);

void BM_LandPathWalkAcross(benchmark::State& state) {
  auto& c = campaign();
  for (auto _ : state)
    benchmark::DoNotOptimize(c.fixture.game().land_path_walk_restricted_by_action_points(
        c.corps, c.land_west, c.land_east, true, true, true, true, false, false));
}
BENCHMARK(BM_LandPathWalkAcross)->Unit(benchmark::kMicrosecond);

// A fill after a tile was written: the fills read the ground layers afresh.
void BM_MovementRangeTankGroupAfterTileWrite(benchmark::State& state) {
  auto& c = campaign();
  auto none = std::make_shared<POSITION_LIST>();
  for (auto _ : state) {
    // The write is inside the timed loop, so its own cost is part of the figure. The query is the
    // same as in BM_MovementRangeTankGroup, and the difference shows what a tile write adds.
    bench::write_a_tile(c.fixture.campaign());
    benchmark::DoNotOptimize(c.fixture.game().calculate_unit_movement_range_list(c.tanks, c.tanks_at, none));
  }
}
BENCHMARK(BM_MovementRangeTankGroupAfterTileWrite)->Unit(benchmark::kMicrosecond);

// The first warm round may still have to fill the map; the average over many rounds hides that.
void BM_LandConnectionMapSpecial(benchmark::State& state, bool cold) {
  auto& c = campaign();
  for (auto _ : state) {
    if (cold) bench::write_a_tile(c.fixture.campaign());
    c.fixture.game().calculate_land_connection_map_special();
  }
}
BENCHMARK_CAPTURE(BM_LandConnectionMapSpecial, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LandConnectionMapSpecial, cold, true)->Unit(benchmark::kMicrosecond);

void BM_ConnectionMaps(benchmark::State& state, bool cold) {
  auto& c = campaign();
  for (auto _ : state) {
    // One write precedes both questions, so a cold round times one write and the two maps
    // together.
    if (cold) bench::write_a_tile(c.fixture.campaign());
    c.fixture.game().calculate_land_connection_map(false);
    c.fixture.game().calculate_naval_connection_map(true);
  }
}
BENCHMARK_CAPTURE(BM_ConnectionMaps, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ConnectionMaps, cold, true)->Unit(benchmark::kMicrosecond);

}  // namespace
