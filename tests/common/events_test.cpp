/*
 * Checks that script events store what make is given and that they survive being stored and loaded
 * again. Each event gets its lists, positions and dates as shared pointers, so the tests compare
 * pointers where sharing matters and values where a reloaded copy is expected. The later tests
 * send whole events through round_trip, or through store_bytes and retrieve_bytes, and look at the
 * result. Loading also checks array bounds, so an event can be made with a table that will not
 * load back.
 */
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/popup_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research_event.hpp"
#include "common/model/supply_event.hpp"
#include "common/model/supply_event_struct.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "common/model/war_entry_event.hpp"
#include "common/store/object_store.hpp"
#include "tests/support/stored_values.hpp"

namespace qv7 {
namespace {

using ANY_LIST = GAME_LIST<ref<ANY>>;
using POSITION_GAME_LIST = GAME_LIST<ref<MAP_POSITION>>;
using CONDITION_LIST = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;
using TACTICAL_LIST = GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>;

using test::date_of;

// Builds a table with rows 0 to upper, each a separate array with items 0 to inner_upper. Both
// bounds are inclusive: table(12, 4) has 13 rows of 5 items. The loading checks at the end depend
// on these exact bounds.
ref<ARRAY<ref<ARRAY<std::int32_t>>>> table(std::int32_t upper, std::int32_t inner_upper) {
  auto result = std::make_shared<ARRAY<ref<ARRAY<std::int32_t>>>>(0, upper);
  for (std::int32_t i = 0; i <= upper; ++i) result->put(std::make_shared<ARRAY<std::int32_t>>(0, inner_upper), i);
  return result;
}

using test::round_trip;

TEST(Events, KindsStoreTheCommonControlsAndTheirOwn) {
  auto list = std::make_shared<ANY_LIST>();
  auto date = date_of(1940, 5, 10);
  POPUP_EVENT popup;
  popup.make(list, "Blitz", "#POPUP_1=", 60, true, 2, 1, 5, date);
  EXPECT_EQ(popup.list(), list);  // shared, not copied
  EXPECT_EQ(popup.name(), "Blitz");
  EXPECT_EQ(popup.popup(), "#POPUP_1=");
  EXPECT_EQ(popup.trigger(), 60);
  EXPECT_TRUE(popup.flag());
  EXPECT_EQ(popup.type(), 2);
  EXPECT_EQ(popup.ai(), 1);
  EXPECT_EQ(popup.country_id(), 5);
  // Compares pointers, so the event must keep the caller's date object and not an equal copy.
  EXPECT_EQ(popup.date(), date);
  popup.set_flag(false);
  EXPECT_FALSE(popup.flag());

  WAR_ENTRY_EVENT war_entry;
  war_entry.make(list, "Italy", "", 100, true, 1, 0, 6, 1, date);
  EXPECT_EQ(war_entry.country_id(), 6);
  EXPECT_EQ(war_entry.alignment(), 1);
}

TEST(Events, ConvoyKeepsItsCountryTriggerInTheTriggersPlace) {
  auto seasons = std::make_shared<ARRAY<std::int32_t>>(1, 4);
  CONVOY_EVENT convoy;
  convoy.make(std::make_shared<ANY_LIST>(), "Murmansk", "", 40, 70, true, 2, 0, 3, 4, new_map_position(1, 2),
              new_map_position(8, 9), 50, 80, seasons);
  EXPECT_EQ(convoy.country_id_trigger(), 40);
  // Both names must read the same 40: the country trigger is the event's common trigger, while the
  // transfer trigger is a value of its own.
  EXPECT_EQ(convoy.trigger(), 40);
  EXPECT_EQ(convoy.transfer_id_trigger(), 70);
  convoy.set_transfer_id_trigger(75);
  // Changing the transfer trigger must leave the transfer id, a separate number, at 4.
  EXPECT_EQ(convoy.transfer_id(), 4);
  convoy.set_percentage(25);
  EXPECT_EQ(convoy.percentage(), 25);
  // Lowering the percentage from 50 to 25 leaves the maximum at 80.
  EXPECT_EQ(convoy.max_percentage(), 80);
  EXPECT_EQ(convoy.destination_position()->x(), 8);
}

TEST(Events, OpponentScriptEntriesBelongToEveryGame) {
  auto positions = std::make_shared<POSITION_GAME_LIST>();
  auto conditions = std::make_shared<CONDITION_LIST>();
  auto tactical = std::make_shared<TACTICAL_LIST>();
  DIPLOMACY_EVENT diplomacy;
  diplomacy.make(std::make_shared<ANY_LIST>(), "d", "", 50, true, 2, 5, 3, 21, nullptr, positions, tactical, conditions,
                 conditions);
  // These make calls take no ai argument; make itself sets the value to 0. The same holds for the
  // purchase and research events below and for the plan in the next test.
  EXPECT_EQ(diplomacy.ai(), 0);
  EXPECT_EQ(diplomacy.diplomacy_id(), 21);
  EXPECT_EQ(diplomacy.level(), 3);
  PURCHASE_EVENT purchase;
  purchase.make(std::make_shared<ANY_LIST>(), "p", "", 50, true, 2, 5, 1, table(12, 4), nullptr, positions, tactical,
                conditions, conditions);
  EXPECT_EQ(purchase.ai(), 0);
  RESEARCH_EVENT research;
  research.make(std::make_shared<ANY_LIST>(), "r", "", 50, true, 2, 5, 1, table(16, 1), nullptr, positions, tactical,
                conditions, conditions);
  EXPECT_EQ(research.ai(), 0);
  EXPECT_EQ(research.research_array()->upper(), 16);
}

TEST(Plans, MakeSetsTheScriptValuesAndClearsTheRunningFigures) {
  auto goals = std::make_shared<POSITION_GAME_LIST>();
  goals->extend(new_map_position(4, 4));
  PLAN_EVENT plan;
  // Gives the running figures values other than zero before make is called, so the zeros expected
  // afterwards prove that make resets them and does not merely leave them untouched.
  plan.set_turns_passed(9);
  plan.set_initial_size(3);
  plan.set_start_ratio(1.5f);
  plan.set_cancel_ratio(0.5f);
  plan.set_tactical_defence(10.0f);
  plan.set_tactical_threat(20.0f);
  // A fortify plan as the fortification script gives it: size 1, length 0,
  // its edge bits, no steal.
  plan.make(std::make_shared<ANY_LIST>(), "Westwall", "", 100, true, 2, 5, 1, PLAN_EVENT::fortify_plan, 1, 0, 0, 5,
            goals, date_of(1939, 9, 1), 0, std::make_shared<POSITION_GAME_LIST>(), std::make_shared<TACTICAL_LIST>(),
            std::make_shared<CONDITION_LIST>(), std::make_shared<CONDITION_LIST>());
  EXPECT_EQ(plan.ai(), 0);
  EXPECT_EQ(plan.id(), 1);
  EXPECT_EQ(plan.size(), 1);
  EXPECT_EQ(plan.length(), 0);
  EXPECT_EQ(plan.edge_id(), 5);
  EXPECT_EQ(plan.goal_position_list(), goals);
  EXPECT_EQ(plan.initial_size(), 0);
  EXPECT_EQ(plan.turns_passed(), 0);
  EXPECT_EQ(plan.start_ratio(), 0.0f);
  EXPECT_EQ(plan.cancel_ratio(), 0.0f);
  EXPECT_EQ(plan.tactical_defence(), 0.0f);
  EXPECT_EQ(plan.tactical_threat(), 0.0f);
  // The names are indexed by the plan constants, so the two must stay in the same order.
  EXPECT_EQ(PLAN_EVENT::plan_names[PLAN_EVENT::fleet_plan], "Fleet");
}

TEST(Events, RoundTripKeepsValuesAndSharing) {
  // One position object is given to both the destination in the list and the event itself, so that
  // the reloaded event can show whether the two still share it.
  auto position = new_map_position(3, 7);
  auto list = std::make_shared<ANY_LIST>();
  auto variable = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
  variable->make(21, 1, 50, true);
  // The list holds entries of different types behind the common base, so storing has to keep the
  // actual type of each one.
  list->extend(variable);
  auto destination = std::make_shared<SUPPLY_EVENT_STRUCT>();
  destination->make(position, 1, 4);
  list->extend(destination);
  auto supply = std::make_shared<SUPPLY_EVENT>();
  supply->make(list, "Raid", "#RAID=", 30, true, 2, 2, 1, 3, date_of(1941, 6, 22), position, 14);

  auto back = round_trip(supply);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->list()->count(), 2);
  // List positions count from 1. The casts give null if an entry came back as another type, and
  // the ASSERT below stops the test before such a pointer is used.
  auto variable_back = std::dynamic_pointer_cast<VARIABLE_CONDITION_EVENT_STRUCT>(back->list()->i_th(1));
  auto destination_back = std::dynamic_pointer_cast<SUPPLY_EVENT_STRUCT>(back->list()->i_th(2));
  ASSERT_TRUE(variable_back && destination_back);
  // The reloaded entry is a new object, so it is compared by value.
  EXPECT_TRUE(variable_back->is_equal(*variable));
  EXPECT_EQ(destination_back->max(), 4);
  EXPECT_EQ(destination_back->map_position(), back->map_position());  // one position, still shared
  EXPECT_EQ(back->unit_id(), 14);
  EXPECT_EQ(back->season_flag(), 3);
  EXPECT_EQ(back->trigger(), 30);
  EXPECT_EQ(back->ai(), 2);
  EXPECT_EQ(back->date()->text(), "1941/06/22");

