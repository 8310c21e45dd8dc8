// The computer opponent's purchase and upgrade phases on small maps: the
// rebuilt and scripted purchases with their prices, payers and dates, the
// placement of produced units, and the upgrades' gates, draws and charges.
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/e.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "tests/game/turn_steps_fixture.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;

// A purchase event of the country: the type is bought with the chance, count
// units at a time.
ref<PURCHASE_EVENT> purchase(std::int32_t country_id, std::int32_t type, std::int32_t chance, std::int32_t count) {
  auto units = std::make_shared<ARRAY<ref<ARRAY<std::int32_t>>>>(0, 12);
  for (std::int32_t t = 0; t <= 12; ++t) {
    auto entry = std::make_shared<ARRAY<std::int32_t>>(0, 1);
    if (t == type) {
      entry->put(chance, 0);
      entry->put(count, 1);
    }
    units->put(entry, t);
  }
  auto event = std::make_shared<PURCHASE_EVENT>();
  event->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "buy", "", 100, true, 0, country_id, 0, units,
              day(1939, 9, 1), std::make_shared<GAME_LIST<ref<MAP_POSITION>>>(),
              std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(), std::make_shared<CONDITIONS>(),
              std::make_shared<CONDITIONS>());
  return event;
}

// Germany (Axis, at war, the side to move) holds the land of the 8 x 6 map
// with its capital listed at the city (3,3); its units of every type cost
// 100 to build.
class Purchases : public TURN_STEPS {
 protected:
  void SetUp() override {
    // A fresh campaign and options for every case of a table.
    b = CampaignBuilder{8, 6};
    options_ = std::make_shared<OPTIONS>();
    TURN_STEPS::SetUp();
    b.side(5, 1).side(1, 1);
    options().set_ai(true);
    options().set_axis_ai(true);
    b.land(0, 0, 7, 5, 5);
    b.resource(3, 3, 3);
    // Bought units are placed in the land reached from the capital.
    country(5).capitals_list()->extend(at(3, 3));
    complete_tables(campaign());
    for (std::int32_t type = 0; type <= 12; ++type) {
      build().cost_array()->put(E::encode_integer(100), type);
      build().limit_array()->put(E::encode_integer(20), type);
    }
  }
  UNIT_BUILD_STRUCT& build() { return *country(5).unit_build_info(); }
  std::int32_t units_on_map() {
    std::int32_t n = 0;
    for (std::int32_t x = 0; x < 8; ++x)
      for (std::int32_t y = 0; y < 6; ++y) n += campaign().unit_map()->item_at(x, y) ? 1 : 0;
    return n;
  }
};

// The scripted price is 100 less 5 % per production technology level (90
// at level 2); each unit of the count is tested anew, so the second corps is
// not bought once the points run short. Without production delay the
// bought corps is placed in the same call.
TEST_F(Purchases, ScriptedUnitsAreBoughtWhileThePayerCanPayAndPlacedWhenDue) {
  country(5).research()->level_array()->put(2, 15);
  country(5).set_mpp(150);
  campaign().purchase_event_list()->extend(purchase(5, 1, 100, 2));
  play();
  window().animate_purchases();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_EQ(country(5).mpp(), 60);
  EXPECT_EQ(units_on_map(), 1);
  EXPECT_TRUE(country(5).production_list()->is_empty());
}

// A marked headquarters name with rating 4 and base cost 100 is rebuilt for
// 60 + 12 = 72; the build list and the unit keep the name without its mark,
// and under production delay the unit waits in the production list.
TEST_F(Purchases, AMarkedHeadquartersIsRebuiltAtItsReducedPrice) {
  auto list = std::make_shared<SORTED_TWO_WAY_LIST<HQ_STRUCT>>();
  auto entry = std::make_shared<HQ_STRUCT>();
  entry->make(E::encode_string("Guderian*"), E::encode_integer(4));
  list->extend(entry);
  build().set_hq_list(list);
  country(5).set_mpp(100);
  options().set_production_delay(true);
  build().delay_array()->put(E::encode_integer(2), 0);
  play();
  window().animate_purchases();
  EXPECT_EQ(country(5).mpp(), 28);
  ASSERT_EQ(country(5).production_list()->count(), 1);
  const PRODUCTION_STRUCT& produced = *country(5).production_list()->first();
  EXPECT_EQ(produced.unit()->name(), "Guderian");
  EXPECT_EQ(E::decode_string(*build().hq_list()->first()->name()), "Guderian");
  // Half of two months of delay.
  EXPECT_EQ(campaign().date()->days_to(*produced.date()), 30);
  EXPECT_EQ(units_on_map(), 0);
}

// A minor's purchase is paid by its controlling major power, which also
// controls the unit.
TEST_F(Purchases, AMinorsPurchaseIsPaidByItsParent) {
  b.side(20, 1, 100, 5);
  country(20).unit_build_info()->cost_array()->put(E::encode_integer(100), 1);
  country(20).unit_build_info()->limit_array()->put(E::encode_integer(20), 1);
  country(5).set_mpp(150);
  country(20).set_mpp(0);
  options().set_production_delay(true);
  campaign().purchase_event_list()->extend(purchase(20, 1, 100, 1));
  play();
  window().animate_purchases();
  EXPECT_EQ(country(5).mpp(), 50);
  ASSERT_EQ(country(20).production_list()->count(), 1);
  const UNIT& unit = *country(20).production_list()->first()->unit();
  EXPECT_EQ(unit.country_id(), 20);
  EXPECT_EQ(unit.control_id(), 5);
}

