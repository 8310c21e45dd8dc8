// Research values and prices of units, upgrade checks, enemy research
// levels, due new units, diplomatic activity, morale changes, submarine
// dives and the campaign clean-up.

#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/map_position.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/victory_event.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

// Germany's corps: base price 100 and base values sa 3, sd 4, ta 2, td 1,
// ap 5.
void german_corps_table(RULES_FIXTURE& f, std::int32_t price = 100) {
  COUNTRY& germany = f.country(5);
  // Prices are kept scrambled, so the number goes through encode_integer before it is stored. Slot
  // 1 is the unit id that corps() gives its unit, and the combat values below go into the same
  // slot. A unit with another id needs entries of its own, as the headquarters with id 0 does in
  // the upgrade test.
  germany.unit_build_info()->cost_array()->put(E::encode_integer(price), 1);
  auto values = std::make_shared<COMBAT_TARGET_STRUCT>();
  values->set_sa(3);
  values->set_sd(4);
  values->set_ta(2);
  values->set_td(1);
  values->set_ap(5);
  germany.combat_target_info()->put(values, 1);
}

// Puts a unit of type 1 and id 1 for country 5 on tile (1, 1) and sets its three levels. Nothing
// is recalculated here: cost and combat values change only when a test calls the game's update, so
// the levels must be set first.
ref<UNIT> corps(RULES_FIXTURE& f, std::int32_t l0, std::int32_t l1, std::int32_t l2) {
  ref<UNIT> u = f.put_unit(1, 1, 1, 1, 5);
  u->set_level(l0);
  u->set_auxilary_level_1(l1);
  u->set_auxilary_level_2(l2);
  return u;
}

// The array's put takes the value first and the index second, so the level comes before the
// category. Swapping them would still compile, as both are integers.
void set_research(RULES_FIXTURE& f, std::int32_t country, std::int32_t category, std::int32_t level) {
  f.country(country).research()->level_array()->put(level, category);
}

TEST(ResearchValues, WorkedPriceAndValues) {
  RULES_FIXTURE f(4, 4);
  german_corps_table(f);
  set_research(f, 5, 15, 2);
  ref<UNIT> u = corps(f, 2, 1, 1);
  f.game().set_updated_unit_research_values(u);
  // 120 + 5 + 20 + 0 - 10.
  EXPECT_EQ(u->cost(), 135);
  // This reference is read again after the next recalculation, so the test relies on the unit
  // keeping the same object and having its values rewritten in place.
  const COMBAT_TARGET_STRUCT& v = *u->combat_target_info();
  EXPECT_EQ(v.sa(), 5);
  EXPECT_EQ(v.sd(), 6);
  EXPECT_EQ(v.ta(), 3);
  EXPECT_EQ(v.td(), 2);
  EXPECT_EQ(v.ap(), 6);
  EXPECT_EQ(v.o(), 4);  // (5 + 3) / 2
  EXPECT_EQ(v.d(), 4);
  // The base cost is the same sum without the final deduction of 10: 120 + 5 + 20 + 0 = 145.
  f.game().set_base_cost_of_unit(u);
  EXPECT_EQ(u->cost(), 145);
  // Halves away from zero: sa + ta = 7 gives 4.
  u->set_level(1);
  u->set_auxilary_level_1(1);
  f.game().set_updated_unit_research_values(u);
  EXPECT_EQ(v.sa() + v.ta(), 7);
  EXPECT_EQ(v.o(), 4);
  // The build penalty needs ammo: 10 % of 100, twice.
  f.country(5).set_build_penalty(10);
  u->set_ammo(2);
  // With category 15 and all three unit levels back at zero, only the table price and the penalty
  // are left: 100 + 10 + 10 = 120. The earlier 145 leaves no trace, because the price is rebuilt
  // from the table and not adjusted from the last result.
  set_research(f, 5, 15, 0);
  u->set_level(0);
  u->set_auxilary_level_1(0);
  u->set_auxilary_level_2(0);
  f.game().set_updated_unit_research_values(u);
  EXPECT_EQ(u->cost(), 120);
}

