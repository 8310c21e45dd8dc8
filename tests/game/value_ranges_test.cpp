// The values the rules multiply hold the ranges the editor stores, widened
// where play carries them further: a campaign or a saved game with a
// combat, terrain, entrenchment, rating, level, research or diplomacy value
// far out of its range is refused from a file and from a peer with the
// field named, where it once played on until a product left the integer
// range; and a campaign with every such value at the top of its range
// plays its turns under the check.
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/saved_game.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/weather.hpp"
#include "common/rules/value_ranges.hpp"
#include "common/store/object_store.hpp"
#include "game/multiplayer/received_objects.hpp"
#include "game/turn/saved_game_checks.hpp"
#include "tests/game/scenario.hpp"
#include "tests/game/set_up_fixture.hpp"
#include "tests/game/turn_fixture.hpp"
#include "tests/game/refused_game.hpp"
#include "tests/support/bounded_fields.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7::test {
namespace {

ref<CAMPAIGN> shipped(const std::string& name) {
  auto campaign =
      std::dynamic_pointer_cast<CAMPAIGN>(retrieve(std::string(QV7_PROGRAM_DIR) + "/Campaigns/" + name + ".cgn"));
  EXPECT_TRUE(campaign) << name;
  return campaign;
}

ref<SAVED_GAME> game_of(const ref<CAMPAIGN>& campaign) {
  auto options = std::make_shared<OPTIONS>();
  options->make();
  return saved_game_of(campaign, options);
}

// Every unit on the map that the test accepts.
void each_unit(const CAMPAIGN& c, const std::function<void(UNIT&)>& change) {
  for (std::int32_t y = 0; y < c.unit_map()->height(); ++y)
    for (std::int32_t x = 0; x < c.unit_map()->width(); ++x)
      if (const ref<UNIT>& unit = c.unit_map()->item_at(x, y)) change(*unit);
}

LAND_UNIT& first_land_unit(const CAMPAIGN& c) {
  LAND_UNIT* found = nullptr;
  each_unit(c, [&](UNIT& u) {
    if (!found) found = dynamic_cast<LAND_UNIT*>(&u);
  });
  if (!found) throw FAILURE("no land unit");
  return *found;
}

// Every resource on the map.
void each_resource(const CAMPAIGN& c, const std::function<void(RESOURCE&)>& change) {
  for (std::int32_t y = 0; y < c.resource_map()->height(); ++y)
    for (std::int32_t x = 0; x < c.resource_map()->width(); ++x)
      if (const ref<RESOURCE>& r = c.resource_map()->item_at(x, y)) change(*r);
}

COMBAT_TARGET_STRUCT& target(const CAMPAIGN& c, std::int32_t country, std::int32_t target) {
  return *c.country_array()->item(country)->combat_target_info()->item(target);
}

ARRAY<std::int32_t>& delays(const CAMPAIGN& c, std::int32_t country) {
  return *c.country_array()->item(country)->unit_build_info()->delay_array();
}

// The land or sea chances of one season period of a weather zone.
ARRAY<std::int32_t>& chances(const CAMPAIGN& c, std::int32_t zone, bool land, std::int32_t period) {
  const WEATHER& w = *c.weather_zone_list()->i_th(zone);
  return *(land ? w.primary_seasonal_array() : w.secondary_seasonal_array())->item(period);
}

// Far out of every range; a scrambled value keeps at most seven digits.
constexpr std::int32_t far_out = 250000000;
constexpr std::int32_t far_out_scrambled = 2500000;

TEST(ValueRanges, ValuesFarOutOfTheirRangesAreRefusedFromAFileAndFromAPeerWithTheFieldNamed) {
  ASSERT_EQ(game::saved_game_fault(*game_of(shipped("Training 1939"))), "");
  const std::vector<std::pair<const char*, std::function<void(CAMPAIGN&)>>> cases{
      {"the soft attack of target 1 in the combat table of country 5 is 2500000, 0 to 10 expected",
       [](CAMPAIGN& c) { target(c, 5, 1).set_sa(far_out_scrambled); }},
      {"the sub defence of target 12 in the combat table of country 1 is 11, 0 to 10 expected",
       [](CAMPAIGN& c) { target(c, 1, 12).set_ud(11); }},
      {"the strike range of target 7 in the combat table of country 2 is 30000, 0 to 25 expected",
       [](CAMPAIGN& c) { target(c, 2, 7).set_sr(30000); }},
      {"the action points of target 6 in the combat table of country 6 is -1, 0 to 25 expected",
       [](CAMPAIGN& c) { target(c, 6, 6).set_ap(-1); }},
      {"the target type of target 22 in the combat table of country 9 is 8, 0 to 7 expected",
       [](CAMPAIGN& c) { target(c, 9, 22).set_tt(8); }},
      // A unit's own values: its country's raised by its levels.
      {"the tank attack of the unit at", [](CAMPAIGN& c) { first_land_unit(c).combat_target_info()->set_ta(16); }},
      {"the operational range of the unit at",
       [](CAMPAIGN& c) { first_land_unit(c).combat_target_info()->set_opr(far_out_scrambled); }},
      {"the entrenchment of the unit at", [](CAMPAIGN& c) { first_land_unit(c).set_entrenchment(9); }},
      {"the headquarters rating of the unit at", [](CAMPAIGN& c) { first_land_unit(c).set_hq_rating(far_out_scrambled); }},
      {"the level of the resource at", [](CAMPAIGN& c) { each_resource(c, [](RESOURCE& r) { r.set_level(6); }); }},
      {"the soft defence bonus of terrain-defence entry 3 is 9, -1 to 8 expected",
       [](CAMPAIGN& c) { c.terrain_defence_list()->i_th(3)->set_sdb(9); }},
      {"the naval defence bonus of terrain-defence entry 8 is -2, -1 to 8 expected",
       [](CAMPAIGN& c) { c.terrain_defence_list()->i_th(8)->set_ndb(-2); }},
      {"the maximum entrenchment of terrain-defence entry 1 is 2500000, 0 to 8 expected",
       [](CAMPAIGN& c) { c.terrain_defence_list()->i_th(1)->set_me(far_out_scrambled); }},
      {"the research chits 4 of country 1 is 6, 0 to 5 expected",
       [](CAMPAIGN& c) { c.country_array()->item(1)->research()->chit_array()->put(6, 4); }},
      {"the most research chits 0 of country 5 is -1, 0 to 5 expected",
       [](CAMPAIGN& c) { c.country_array()->item(5)->research()->max_chits_array()->put(-1, 0); }},
      {"the chit cost 16 of country 3 is 250000000, 0 to 1000 expected",
       [](CAMPAIGN& c) { c.country_array()->item(3)->research()->cost_array()->put(far_out, 16); }},
      {"the research budget of country 4 is 10001, 0 to 10000 expected",
       [](CAMPAIGN& c) { c.country_array()->item(4)->research()->set_max_mpp(10001); }},
      {"the most diplomatic chits of country 2 is 101, 0 to 100 expected",
       [](CAMPAIGN& c) { c.country_array()->item(2)->diplomacy()->set_max_chits(101); }},
      {"the cost of influencing another major power of country 5 is 1001, 0 to 1000 expected",
       [](CAMPAIGN& c) { c.country_array()->item(5)->diplomacy()->set_major_enemy_cost(1001); }},
      {"the influence of a chit of country 1 is 250000000, 0 to 100 expected",
       [](CAMPAIGN& c) { c.country_array()->item(1)->diplomacy()->set_influence(far_out); }},
      {"the greatest bonus of country 6 is -5, 0 to 100 expected",
       [](CAMPAIGN& c) { c.country_array()->item(6)->diplomacy()->set_bonus_max(-5); }},
      {"the diplomatic chits of country 5 in country 9 is 250000000, 0 to 100 expected",
       [](CAMPAIGN& c) { c.country_array()->item(5)->diplomacy()->chit_array()->put(far_out, 9); }},
      {"the production delay of unit type 1 of country 5 is 61, 0 to 60 expected",
       [](CAMPAIGN& c) { delays(c, 5).put(E::encode_integer(61), 1); }},
      {"the production delay of unit type 1 of country 5 is 400000, 0 to 60 expected",
       [](CAMPAIGN& c) { delays(c, 5).put(E::encode_integer(400000), 1); }},
      {"the production delay of unit type 12 of country 2 is -1000000, 0 to 60 expected",
       [](CAMPAIGN& c) { delays(c, 2).put(E::encode_integer(-1000000), 12); }},
      {"the mud chance of period 1 of weather zone 1 is 101, 0 to 100 expected",
       [](CAMPAIGN& c) { chances(c, 1, true, 1).put(101, 1); }},
      {"the snow chance of period 4 of weather zone 1 is 2147483647, 0 to 100 expected",
       [](CAMPAIGN& c) { chances(c, 1, true, 4).put(2147483647, 2); }},
      {"the ice chance of period 8 of weather zone 1 is -1, 0 to 100 expected",
       [](CAMPAIGN& c) { chances(c, 1, false, 8).put(-1, 2); }},
      {"the production points of country 3 is -100000001, -100000000 to 9999 expected",
       [](CAMPAIGN& c) { c.country_array()->item(3)->set_mpp(VALUE_RANGES::least_mpp - 1); }},
      {"the rating of headquarters 1 of country 5 is 11, 0 to 10 expected",
       [](CAMPAIGN& c) {
         c.country_array()->item(5)->unit_build_info()->hq_list()->i_th(1)->set_rating(E::encode_integer(11));
       }},
  };
  for (const auto& [fault, spoil] : cases) {
    SCOPED_TRACE(fault);
    const ref<SAVED_GAME> game = game_of(shipped("Training 1939"));
    spoil(*game->campaign());
    expect_refused_on_load_and_from_a_peer(game, fault);
  }
  // A unit without combat values, which the rules look up in every step.
  const ref<SAVED_GAME> game = game_of(shipped("Training 1939"));
  first_land_unit(*game->campaign()).set_combat_target_info(nullptr);
  EXPECT_NE(game::saved_game_fault(*game).find("the combat values of the unit at"), std::string::npos)
      << game::saved_game_fault(*game);
}

// The top of every range: what the editor stores and play reaches.
void raise_to_the_top(CAMPAIGN& c) {
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& country = *c.country_array()->item(id);
    for (const ref<COMBAT_TARGET_STRUCT>& v : country.combat_target_info()->values()) {
      for (auto set : {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::set_aa,
                       &COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::set_ca,
                       &COMBAT_TARGET_STRUCT::set_ua, &COMBAT_TARGET_STRUCT::set_ra, &COMBAT_TARGET_STRUCT::set_sd,
                       &COMBAT_TARGET_STRUCT::set_td, &COMBAT_TARGET_STRUCT::set_ad, &COMBAT_TARGET_STRUCT::set_bd,
                       &COMBAT_TARGET_STRUCT::set_nd, &COMBAT_TARGET_STRUCT::set_cd, &COMBAT_TARGET_STRUCT::set_ud})
        ((*v).*set)(10);
      v->set_sr(25);
      v->set_s(25);
    }
    if (const ref<RESEARCH>& r = country.research()) {
      r->set_max_mpp(10000);
      for (std::int32_t area = 0; area <= 16; ++area) r->cost_array()->put(1000, area);
    }
    if (const ref<DIPLOMACY>& d = country.diplomacy()) {
      d->set_influence(100);
      d->set_effect_max(100);
    }
  }
  for (const ref<TERRAIN_STRUCT>& entry : c.terrain_defence_list()->items()) {
    entry->set_tdb(8);
    entry->set_sdb(8);
    entry->set_me(8);
  }
  each_unit(c, [](UNIT& u) {
    COMBAT_TARGET_STRUCT& v = *u.combat_target_info();
    v.set_sa(15);
    v.set_ta(15);
    v.set_sd(15);
    v.set_td(15);
    v.set_na(15);
    v.set_nd(15);
    v.set_sr(30);
    v.set_s(30);
    u.set_morale(200.0f);
    if (auto* land = dynamic_cast<LAND_UNIT*>(&u)) {
      land->set_entrenchment(8);
      land->set_hq_rating(10);
    }
  });
  each_resource(c, [](RESOURCE& r) { r.set_level(5); });
}

