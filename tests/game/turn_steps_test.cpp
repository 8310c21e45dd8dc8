// The steps of the end of turn one by one: their order in the random
// sequence, tile control, occupiers, victory, summaries, storms at sea and
// the map view commands; and the hot-seat end of turn on the large campaign.
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/model/country.hpp"
#include "common/model/economy.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/victory_event.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "platform/fs/fs.hpp"
#include "platform/win/win_constants.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/game/turn_steps_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

ref<VICTORY_EVENT> victory(std::int32_t alignment, std::int32_t trigger, std::int32_t type,
                           const std::vector<ref<MAP_POSITION>>& positions, const std::string& popup,
                           const ref<DATE>& from) {
  auto list = std::make_shared<GAME_LIST<ref<ANY>>>();
  for (const ref<MAP_POSITION>& p : positions) list->extend(p);
  auto e = std::make_shared<VICTORY_EVENT>();
  e->make(list, "victory", popup, trigger, true, type, 0, alignment, from);
  return e;
}

// Germany in the east, the UK in the west, a sea between with one storm
// zone; a German battleship at sea.
CampaignBuilder stormy() {
  CampaignBuilder b(10, 6);
  b.land(0, 0, 2, 5, 1);
  b.land(7, 0, 9, 5, 5);
  b.side(1, 2);
  b.side(5, 1);
  auto zone = std::make_shared<WEATHER>();
  zone->make();
  zone->secondary_seasonal_array()->item(3)->put(100, 1);
  b.campaign()->weather_zone_list()->extend(zone);
  for (std::int32_t x = 3; x <= 6; ++x)
    for (std::int32_t y = 0; y < 6; ++y) b.campaign()->weather_map()->put_at(1, x, y);
  b.campaign()->set_date(day(1940, 10, 1));
  b.campaign()->economy()->set_collect(false);
  b.campaign()->economy()->set_alternate(true);
  return b;
}

// The random sequence shows the order: all weather rolls first (the log
// holds them), then the storm's chance for the ship, then the victory roll.
TEST(TurnSteps, WeatherThenStormsThenVictoryDrawInThatOrder) {
  TURN_FIXTURE f;
  CampaignBuilder b = stormy();
  UNIT& ship = b.unit(4, 3, 9, 5, 5);
  b.campaign()->victory_event_list()->extend(victory(1, 50, 2, {at(8, 2)}, "", day(1939, 1, 1)));
  f.play(b.campaign(), TURN_FIXTURE::MODE::ai);
  f.options().set_weather(true);
  f.scenario().host().key(plat::VK_F1 + 1);
  f.scenario().run_script();
  GAME twin;
  twin.make(deep_twin(f.window().game()->campaign()), f.window().game()->options(), f.window().execution_path());
  twin.seed_random(7);
  const int land = twin.random_integer(1, 100);
  const int sea = twin.random_integer(1, 100);
  const bool storm = twin.random_boolean(15);
  const int victory_roll = twin.random_integer(1, 100);
  const std::string report = f.end_turn();
  const std::string log = plat::read_file(f.host_path("DEBUGLOGS\\weather.log"));
  EXPECT_NE(log.find("Random(%):  " + std::to_string(land) + " CLEAR"), std::string::npos) << log;
  EXPECT_NE(log.find("Random(%):  " + std::to_string(sea) + " STORMS"), std::string::npos) << log;
  EXPECT_EQ(ship.strength(), storm ? 4 : 5);
  EXPECT_EQ(f.campaign().game_over(), victory_roll <= 50);
  EXPECT_EQ(report, "");
  // Unless the game is over, the computer's turn follows and draws on.
  if (f.campaign().game_over()) {
    EXPECT_EQ(f.game().random_integer(1, 1000000), twin.random_integer(1, 1000000));
  }
}

