// The computer opponent's position searches on the large generated campaign
// (128 x 64, 45 countries, 1,000 units): units within range of a position,
// in count and list form and as side queries, and the nearest city and port
// of a unit, and where a unit goes toward a distant destination. The
// computer plays the Axis, whose turn it is.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/tile_write.hpp"
#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

// Full action points by unit type.
constexpr std::int32_t type_points[16] = {4, 3, 3, 3, 3, 2, 5, 5, 5, 8, 9, 8, 7, 3, 8, 6};

struct AI_CAMPAIGN {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  ref<OPTIONS> options = std::make_shared<OPTIONS>();
  GAME game;
  // Positions of land units of the major powers, where the searches start.
  std::vector<ref<MAP_POSITION>> starts;

  AI_CAMPAIGN() {
    CAMPAIGN& c = *campaign;
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    c.set_movement_cost_list(costs);
    const std::int32_t w = c.tile_map()->width();
    const std::int32_t h = c.tile_map()->height();
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        c.tile_map()->item_at(x, y)->set_movement_cost(1);
        if (const auto& t = c.terrain_map()->item_at(x, y)) t->set_movement_cost(1);
      }
    for (std::int32_t k = 1; k <= 6; ++k)
      for (std::int32_t type = 0; type <= 15; ++type) {
        auto info = std::make_shared<COMBAT_TARGET_STRUCT>();
        info->set_ap(type_points[type]);
        c.country(k).combat_target_info()->put(info, type);
      }
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y)
        if (const auto& u = c.unit_map()->item_at(x, y)) {
          u->combat_target_info()->set_ap(type_points[u->id()]);
          u->set_action_points(type_points[u->id()]);
          if (u->type_id() == 1 && u->control_id() >= 1 && u->control_id() <= 6 && starts.size() < 48)
            starts.push_back(new_map_position(x, y));
        }
    options->set_axis_ai(true);
    game.make(campaign, options, folder.program());
    game.calculate_land_connection_map(false);
    game.calculate_naval_connection_map(true);
  }
};

AI_CAMPAIGN& ai_campaign() {
  static AI_CAMPAIGN* c = new AI_CAMPAIGN();
  return *c;
}

// The core count query for corps of the power commanding the start's unit,
// range 3: one query per start position.
void BM_UnitsWithinRangeCount(benchmark::State& state) {
  auto& c = ai_campaign();
  for (auto _ : state)
    for (const auto& p : c.starts) {
      const std::int32_t k = c.campaign->unit_map()->item_at(p->x(), p->y())->control_id();
      benchmark::DoNotOptimize(c.game.units_within_range_of_position(1, p, 1, k, 3, false));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.starts.size()));
}
BENCHMARK(BM_UnitsWithinRangeCount)->Unit(benchmark::kMicrosecond);

void BM_UnitPositionListWithinRange(benchmark::State& state) {
  auto& c = ai_campaign();
  for (auto _ : state)
    for (const auto& p : c.starts) {
      const std::int32_t k = c.campaign->unit_map()->item_at(p->x(), p->y())->control_id();
      benchmark::DoNotOptimize(c.game.unit_position_list_within_range_of_position(p, 1, k, 3, false));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.starts.size()));
}
BENCHMARK(BM_UnitPositionListWithinRange)->Unit(benchmark::kMicrosecond);

// The side queries as the computer asks them: enemy tank groups, and the
// positions of friendly armies, each over the six major powers.
void BM_EnemyUnitsWithinRange(benchmark::State& state) {
  auto& c = ai_campaign();
  for (auto _ : state)
    for (const auto& p : c.starts) benchmark::DoNotOptimize(c.game.enemy_units_within_range_of_position(1, p, 6, 1.0f, true, false));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.starts.size()));
}
BENCHMARK(BM_EnemyUnitsWithinRange)->Unit(benchmark::kMicrosecond);

void BM_FriendlyUnitPositionsWithinRange(benchmark::State& state) {
  auto& c = ai_campaign();
  for (auto _ : state)
    for (const auto& p : c.starts)
      benchmark::DoNotOptimize(c.game.friendly_unit_position_within_range_of_position(p, 2, 1.0f, true, false));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.starts.size()));
}
BENCHMARK(BM_FriendlyUnitPositionsWithinRange)->Unit(benchmark::kMicrosecond);

// Nearest friendly city and port of a unit. Each search asks for the land
// connection map first and scans the remembered list of places. Warm, the
// map remembered from the search before is handed out again; cold, a tile
// is written before each search, so each one fills the map anew, as a
// search after a move that takes a tile does.
void BM_NearestCity(benchmark::State& state, bool cold) {
  auto& c = ai_campaign();
  for (auto _ : state)
    for (const auto& p : c.starts) {
      if (cold) qv7::bench::write_a_tile(*c.campaign);
      benchmark::DoNotOptimize(c.game.calculate_nearest_city_position(p, true, false, false));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.starts.size()));
}
BENCHMARK_CAPTURE(BM_NearestCity, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NearestCity, cold, true)->Unit(benchmark::kMicrosecond);

// The same two forms for the nearest port.
void BM_NearestPort(benchmark::State& state, bool cold) {
  auto& c = ai_campaign();
  for (auto _ : state)
    for (const auto& p : c.starts) {
      if (cold) qv7::bench::write_a_tile(*c.campaign);
      benchmark::DoNotOptimize(c.game.calculate_nearest_port_position(p, true, false, false));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(c.starts.size()));
}
BENCHMARK_CAPTURE(BM_NearestPort, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_NearestPort, cold, true)->Unit(benchmark::kMicrosecond);

// Where a computer-moved unit goes toward a distant destination: one call per
// start, with its movement range list made beforehand, toward the start half
// the list away. Argument: threat checks off (0) or on (1).
void BM_PositionNearestDesiredDestination(benchmark::State& state) {
  auto& c = ai_campaign();
  static const std::vector<ref<EDGE_LIST>> ranges = [&c] {
    std::vector<ref<EDGE_LIST>> made;
    auto none = std::make_shared<POSITION_LIST>();
    for (const auto& p : c.starts)
      made.push_back(c.game.calculate_unit_movement_range_list(c.campaign->unit_map()->item_at(p->x(), p->y()), p, none));
    return made;
  }();
  const auto no_operations = std::make_shared<POSITION_LIST>();
  const bool threat_checks = state.range(0) != 0;
  const std::size_t n = c.starts.size();
  for (auto _ : state)
    for (std::size_t i = 0; i < n; ++i)
      benchmark::DoNotOptimize(c.game.calculate_position_nearest_desired_destination_position(
          c.starts[i], c.starts[(i + n / 2) % n], ranges[i], no_operations, 0, 0, threat_checks, false));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_PositionNearestDesiredDestination)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