// The computer plays sides' turns of the campaign, four unless said,
// put into a started program under the name, with the seed; the campaign
// passes the check after each, and after_turn sees each. Returns the turns
// played.
std::int32_t play_turns_under_the_check(const ref<CAMPAIGN>& campaign, const std::string& name, std::int32_t seed,
                                        const std::function<void(RECORDING_WINDOW&)>& after_turn = {},
                                        std::int32_t turns = 4) {
  SCENARIO s;
  s.set_setting("#SOUND_EFFECTS=", "0");
  EXPECT_EQ(s.start(), -1);
  put_campaign(s, name + ".cgn", campaign);
  RECORDING_WINDOW& w = s.window();
  w.self_play = true;
  std::int32_t played = 0;
  try {
    w.play_self(name, seed, turns, [&](std::int32_t ended) {
      played = ended;
      if (after_turn) after_turn(w);
      EXPECT_EQ(game::campaign_fault(*w.game()->campaign()), "") << "after turn " << ended;
    });
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    ADD_FAILURE() << "the program ended: " << s.folder().read("ERROR/errorlog.txt");
  }
  return played;
}

TEST(ValueRanges, ACampaignWithEveryValueAtTheTopOfItsRangePlaysItsTurnsUnderTheCheck) {
  const ref<CAMPAIGN> campaign = shipped("Training 1939");
  raise_to_the_top(*campaign);
  ASSERT_EQ(game::campaign_fault(*campaign), "");
  EXPECT_EQ(play_turns_under_the_check(campaign, "Top 1939", 3), 4);
}