TEST(Upgrades, OneStepAgainstTheCountrysMpp) {
  RULES_FIXTURE f(4, 4);
  german_corps_table(f);
  set_research(f, 5, 9, 1);  // motorization ahead of the unit
  ref<UNIT> u = corps(f, 0, 0, 0);
  // The single open step costs 20. One point less is refused and the exact amount is accepted, so
  // the comparison includes equality.
  f.country(5).set_mpp(19);
  EXPECT_FALSE(f.game().upgradeable_unit(u));
  f.country(5).set_mpp(20);
  EXPECT_TRUE(f.game().upgradeable_unit(u));
  EXPECT_EQ(u->cost(), 0);  // the unit itself is not touched
  // With the research back at the unit's own level there is no step to take. The 9999 points rule
  // out money as the reason for the refusal.
  set_research(f, 5, 9, 0);
  f.country(5).set_mpp(9999);
  EXPECT_FALSE(f.game().upgradeable_unit(u));
  ref<UNIT> hq = f.put_unit(2, 2, 1, 0, 5);
  f.country(5).unit_build_info()->cost_array()->put(E::encode_integer(100), 0);
  f.country(5).combat_target_info()->put(std::make_shared<COMBAT_TARGET_STRUCT>(), 0);
  // Level 3 lies above the research set in this test. Being ahead of the country's research must
  // not count as an upgrade, however much money there is.
  hq->set_level(3);
  EXPECT_FALSE(f.game().upgradeable_unit(hq));
}

TEST(Upgrades, ResourcesJudgedByTheController) {
  RULES_FIXTURE f(4, 4);
  auto& prices = *f.campaign().resource_mpp_list();
  // The list is filled from zero but put_i_th below counts from one, so i == 3 here and position 4
  // there are the same entry, the one that prices a city.
  for (int i = 0; i < 7; ++i) prices.extend(E::encode_integer(i == 3 ? 3 : 0));
  auto city = std::make_shared<RESOURCE>();
  f.set_tile(1, 1, 1, 0, 1, 5);  // British city held by Germany
  set_research(f, 5, 11, 1);
  // The entry of 3 turns into a price of 30, so 29 fails and 30 passes. Country 1 owns the city
  // and has 9999 points, which must not help: research and money are both taken from country 5,
  // which controls the tile.
  f.country(5).set_mpp(29);
  f.country(1).set_mpp(9999);
  EXPECT_FALSE(f.game().upgradeable_resource(city, f.campaign().tile_map()->item_at(1, 1)));
  f.country(5).set_mpp(30);
  EXPECT_TRUE(f.game().upgradeable_resource(city, f.campaign().tile_map()->item_at(1, 1)));
  // The city has now reached the controller's research level of 1, so no step is left although the
  // 30 points are still there.
  city->set_level(1);
  EXPECT_FALSE(f.game().upgradeable_resource(city, f.campaign().tile_map()->item_at(1, 1)));
  city->set_level(0);
  prices.put_i_th(E::encode_integer(0), 4);
  f.country(5).set_mpp(10);
  EXPECT_TRUE(f.game().upgradeable_resource(city, f.campaign().tile_map()->item_at(1, 1)));
}

