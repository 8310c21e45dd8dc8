// Units that come onto the map by script or leave it on a naval loop,
// partisans, and completed fortifications.
#include <gtest/gtest.h>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fortification.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/partisan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_event.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

using Arrivals = TURN_STEPS;

// Makes an event that lists exactly one unit and hangs on one condition, so that a caller varies
// only the country, the destination, the unit id, the name and the type. Strength 7 and experience
// 1.5 are the same for every unit made here; the first test below reads the strength back from the
// map.
ref<UNIT_EVENT> unit_event(std::int32_t country_id, std::pair<int, int> destination, std::int32_t unit_id,
                           const std::string& name, std::int32_t type = 0) {
  auto condition = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
  condition->make(at(0, 0), 1, 1, 1, 1, 1, 0);
  auto conditions = std::make_shared<GAME_LIST<ref<ANY>>>();
  conditions->extend(condition);
  auto listed = std::make_shared<UNIT>();
  listed->set_id(unit_id);
  listed->set_strength(7);
  listed->set_experience(1.5f);
  listed->set_name(name);
  auto units = std::make_shared<GAME_LIST<ref<UNIT>>>();
  units->extend(listed);
  auto e = std::make_shared<UNIT_EVENT>();
  e->make(conditions, "u", "Reinforcements", 100, true, type, 0, country_id, false, day(1939, 9, 1),
          at(destination.first, destination.second), units);
  return e;
}

// A headquarters without a rating gets 3 and pays 15 % more; a name ending
// in an asterisk loses it; the event is gone after it fired.
TEST_F(Arrivals, ScriptedUnitsLandOnAStrongFreeDestinationWithNameAndCost) {
  b.land(0, 0, 7, 5, 5);
  b.side(5, 1, 100, 5);
  b.country(5).capitals_list()->extend(at(1, 1));
  // Costs are stored encoded, the value first and then the unit id as index: id 0 costs 100 and id
  // 1 costs 60. With two different prices the checks below can tell the headquarters' surcharge
  // from the plain cost of the corps.
  b.country(5).unit_build_info()->cost_array()->put(E::encode_integer(100), 0);
  b.country(5).unit_build_info()->cost_array()->put(E::encode_integer(60), 1);
  b.resource(2, 2, 3, 10);
  b.resource(4, 4, 3, 5);
  options().set_soft_build_limits(false);
  campaign().unit_event_list()->extend(unit_event(5, {2, 2}, 0, "Rommel"));
  // Type 2 keeps an event in the list after it has fired, unlike the default type 0 of the event
  // above.
  campaign().unit_event_list()->extend(unit_event(5, {4, 4}, 1, "Guderian*", 2));
  play();
  window().handle_unit_scripts();
  const ref<UNIT>& hq = campaign().unit_map()->item_at(2, 2);
  ASSERT_TRUE(hq);
  EXPECT_EQ(hq->id(), 0);
  EXPECT_EQ(hq->name(), "Rommel");
  EXPECT_EQ(hq->country_id(), 5);
  EXPECT_EQ(hq->control_id(), 5);
  EXPECT_EQ(hq->strength(), 7);
  EXPECT_FLOAT_EQ(hq->morale(), 5.0f);
  if (const auto land = std::dynamic_pointer_cast<LAND_UNIT>(hq)) {
    EXPECT_EQ(land->hq_rating(), 3);
    // The surcharge comes on top of the 100 stored for id 0: 100 + 15 = 115.
    EXPECT_EQ(hq->cost(), 115);
  }
  const ref<UNIT>& corps = campaign().unit_map()->item_at(4, 4);
  ASSERT_TRUE(corps);
  EXPECT_EQ(corps->name(), "Guderian");
  EXPECT_EQ(corps->cost(), 60);
  // Each event: two draws for its condition, one roll.
  EXPECT_EQ(draws(), 6);
  // Both events fired, as the two activity entries show, so the one left is the event of type 2.
  ASSERT_EQ(campaign().unit_event_list()->count(), 1);
  EXPECT_EQ(activity(), (std::vector<std::string>{"Reinforcements", "Reinforcements"}));
}

// Each of the two runs fails on one condition alone: first the activation is 80 with a capital in
// place, then it is 100 with the capital list emptied. The event must stay listed both times, and
// since no random number is drawn, the country is judged before any chance is rolled.
TEST_F(Arrivals, AnEventOfACountryNotAtWarOrWithoutACapitalWaits) {
  b.land(0, 0, 7, 5, 20);
  b.side(20, 2, 80, 1);
  b.country(20).capitals_list()->extend(at(1, 1));
  b.resource(2, 2, 3, 10);
  campaign().unit_event_list()->extend(unit_event(20, {2, 2}, 1, ""));
  play();
  window().handle_unit_scripts();
  country(20).set_activation(100);
  country(20).capitals_list()->wipe_out();
  window().handle_unit_scripts();
  EXPECT_EQ(campaign().unit_event_list()->count(), 1);
  EXPECT_EQ(draws(), 0);
}