// The country and build values the editor's dialogs bound: each just past
// an end of its range is refused from a file and from a peer with the field
// named; each at either end is taken, and a campaign with every one at its
// first value, and one with every one at its top, plays its turns under
// the check.
TEST(ValueRanges, CountryAndBuildValuesAreHeldToTheirRangesAndBothEndsPlay) {
  for (const BOUNDED_FIELD& row : bounded_fields()) {
    std::vector<std::int32_t> refused{row.first - 1};
    if (row.bounded_above) refused.push_back(row.top + 1);
    for (const std::int32_t value : refused) {
      SCOPED_TRACE(row.field + " = " + std::to_string(value));
      const ref<SAVED_GAME> game = game_of(shipped("Training 1939"));
      row.set(*game->campaign(), value);
      expect_refused_on_load_and_from_a_peer(game, row.field);
      EXPECT_NE(game::saved_game_fault(*game).find(" is " + std::to_string(value) + ", "), std::string::npos)
          << game::saved_game_fault(*game);
    }
    for (const std::int32_t value : {row.first, row.top}) {
      SCOPED_TRACE(row.field + " = " + std::to_string(value));
      const ref<SAVED_GAME> game = game_of(shipped("Training 1939"));
      row.set(*game->campaign(), value);
      game->set_master_play_time(std::make_shared<TIME>());
      game->set_play_time(std::make_shared<TIME>());
      EXPECT_EQ(game::saved_game_fault(*game), "");
      EXPECT_NO_THROW(game::checked_network_game(retrieve_bytes(store_bytes(game))));
    }
  }
  for (const bool top : {false, true}) {
    SCOPED_TRACE(top ? "every field at its top" : "every field at its first value");
    const ref<CAMPAIGN> campaign = shipped("Training 1939");
    set_every_bounded_field(*campaign, top);
    ASSERT_EQ(game::campaign_fault(*campaign), "");
    EXPECT_EQ(play_turns_under_the_check(campaign, top ? "Top 1939" : "Bottom 1939", 5), 4);
  }
}