// Storms: the chance by type, shelter by a resource or a friendly port,
// the loss of a ship at strength 1 with its cargo, an empty transport alone.
TEST(TurnSteps, StormsDamageShipsAtSeaAndSinkTheWeakest) {
  TURN_FIXTURE f;
  CampaignBuilder b = stormy();
  b.campaign()->set_axis_turn(true);
  UNIT& strong = b.unit(4, 1, 9, 5, 10);
  UNIT& empty = b.unit(4, 3, 15, 5, 1);
  static_cast<TRANSPORT&>(empty).set_unit(nullptr);
  UNIT& loaded = b.unit(5, 3, 15, 5, 1);
  b.unit(5, 4, 1, 5, 10);
  const ref<UNIT> cargo = b.campaign()->unit_map()->item_at(5, 4);
  b.campaign()->unit_map()->put_at(nullptr, 5, 4);
  static_cast<TRANSPORT&>(loaded).set_unit(cargo);
  UNIT& allied = b.unit(5, 1, 15, 1, 3);
  b.resource(4, 5, 0, 10);
  UNIT& sheltered = b.unit(4, 5, 15, 5, 3);
  f.play(b.campaign(), TURN_FIXTURE::MODE::email);
  f.options().set_weather(true);
  // As in the computer's turn with fog of war: nothing shown, damage all the same.
  f.options().set_fog_of_war(true);
  f.window().ai_turn = true;
  f.campaign().weather_zone_list()->first()->set_secondary(1);
  // Amphibious transports meet the storm four times in ten: run until both
  // small ones are gone, counting the draws.
  for (int turn = 0; turn < 40 && (f.campaign().unit_map()->item_at(4, 3) || f.campaign().unit_map()->item_at(5, 3));
       ++turn)
    f.window().handle_naval_damages_at_sea();
  EXPECT_FALSE(f.campaign().unit_map()->item_at(4, 3));
  EXPECT_FALSE(f.campaign().unit_map()->item_at(5, 3));
  const ARRAY<std::int32_t>& losses = *f.campaign().country_array()->item(5)->losses()->unit_losses_array();
  EXPECT_EQ(losses.item(15), 2);
  EXPECT_EQ(losses.item(1), 1);
  EXPECT_GE(strong.strength(), 1);
  EXPECT_EQ(allied.strength(), 3);
  EXPECT_EQ(sheltered.strength(), 3);
}

// Tile control: an empty tile beside an enemy-held city, owned by the
// city's country and held by the moving side, goes back to the city's
// controller; one owned by another country stays.
TEST(TurnSteps, EmptyTilesBesideAnEnemyCityGoBackToItsController) {
  TURN_FIXTURE f;
  CampaignBuilder b(8, 6);
  b.land(0, 0, 7, 5, 1);
  b.land(5, 0, 7, 5, 5);
  b.side(1, 2);
  b.side(5, 1);
  b.resource(4, 2, 3, 10);
  b.tile(4, 2).set_control_id(5);  // the British city held by Germany
  b.tile(4, 3).set_control_id(1);  // British, held by the UK
  b.tile(3, 2).set_country_id(5);  // German, held by the UK
  b.tile(3, 2).set_control_id(1);
  f.play(b.campaign(), TURN_FIXTURE::MODE::email);
  f.campaign().set_axis_turn(false);
  f.window().handle_control_update_of_empty_tiles_around_resources();
  EXPECT_EQ(f.campaign().tile_map()->item_at(4, 3)->control_id(), 5);
  EXPECT_EQ(f.campaign().tile_map()->item_at(3, 2)->control_id(), 1);
}

// A surrendered country's capital changes hands: the holder becomes its
// occupier; a country that has not surrendered keeps its occupier.
TEST(TurnSteps, TheHolderOfASurrenderedCapitalBecomesTheOccupier) {
  TURN_FIXTURE f;
  CampaignBuilder b(8, 6);
  b.land(0, 0, 3, 5, 2);
  b.land(4, 0, 7, 5, 4);
  b.resource(1, 1, 4, 10);
  b.resource(5, 1, 4, 10);
  b.tile(1, 1).set_control_id(6);
  b.tile(5, 1).set_control_id(5);
  b.country(2).set_surrendered(true);
  b.country(2).set_occupier_id(5);
  f.play(b.campaign(), TURN_FIXTURE::MODE::email);
  f.window().handle_surrender_status_update();
  EXPECT_EQ(f.campaign().country_array()->item(2)->occupier_id(), 6);
  EXPECT_EQ(f.campaign().country_array()->item(4)->occupier_id(), 0);
}

