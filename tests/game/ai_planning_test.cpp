// The computer opponent's planning on small maps: the recount of the plans
// in force, the activation of master plans, the first units of new plans,
// the top-up and support units, the secondary assignment, and the script
// events and chits of its turn.
#include <gtest/gtest.h>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research.hpp"
#include "common/model/research_event.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

using Planning = TURN_STEPS;
using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;

ref<GAME_LIST<ref<MAP_POSITION>>> cells(const std::vector<std::pair<int, int>>& list) {
  auto out = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  for (const auto& [x, y] : list) out->extend(at(x, y));
  return out;
}

// A condition met by every map: nobody need stand near (1,1). Each draws
// two numbers.
ref<CONDITIONS> always() {
  auto condition = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
  condition->make(at(1, 1), 1, 1, 0, 0, 0, 0);
  auto list = std::make_shared<CONDITIONS>();
  list->extend(condition);
  return list;
}

// A plan of Germany (5) with the goals; the first friendly position (1,1);
// its activate condition always holds.
ref<PLAN_EVENT> sized_plan(std::int32_t id, const std::vector<std::pair<int, int>>& goals, std::int32_t size = 3,
                     std::int32_t steal = 0, std::int32_t trigger = 100, std::int32_t type = 2) {
  auto p = std::make_shared<PLAN_EVENT>();
  p->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "plan", "", trigger, true, type, 5, 0, id, size, 2, 10, 0,
          cells(goals), day(1939, 9, 1), steal, cells({{1, 1}}),
          std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(), always(),
          std::make_shared<CONDITIONS>());
  return p;
}

// Puts the unit on the plan as a plan map entry (the recount counts it).
void enter(CAMPAIGN& campaign, const ref<PLAN_EVENT>& p, std::int32_t x, std::int32_t y) {
  campaign.plan_map()->put_at(p, x, y);
}

// Germany (Axis, at war) holds the west of an 8 x 6 map, France (Allies) the
// east; the computer plays the Axis.
class PlanningMap : public Planning {
 protected:
  void SetUp() override {
    Planning::SetUp();
    b.land(0, 0, 4, 5, 5).land(5, 0, 7, 5, 2);
    b.side(5, 1).side(2, 2);
    options().set_ai(true);
    options().set_axis_ai(true);
  }
  std::int32_t plan_count() { return campaign().plan_event_list()->count(); }
  PLAN_EVENT* entry(std::int32_t x, std::int32_t y) { return campaign().plan_map()->item_at(x, y).get(); }
};

TEST_F(PlanningMap, TheRecountCountsUnitsOnTheMapAndAtSeaAndClearsStaleEntries) {
  auto offensive = sized_plan(8, {{6, 2}});
  campaign().plan_event_list()->extend(offensive);
  b.unit(1, 2, 1, 5);
  b.unit(2, 2, 1, 5);
  b.unit(3, 2, 0, 5);  // a headquarters keeps its entry; the support recount counts it
  b.unit(3, 3, 1, 5);  // its entry names a plan no longer in force
  enter(campaign(), offensive, 1, 2);
  enter(campaign(), sized_plan(8, {{6, 2}}), 2, 2);  // a copy with the same key counts for the plan in force
  enter(campaign(), offensive, 3, 2);
  enter(campaign(), sized_plan(9, {{6, 2}}), 3, 3);
  enter(campaign(), offensive, 4, 4);  // nobody stands there
  campaign().waypoint_map()->put_at(cells({{6, 2}}), 4, 4);
  auto travellers = std::make_shared<GAME_LIST<ref<NAVAL_LOOP_STRUCT>>>();
  for (int i = 0; i < 2; ++i) {
    auto traveller = std::make_shared<NAVAL_LOOP_STRUCT>();
    traveller->make(nullptr, offensive, cells({}), 0);
    travellers->extend(traveller);
  }
  auto loop = std::make_shared<NAVAL_LOOP>();
  loop->make(travellers, cells({}), cells({}), 0, 0);
  campaign().naval_loop_list()->extend(loop);
  offensive->set_size(7);
  offensive->set_initial_size(0);  // takes nothing more
  play();
  rules().tactical_land_threat_map()->put_at(2.0f, 1, 2);
  rules().tactical_air_threat_map()->put_at(4.0f, 2, 2);
  rules().tactical_land_defence_map()->put_at(3.0f, 3, 2);
  window().handle_plan_primary_assignment();
  EXPECT_EQ(offensive->size(), 5);  // two corps, the headquarters, two at sea
  EXPECT_FLOAT_EQ(offensive->tactical_threat(), 4.0f);
  EXPECT_FLOAT_EQ(offensive->tactical_defence(), 3.0f);
  EXPECT_EQ(entry(2, 2), offensive.get());
  EXPECT_EQ(entry(3, 3), nullptr);
  EXPECT_EQ(entry(4, 4), nullptr);
  EXPECT_EQ(campaign().waypoint_map()->item_at(4, 4), nullptr);
  EXPECT_TRUE(window().replay_list()->is_empty());
}

