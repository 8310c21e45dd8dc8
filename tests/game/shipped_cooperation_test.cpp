// Allies of different controllers on the shipped "Training 1939": a British
// corps and air fleet in France, next to a French city and the French
// headquarters, far over the sea from every British source. The corps
// draws supply from French sources and moves by operational movement
// through French land only while both countries are cooperative; the air
// fleet covers a French position while its own country is cooperative,
// whatever France is.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7::test {
namespace {

constexpr std::int32_t uk = 1, france = 2;

struct TRAINING_GAME {
  TRAINING_GAME() {
    campaign = std::dynamic_pointer_cast<CAMPAIGN>(
        retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/Training 1939.cgn"));
    options = std::make_shared<OPTIONS>();
    options->make();
    game = std::make_unique<GAME>();
    game->make(campaign, options, folder.program());
    game->seed_random(1);
  }
  // Takes the unit off its tile and puts it on another.
  ref<UNIT> move(std::int32_t x, std::int32_t y, std::int32_t to_x, std::int32_t to_y) {
    const ref<UNIT> unit = campaign->unit_map()->item_at(x, y);
    EXPECT_TRUE(unit) << x << "," << y;
    game->remove_unit(new_map_position(x, y));
    game->add_unit(unit, new_map_position(to_x, to_y));
    return unit;
  }
  COUNTRY& country(std::int32_t id) { return *campaign->country_array()->item(id); }

  TempFolder folder;
  ref<CAMPAIGN> campaign;
  ref<OPTIONS> options;
  std::unique_ptr<GAME> game;
};

TEST(ShippedCooperation, AlliesShareSupplyOperationalMovesAndAirCoverAsCooperativeAllows) {
  struct CASE {
    const char* what;
    bool uk_cooperative;
    bool france_cooperative;
    bool shared_ground;  // supply and operational moves
    bool air_cover;
  };
  const CASE cases[] = {
      {"both cooperative", true, true, true, true},
      {"the United Kingdom not cooperative", false, true, false, false},
      {"France not cooperative", true, false, false, true},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.what);
    TRAINING_GAME t;
    ASSERT_TRUE(t.campaign);
    t.country(uk).set_cooperative(c.uk_cooperative);
    t.country(france).set_cooperative(c.france_cooperative);
    const ref<UNIT> corps = t.move(7, 3, 13, 15);  // next to the French city at (14, 15)
    ASSERT_EQ(corps->control_id(), uk);
    ASSERT_EQ(t.campaign->tile_map()->item_at(13, 15)->control_id(), france);
    t.game->remove_unit(new_map_position(10, 19));  // the French air fleet
    const ref<UNIT> fleet = t.move(6, 7, 13, 17);
    ASSERT_EQ(fleet->id(), 7);

    t.game->calculate_allied_supply();
    EXPECT_EQ(corps->supply() > 0, c.shared_ground) << corps->supply();

    std::int32_t french_tiles = 0;
    const auto operate = t.game->calculate_unit_operate_list(new_map_position(13, 15));
    for (const auto& p : operate->items())
      french_tiles += t.campaign->tile_map()->item_at(p->x(), p->y())->country_id() == france;
    EXPECT_EQ(french_tiles > 0, c.shared_ground) << french_tiles;

    fleet->set_supply(10);
    EXPECT_EQ(t.game->air_fleet_within_range_of_position(new_map_position(12, 18), france, false, false, false,
                                                         false, false),
              c.air_cover)
        << "the French headquarters";
  }
}

}  // namespace
}  // namespace qv7::test
