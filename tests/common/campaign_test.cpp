/*
 * Builds a small campaign in memory and checks its starting values, its season and country
 * look-ups, and what survives being stored to bytes and read back. The tests start from
 * small_campaign, change a few parts and, for storage, pass the result through store_bytes and
 * retrieve_bytes. Comparing two refs tests for the same object, not for equal contents, which is
 * how the round trips show that shared objects are still shared. A campaign with a broken
 * structure must come back as null.
 */
#include "common/model/campaign.hpp"

#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/time.hpp"
#include "common/model/country.hpp"
#include "common/model/economy.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_event.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7 {
namespace {

using test::date_of;

template <class T>
ref<MAP<T>> layer(std::int32_t width, std::int32_t height) {
  auto map = std::make_shared<MAP<T>>();
  map->make(width, height);
  return map;
}

// A small campaign as the editor's New command makes it, on a width x height
// map of land tiles owned by country 5.
ref<CAMPAIGN> small_campaign(std::int32_t width = 3, std::int32_t height = 2) {
  // The bounds 1 and 45 are both included, so a country's index equals its id, and 0 is left free
  // for the sea.
  auto countries = std::make_shared<ARRAY<ref<COUNTRY>>>(1, 45);
  for (std::int32_t id = 1; id <= 45; ++id) {
    auto country = std::make_shared<COUNTRY>();
    country->make(id, 0);
    // The value comes first and the index second; put_at on a map likewise takes the value before
    // x and y.
    countries->put(country, id);
  }
  auto tiles = layer<ref<TILE>>(width, height);
  for (std::int32_t x = 0; x < width; ++x)
    for (std::int32_t y = 0; y < height; ++y) {
      // A new object for every cell, since the map holds refs: with one shared tile, a change at
      // (0, 0) would show on the whole map.
      auto tile = std::make_shared<TILE>();
      tile->set_country_id(5);
      tile->set_control_id(5);
      tiles->put_at(tile, x, y);
    }
  auto campaign = std::make_shared<CAMPAIGN>();
  // Every layer must have the size of the tile map, or the stored campaign will not load again.
  // The first of the two dates becomes the current date, from which the season follows.
  campaign->make(countries, tiles, layer<ref<TERRAIN>>(width, height), layer<ref<TERRAIN>>(width, height),
                 layer<ref<RESOURCE>>(width, height), layer<ref<UNIT>>(width, height),
                 layer<std::int32_t>(width, height), layer<std::int32_t>(width, height),
                 layer<std::int32_t>(width, height), layer<std::int32_t>(width, height),
                 layer<ref<PLAN_EVENT>>(width, height), layer<ref<GAME_LIST<ref<MAP_POSITION>>>>(width, height),
                 date_of(1939, 9, 1), date_of(1947, 5, 7), "", "", new_map_position(0, 0));
  return campaign;
}

// Every change is tested on both sides, the 20th and the 21st. Season 4 runs across the new year:
// 21 December to 20 March, so both 31 December and 1 January give 4.
TEST(Campaign, SeasonChangesOnTheTwentyFirst) {
  struct Case {
    std::int32_t month, day, season;
  };
  const Case cases[] = {{1, 1, 4},  {3, 20, 4}, {3, 21, 1},  {6, 20, 1},  {6, 21, 2},
                        {9, 20, 2}, {9, 21, 3}, {12, 20, 3}, {12, 21, 4}, {12, 31, 4}};
  // One campaign serves all rows, so a season left over from the previous date would fail, as when
  // 20 March gives 4 and 21 March must give 1.
  auto campaign = small_campaign();
  for (const Case& c : cases) {
    auto date = date_of(1942, c.month, c.day);
    campaign->set_date(date);
    EXPECT_EQ(campaign->season(), c.season) << c.month << "/" << c.day;
    // The campaign keeps the very date object it was given, not a copy.
    EXPECT_EQ(campaign->date(), date);
  }
}

TEST(Campaign, NewCampaignHoldsWhatItWasGivenAndEmptyTables) {
  auto campaign = small_campaign();
  EXPECT_EQ(campaign->season(), CAMPAIGN::summer);  // 1 September 1939
  // The bounds 9 to 15 are part of the format: an array with other bounds makes the load fail.
  EXPECT_EQ(campaign->naval_storm_damages()->lower(), 9);
  EXPECT_EQ(campaign->naval_storm_damages()->upper(), 15);
  EXPECT_EQ(campaign->ai_script_stamp_array()->count(), 11);
  EXPECT_EQ(campaign->event_script_stamp_array()->count(), 16);
  EXPECT_EQ(campaign->event_script_stamp_array()->item(15), 0);
  EXPECT_EQ(campaign->economy()->turn_length(), 1);
  EXPECT_EQ(campaign->economy()->normalization_period(), 14);
  EXPECT_FALSE(campaign->economy()->normalized());
  // The two lists must be separate objects. The plan added next to the first must not appear in
  // the master list.
  EXPECT_NE(campaign->plan_event_list(), campaign->master_plan_event_list());
  campaign->plan_event_list()->extend(std::make_shared<PLAN_EVENT>());
  EXPECT_TRUE(campaign->master_plan_event_list()->is_empty());
  EXPECT_FALSE(campaign->objectives());
  EXPECT_FALSE(campaign->home_builds());
  EXPECT_FALSE(campaign->railheads());
  EXPECT_TRUE(campaign->borders());
  EXPECT_TRUE(campaign->consumable_research_chits());
  EXPECT_FALSE(campaign->axis_turn());
  EXPECT_FALSE(campaign->game_over());
}

// Index 0 lies outside the array of 1 to 45, yet the look-up answers it with a country whose
// alignment and activation are 0.
TEST(Campaign, CountryLookUpAnswersNeutralForTheSea) {
  auto campaign = small_campaign();
  campaign->country_array()->item(7)->set_alignment(2);
  const COUNTRY& sea = campaign->country(0);
  EXPECT_EQ(sea.alignment(), 0);
  EXPECT_EQ(sea.activation(), 0);
  EXPECT_FALSE(sea.cooperative());
  // Comparing addresses shows that the look-up returns the array's own country, so changes made
  // through the array are seen by its callers.
  EXPECT_EQ(&campaign->country(7), campaign->country_array()->item(7).get());
  EXPECT_EQ(&campaign->country(45), campaign->country_array()->item(45).get());
  // The look-up goes by index: a country whose own id attribute says
  // otherwise is still found at its place.
  campaign->country_array()->item(12)->set_id(30);
  EXPECT_EQ(&campaign->country(12), campaign->country_array()->item(12).get());
  // Just below 0, just above 45 and far outside: only 0 gets the neutral answer, other ids out of
  // range throw.
  for (std::int32_t id : {-1, 46, 1000}) EXPECT_THROW(campaign->country(id), FAILURE) << id;
}

TEST(Campaign, RoundTripKeepsLayersCountriesAndSharing) {
  // Width and height differ so that swapping them in storage would be noticed.
  auto campaign = small_campaign(4, 3);
  auto plan = std::make_shared<PLAN_EVENT>();
  plan->set_size(6);
  campaign->plan_event_list()->extend(plan);
  // The same plan now hangs in the list and on the map, and must not turn into two plans on
  // loading.
  campaign->plan_map()->put_at(plan, 2, 1);
  auto popup = std::make_shared<POPUP_EVENT>();
  popup->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "Hello", "#HELLO=", 100, true, 0, 0, 5, campaign->date());
  campaign->popup_event_list()->extend(popup);
  // Puts the value 2 at (3, 2), the last cell of the 4 x 3 map, so a layer cut short or read in
  // the wrong order would likely lose it.
  campaign->weather_map()->put_at(2, 3, 2);
  campaign->set_name("Fall Gelb");
  campaign->set_axis_turn(true);