// Where a master plan fails decides how many numbers it draws and whether
// it stays in the master list.
TEST_F(PlanningMap, MasterPlansDrawByWhereTheyFailAndKeepOrDropByType) {
  struct CASE {
    const char* name;
    std::function<void(PLAN_EVENT&)> change;
    std::int32_t trigger;
    std::int32_t type;
    std::int32_t draws;
    bool stays;
    bool activated;
  };
  const std::vector<CASE> cases = {
      {"other side", [](PLAN_EVENT& p) { p.set_country_id(2); }, 100, 2, 0, true, false},
      {"disabled", [](PLAN_EVENT& p) { p.set_flag(false); }, 100, 2, 0, true, false},
      {"no friendly position", [](PLAN_EVENT& p) { p.friendly_position_list()->wipe_out(); }, 100, 2, 0, true, false},
      {"future date", [](PLAN_EVENT& p) { p.set_date(day(1940, 1, 1)); }, 100, 2, 0, true, false},
      {"level too high", [](PLAN_EVENT& p) { p.set_level(3); }, 100, 2, 2, true, false},
      {"lost roll, type 0", [](PLAN_EVENT&) {}, 0, 0, 3, false, false},
      {"lost roll, type 1", [](PLAN_EVENT&) {}, 0, 1, 3, true, false},
      {"condition not met",
       [](PLAN_EVENT& p) {
         auto condition = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
         condition->make(at(6, 2), 1, 1, 3, 3, 2, 0);  // three Allied units near (6,2)
         p.activate_list()->wipe_out();
         p.activate_list()->extend(condition);
       },
       100, 2, 2, true, false},
      {"activated, type 1", [](PLAN_EVENT&) {}, 100, 1, 3, false, true},
      {"activated, type 2", [](PLAN_EVENT&) {}, 100, 2, 3, true, true},
  };
  play();
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.name);
    campaign().plan_event_list()->wipe_out();
    campaign().master_plan_event_list()->wipe_out();
    auto master = sized_plan(2, {{6, 2}}, 0, 0, c.trigger, c.type);
    c.change(*master);
    campaign().master_plan_event_list()->extend(master);
    rules().seed_random(test_seed);
    window().handle_plan_primary_assignment();
    EXPECT_EQ(draws(), c.draws);
    EXPECT_EQ(campaign().master_plan_event_list()->count(), c.stays ? 1 : 0);
    ASSERT_EQ(plan_count(), c.activated ? 1 : 0);
    if (c.activated) {
      EXPECT_NE(campaign().plan_event_list()->first().get(), master.get());
      EXPECT_TRUE(campaign().plan_event_list()->first()->activate_list()->is_empty());
    }
  }
  // A kept master plan waits while its copy is in force.
  rules().seed_random(test_seed);
  window().handle_plan_primary_assignment();
  EXPECT_EQ(draws(), 0);
  EXPECT_EQ(plan_count(), 1);
}