  auto plan = std::make_shared<PLAN_EVENT>();
  auto tactical = std::make_shared<TACTICAL_LIST>();
  auto threatened = std::make_shared<TACTICAL_CONDITION_EVENT_STRUCT>();
  threatened->make(position, TACTICAL_CONDITION_EVENT_STRUCT::tactical_sea);
  tactical->extend(threatened);
  plan->make(std::make_shared<ANY_LIST>(), "Sealion", "", 50, true, 1, 5, 2, PLAN_EVENT::build_up_amphibious_plan, 8, 4,
             12, 0, std::make_shared<POSITION_GAME_LIST>(), date_of(1940, 7, 1), 3, std::make_shared<POSITION_GAME_LIST>(),
             tactical, std::make_shared<CONDITION_LIST>(), std::make_shared<CONDITION_LIST>());
  // Set after make, which would clear it. The running figures are part of what is stored, so the
  // 0.75 must come back.
  plan->set_cancel_ratio(0.75f);
  auto plan_back = round_trip(plan);
  ASSERT_TRUE(plan_back);
  EXPECT_EQ(plan_back->steal(), 3);
  EXPECT_EQ(plan_back->cancel_ratio(), 0.75f);
  // Pins the stored number of tactical_sea to 3. Renumbering the constant would change the meaning
  // of data already stored.
  EXPECT_EQ(plan_back->tactical_condition_list()->first()->id(), 3);
  EXPECT_EQ(plan_back->build_length(), 4);
}

TEST(Events, ScriptTablesWithOtherBoundsDoNotLoad) {
  auto empty = std::make_shared<CONDITION_LIST>();
  auto purchase = std::make_shared<PURCHASE_EVENT>();
  // The rows end at 3 here, and the load gives nothing back. With rows that end at 4 and
  // everything else unchanged the same event loads, so the inner bound alone decides.
  purchase->make(std::make_shared<ANY_LIST>(), "p", "", 50, true, 2, 5, 1, table(12, 3), nullptr,
                 std::make_shared<POSITION_GAME_LIST>(), std::make_shared<TACTICAL_LIST>(), empty, empty);
  EXPECT_FALSE(retrieve_bytes(store_bytes(purchase)));
  purchase->set_unit_array(table(12, 4));
  EXPECT_TRUE(retrieve_bytes(store_bytes(purchase)));

  auto convoy = std::make_shared<CONVOY_EVENT>();
  // Four items, as many as in an array from 1 to 4, but numbered from 0. The load is refused, so
  // it is the bounds that count and not the size.
  convoy->make(std::make_shared<ANY_LIST>(), "c", "", 0, 0, true, 2, 0, 3, 4, nullptr, nullptr, 50, 80,
               std::make_shared<ARRAY<std::int32_t>>(0, 3));
  EXPECT_FALSE(retrieve_bytes(store_bytes(convoy)));
}

}  // namespace
}  // namespace qv7