// Every price at 10^8, about the most a scrambled price keeps: a unit's
// price raised by its rating, levels or build penalty beyond that is kept
// as that most, where it once came back wrapped below 0, the price of its
// new strength points is counted in 64 bits, and so is the plunder of a
// country whose units are worth that much. Nothing is bought or
// restrengthened for less than nothing: no treasury falls below 0, and
// those of the majors that conquer nothing in these turns do not fill up.
TEST(ValueRanges, PricesOfOneHundredMillionBuyAndRestrengthenNothingForLessThanNothing) {
  auto unit = std::make_shared<UNIT>();
  unit->set_cost(300000000);
  EXPECT_EQ(unit->cost(), E::most_kept_integer);
  GAME rules;
  EXPECT_EQ(rules.calculate_reinforcement_cost(15, unit), 77856767);
  EXPECT_EQ(rules.calculate_elite_reinforcement_cost(1, unit), 10380902);
  const ref<CAMPAIGN> campaign = shipped("Europe 1939");
  for (std::int32_t id = 1; id <= 45; ++id) {
    ARRAY<std::int32_t>& prices = *campaign->country_array()->item(id)->unit_build_info()->cost_array();
    for (std::int32_t type = prices.lower(); type <= prices.upper(); ++type) prices.put(E::encode_integer(100000000), type);
  }
  each_unit(*campaign, [](UNIT& u) { u.set_cost(100000000); });
  ASSERT_EQ(game::campaign_fault(*campaign), "");
  const std::int32_t played = play_turns_under_the_check(campaign, "Dear 1939", 5, [](RECORDING_WINDOW& w) {
    for (std::int32_t major = 1; major <= 6; ++major) {
      const std::int32_t mpp = w.game()->campaign()->country(major).mpp();
      EXPECT_GE(mpp, 0) << "country " << major;
      // The United Kingdom, France, the United States and Italy.
      if (major <= 3 || major == 6) {
        EXPECT_LT(mpp, COUNTRY::highest_mpp) << "country " << major;
      }
    }
  }, 6);
  EXPECT_EQ(played, 6);
}