TEST_F(PlanningMap, AnActivatedPopupIsShownAndSummarised) {
  auto master = sized_plan(2, {{6, 2}}, 0);
  master->set_popup("Forward");
  campaign().master_plan_event_list()->extend(master);
  play();
  window().handle_plan_primary_assignment();
  EXPECT_EQ(activity(), (std::vector<std::string>{"Forward"}));
  EXPECT_EQ(activity_countries(), (std::vector<std::int32_t>{5}));
}

// A build-up offensive takes Germany's land units near its goal: free ones,
// and from offensive and defensive plans as its steal setting allows; a
// corps in a city threatened by land stays.
struct STEAL_CASE {
  std::int32_t steal;
  bool from_offensive;
  bool from_defensive;
};

class StealTable : public PlanningMap, public ::testing::WithParamInterface<STEAL_CASE> {};

TEST_P(StealTable, ABuildUpOffensiveStealsByItsSettingAndLeavesThreatenedCities) {
  const STEAL_CASE c = GetParam();
  b.unit(4, 2, 1, 5);  // free
  b.unit(4, 3, 1, 5);  // offensive
  b.unit(4, 1, 2, 5);  // defensive
  b.unit(3, 2, 1, 5);  // garrison: never taken here
  b.unit(3, 4, 1, 5);  // in a threatened city
  b.resource(3, 4, 3);
  auto offensive = sized_plan(8, {{7, 0}}, 1);
  offensive->set_initial_size(1);
  auto defensive = sized_plan(9, {{7, 5}}, 1);
  defensive->set_initial_size(1);
  auto garrison = sized_plan(0, {{3, 2}}, 1);
  for (const auto& p : {offensive, defensive, garrison}) campaign().plan_event_list()->extend(p);
  enter(campaign(), offensive, 4, 3);
  enter(campaign(), defensive, 4, 1);
  enter(campaign(), garrison, 3, 2);
  // The master asks for what it can take: a plan still short after its
  // first units is removed by the top-up of the same call.
  const std::int32_t takes = 1 + (c.from_offensive ? 1 : 0) + (c.from_defensive ? 1 : 0);
  campaign().master_plan_event_list()->extend(sized_plan(2, {{6, 2}}, takes, c.steal));
  play();
  rules().sorted_threatened_city_by_land_list()->extend(at(3, 4));
  window().handle_plan_primary_assignment();
  const PLAN_EVENT* build_up = campaign().plan_event_list()->last().get();
  ASSERT_EQ(build_up->id(), 2);
  EXPECT_EQ(entry(4, 2), build_up);
  EXPECT_EQ(entry(4, 3) == build_up, c.from_offensive);
  EXPECT_EQ(entry(4, 1) == build_up, c.from_defensive);
  EXPECT_EQ(offensive->initial_size(), c.from_offensive ? 0 : 1);
  EXPECT_EQ(defensive->initial_size(), c.from_defensive ? 0 : 1);
  EXPECT_EQ(entry(3, 2), garrison.get());
  EXPECT_EQ(entry(3, 4), nullptr);
  EXPECT_EQ(build_up->size(), takes);
}

INSTANTIATE_TEST_SUITE_P(Steal, StealTable,
                         ::testing::Values(STEAL_CASE{0, false, false}, STEAL_CASE{1, true, false},
                                           STEAL_CASE{2, false, true}, STEAL_CASE{3, true, true}));