// Victory: not before its date; trigger 100 fires when held, 0 never and a
// one-chance event then goes; an empty popup ends the game silently; an
// empty position list counts as held.
TEST(TurnSteps, VictoryEventsByDateHoldAndChance) {
  const auto held = std::vector<ref<MAP_POSITION>>{at(1, 1)};
  const struct {
    const char* name;
    ref<VICTORY_EVENT> event;
    bool over;
    std::int32_t left;
    std::size_t summaries;
  } cases[] = {
      {"not yet", victory(2, 100, 2, held, "Won", day(1950, 1, 1)), false, 1, 0},
      {"certain", victory(2, 100, 2, held, "Won", day(1939, 1, 1)), true, 0, 1},
      {"silent", victory(2, 100, 2, held, "", day(1939, 1, 1)), true, 0, 0},
      {"no positions", victory(2, 100, 2, {}, "Won", day(1939, 1, 1)), true, 0, 1},
      {"never, one chance", victory(2, 0, 0, held, "Won", day(1939, 1, 1)), false, 0, 0},
      {"never, repeating", victory(2, 0, 2, held, "Won", day(1939, 1, 1)), false, 1, 0},
      {"not held", victory(1, 100, 0, held, "Won", day(1939, 1, 1)), false, 1, 0},
  };
  for (const auto& c : cases) {
    TURN_FIXTURE f;
    CampaignBuilder b(4, 4);
    b.land(0, 0, 3, 3, 1);
    b.side(1, 2);
    b.campaign()->victory_event_list()->extend(c.event);
    f.play(b.campaign(), TURN_FIXTURE::MODE::network);
    f.window().handle_victory_scripts();
    EXPECT_EQ(f.campaign().game_over(), c.over) << c.name;
    EXPECT_EQ(f.campaign().victory_event_list()->count(), c.left) << c.name;
    EXPECT_EQ(f.window().victory_summary_list().size(), c.summaries) << c.name;
  }
}

// The summaries: shown and emptied at the player's turn; with the setting
// off emptied unseen; the victory list waits for a player's turn.
TEST(TurnSteps, SummariesAreEmptiedAtEachHandOverAndVictoryWaitsForThePlayer) {
  TURN_FIXTURE f;
  CampaignBuilder b(4, 4);
  f.play(b.campaign(), TURN_FIXTURE::MODE::ai);
  f.window().activity_summary_list().push_back({"Paris falls", 2});
  f.window().victory_summary_list().push_back({"Won", 7});
  f.window().ai_turn = true;
  f.window().handle_splash_summaries();
  EXPECT_TRUE(f.window().activity_summary_list().empty());
  EXPECT_EQ(f.window().victory_summary_list().size(), 1u);
  f.window().ai_turn = false;
  f.window().set_last_turn_summary(false);
  f.window().losses_summary_list().push_back({"Corps lost", 5});
  f.window().handle_splash_summaries();
  EXPECT_TRUE(f.window().losses_summary_list().empty());
  EXPECT_TRUE(f.window().victory_summary_list().empty());
  EXPECT_FALSE(f.window().splash_summary_dialog_popup());
}

// The grid switch flips the window and the settings file together; hiding
// units shows game-menu page 4, showing them brings the page back.
TEST(TurnSteps, GridAndHiddenUnitsSwitchBackAndForth) {
  TURN_FIXTURE f;
  CampaignBuilder b(4, 4);
  f.play(b.campaign(), TURN_FIXTURE::MODE::hotseat);
  const std::string settings = f.host_path("qv7.ini");
  const bool grid_on = plat::read_file(settings).find("#GRID= 1") != std::string::npos;
  f.window().toggle_grid();
  EXPECT_NE(plat::read_file(settings).find(grid_on ? "#GRID= 0" : "#GRID= 1"), std::string::npos);
  EXPECT_TRUE(f.window().grid);
  f.window().toggle_grid();
  EXPECT_NE(plat::read_file(settings).find(grid_on ? "#GRID= 1" : "#GRID= 0"), std::string::npos);
  EXPECT_FALSE(f.window().grid);
  f.window().hide_show_units();
  EXPECT_TRUE(f.window().temporarily_hiding_units);
  EXPECT_EQ(f.window().game_menu_buttons_offset(), 4);
  f.window().hide_show_units();
  EXPECT_EQ(f.window().game_menu_buttons_offset(), f.window().last_game_menu_buttons_offset());
}

// A hot-seat end of turn on the large campaign, in virtual time: the side
// flips and the autosave reads back equal to the game.
TEST(TurnSteps, HotSeatEndOfTurnOnTheLargeCampaign) {
  TURN_FIXTURE f;
  ref<CAMPAIGN> campaign = CampaignBuilder::large();
  f.play(campaign, TURN_FIXTURE::MODE::hotseat);
  f.options().set_weather(true);
  f.lose_focus();
  const bool axis = f.campaign().axis_turn();
  const std::string report = f.end_turn();
  EXPECT_NE(f.campaign().axis_turn(), axis);
  ASSERT_EQ(report, "");
  const auto saved = std::dynamic_pointer_cast<SAVED_GAME>(retrieve(f.host_path(
      f.text("#MULTIPLAYER=") + "\\" + f.text("#SAVED_GAME_TEXT_2=") + "\\" + f.text("#AUTOSAVE=") + ".sav")));
  ASSERT_TRUE(saved);
  EXPECT_TRUE(deep_equal(saved->campaign(), f.window().game()->campaign()));
  EXPECT_TRUE(deep_equal(saved->options(), f.window().game()->options()));
}

}  // namespace
}  // namespace qv7::test