  // The cast gives null both for a refused load and for an object of another type, so the next
  // line stops the test before back is used.
  auto back = std::dynamic_pointer_cast<CAMPAIGN>(retrieve_bytes(store_bytes(campaign)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->tile_map()->width(), 4);
  EXPECT_EQ(back->tile_map()->height(), 3);
  EXPECT_EQ(back->waypoint_map()->width(), 4);
  EXPECT_EQ(back->unit_map()->height(), 3);
  for (std::int32_t id = 1; id <= 45; ++id) EXPECT_EQ(back->country(id).id(), id);
  EXPECT_EQ(back->plan_map()->item_at(2, 1), back->plan_event_list()->first());  // still one plan
  EXPECT_EQ(back->plan_event_list()->first()->size(), 6);
  EXPECT_EQ(back->popup_event_list()->first()->date(), back->date());  // still one date
  EXPECT_EQ(back->weather_map()->item_at(3, 2), 2);
  EXPECT_EQ(back->tile_map()->item_at(3, 2)->control_id(), 5);
  EXPECT_EQ(back->name(), "Fall Gelb");
  EXPECT_TRUE(back->axis_turn());
  EXPECT_EQ(back->season(), CAMPAIGN::summer);
}

// The unit, plan and waypoints are each reachable by two paths, and both paths must lead to one
// object after loading.
TEST(Campaign, SavedGameRoundTripKeepsCampaignUnitsAndLoops) {
  auto campaign = small_campaign();
  auto unit = std::make_shared<UNIT>();
  unit->make(2, 9, 5, 5, 0, 0);
  // A recognisable value, to tell the loaded unit from one with default strength.
  unit->set_strength(7);
  auto waypoints = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  waypoints->extend(new_map_position(2, 1));
  auto plan = std::make_shared<PLAN_EVENT>();
  campaign->waypoint_map()->put_at(waypoints, 1, 1);
  campaign->plan_event_list()->extend(plan);
  auto travelling = std::make_shared<NAVAL_LOOP_STRUCT>();
  // Takes the plan from the campaign's list and the waypoints from its map at (1, 1), not copies
  // of them.
  travelling->make(unit, plan, waypoints, 0);
  auto travellers = std::make_shared<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>();
  travellers->extend(travelling);
  auto starts = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  starts->extend(new_map_position(1, 1));
  auto loop = std::make_shared<NAVAL_LOOP>();
  // The last argument, 5, is read back below as the failed delay. The second list of positions is
  // empty and must be storable too.
  loop->make(travellers, starts, std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(), 2, 5);
  campaign->naval_loop_list()->extend(loop);
  auto arrivals = std::make_shared<GAME_LIST<ref<UNIT>>>();
  arrivals->extend(unit);
  auto unit_event = std::make_shared<UNIT_EVENT>();
  unit_event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "Reserves", "", 100, true, 1, 0, 5, false, campaign->date(),
                   new_map_position(0, 1), arrivals);
  campaign->unit_event_list()->extend(unit_event);