TEST_F(PlanningMap, AGarrisonTakesFriendlyLandUnitsOnItsGoalsAndCountsASupportUnitOnce) {
  b.side(21, 1, 100, 5);
  b.land(2, 4, 21);
  b.unit(1, 1, 1, 21);  // an allied corps of the side
  b.unit(2, 2, 0, 5);   // a headquarters of an offensive plan
  b.unit(3, 3, 1, 5);   // a corps of a build-up offensive: stays
  b.unit(4, 4, 1, 5);   // a corps of an offensive plan
  b.unit(6, 3, 1, 2);   // an enemy
  auto offensive = sized_plan(8, {{7, 0}}, 0);
  offensive->set_initial_size(1);
  auto build_up = sized_plan(2, {{7, 1}}, 1);
  for (const auto& p : {offensive, build_up}) campaign().plan_event_list()->extend(p);
  enter(campaign(), offensive, 2, 2);
  enter(campaign(), offensive, 4, 4);
  enter(campaign(), build_up, 3, 3);
  build_up->set_initial_size(1);
  campaign().master_plan_event_list()->extend(sized_plan(0, {{0, 5}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 3}}, 2));
  play();
  window().handle_plan_primary_assignment();
  const ref<PLAN_EVENT> garrison = campaign().plan_event_list()->last();
  ASSERT_EQ(garrison->id(), 0);
  EXPECT_EQ(entry(1, 1), garrison.get());
  EXPECT_EQ(entry(2, 2), garrison.get());
  EXPECT_EQ(entry(3, 3), build_up.get());
  EXPECT_EQ(entry(4, 4), garrison.get());
  EXPECT_EQ(garrison->size(), 3);  // the headquarters once
  EXPECT_EQ(garrison->initial_size(), 0);
  EXPECT_EQ(offensive->size(), 0);
  EXPECT_EQ(offensive->initial_size(), 0);  // the corps lowered it, the headquarters did not
}

TEST_F(PlanningMap, AShortBuildUpIsRemovedAndTheNextPlanIsStillToppedUp) {
  b.unit(3, 2, 1, 5);
  b.unit(3, 3, 1, 5);
  b.unit(2, 4, 1, 5);
  auto short_plan = sized_plan(2, {{6, 2}}, 0, 0);
  short_plan->set_initial_size(3);
  auto fortify = sized_plan(1, {{1, 1}}, 0);
  fortify->set_initial_size(0);
  auto offensive = sized_plan(8, {{6, 4}}, 0);
  offensive->set_initial_size(2);
  for (const auto& p : {short_plan, fortify, offensive}) campaign().plan_event_list()->extend(p);
  enter(campaign(), offensive, 2, 4);  // not to be stolen with steal 0
  play();
  window().handle_plan_primary_assignment();
  ASSERT_EQ(plan_count(), 2);
  EXPECT_EQ(campaign().plan_event_list()->first().get(), fortify.get());
  // The removed plan's units are free again; the offensive takes the one
  // nearest its goal.
  EXPECT_EQ(offensive->size(), 2);
  EXPECT_EQ(entry(3, 3), offensive.get());
  EXPECT_EQ(entry(3, 2), nullptr);
}

// (The land connection map leaves the map's frame out: goals and units of
// these tests stand inside it.)
TEST_F(PlanningMap, SupportUnitsGoToTheLargestPlanFirstAndOnlyToPlansWithUnits) {
  b.unit(1, 2, 0, 5);  // one free headquarters
  b.unit(1, 3, 7, 5);  // one free air fleet
  auto small = sized_plan(2, {{2, 1}}, 0);
  auto large = sized_plan(2, {{3, 4}}, 0);
  auto empty = sized_plan(2, {{4, 1}}, 0);
  for (const auto& p : {small, large, empty}) {
    p->set_initial_size(0);
    campaign().plan_event_list()->extend(p);
  }
  b.unit(2, 1, 1, 5);
  enter(campaign(), small, 2, 1);
  for (int y = 2; y <= 4; ++y) {
    b.unit(3, y, 1, 5);
    enter(campaign(), large, 3, y);
  }
  play();
  window().handle_plan_primary_assignment();
  EXPECT_EQ(entry(1, 2), large.get());
  EXPECT_EQ(entry(1, 3), large.get());
  EXPECT_EQ(large->size(), 5);
  EXPECT_EQ(small->size(), 1);
  EXPECT_EQ(empty->size(), 0);
}

