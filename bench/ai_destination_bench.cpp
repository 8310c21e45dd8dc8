// Where a computer-moved unit goes toward a distant destination, on the
// large generated campaign (128 x 64, 45 countries, 1,000 units): one call
// per land unit of a major power, with its movement range list made
// beforehand, toward the position of another such unit. The computer plays
// the Axis, whose turn it is.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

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
#include "common/rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

// Full action points by unit type.
constexpr std::int32_t type_points[16] = {4, 3, 3, 3, 3, 2, 5, 5, 5, 8, 9, 8, 7, 3, 8, 6};

struct DESTINATION_CAMPAIGN {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  ref<OPTIONS> options = std::make_shared<OPTIONS>();
  GAME game;
  // Land units of the major powers, each with its movement range list.
  std::vector<ref<MAP_POSITION>> starts;
  std::vector<ref<EDGE_LIST>> ranges;
  ref<POSITION_LIST> no_operations = std::make_shared<POSITION_LIST>();

  DESTINATION_CAMPAIGN() {
    CAMPAIGN& c = *campaign;
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    c.set_movement_cost_list(costs);
    const std::int32_t w = c.tile_map()->width();
    const std::int32_t h = c.tile_map()->height();
    for (std::int32_t x = 0; x < w; ++x)
      for (std::int32_t y = 0; y < h; ++y) {
        if (const auto& t = c.tile_map()->item_at(x, y)) t->set_movement_cost(1);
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
    auto none = std::make_shared<POSITION_LIST>();
    for (const auto& p : starts)
      ranges.push_back(game.calculate_unit_movement_range_list(c.unit_map()->item_at(p->x(), p->y()), p, none));
  }
};

DESTINATION_CAMPAIGN& destination_campaign() {
  static DESTINATION_CAMPAIGN* c = new DESTINATION_CAMPAIGN();
  return *c;
}

// Argument: threat checks off (0) or on (1).
void BM_PositionNearestDesiredDestination(benchmark::State& state) {
  auto& c = destination_campaign();
  const bool threat_checks = state.range(0) != 0;
  const std::size_t n = c.starts.size();
  for (auto _ : state)
    for (std::size_t i = 0; i < n; ++i)
      benchmark::DoNotOptimize(c.game.calculate_position_nearest_desired_destination_position(
          c.starts[i], c.starts[(i + n / 2) % n], c.ranges[i], c.no_operations, 0, 0, threat_checks, false));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(BM_PositionNearestDesiredDestination)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