TEST(EnemyResearch, OrderOfTheEnemiesMatters) {
  RULES_FIXTURE f(4, 4, true);
  set_research(f, 1, 0, 3);
  set_research(f, 2, 0, 5);
  set_research(f, 2, 13, 3);
  // The result is not a plain maximum over the enemies. Country 2 has 5 in category 0, yet the 3
  // of country 1 comes out, and the 3 of country 2 in category 13 leaves that slot at 0. Once the
  // levels are exchanged, the 5 of country 1 is reported.
  auto levels = f.game().calculate_highest_enemy_research_levels();
  EXPECT_EQ(levels->lower(), 0);
  EXPECT_EQ(levels->upper(), 16);
  EXPECT_EQ(levels->item(0), 3);
  EXPECT_EQ(levels->item(13), 0);
  set_research(f, 1, 0, 5);
  set_research(f, 1, 13, 3);
  set_research(f, 2, 0, 3);
  set_research(f, 2, 13, 0);
  EXPECT_EQ(f.game().calculate_highest_enemy_research_levels()->item(0), 5);
  // On the other side's turn countries 1 and 2 are no longer enemies, so their levels drop out and
  // category 0 falls to 0.
  f.campaign().set_axis_turn(false);
  EXPECT_EQ(f.game().calculate_highest_enemy_research_levels()->item(0), 0);
}

TEST(NewUnits, DueOnTheCampaignsDateForTheSideToMove) {
  RULES_FIXTURE f(4, 4, true);
  auto due_on = [&](std::int32_t country, std::int32_t days) {
    // The date is copied before days are added. Adding to the campaign's own object would move the
    // current day and make each entry due on it.
    auto date = std::make_shared<DATE>(*f.campaign().date());
    date->day_add(days);
    auto entry = std::make_shared<PRODUCTION_STRUCT>();
    entry->make(f.put_unit(0, 0, 1, 1, country), date);
    f.country(country).production_list()->extend(entry);
  };
  due_on(5, 1);
  EXPECT_FALSE(f.game().new_units_available());
  due_on(1, 0);  // the enemy's
  EXPECT_FALSE(f.game().new_units_available());
  f.country(20).set_alignment(1);
  // An aligned minor counts only from an activation of 100. At 99 its unit is due today but is not
  // reported; raising the activation to 100, with the same entry, turns the answer to true.
  f.country(20).set_activation(99);
  due_on(20, 0);
  EXPECT_FALSE(f.game().new_units_available());
  f.country(20).set_activation(100);
  EXPECT_TRUE(f.game().new_units_available());
  due_on(6, 0);
  EXPECT_TRUE(f.game().new_units_available());
}

TEST(Diplomacy, ActivityOfTheSides) {
  RULES_FIXTURE f(4, 4, false);
  // Both majors get the same activity, 4 x 5 = 20. That makes the friendly total 40 and also sets
  // up a tie for the highest.
  for (int major : {2, 3}) {
    f.country(major).diplomacy()->chit_array()->put(4, 20);
    f.country(major).diplomacy()->set_influence(5);
  }
  f.country(5).diplomacy()->chit_array()->put(1, 20);
  f.country(5).diplomacy()->set_influence(7);
  EXPECT_EQ(f.game().calculate_friendly_diplomatic_activity()->item(20), 40);
  EXPECT_EQ(f.game().calculate_enemy_diplomatic_activity()->item(20), 7);
  // The highest activity is reported as the id of the country behind it, not as an amount.
  // Countries 2 and 3 tie at 20 and the first one wins; a slot without activity, such as 21, gives
  // 0.
  EXPECT_EQ(f.game().calculate_highest_friendly_diplomatic_activity()->item(20), 2);
  EXPECT_EQ(f.game().calculate_highest_friendly_diplomatic_activity()->item(21), 0);
  f.campaign().set_axis_turn(true);
  EXPECT_EQ(f.game().calculate_friendly_diplomatic_activity()->item(20), 7);
  EXPECT_EQ(f.game().calculate_highest_friendly_diplomatic_activity()->item(20), 5);
}

TEST(Diplomacy, ActiveMinors) {
  RULES_FIXTURE f(4, 4);
  COUNTRY& minor = f.country(20);
  minor.set_alignment(1);
  minor.set_parent_id(5);
  EXPECT_TRUE(f.game().has_active_minor(5));
  EXPECT_FALSE(f.game().has_active_minor(6));
  minor.set_activation(99);
  EXPECT_FALSE(f.game().has_active_minor(5));
  // Activation goes back to 100 first, so that annexation alone explains the refusal that follows.
  minor.set_activation(100);
  minor.set_annexed(true);
  EXPECT_FALSE(f.game().has_active_minor(5));
}