TEST_F(PlanningMap, FreeLandUnitsStartOffensivesOrDefensivesByThreatAndGetStartingValues) {
  b.resource(1, 1, 3);  // Germany's city
  b.resource(6, 3, 3);  // France's city
  b.unit(2, 1, 1, 5);   // defence below threat: defensive toward (1,1)
  b.unit(2, 2, 1, 5);   // the same
  b.unit(3, 4, 1, 5);   // equal: offensive toward (6,3)
  b.unit(1, 3, 0, 5);   // a headquarters never starts a plan
  b.side(21, 1, 99, 5);
  b.land(0, 5, 21);
  b.unit(0, 5, 1, 21);  // not at war
  play();
  rules().tactical_land_threat_map()->put_at(4.0f, 2, 1);
  rules().tactical_land_threat_map()->put_at(6.0f, 2, 2);
  rules().tactical_land_defence_map()->put_at(1.0f, 2, 2);
  rules().tactical_land_defence_map()->put_at(12.5f, 3, 4);
  window().handle_plan_secondary_assignment();
  ASSERT_EQ(plan_count(), 2);
  const ref<PLAN_EVENT> defensive = campaign().plan_event_list()->first();
  const ref<PLAN_EVENT> offensive = campaign().plan_event_list()->last();
  EXPECT_EQ(defensive->id(), 9);
  EXPECT_EQ(*defensive->goal_position_list()->first(), *at(1, 1));
  EXPECT_EQ(defensive->size(), 3);
  EXPECT_FLOAT_EQ(defensive->start_ratio(), 10.0f);
  EXPECT_FLOAT_EQ(defensive->cancel_ratio(), 5.0f);
  EXPECT_EQ(defensive->length(), 3);
  EXPECT_EQ(offensive->id(), 8);
  EXPECT_EQ(*offensive->goal_position_list()->first(), *at(6, 3));
  // The larger plan takes the free headquarters and aims at its other units.
  EXPECT_EQ(entry(1, 3), defensive.get());
  EXPECT_EQ(defensive->initial_size(), 2);
  EXPECT_EQ(offensive->size(), 1);
  EXPECT_EQ(offensive->initial_size(), 1);
  EXPECT_FLOAT_EQ(offensive->start_ratio(), 12.5f);
  EXPECT_FLOAT_EQ(offensive->cancel_ratio(), 6.25f);
  EXPECT_EQ(offensive->length(), 5);
  EXPECT_EQ(entry(0, 5), nullptr);
  // A second run adds nothing.
  window().handle_plan_secondary_assignment();
  EXPECT_EQ(plan_count(), 2);
  EXPECT_EQ(defensive->size(), 3);
}

ref<PURCHASE_EVENT> purchase(std::int32_t country_id, std::int32_t trigger, std::int32_t type) {
  auto e = std::make_shared<PURCHASE_EVENT>();
  auto table = std::make_shared<ARRAY<ref<ARRAY<std::int32_t>>>>(0, 12);
  for (std::int32_t i = 0; i <= 12; ++i) table->put(std::make_shared<ARRAY<std::int32_t>>(0, 4), i);
  e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "buy", "", trigger, true, type, country_id, 0, table,
          day(1939, 9, 1), cells({}), std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(), always(),
          std::make_shared<CONDITIONS>());
  return e;
}

TEST_F(PlanningMap, PurchaseEventsOfTheTurnAreCopiedOncePerCountryByTheirTypeRule) {
  auto& master = *campaign().master_purchase_event_list();
  auto fires = purchase(5, 100, 2);
  master.extend(fires);
  master.extend(purchase(5, 100, 0));  // the country has one already: no roll
  master.extend(purchase(2, 100, 0));  // the other side
  master.extend(purchase(21, 0, 0));   // loses its roll: dropped
  master.extend(purchase(22, 0, 1));   // loses its roll: stays
  b.side(21, 1, 100, 5).side(22, 1, 100, 5);
  play();
  window().handle_ai_purchases();
  EXPECT_EQ(draws(), 3 + 3 + 3);  // condition and roll of each candidate
  ASSERT_EQ(campaign().purchase_event_list()->count(), 1);
  EXPECT_TRUE(campaign().purchase_event_list()->first()->activate_list()->is_empty());
  EXPECT_EQ(fires->activate_list()->count(), 1);
  EXPECT_EQ(master.count(), 4);
  EXPECT_EQ(master.last()->country_id(), 22);
}

