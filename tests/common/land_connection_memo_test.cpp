// The land connection maps are handed out again while nothing they read has
// changed. On seeded random maps, through random writes of everything a
// fill reads (tile owner, controller, type and edges, a new tile object, a
// country's activation, the handed-out map itself), each of the three kinds
// equals the fill of a rules object that remembers nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7 {
namespace {

ref<GAME> rules_of(const ref<CAMPAIGN>& campaign, const std::string& folder) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  auto game = std::make_shared<GAME>();
  game->make(campaign, options, folder);
  return game;
}

void fill(GAME& g, int kind) {
  if (kind == 2)
    g.calculate_land_connection_map_special();
  else
    g.calculate_land_connection_map(kind == 1);
}

TEST(LandConnectionMemo, AnswersEqualFreshFillsThroughRandomWrites) {
  test::TempFolder folder;
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const ref<CAMPAIGN> campaign = test::CampaignBuilder::generated(18 + 2 * static_cast<int>(seed), 12, 20, seed);
    const ref<GAME> remembering = rules_of(campaign, folder.program());
    std::mt19937 random(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    MAP<ref<TILE>>& tiles = *campaign->tile_map();
    for (int step = 0; step < 120; ++step) {
      const int kind = pick(3);
      fill(*remembering, kind);
      const ref<MAP<std::int32_t>> answer = remembering->land_connection_map();
      const ref<GAME> fresh = rules_of(campaign, folder.program());
      fill(*fresh, kind);
      ASSERT_TRUE(*answer == *fresh->land_connection_map()) << "seed " << seed << ", step " << step << ", kind " << kind;
      // One write of something a fill reads, or none (the map is then
      // handed out again).
      TILE& tile = *tiles.item_at(pick(tiles.width()), pick(tiles.height()));
      switch (pick(8)) {
        case 0:
          tile.set_control_id(pick(2) == 0 ? TILE::neutral_id : 1 + pick(45));
          break;
        case 1:
          tile.set_country_id(1 + pick(45));
          break;
        case 2:
          tile.set_edge_id(pick(0x10000));
          break;
        case 3:
          tile.set_type_id(1 + pick(3));
          break;
        case 4: {
          auto replacement = std::make_shared<TILE>(tile);
          replacement->set_control_id(1 + pick(45));
          tiles.put_at(replacement, pick(tiles.width()), pick(tiles.height()));
          break;
        }
        case 5:
          campaign->country_array()->item(1 + pick(45))->set_activation(pick(2) == 0 ? 100 : pick(100));
          break;
        case 6:
          answer->put_at(0, pick(answer->width()), pick(answer->height()));
          break;
        default:
          break;
      }
    }
  }
}

// Asked again with nothing written, the same map object comes back; a
// write of a tile gives a new one.
TEST(LandConnectionMemo, UnchangedInputsGiveTheSameMap) {
  test::TempFolder folder;
  const ref<CAMPAIGN> campaign = test::CampaignBuilder::generated(20, 12, 10, 3);
  const ref<GAME> g = rules_of(campaign, folder.program());
  g->calculate_land_connection_map_special();
  const ref<MAP<std::int32_t>> first = g->land_connection_map();
  g->calculate_land_connection_map(false);
  g->calculate_land_connection_map_special();
  EXPECT_EQ(g->land_connection_map(), first);
  campaign->tile_map()->item_at(4, 4)->set_control_id(TILE::neutral_id);
  g->calculate_land_connection_map_special();
  EXPECT_NE(g->land_connection_map(), first);
}

}  // namespace
}  // namespace qv7