TEST(Morale, RandomChangesOfACountrysUnits) {
  RULES_FIXTURE f(6, 6);
  auto high = f.put_unit(0, 0, 1, 1, 5);
  auto low = f.put_unit(1, 0, 1, 1, 5);
  auto ship = f.put_unit(2, 0, 2, 9, 5);
  auto other = f.put_unit(3, 0, 1, 1, 1);
  high->set_morale(20.0f);
  low->set_morale(4.0f);
  ship->set_morale(10.0f);
  other->set_morale(10.0f);
  // The first pair is the percentage range for land units and the second the one for naval units.
  // A morale of 20 rises by 10 to 20 % to between 22 and 24, while the ship's 10 falls by the same
  // share to between 8 and 9.
  f.game().update_country_unit_morale_status(5, 10, 20, -20, -10);
  EXPECT_GE(high->morale(), 22.0f);
  EXPECT_LE(high->morale(), 24.0f);
  EXPECT_GT(low->morale(), 4.0f);
  EXPECT_GE(ship->morale(), 8.0f);
  EXPECT_LE(ship->morale(), 9.0f);
  EXPECT_EQ(other->morale(), 10.0f);
  // Three draws, one per unit of the country.
  RULES_FIXTURE g(4, 4);
  // Both fixtures begin with the same random state, so three draws here bring g level with f. Had
  // the unit of country 1 used a draw as well, the next numbers would differ.
  for (int i = 0; i < 3; ++i) g.game().random_integer(0, 1000);
  EXPECT_EQ(f.game().random_integer(0, 1000000), g.game().random_integer(0, 1000000));
  // A fall stops at 5.
  low->set_morale(5.0f);
  f.game().update_country_unit_morale_status(5, -20, -10, 0, 0);
  EXPECT_EQ(low->morale(), 5.0f);
}

TEST(Submarines, DiveChance) {
  RULES_FIXTURE f(4, 4);
  auto sub = f.put_unit(0, 0, 2, 12, 5);
  auto cruiser = f.put_unit(1, 0, 2, 10, 1);
  auto air = f.put_unit(2, 0, 1, 7, 1);
  cruiser->set_auxilary_level_1(3);
  int dives = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_FALSE(f.game().submarine_dives_from_attack(cruiser, sub));  // 20 - 30: never
    dives += f.game().submarine_dives_from_attack(air, sub);
  }
  // Over 2000 trials at 20 % the standard deviation is about 0.009, so a margin of 0.03 is more
  // than three of them.
  EXPECT_NEAR(dives / 2000.0, 0.2, 0.03);
  // Eight levels lift the 20 % chance to certainty, so each of the hundred tries must succeed.
  sub->set_level(8);
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(f.game().submarine_dives_from_attack(air, sub));
}