TEST_F(PlanningMap, DiplomacyTakesOnlyTargetsOutsideTheWarAndBuysUntilTheLimitIsMetExactly) {
  b.side(21, 0, 20).side(22, 0, 30);
  auto event = [&](std::int32_t target) {
    auto e = std::make_shared<DIPLOMACY_EVENT>();
    e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "", "", 100, true, 2, 5, 0, target, day(1939, 9, 1), cells({}),
            std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(), always(),
            std::make_shared<CONDITIONS>());
    return e;
  };
  for (std::int32_t target : {2, 21, 22}) campaign().master_diplomacy_event_list()->extend(event(target));
  DIPLOMACY& diplomacy = *country(5).diplomacy();
  diplomacy.set_max_chits(1);
  diplomacy.chit_array()->put(4, 2);  // France is at war: withdrawn without refund
  diplomacy.set_minor_enemy_cost(30);
  country(5).set_mpp(30);
  play();
  window().handle_ai_diplomacy();
  ASSERT_EQ(campaign().diplomacy_event_list()->count(), 2);
  window().handle_ai_diplomacy_assignment();
  EXPECT_EQ(diplomacy.chit_array()->item(2), 0);
  EXPECT_EQ(diplomacy.chit_array()->item(21), 1);  // the cost equals the points: paid
  EXPECT_EQ(diplomacy.chit_array()->item(22), 0);  // the limit is met
  EXPECT_EQ(country(5).mpp(), 0);
  // Only equality stops the purchase: a total above the limit buys on.
  diplomacy.chit_array()->put(5, 23);
  country(5).set_mpp(100);
  window().handle_ai_diplomacy_assignment();
  EXPECT_EQ(diplomacy.chit_array()->item(21), 2);
  EXPECT_EQ(diplomacy.chit_array()->item(22), 1);
}

TEST_F(PlanningMap, ResearchRefundsCompletedFieldsAndRichCountriesMakeElevenPasses) {
  RESEARCH& research = *country(5).research();
  research.max_level_array()->put(2, 3);
  research.level_array()->put(2, 3);
  research.chit_array()->put(3, 3);
  research.cost_array()->put(25, 3);  // 75 halved: 37 back
  research.cost_array()->put(10, 4);
  research.max_chits_array()->put(20, 4);
  research.max_level_array()->put(5, 4);
  research.set_max_mpp(1000);
  auto chances = std::make_shared<ARRAY<ref<ARRAY<std::int32_t>>>>(0, 16);
  for (std::int32_t i = 0; i <= 16; ++i) {
    auto field = std::make_shared<ARRAY<std::int32_t>>(0, 0);
    field->put(i == 4 ? 100 : 0, 0);
    chances->put(field, i);
  }
  auto e = std::make_shared<RESEARCH_EVENT>();
  e->make(std::make_shared<GAME_LIST<ref<ANY>>>(), "", "", 100, true, 2, 5, 0, chances, day(1939, 9, 1), cells({}),
          std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>(), std::make_shared<CONDITIONS>(),
          std::make_shared<CONDITIONS>());
  campaign().research_event_list()->extend(e);
  country(5).set_mpp(1000);
  play();
  window().handle_ai_research_assignment();
  EXPECT_EQ(research.chit_array()->item(3), 0);
  EXPECT_EQ(research.chit_array()->item(4), 11);
  EXPECT_EQ(draws(), 22);  // the field's chance and the free chit's, per pass
  const std::int32_t paid = 1037 - country(5).mpp();
  EXPECT_EQ(paid % 10, 0);
  EXPECT_LE(paid, 110);
}

}  // namespace
}  // namespace qv7::test
