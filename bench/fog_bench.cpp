// Fog of war and resource strength on the large generated campaign: 128 x 64
// tiles, 45 countries, about 600 resources and 1,000 units.

#include <benchmark/benchmark.h>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/e.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace {

using namespace qv7;

// The large campaign with spotting values (units 1 to 4, air units 5,
// resources 1 or 2), a capital and two industrial centres per major power
// and cooperating major powers.
struct SPOTTING_GAME {
  test::TempFolder folder;
  ref<CAMPAIGN> campaign = test::CampaignBuilder::large();
  ref<OPTIONS> options = std::make_shared<OPTIONS>();
  GAME game;

  SPOTTING_GAME() {
    const auto& units = *campaign->unit_map();
    for (std::int32_t i = 1; i <= units.count(); ++i)
      if (const auto& u = units.item(i)) u->combat_target_info()->set_s(u->id() == 7 || u->id() == 8 ? 5 : 1 + u->id() % 4);
    for (std::int32_t id = 1; id <= 45; ++id) {
      COUNTRY& c = *campaign->country_array()->item(id);
      for (std::int32_t k = 16; k <= 22; ++k) {
        auto v = std::make_shared<COMBAT_TARGET_STRUCT>();
        v->set_s(1 + k % 2);
        c.combat_target_info()->put(v, k);
      }
      if (id > 6) continue;
      c.set_cooperative(true);
      int found = 0;
      const auto& tiles = *campaign->tile_map();
      for (std::int32_t x = 0; x < tiles.width() && found < 3; x += 3)
        for (std::int32_t y = 0; y < tiles.height() && found < 3; y += 5) {
          const auto& t = tiles.item_at(x, y);
          if (t->type_id() != 1 || t->country_id() != id) continue;
          (found == 0 ? c.capitals_list() : c.industrial_centers_list())->extend(new_map_position(x, y));
          ++found;
        }
    }
    game.make(campaign, options, folder.program());
  }
};

SPOTTING_GAME& spotting_game() {
  static SPOTTING_GAME* g = new SPOTTING_GAME();
  return *g;
}

// Both fog-of-war maps from new maps, as at the end of a turn.
void BM_FogOfWarMaps(benchmark::State& state) {
  auto& g = spotting_game();
  for (auto _ : state) {
    g.game.calculate_fog_of_war(true);
    g.game.calculate_ai_fog_of_war(true);
  }
}
BENCHMARK(BM_FogOfWarMaps)->Unit(benchmark::kMillisecond);

// The resource pass of one side.
void BM_AlliedResourceStrength(benchmark::State& state) {
  auto& g = spotting_game();
  for (auto _ : state) g.game.calculate_allied_resource_strength();
}
BENCHMARK(BM_AlliedResourceStrength)->Unit(benchmark::kMillisecond);

// The maximum surrender worth of all 45 countries.
void BM_MaximumSurrenderMpp(benchmark::State& state) {
  auto& g = spotting_game();
  auto values = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int v : {2, 4, 3, 5, 10, 0, 0}) values->extend(E::encode_integer(v));
  g.campaign->set_resource_mpp_list(values);
  for (auto _ : state) g.game.calculate_maximum_surrender_mpp();
}
BENCHMARK(BM_MaximumSurrenderMpp)->Unit(benchmark::kMicrosecond);

}  // namespace