  auto options = std::make_shared<OPTIONS>();
  options->make();
  options->set_allied_pwd("");
  auto today = std::make_shared<DATE>();
  today->make(2026, 1, 2);
  auto clock = std::make_shared<TIME>();
  clock->make(0, 10, 0);
  auto summary = std::make_shared<GAME_LIST<std::string>>();
  summary->extend("#SURRENDER=33");
  auto game = std::make_shared<SAVED_GAME>();
  // The two null refs must survive storage. One summary list fills four places and one clock fills
  // two; the clock is checked below to be still a single object.
  game->make(campaign, nullptr, nullptr, options, today, "v1.07", summary, summary, summary, summary, 0, false,
             std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>(), clock, clock);

  auto back = std::dynamic_pointer_cast<SAVED_GAME>(retrieve_bytes(store_bytes(game)));
  ASSERT_TRUE(back);
  const auto& c = back->campaign();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->tile_map()->width(), 3);
  EXPECT_EQ(c->tile_map()->height(), 2);
  for (std::int32_t id = 1; id <= 45; ++id) EXPECT_EQ(c->country(id).id(), id);
  const auto& loop_back = c->naval_loop_list()->first();
  const auto& traveller = loop_back->unit_list()->first();
  EXPECT_EQ(traveller->unit()->strength(), 7);
  EXPECT_EQ(traveller->plan(), c->plan_event_list()->first());
  EXPECT_EQ(traveller->waypoint_list(), c->waypoint_map()->item_at(1, 1));
  // The loop's traveller and the event's arrival were the same unit before storing.
  EXPECT_EQ(c->unit_event_list()->first()->unit_list()->first(), traveller->unit());  // one unit
  EXPECT_EQ(loop_back->failed_delay(), 5);
  EXPECT_EQ(back->reloads_count(), 0);
  EXPECT_EQ(*back->options()->allied_pwd(), "");
  // This password was not set, so it must come back as null and not as an empty string.
  EXPECT_FALSE(back->options()->axis_pwd());
  EXPECT_EQ(back->play_time(), back->master_play_time());
  EXPECT_EQ(back->losses_summary_list()->first(), "#SURRENDER=33");
  // The text pads month and day to two digits: 1 and 2 become 01 and 02.
  EXPECT_EQ(back->date_stamp()->text(), "2026/01/02");
}

// Each block starts from a new campaign and breaks one thing, so a null result can be put down to
// that fault. Storing does not refuse the damage; the load does.
TEST(Campaign, DamagedCampaignsDoNotLoad) {
  {
    auto campaign = small_campaign();
    // A layer of 3 x 3 on a 3 x 2 campaign.
    campaign->set_control_map(layer<std::int32_t>(3, 3));
    EXPECT_FALSE(retrieve_bytes(store_bytes(campaign)));
  }
  {
    auto campaign = small_campaign();
    // A gap inside the table: the bounds stay 1 to 45, but one country is missing.
    campaign->country_array()->put(nullptr, 17);
    EXPECT_FALSE(retrieve_bytes(store_bytes(campaign)));
  }
  {
    auto campaign = small_campaign();
    // The upper bound is right and the lower one is 8 instead of 9, giving eight entries where
    // seven belong.
    campaign->set_naval_storm_damages(std::make_shared<ARRAY<std::int32_t>>(8, 15));
    EXPECT_FALSE(retrieve_bytes(store_bytes(campaign)));
  }
  {
    auto campaign = small_campaign();
    // The layer itself is missing, which is different from a layer without plans.
    campaign->set_plan_map(nullptr);
    EXPECT_FALSE(retrieve_bytes(store_bytes(campaign)));
  }
}

}  // namespace
}  // namespace qv7