// A minor without land joined its side under no patron: no one pays for
// it or controls its units, so it buys and places nothing, and the unit it
// queued waits as it was.
TEST_F(Purchases, AMinorWithoutAParentBuysAndPlacesNothing) {
  b.side(20, 1, 100, 0);
  ASSERT_EQ(country(20).parent_id(), 0);
  country(20).unit_build_info()->cost_array()->put(E::encode_integer(100), 1);
  country(20).unit_build_info()->limit_array()->put(E::encode_integer(20), 1);
  auto list = std::make_shared<SORTED_TWO_WAY_LIST<HQ_STRUCT>>();
  auto entry = std::make_shared<HQ_STRUCT>();
  entry->make(E::encode_string("Mannerheim*"), E::encode_integer(4));
  list->extend(entry);
  country(20).unit_build_info()->set_hq_list(list);
  b.unit(0, 0, 1, 20);
  const ref<UNIT> queued = campaign().unit_map()->item_at(0, 0);
  campaign().unit_map()->put_at(nullptr, 0, 0);
  auto order = std::make_shared<PRODUCTION_STRUCT>();
  order->make(queued, day(1939, 9, 1));
  country(20).production_list()->extend(order);
  country(5).set_mpp(500);
  country(20).set_mpp(500);
  campaign().purchase_event_list()->extend(purchase(20, 1, 100, 1));
  play();
  window().animate_purchases();
  EXPECT_EQ(country(5).mpp(), 500);
  EXPECT_EQ(country(20).mpp(), 500);
  ASSERT_EQ(country(20).production_list()->count(), 1);
  EXPECT_EQ(country(20).production_list()->first()->unit()->control_id(), 20);
  EXPECT_EQ(units_on_map(), 0);
}

class Upgrades : public Purchases {
 protected:
  // The land units' list of the upgrade phases.
  void defenders(const std::vector<std::pair<int, int>>& cells) {
    auto list = std::make_shared<POSITION_LIST>();
    for (const auto& [x, y] : cells) list->extend(at(x, y));
    rules().set_sorted_defensive_land_unit_list(list);
  }
};

// With upgrades switched off nothing changes and no number is drawn.
TEST_F(Upgrades, NothingHappensWithUpgradesOff) {
  campaign().set_upgrades(false);
  UNIT& tanks = b.unit(2, 2, 6, 5);
  tanks.set_action_points(3);
  country(5).set_mpp(1000);
  play();
  defenders({{2, 2}});
  for (auto phase : {&game::ANIMATE_UPGRADES::animate_upgrades_of_land_units,
                     &game::ANIMATE_UPGRADES::animate_upgrades_of_land_units_special,
                     &game::ANIMATE_UPGRADES::animate_upgrades_of_naval_units,
                     &game::ANIMATE_UPGRADES::animate_upgrades_of_naval_units_special})
    (window().*phase)();
  EXPECT_EQ(draws(), 0);
  EXPECT_EQ(country(5).mpp(), 1000);
  EXPECT_EQ(tanks.action_points(), 3);
}

// A tank group whose research is ahead rises one level with a large
// surplus: the country pays the difference of the costs, the unit's action
// points go to 0, and a level rise shows the next counter.
TEST_F(Upgrades, ASurplusUpgradesATankGroupOnceAndChargesItsCountry) {
  campaign().set_upgrades(true);
  UNIT& tanks = b.unit(2, 2, 6, 5);
  tanks.set_action_points(3);
  tanks.set_supply(10);
  for (std::int32_t category = 0; category < 17; ++category) country(5).research()->level_array()->put(3, category);
  country(5).set_mpp(1000);
  play();
  defenders({{2, 2}});
  const std::int32_t levels = tanks.level() + tanks.auxilary_level_1() + tanks.auxilary_level_2();
  const std::int32_t index = tanks.index();
  const std::int32_t level = tanks.level();
  window().animate_upgrades_of_land_units_special();
  EXPECT_EQ(tanks.level() + tanks.auxilary_level_1() + tanks.auxilary_level_2(), levels + 1);
  EXPECT_EQ(tanks.index(), index + (tanks.level() - level));
  EXPECT_EQ(tanks.action_points(), 0);
  EXPECT_LT(country(5).mpp(), 1000);
  // Upgraded once: a second pass finds no action points.
  const std::int32_t mpp = country(5).mpp();
  window().animate_upgrades_of_land_units_special();
  EXPECT_EQ(country(5).mpp(), mpp);
}

// Naval units are upgraded only in port.
TEST_F(Upgrades, ShipsAtSeaAreNeverUpgraded) {
  campaign().set_upgrades(true);
  b.sea(6, 1);
  b.tile(6, 2).set_type_id(3);  // Germany's coast
  b.resource(6, 2, 0);
  UNIT& at_sea = b.unit(6, 1, 10, 5);
  UNIT& in_port = b.unit(6, 2, 10, 5);
  for (UNIT* ship : {&at_sea, &in_port}) ship->set_action_points(3);
  for (std::int32_t category = 0; category < 17; ++category) country(5).research()->level_array()->put(3, category);
  country(5).set_mpp(1000);
  play();
  window().animate_upgrades_of_naval_units_special();
  EXPECT_EQ(at_sea.action_points(), 3);
  EXPECT_EQ(in_port.action_points(), 0);
}

}  // namespace
}  // namespace qv7::test
