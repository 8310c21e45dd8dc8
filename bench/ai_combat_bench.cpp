// The computer opponent's threat picture on the large generated campaign
// (128 x 64 tiles, 45 countries, 1,000 units), rebuilt nine times in each of
// its turns: power maps, sorted unit lists, tactical maps and threatened
// lists, apart and all together for one side.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

// The generated campaign with what the threat picture reads filled in:
// tiles of cost 1, combat values and strike ranges (air fleets and carriers
// 4 to 8), and each headquarters commanding up to eight units of its
// country.
struct AI_WORLD {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  ref<OPTIONS> options = std::make_shared<OPTIONS>();
  std::unique_ptr<GAME> game = std::make_unique<GAME>();

  AI_WORLD() {
    std::mt19937 rng(1940);
    auto below = [&](std::uint32_t n) { return static_cast<std::int32_t>(rng() % n); };
    const auto& units = *campaign->unit_map();
    const std::int32_t w = units.width(), h = units.height();
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        campaign->tile_map()->item_at(x, y)->set_movement_cost(1);
        UNIT* u = units.item_at(x, y).get();
        if (u == nullptr) continue;
        auto& info = *u->combat_target_info();
        info.set_o(1 + below(8));
        info.set_d(1 + below(8));
        info.set_sr(u->id() == 7 || u->id() == 8 || u->id() == 11 ? 4 + below(5) : 1);
        u->set_experience(static_cast<float>(below(30)) / 10.0f);
      }
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        auto* hq = dynamic_cast<HQ*>(units.item_at(x, y).get());
        if (hq == nullptr) continue;
        for (std::int32_t ax = std::max(0, x - 6); ax < std::min(w, x + 7); ++ax)
          for (std::int32_t ay = std::max(0, y - 6); ay < std::min(h, y + 7); ++ay) {
            const UNIT* u = units.item_at(ax, ay).get();
            if (u != nullptr && u != hq && u->country_id() == hq->country_id() &&
                hq->attached_unit_list()->count() < 8)
              hq->attached_unit_list()->extend(new_map_position(ax, ay));
          }
      }
    // Resources defend with their controller's values for their kind.
    for (std::int32_t id = 1; id <= 45; ++id) {
      auto& table = *campaign->country(id).combat_target_info();
      for (std::int32_t i = table.lower(); i <= table.upper(); ++i)
        if (!table.item(i)) {
          auto values = std::make_shared<COMBAT_TARGET_STRUCT>();
          values->set_sd(2 + below(4));
          table.put(values, i);
        }
    }
    if (campaign->terrain_defence_list()->count() < 13) {
      auto table = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
      for (int i = 0; i < 13; ++i) table->extend(std::make_shared<TERRAIN_STRUCT>());
      campaign->set_terrain_defence_list(table);
    }
    options->set_axis_ai(true);
    options->set_computer_experience_bonus(0.5f);
    game->make(campaign, options, folder.program());
    game->seed_random(1);
  }
};

AI_WORLD& world() {
  static AI_WORLD* w = new AI_WORLD;
  return *w;
}

void power_maps(GAME& g) {
  g.calculate_offensive_power_map();
  g.calculate_defensive_power_map();
}

void sorted_lists(GAME& g) {
  g.calculate_sorted_offensive_land_unit_list();
  g.calculate_sorted_defensive_land_unit_list();
  g.calculate_sorted_offensive_naval_unit_list();
  g.calculate_sorted_defensive_naval_unit_list();
  g.calculate_sorted_amphibious_transport_list();
}

void tactical_maps(GAME& g) {
  g.calculate_tactical_land_maps();
  g.calculate_tactical_air_maps();
  g.calculate_tactical_naval_maps();
}

void threatened_lists(GAME& g) {
  g.calculate_sorted_threatened_city_by_land_list();
  g.calculate_sorted_threatened_city_by_air_list();
  g.calculate_sorted_threatened_city_by_naval_list();
  g.calculate_sorted_threatened_port_by_land_list();
  g.calculate_sorted_threatened_port_by_air_list();
  g.calculate_sorted_threatened_port_by_naval_list();
}

void BM_AiPowerMaps(benchmark::State& state) {
  GAME& g = *world().game;
  for (auto _ : state) power_maps(g);
}
BENCHMARK(BM_AiPowerMaps)->Unit(benchmark::kMillisecond);

void BM_AiSortedUnitLists(benchmark::State& state) {
  GAME& g = *world().game;
  power_maps(g);
  for (auto _ : state) sorted_lists(g);
}
BENCHMARK(BM_AiSortedUnitLists)->Unit(benchmark::kMillisecond);

void BM_AiTacticalMaps(benchmark::State& state) {
  GAME& g = *world().game;
  power_maps(g);
  for (auto _ : state) tactical_maps(g);
}
BENCHMARK(BM_AiTacticalMaps)->Unit(benchmark::kMillisecond);

void BM_AiThreatenedLists(benchmark::State& state) {
  GAME& g = *world().game;
  power_maps(g);
  tactical_maps(g);
  for (auto _ : state) threatened_lists(g);
}
BENCHMARK(BM_AiThreatenedLists)->Unit(benchmark::kMillisecond);

// Everything the computer rebuilds before a group of its phases, in order.
void BM_AiThreatPictureOneSide(benchmark::State& state) {
  GAME& g = *world().game;
  for (auto _ : state) {
    power_maps(g);
    sorted_lists(g);
    tactical_maps(g);
    threatened_lists(g);
  }
}
BENCHMARK(BM_AiThreatPictureOneSide)->Unit(benchmark::kMillisecond);

// The target choice of every Axis unit over its strike range list, as the
// combat phases ask it; the lists are built once outside the timing.
void BM_AiWeakestAttackableEnemyEveryUnit(benchmark::State& state) {
  GAME& g = *world().game;
  const auto& units = *g.campaign()->unit_map();
  std::vector<std::pair<ref<MAP_POSITION>, ref<POSITION_LIST>>> attacks;
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y) {
      const ref<UNIT>& u = units.item_at(x, y);
      if (!u || !g.axis_unit(u)) continue;
      auto at = new_map_position(x, y);
      attacks.emplace_back(at, g.calculate_unit_strike_range_list(at));
    }
  for (auto _ : state) {
    g.seed_random(1);
    for (const auto& [at, candidates] : attacks)
      benchmark::DoNotOptimize(g.calculate_weakest_attackable_enemy_position(at, candidates, false));
  }
  state.counters["attackers"] = static_cast<double>(attacks.size());
}
BENCHMARK(BM_AiWeakestAttackableEnemyEveryUnit)->Unit(benchmark::kMillisecond);

}  // namespace
