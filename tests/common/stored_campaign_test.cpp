// Campaigns and saved games through the store: round trips of built
// campaigns, the checks after reading, and damaged campaign files.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/random_damage.hpp"

namespace qv7 {
namespace {

using test::CampaignBuilder;

// A small campaign with two sides, resources, terrain, a river and units of
// several classes, a transport among them.
ref<CAMPAIGN> built_campaign() {
  CampaignBuilder b(6, 4);
  b.land(0, 0, 2, 3, 5).land(3, 0, 4, 3, 2).side(5, 1).side(2, 2);
  b.resource(1, 1, 4, 10);
  b.resource(3, 2, 5, 5);
  b.terrain(2, 2, 1);
  b.river(3, 1, 4);
  b.unit(1, 2, 0, 5);
  b.unit(2, 1, 1, 5);
  b.unit(4, 1, 7, 2);
  b.unit(5, 3, 14, 2);
  return b.campaign();
}

// A saved game of the campaign with default options.
ref<SAVED_GAME> saved_game(const ref<CAMPAIGN>& campaign) {
  auto game = std::make_shared<SAVED_GAME>();
  auto options = std::make_shared<OPTIONS>();
  options->make();
  game->set_campaign(campaign);
  game->set_options(options);
  return game;
}

TEST(StoredCampaign, BuiltCampaignRoundTripsWithSizesAndIds) {
  auto original = built_campaign();
  auto back = std::dynamic_pointer_cast<CAMPAIGN>(retrieve_bytes(store_bytes(original)));
  ASSERT_TRUE(back);
  EXPECT_TRUE(deep_equal(original, back));
  auto twin = deep_twin(back);
  for (const auto& c : {back, twin}) {
    EXPECT_EQ(c->tile_map()->width(), 6);
    EXPECT_EQ(c->waypoint_map()->height(), 4);
    for (std::int32_t id = 1; id <= 45; ++id) EXPECT_EQ(c->country_array()->item(id)->id(), id);
  }
  EXPECT_EQ(twin->unit_map()->item_at(1, 2)->country_id(), 5);
  EXPECT_NE(twin->unit_map()->item_at(1, 2), back->unit_map()->item_at(1, 2));

  auto large = CampaignBuilder::large();
  std::int32_t units = 0;
  for (const auto& unit : large->unit_map()->cells()) units += unit ? 1 : 0;
  EXPECT_EQ(units, 1000);
  EXPECT_EQ(large->tile_map()->width(), 128);
  EXPECT_TRUE(deep_equal(large, CampaignBuilder::large()));
  EXPECT_TRUE(deep_equal(large, retrieve_bytes(store_bytes(large))));
}

// A campaign that each class loads but that breaks what the program relies
// on across objects reads as Void, alone and inside a saved game.
TEST(StoredCampaign, CampaignsFailingTheChecksReadAsVoid) {
  const struct {
    const char* what;
    std::function<void(CAMPAIGN&)> damage;
  } cases[] = {
      {"tile of country 46", [](CAMPAIGN& c) { c.tile_map()->item_at(0, 0)->set_country_id(46); }},
      {"tile controlled by -1", [](CAMPAIGN& c) { c.tile_map()->item_at(5, 3)->set_control_id(-1); }},
      {"unit of country 46", [](CAMPAIGN& c) { c.unit_map()->item_at(1, 2)->set_country_id(46); }},
      {"unit commanded by 99", [](CAMPAIGN& c) { c.unit_map()->item_at(4, 1)->set_control_id(99); }},
      {"carried unit of country 50",
       [](CAMPAIGN& c) {
         std::dynamic_pointer_cast<TRANSPORT>(c.unit_map()->item_at(5, 3))->unit()->set_country_id(50);
       }},
  };
  ASSERT_TRUE(retrieve_bytes(store_bytes(saved_game(built_campaign()))));
  for (const auto& c : cases) {
    auto campaign = built_campaign();
    c.damage(*campaign);
    EXPECT_FALSE(retrieve_bytes(store_bytes(campaign))) << c.what;
    EXPECT_FALSE(retrieve_bytes(store_bytes(saved_game(campaign)))) << c.what << " in a saved game";
  }
  // The checks leave sea and Void tiles alone.
  auto campaign = built_campaign();
  campaign->tile_map()->put_at(nullptr, 5, 0);
  EXPECT_TRUE(retrieve_bytes(store_bytes(campaign)));
}

// Every layer of the campaign remade empty at one size.
void resize_layers(CAMPAIGN& c, std::int32_t width, std::int32_t height) {
  auto fresh = [&](const auto& layer) {
    auto remade = std::make_shared<typename std::decay_t<decltype(layer)>::element_type>();
    remade->make(width, height);
    return remade;
  };
  c.set_tile_map(fresh(c.tile_map()));
  c.set_river_map(fresh(c.river_map()));
  c.set_terrain_map(fresh(c.terrain_map()));
  c.set_resource_map(fresh(c.resource_map()));
  c.set_unit_map(fresh(c.unit_map()));
  c.set_weather_map(fresh(c.weather_map()));
  c.set_control_map(fresh(c.control_map()));
  c.set_fog_of_war_map(fresh(c.fog_of_war_map()));
  c.set_ai_fog_of_war_map(fresh(c.ai_fog_of_war_map()));
  c.set_plan_map(fresh(c.plan_map()));
  c.set_waypoint_map(fresh(c.waypoint_map()));
}

// Layers without cells passed every check, and a rules query then walked
// 2,147,483,647 rows. A map is 1 to 256 columns by 1 to 128 rows, the
// largest the editor makes.
TEST(StoredCampaign, MapSizesOutsideWhatTheEditorMakesReadAsVoid) {
  const struct {
    std::int32_t width, height;
    bool loads;
  } cases[] = {{0, 2147483647, false}, {6, 0, false}, {257, 4, false}, {6, 129, false}, {256, 128, true}, {1, 1, true}};
  for (const auto& c : cases) {
    auto campaign = built_campaign();
    resize_layers(*campaign, c.width, c.height);
    EXPECT_EQ(static_cast<bool>(retrieve_bytes(store_bytes(campaign))), c.loads) << c.width << " x " << c.height;
  }
}

TEST(StoredCampaign, SavedGameWithoutItsCampaignReadsAsVoid) {
  EXPECT_FALSE(retrieve_bytes(store_bytes(saved_game(nullptr))));
}

// A map within the sizes the editor makes, every layer of that size.
void expect_sound_map(const CAMPAIGN& campaign) {
  const auto& tiles = *campaign.tile_map();
  EXPECT_TRUE(tiles.width() >= 1 && tiles.width() <= 256 && tiles.height() >= 1 && tiles.height() <= 128);
  EXPECT_EQ(campaign.waypoint_map()->height(), tiles.height());
  EXPECT_EQ(campaign.unit_map()->width(), tiles.width());
}

// The season, the campaign's last stored number, indexes the season names:
// a file with one outside 0..4 reads as Void.
TEST(StoredCampaign, ASeasonOutOfRangeReadsAsVoid) {
  auto campaign = built_campaign();
  const std::string good = store_bytes(campaign);
  ASSERT_GE(good.size(), 4u);
  std::int32_t stored = 0;
  std::memcpy(&stored, good.data() + good.size() - 4, 4);
  ASSERT_EQ(stored, campaign->season());
  for (std::int32_t season : {0, 4, 5, -1, 1000}) {
    std::string bytes = good;
    std::memcpy(bytes.data() + bytes.size() - 4, &season, 4);
    EXPECT_EQ(retrieve_bytes(bytes) != nullptr, season >= 0 && season <= 4) << season;
  }
}

// Seeded random damage of a whole campaign file: Void, or a campaign that
// passes the checks and can be copied and stored again.
TEST(StoredCampaign, RandomDamageReadsAsVoidOrSound) {
  const std::string good = store_bytes(built_campaign());
  std::mt19937 random(1939);
  for (int round = 0; round < 600; ++round) {
    std::string bytes = good;
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int c = 0; c < changes; ++c) {
      const std::size_t at = random() % bytes.size();
      switch (random() % 4) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8))); break;
        case 1: bytes[at] = static_cast<char>(random()); break;
        case 2: bytes.erase(at, 1 + random() % 8); break;
        case 3: bytes.resize(at); break;
      }
      if (bytes.empty()) break;
    }
    if (auto back = retrieve_bytes(bytes)) {
      auto campaign = std::dynamic_pointer_cast<CAMPAIGN>(back);
      ASSERT_TRUE(campaign);
      EXPECT_TRUE(deep_equal(campaign, deep_twin(campaign)));
      EXPECT_EQ(campaign->unit_map()->width(), campaign->tile_map()->width());
      expect_sound_map(*campaign);
    }
  }
}

// The same for saved games, with damage that also forges sizes and counts:
// Void, or a game that has its campaign, a sound map and copies itself.
TEST(StoredCampaign, RandomDamageOfSavedGamesReadsAsVoidOrSound) {
  const std::string good = store_bytes(saved_game(built_campaign()));
  std::mt19937 random(1940);
  for (int round = 0; round < 400; ++round) {
    if (auto back = retrieve_bytes(test::randomly_damaged(good, random))) {
      auto game = std::dynamic_pointer_cast<SAVED_GAME>(back);
      ASSERT_TRUE(game);
      ASSERT_TRUE(game->campaign());
      expect_sound_map(*game->campaign());
      EXPECT_TRUE(deep_equal(game, deep_twin(game)));
    }
  }
}

}  // namespace
}  // namespace qv7
