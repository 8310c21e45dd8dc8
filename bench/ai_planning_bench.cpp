// The computer opponent's unit order by distance on the large generated
// campaign (128 x 64 tiles, 1,000 units of both sides): the list the plan
// assignment builds afresh for every goal it mans.

#include <benchmark/benchmark.h>

#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

struct LARGE_GAME {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  GAME game;

  LARGE_GAME() {
    game.make(campaign, std::make_shared<OPTIONS>(), folder.program());
    game.seed_random(1);
  }
};

LARGE_GAME& large_game() {
  static LARGE_GAME* g = new LARGE_GAME();
  return *g;
}

// The friendly units (the Axis is to move) from a goal in the middle.
void BM_SortedUnitDistanceListFriendly(benchmark::State& state) {
  GAME& g = large_game().game;
  auto goal = new_map_position(64, 32);
  std::int64_t units = 0;
  for (auto _ : state) {
    auto list = g.sorted_unit_distance_list_from_position(goal, false);
    units = list->count();
    benchmark::DoNotOptimize(list);
  }
  state.counters["units"] = static_cast<double>(units);
}
BENCHMARK(BM_SortedUnitDistanceListFriendly)->Unit(benchmark::kMicrosecond);

// The enemy units from a corner, the longest distances to walk.
void BM_SortedUnitDistanceListEnemyFromCorner(benchmark::State& state) {
  GAME& g = large_game().game;
  auto goal = new_map_position(1, 1);
  for (auto _ : state) benchmark::DoNotOptimize(g.sorted_unit_distance_list_from_position(goal, true));
}
BENCHMARK(BM_SortedUnitDistanceListEnemyFromCorner)->Unit(benchmark::kMicrosecond);

}  // namespace
