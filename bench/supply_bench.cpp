// The supply of one side and the headquarters attachment range lists on the
// large generated campaign (128 x 64 tiles, 45 countries, 1,000 units of
// every type). Every country's headquarters take up to 4 units within a
// path cost of 6. The generated tiles cost nothing to enter, so every
// fill spreads over the whole of its side's land; the "Cost1" variants give
// every tile a movement cost of 1, as a played campaign has.

#include <benchmark/benchmark.h>

#include <memory>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

struct SUPPLY_GAME {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  std::unique_ptr<GAME> game = std::make_unique<GAME>();

  explicit SUPPLY_GAME(std::int32_t tile_cost) {
    for (std::int32_t id = 1; id <= 45; ++id) {
      COUNTRY& c = *campaign->country_array()->item(id);
      c.set_max_hq_attachments(4);
      c.set_max_hq_attachment_range(6);
    }
    for (const ref<TILE>& t : campaign->tile_map()->cells()) t->set_movement_cost(tile_cost);
    game->make(campaign, std::make_shared<OPTIONS>(), folder.program());
  }
};

SUPPLY_GAME& generated() {
  static SUPPLY_GAME g(0);
  return g;
}

SUPPLY_GAME& cost_one() {
  static SUPPLY_GAME g(1);
  return g;
}

void BM_SupplyAxis(benchmark::State& state) {
  auto& g = generated();
  for (auto _ : state) g.game->calculate_axis_supply();
}
BENCHMARK(BM_SupplyAxis)->Unit(benchmark::kMillisecond);

void BM_SupplyAllied(benchmark::State& state) {
  auto& g = generated();
  for (auto _ : state) g.game->calculate_allied_supply();
}
BENCHMARK(BM_SupplyAllied)->Unit(benchmark::kMillisecond);

void BM_SupplyAxisCost1(benchmark::State& state) {
  auto& g = cost_one();
  for (auto _ : state) g.game->calculate_axis_supply();
}
BENCHMARK(BM_SupplyAxisCost1)->Unit(benchmark::kMillisecond);

void BM_AttachmentRangeListsAxis(benchmark::State& state) {
  auto& g = generated();
  for (auto _ : state) g.game->calculate_axis_hq_attachment_range_lists();
}
BENCHMARK(BM_AttachmentRangeListsAxis)->Unit(benchmark::kMicrosecond);

void BM_AttachmentRangeListsAxisCost1(benchmark::State& state) {
  auto& g = cost_one();
  for (auto _ : state) g.game->calculate_axis_hq_attachment_range_lists();
}
BENCHMARK(BM_AttachmentRangeListsAxisCost1)->Unit(benchmark::kMicrosecond);

}  // namespace
