// The reorganization, transport and fleet phases of one side on the large
// generated campaign, in the turn driver's order: they end without a
// failure, play every record they make, and leave plan entries and routes
// only where units stand.
#include <gtest/gtest.h>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/options.hpp"
#include "tests/game/game_screen_fixture.hpp"
#include "tests/game/scenario.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/campaign_tables.hpp"
#include "tests/support/threat_picture.hpp"

namespace qv7::test {
namespace {

// Builds a game by hand on a started scenario window, runs the phases of the Axis as the
// computer's side straight through, and only then checks the outcome. Campaign, options and game
// are shared by all the phases, so each one starts from the units, plan entries and routes the
// earlier ones left.
TEST(AiPhasesLarge, OneSidesMovingPhasesLeaveTheLargeCampaignConsistent) {
  SCENARIO s;
  ASSERT_EQ(s.start(), -1);
  RECORDING_WINDOW& w = s.window();
  w.initialize_flag_sprite_dc();
  w.set_sound_effects(false);
  const ref<CAMPAIGN> campaign = CampaignBuilder::large();
  complete_tables(*campaign);
  open_to_the_opponent(*campaign);
  campaign->set_transports(true);
  campaign->set_amphibious_transports(true);
  // The Axis is to move and, with both options below, is also the side the computer plays.
  campaign->set_axis_turn(true);
  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_ai(true);
  options->set_axis_ai(true);
  auto game = std::make_shared<GAME>();
  game->make(campaign, options, w.execution_path());
  // A fixed seed gives the phases the same random numbers on every run, so a failure can be
  // repeated.
  game->seed_random(11);
  connection_maps(*game);
  w.set_game(game);
  make_game_screen(w, *campaign);

  threat_picture(*game);
  w.handle_plan_primary_assignment();
  w.animate_amphibious_transport();
  w.animate_sea_transport();
  w.handle_land_unit_reorganization();
  w.handle_air_unit_reorganization();
  w.animate_sea_transport_move_and_unload();
  // Called again between groups of phases, since units may have moved since the last call.
  threat_picture(*game);
  w.handle_naval_unit_reorganization();
  w.animate_amphibious_transport_move_and_unload();
  w.animate_amphibious_transport_move();
  // Second call of this phase: the first came before the naval reorganization, this one follows
  // it.
  w.animate_sea_transport_move_and_unload();
  w.animate_sea_transport_move();
  threat_picture(*game);
  w.animate_fleet_staging();
  w.animate_fleet_staging();
  w.animate_fleet_movement();
  w.animate_fleet_movement();

  // Boxes with other captions are allowed; the text of an error box is printed with the failure.
  for (const auto& box : s.host().message_boxes()) EXPECT_NE(box.caption, "Error") << box.text;
  EXPECT_TRUE(w.replay_list()->is_empty());
  for (std::int32_t x = 0; x < campaign->tile_map()->width(); ++x)
    for (std::int32_t y = 0; y < campaign->tile_map()->height(); ++y) {
      // The check runs one way: a unit without a plan entry or route passes, but either of them on
      // an empty cell fails.
      const bool unit = campaign->unit_map()->item_at(x, y) != nullptr;
      if (campaign->plan_map()->item_at(x, y)) { EXPECT_TRUE(unit) << "a plan entry at " << x << "," << y; }
      if (campaign->waypoint_map()->item_at(x, y)) { EXPECT_TRUE(unit) << "a route at " << x << "," << y; }
    }
}

}  // namespace
}  // namespace qv7::test