TEST(CleanUp, EventsThatDoNotFitTheOpponent) {
  RULES_FIXTURE f(4, 4);
  auto add = [&](std::int32_t ai) {
    auto e = std::make_shared<POPUP_EVENT>();
    e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "e" + std::to_string(ai), "", 100, true, 0, ai, 5,
            f.campaign().date());
    f.campaign().popup_event_list()->extend(e);
    auto v = std::make_shared<VICTORY_EVENT>();
    v->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "v" + std::to_string(ai), "", 100, true, 0, ai, 1,
            f.campaign().date());
    f.campaign().victory_event_list()->extend(v);
  };
  // Lists the popup codes first and then the victory codes, each in list order, so one comparison
  // covers both what was removed and the order of what remains.
  auto codes = [&] {
    std::vector<int> out;
    for (const auto& e : f.campaign().popup_event_list()->items()) out.push_back(e->ai());
    for (const auto& e : f.campaign().victory_event_list()->items()) out.push_back(e->ai());
    return out;
  };
  // A 2 stands at the head and another between events that stay, so removal is tried in both
  // places. With the computer playing the Axis, codes 0 and 1 remain; without a computer player
  // only 0 does.
  for (int ai : {2, 0, 1, 2, 0}) add(ai);
  f.options().set_ai(true);
  f.options().set_axis_ai(true);
  f.game().remove_inapplicable_ai_flagged_events();
  EXPECT_EQ(codes(), (std::vector<int>{0, 1, 0, 0, 1, 0}));
  f.options().set_ai(false);
  f.game().remove_inapplicable_ai_flagged_events();
  EXPECT_EQ(codes(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(CleanUp, UnitsProductionTilesAndSupply) {
  RULES_FIXTURE f(6, 6);
  CAMPAIGN& c = f.campaign();
  // Records the unit both on the map and in its country's initial list, so the test can tell which
  // of the two the clean-up changes.
  auto place = [&](std::int32_t country, std::int32_t x, std::int32_t y) {
    auto entry = std::make_shared<DATA_MAP_ENTRY>();
    entry->make(f.put_unit(x, y, 1, 1, country), x, y);
    f.country(country).initial_units_list()->extend(entry);
  };
  f.country(20).set_alignment(1);
  f.country(20).set_activation(99);
  f.country(21).set_alignment(2);
  f.country(3).set_alignment(0);
  place(20, 0, 0);
  place(21, 1, 0);
  place(3, 2, 0);
  place(5, 3, 0);
  // Country 20 is aligned but only at activation 99, and country 3 has no alignment, so both lose
  // their units on the map. The list entry of country 20 stays.
  f.game().remove_neutral_units_from_unit_map();
  EXPECT_FALSE(c.unit_map()->item_at(0, 0));
  EXPECT_TRUE(c.unit_map()->item_at(1, 0));
  EXPECT_FALSE(c.unit_map()->item_at(2, 0));
  EXPECT_TRUE(c.unit_map()->item_at(3, 0));
  EXPECT_EQ(f.country(20).initial_units_list()->count(), 1);

  auto entry = std::make_shared<PRODUCTION_STRUCT>();
  entry->make(f.put_unit(5, 5, 1, 1, 6), c.date());
  f.country(6).production_list()->extend(entry);
  f.country(6).set_surrendered(true);
  f.game().wipe_out_production_lists_for_surrendered_or_annexed_countries();
  EXPECT_TRUE(f.country(6).production_list()->is_empty());

  f.set_tile(1, 1, 1, 0, 20, 20);
  f.set_tile(2, 2, 1, 0, 22, 22);
  f.set_tile(3, 3, 1, 0, 23, 23);
  f.country(20).set_annexed(true);
  f.country(20).set_occupier_id(5);
  f.country(22).set_annexed(true);  // no occupier: keeps its tiles
  // Surrender with an occupier is not enough to move a tile. Only country 20, both annexed and
  // occupied, hands its tile to country 5.
  f.country(23).set_surrendered(true);
  f.country(23).set_occupier_id(5);
  f.game().set_annexed_countries_to_proper_control();
  EXPECT_EQ(f.tile(1, 1).country_id(), 5);
  EXPECT_EQ(f.tile(2, 2).country_id(), 22);
  EXPECT_EQ(f.tile(3, 3).country_id(), 23);

  auto dry = f.put_unit(0, 4, 2, 9, 5);
  auto low = f.put_unit(1, 4, 2, 9, 5);
  auto land = f.put_unit(2, 4, 1, 1, 5);
  // Only naval units at supply 0 are raised to 5. A ship with 1 keeps it, and the land unit stays
  // at 0.
  low->set_supply(1);
  f.game().set_unsupplied_naval_units_to_partial_supply();
  EXPECT_EQ(dry->supply(), 5);
  EXPECT_EQ(low->supply(), 1);
  EXPECT_EQ(land->supply(), 0);
}

}  // namespace
}  // namespace qv7