// Country 20 may have one unit of id 13, and both candidate tiles are in the hands of country 5.
// Because (2, 2) is occupied, the search has to go on to (4, 4) instead of giving up at the first
// candidate.
TEST_F(Arrivals, PartisansRiseOnTheFirstUsableTileUpToTheirLimit) {
  b.land(0, 0, 5, 5, 20).land(6, 0, 7, 5, 5);
  b.side(5, 1, 100, 5).side(20, 2, 100, 1);
  b.country(20).capitals_list()->extend(at(0, 0));
  // The limit goes in encoded, at the index of the unit id: one unit of id 13.
  b.country(20).unit_build_info()->limit_array()->put(E::encode_integer(1), 13);
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{2, 2}, {4, 4}}) b.tile(x, y).set_control_id(5);
  b.unit(2, 2, 1, 5);  // the first candidate is taken
  auto e = std::make_shared<PARTISAN_EVENT>();
  e->make(positions({{2, 2}, {4, 4}}), "p", "Partisans", 100, true, 2, 0, 20, 1, 1, true, false);
  campaign().partisan_event_list()->extend(e);
  play();
  window().handle_partisan_scripts();
  const ref<UNIT>& partisans = campaign().unit_map()->item_at(4, 4);
  ASSERT_TRUE(partisans);
  EXPECT_EQ(partisans->id(), 13);
  EXPECT_EQ(partisans->strength(), 5);
  EXPECT_EQ(partisans->country_id(), 20);
  // The tile passes from control 5 to 1, the control given to country 20 by its side above, not to
  // the country's own id.
  EXPECT_EQ(b.tile(4, 4).control_id(), 1);
  // At the limit the event is not even rolled for.
  b.tile(3, 3).set_control_id(5);
  // With (2, 2) and (4, 4) both occupied, a third, free tile is added, so that only the limit can
  // be what stops a second rising. The single draw in total belongs to the first call.
  e->list()->extend(at(3, 3));
  window().handle_partisan_scripts();
  EXPECT_FALSE(campaign().unit_map()->item_at(3, 3));
  EXPECT_EQ(draws(), 1);
}

// The loop lasts two turns, so the first arrivals call must leave it listed and the second must
// empty it. The event is of type 1 and goes from its list as soon as the loop has started.
TEST_F(Arrivals, ANavalLoopTakesItsUnitsAndBringsThemOutBesideTheExit) {
  b.side(5, 1, 100, 5);
  // Kept as a reference because the search below compares addresses: the very same unit object
  // must come back, not a new one like it.
  UNIT& sub = b.unit(1, 1, 12, 5);
  b.unit(1, 2, 12, 1);  // another country's unit stays
  auto finish = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  finish->extend(at(6, 3));
  auto e = std::make_shared<NAVAL_LOOP_EVENT>();
  e->make(positions({{1, 1}, {1, 2}}), "n", "", 100, true, 1, 0, 5, 2, 4, finish);
  campaign().naval_loop_event_list()->extend(e);
  options().set_email(true);
  play();
  window().handle_naval_loop_scripts();
  EXPECT_FALSE(campaign().unit_map()->item_at(1, 1));
  EXPECT_TRUE(campaign().unit_map()->item_at(1, 2));
  ASSERT_EQ(campaign().naval_loop_list()->count(), 1);
  // Both start positions hold a unit of id 12, but only the one of the event's country 5 is taken
  // along.
  EXPECT_EQ(campaign().naval_loop_list()->first()->unit_list()->count(), 1);
  EXPECT_TRUE(campaign().naval_loop_event_list()->is_empty());
  window().handle_naval_loop_arrivals(true);
  EXPECT_EQ(campaign().naval_loop_list()->count(), 1);
  window().handle_naval_loop_arrivals(true);
  EXPECT_TRUE(campaign().naval_loop_list()->is_empty());
  // The nine tiles around the exit (6, 3) are searched and a hit is stored as x * 10 + y. No hit
  // can give 0, as x starts at 5, so 0 means not found, and 63 would be the exit tile itself,
  // where the unit must not stand.
  std::int32_t found = 0;
  for (std::int32_t x = 5; x <= 7; ++x)
    for (std::int32_t y = 2; y <= 4; ++y)
      if (campaign().unit_map()->item_at(x, y).get() == &sub) found = x * 10 + y;
  EXPECT_NE(found, 0);
  EXPECT_NE(found, 63);
  EXPECT_EQ(sub.supply(), 5);
  ASSERT_EQ(window().replay_list()->count(), 1);
  EXPECT_EQ(window().replay_list()->first()->type(), 13);
  EXPECT_EQ(draws(), 1);
}