// A convoy's highest share has no upper bound and the player raises the
// share up to it: a campaign whose convoys carry 150 per cent of their
// production passes the check, and plays its turns under it.
TEST(ValueRanges, ACampaignWhoseConvoysCarryOneAndAHalfTimesTheirProductionStartsAndPlays) {
  const ref<CAMPAIGN> campaign = shipped("Europe 1939");
  ASSERT_FALSE(campaign->convoy_event_list()->is_empty());
  for (const ref<CONVOY_EVENT>& convoy : campaign->convoy_event_list()->items()) {
    convoy->set_max_percentage(150);
    convoy->set_percentage(150);
  }
  // The United States at war beside the United Kingdom: their convoy runs
  // from the first turn.
  COUNTRY& usa = *campaign->country_array()->item(3);
  usa.set_alignment(2);
  usa.set_activation(100);
  ASSERT_EQ(game::saved_game_fault(*game_of(campaign)), "");
  std::size_t running = 0;
  EXPECT_EQ(play_turns_under_the_check(campaign, "Convoys 1939", 7, [&](RECORDING_WINDOW& w) {
    running += w.game()->active_convoy_event_list()->count();
  }), 4);
  EXPECT_GT(running, 0u);
}

// A convoy that ships more than its sender collected takes the sender's
// treasury below 0, and the game's check of a file and of a peer's
// snapshot takes every such treasury down to the lowest the sums hold.
TEST(ValueRanges, TreasuriesBelowNoneThatConvoysLeaveAreTakenFromAFileAndFromAPeer) {
  for (const std::int32_t mpp : {-5, -150000, VALUE_RANGES::least_mpp}) {
    SCOPED_TRACE(mpp);
    const ref<SAVED_GAME> game = game_of(shipped("Training 1939"));
    game->campaign()->country_array()->item(2)->set_mpp(mpp);
    // A peer's snapshot carries its play clocks.
    game->set_master_play_time(std::make_shared<TIME>());
    game->set_play_time(std::make_shared<TIME>());
    EXPECT_EQ(game::saved_game_fault(*game), "");
    EXPECT_NO_THROW(game::checked_network_game(retrieve_bytes(store_bytes(game))));
  }
}

