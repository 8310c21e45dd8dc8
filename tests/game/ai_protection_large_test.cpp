// The computer opponent's protection, purchase and upgrade phases of one side
// on the large campaign: they run in the turn's order without a failure and
// leave every unit once on the map, no country in debt, and a campaign that
// stores and reads back equal.
#include <set>

#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/threat_picture.hpp"

namespace qv7::test {
namespace {

TEST(AiProtectionLarge, ThePhasesOfOneSideLeaveTheLargeCampaignValid) {
  TURN_FIXTURE f;
  ref<CAMPAIGN> campaign = CampaignBuilder::large();
  open_to_the_opponent(*campaign);
  campaign->set_upgrades(true);
  campaign->set_axis_turn(true);
  f.play(campaign, TURN_FIXTURE::MODE::ai);
  game::MAIN_WINDOW& w = f.window();
  try {
    threat_picture(f.game());
    w.animate_protection_of_cities_and_fortifications();
    w.animate_protection_of_cities_and_fortifications();
    w.animate_protection_of_capitals();
    w.animate_protection_of_land_garrison_positions();
    threat_picture(f.game());
    w.animate_protection_of_weak_fronts();
    w.handle_ai_purchases();
    w.animate_purchases();
    threat_picture(f.game());
    w.animate_upgrades_of_land_units();
    w.animate_upgrades_of_naval_units();
    w.animate_upgrades_of_land_units_special();
    w.animate_upgrades_of_naval_units_special();
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    const auto& boxes = f.scenario().host().message_boxes();
    FAIL() << (boxes.empty() ? "ended without a box" : boxes.back().text);
  }
  EXPECT_TRUE(w.replay_list()->is_empty());
  std::set<const UNIT*> seen;
  const auto& units = *f.campaign().unit_map();
  for (std::int32_t x = 0; x < units.width(); ++x)
    for (std::int32_t y = 0; y < units.height(); ++y)
      if (const UNIT* unit = units.item_at(x, y).get()) { EXPECT_TRUE(seen.insert(unit).second) << x << "," << y; }
  for (std::int32_t id = 1; id <= 45; ++id) EXPECT_GE(f.campaign().country(id).mpp(), 0) << id;
  const ref<ANY> read_back = retrieve_bytes(store_bytes(f.window().game()->campaign()));
  ASSERT_TRUE(read_back);
  EXPECT_TRUE(deep_equal(read_back, f.window().game()->campaign()));
}

}  // namespace
}  // namespace qv7::test