// A ship back from a loop has its action points less one; one of none
// comes back with none, not fewer.
TEST_F(Arrivals, AShipBackFromALoopHasItsActionPointsLessOneButNeverBelowNone) {
  b.side(5, 1, 100, 5);
  UNIT& idle = b.unit(1, 1, 12, 5);
  UNIT& fast = b.unit(1, 2, 12, 5);
  idle.combat_target_info()->set_ap(0);
  fast.combat_target_info()->set_ap(6);
  auto finish = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  finish->extend(at(6, 3));
  auto e = std::make_shared<NAVAL_LOOP_EVENT>();
  // A length of one turn makes the loop due at the first arrivals call, so one call is enough
  // here.
  e->make(positions({{1, 1}, {1, 2}}), "n", "", 100, true, 1, 0, 5, 1, 4, finish);
  campaign().naval_loop_event_list()->extend(e);
  play();
  window().handle_naval_loop_scripts();
  window().handle_naval_loop_arrivals(true);
  // The action points are read only once the loop is known to be over; before that the deduction
  // would not have been made. The two ships then show both cases: 6 becomes 5, and 0 stays 0.
  ASSERT_TRUE(campaign().naval_loop_list()->is_empty());
  EXPECT_EQ(idle.action_points(), 0);
  EXPECT_EQ(fast.action_points(), 5);
}

// A unit whose time is up returns beside a start position,
// announced once; a transport keeps its moved flag.
TEST_F(Arrivals, AFailedLoopBringsItsUnitBackBesideTheStart) {
  b.side(5, 1, 100, 5);
  b.unit(1, 1, 14, 5);
  auto finish = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  finish->extend(at(6, 3));
  auto e = std::make_shared<NAVAL_LOOP_EVENT>();
  // Due after its last turn: it can only come back.
  e->make(positions({{1, 1}}), "n", "", 100, true, 2, 0, 5, 5, 1, finish);
  campaign().naval_loop_event_list()->extend(e);
  play();
  window().handle_naval_loop_scripts();
  ASSERT_EQ(campaign().naval_loop_list()->count(), 1);
  // The transport is reached through the loop while the loop still lists it, since the list is
  // empty once the unit has returned. The flag is set after the unit left the map, so the check at
  // the end shows that the return itself does not clear it.
  auto& transport = *campaign().naval_loop_list()->first()->unit_list()->first()->unit();
  dynamic_cast<TRANSPORT&>(transport).set_moved(true);
  window().handle_naval_loop_arrivals(true);
  EXPECT_EQ(campaign().naval_loop_list()->count(), 1);
  window().handle_naval_loop_arrivals(true);
  EXPECT_TRUE(campaign().naval_loop_list()->is_empty());
  // Looks at the start tile (1, 1) and its eight neighbours, but a find on the start tile does not
  // count: the unit has to come out next to it.
  bool beside_start = false;
  for (std::int32_t x = 0; x <= 2; ++x)
    for (std::int32_t y = 0; y <= 2; ++y)
      beside_start = beside_start || (campaign().unit_map()->item_at(x, y).get() == &transport && (x != 1 || y != 1));
  EXPECT_TRUE(beside_start);
  EXPECT_TRUE(dynamic_cast<TRANSPORT&>(transport).moved());
  EXPECT_EQ(window().splash_message_dialog()->message(), window().localized_text("#NAVAL_LOOP_FAILED="));
  EXPECT_EQ(campaign().naval_loop_event_list()->count(), 1);  // repeating
}

// Three sides at a delay of 6 take 8 days; a fortification never replaces
// a resource standing on the engineers' tile.
TEST_F(Arrivals, FortificationsCompleteOnTheirDayAndNeverReplaceAResource) {
  // The builders began on 26 August and need eight days, so they are due on 3 September. The first
  // call comes before that day and must change nothing for them; the second runs with the date set
  // to exactly that day and must build.
  b.land(0, 0, 7, 5, 5);
  b.side(5, 1, 100, 5);
  b.country(5).set_fortification_delay(6);
  auto& builders = dynamic_cast<ENGINEERS&>(b.unit(2, 2, 3, 5));
  builders.set_fortification_start_date(day(1939, 8, 26));
  builders.set_fortification_edge_id(0b111);
  // One side begun on 1 August is long overdue, so only the resource on the tile can keep this
  // fortification from appearing. The job is still closed: the start date is cleared while the
  // resource keeps its id 3.
  auto& blocked = dynamic_cast<ENGINEERS&>(b.unit(4, 4, 3, 5));
  blocked.set_fortification_start_date(day(1939, 8, 1));
  blocked.set_fortification_edge_id(1);
  b.resource(4, 4, 3, 10);
  play();
  window().handle_fortification_completions();
  EXPECT_TRUE(builders.fortification_start_date());
  EXPECT_FALSE(campaign().resource_map()->item_at(2, 2));
  EXPECT_EQ(campaign().resource_map()->item_at(4, 4)->id(), 3);
  EXPECT_FALSE(blocked.fortification_start_date());
  campaign().set_date(day(1939, 9, 3));
  window().handle_fortification_completions();
  const auto fort = std::dynamic_pointer_cast<FORTIFICATION>(campaign().resource_map()->item_at(2, 2));
  ASSERT_TRUE(fort);
  EXPECT_TRUE(fort->destroy_on_overrun());
  // Completion also resets the engineers, start date and sides alike, so that a later call finds
  // no job to complete a second time.
  EXPECT_FALSE(builders.fortification_start_date());
  EXPECT_EQ(builders.fortification_edge_id(), 0);
  EXPECT_EQ(draws(), 0);
}

}  // namespace
}  // namespace qv7::test