// The collection on "Europe 1939" with every convoy of a major at 150 per
// cent and empty treasuries: each major holds what it collected, and what
// a convoy takes from its sender, below 0 where it ships more than it
// collected, its receiver gains. No point comes from nothing. A minor's
// convoy is left out: its parent loses the minor's whole production
// whatever share arrives.
TEST(ValueRanges, AConvoyShareOfOneHundredAndFiftyMovesPointsAndCreatesNone) {
  const ref<CAMPAIGN> campaign = shipped("Europe 1939");
  auto& scripted = *campaign->convoy_event_list();
  const std::vector<ref<CONVOY_EVENT>> all(scripted.items().begin(), scripted.items().end());
  scripted.wipe_out();
  for (const ref<CONVOY_EVENT>& convoy : all)
    if (COUNTRY_ID_CONSTANTS::is_major_country_id(convoy->country_id())) scripted.extend(convoy);
  ASSERT_LT(scripted.count(), static_cast<std::int32_t>(all.size()));
  for (const ref<CONVOY_EVENT>& convoy : campaign->convoy_event_list()->items()) {
    convoy->set_max_percentage(150);
    convoy->set_percentage(150);
    convoy->season_decrease_array()->fill(100);
  }
  COUNTRY& usa = *campaign->country_array()->item(3);
  usa.set_alignment(2);
  usa.set_activation(100);
  campaign->set_axis_turn(false);
  TURN_FIXTURE f;
  f.play(campaign, TURN_FIXTURE::MODE::hotseat);
  f.window().handle_active_convoy_event_list();
  const auto treasuries = [&] {
    std::vector<std::int64_t> points;
    for (std::int32_t major = 1; major <= 6; ++major) points.push_back(f.campaign().country(major).mpp());
    return points;
  };
  const auto collect_from_nothing = [&] {
    for (std::int32_t major = 1; major <= 6; ++major) f.campaign().country_array()->item(major)->set_mpp(0);
    f.window().handle_mpp_collection();
    return treasuries();
  };
  auto& running = *f.game().active_convoy_event_list();
  ASSERT_FALSE(running.is_empty());
  const std::vector<ref<CONVOY_EVENT>> convoys(running.items().begin(), running.items().end());
  running.wipe_out();
  const std::vector<std::int64_t> collected = collect_from_nothing();
  for (const ref<CONVOY_EVENT>& convoy : convoys) running.extend(convoy);
  const std::vector<std::int64_t> shipped_too = collect_from_nothing();
  const auto sum = [](const std::vector<std::int64_t>& v) { return std::accumulate(v.begin(), v.end(), std::int64_t{0}); };
  EXPECT_GT(sum(collected), 0);
  EXPECT_EQ(sum(shipped_too), sum(collected));
  // The United States ship half as much again as they collected.
  EXPECT_GT(collected[2], 0);
  EXPECT_LT(shipped_too[2], 0);
  EXPECT_GT(shipped_too[0], collected[0]);
  EXPECT_EQ(game::campaign_fault(f.campaign()), "");
}

// Every action-point value at 0, the bottom of its range: a ship back
// from a naval loop comes back with none, and the computer plays past
// the turn whose autosave the check once refused.
TEST(ValueRanges, ACampaignWithEveryActionPointValueAtNonePlaysPastItsNavalLoopsUnderTheCheck) {
  const ref<CAMPAIGN> campaign = shipped("Europe 1939");
  const auto none = [](UNIT& u) {
    u.combat_target_info()->set_ap(0);
    u.set_action_points(0);
  };
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& country = *campaign->country_array()->item(id);
    for (const ref<COMBAT_TARGET_STRUCT>& v : country.combat_target_info()->values()) v->set_ap(0);
    for (const ref<PRODUCTION_STRUCT>& order : country.production_list()->items()) none(*order->unit());
    for (const ref<DATA_MAP_ENTRY>& entry : country.initial_units_list()->items())
      none(dynamic_cast<UNIT&>(*entry->object()));
  }
  each_unit(*campaign, none);
  ASSERT_EQ(game::campaign_fault(*campaign), "");
  EXPECT_EQ(play_turns_under_the_check(campaign, "Idle 1939", 7, {}, 10), 10);
}

// The strike square of a range no map holds counts as the largest count.
TEST(ValueRanges, TheStrikeSquareOfAFarRangeIsCountedIn64Bits) {
  GAME game;
  EXPECT_EQ(game.tile_strike_range_multiple(0), 0);
  EXPECT_EQ(game.tile_strike_range_multiple(3), 48);
  EXPECT_EQ(game.tile_strike_range_multiple(23169), 4 * 23169 * 23170);
  EXPECT_EQ(game.tile_strike_range_multiple(23170), 2147483647);
  EXPECT_EQ(game.tile_strike_range_multiple(30000), 2147483647);
}

}  // namespace
}  // namespace qv7::test
