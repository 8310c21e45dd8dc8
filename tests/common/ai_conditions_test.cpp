// The condition tests of the computer opponent's scripts (variable,
// tactical, friendly, activate and cancel) and the research, diplomacy and
// purchase events in effect.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/diplomacy_event.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/purchase_event.hpp"
#include "common/model/research_event.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/variable_condition_event_struct.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;

// An event of the kind with all five condition lists empty.
template <class EVENT>
ref<EVENT> bare_event() {
  // Every list gets its own object, so a test can extend it straight away, and only the lists it
  // fills can decide the result.
  auto e = std::make_shared<EVENT>();
  e->set_list(std::make_shared<GAME_LIST<ref<ANY>>>());
  e->set_tactical_condition_list(std::make_shared<GAME_LIST<ref<TACTICAL_CONDITION_EVENT_STRUCT>>>());
  e->set_friendly_position_list(std::make_shared<GAME_LIST<ref<MAP_POSITION>>>());
  e->set_activate_list(std::make_shared<CONDITIONS>());
  e->set_cancel_list(std::make_shared<CONDITIONS>());
  return e;
}

// The bounds are those of the distance and of the unit count, both inclusive and both drawn from
// when the condition is tested. Equal bounds pin the value: 2, 2, 0, 0 with alignment 1 asks for
// no Axis unit within two steps. Alignment 0 names no side.
ref<ACTIVATION_2_CONDITION_EVENT_STRUCT> position_condition(int x, int y, int min_distance, int max_distance,
                                                            int min_units, int max_units, int alignment) {
  auto c = std::make_shared<ACTIVATION_2_CONDITION_EVENT_STRUCT>();
  c->make(at(x, y), min_distance, max_distance, min_units, max_units, alignment, 0);
  return c;
}

// The next value of the sequence, to tell how many draws were made before.
std::int32_t next_draw(GAME& g) { return g.random_integer(0, 1000000); }

// Replays the sequence on a separate game: same seed, the given number of draws thrown away, then
// the value next_draw would give. The discarded draws run from 0 to 1 whatever the tested game
// drew from, so the comparison relies on each draw moving the sequence on equally, even one with
// equal bounds.
std::int32_t draw_after(std::int32_t seed, int draws) {
  RULES_FIXTURE twin(4, 4);
  twin.game().seed_random(seed);
  for (int i = 0; i < draws; ++i) twin.game().random_integer(0, 1);
  return next_draw(twin.game());
}

// GoogleTest builds a new object for each test, so units, events and threat lists never carry
// over. The game reference is taken from f, which must therefore be declared before it.
struct CONDITION_TESTS : ::testing::Test {
  RULES_FIXTURE f{12, 8};
  GAME& g = f.game();
};

// Activate needs at least one condition that is met, so an empty list fails. The other four look
// for something that settles against the event and find nothing.
TEST_F(CONDITION_TESTS, EmptyListsPassExceptActivate) {
  auto p = bare_event<PLAN_EVENT>();
  g.seed_random(11);
  EXPECT_FALSE(g.plan_variable_condition_failure(p));
  EXPECT_FALSE(g.plan_tactical_condition_failure(p));
  EXPECT_FALSE(g.plan_friendly_position_failure(p));
  EXPECT_TRUE(g.plan_position_activate_failure(p));
  EXPECT_FALSE(g.plan_position_cancel_failure(p));
  // Zero draws: the sequence still stands at its first value after the seed.
  EXPECT_EQ(next_draw(g), draw_after(11, 0));
}

// An activation asked below 100 is a window, not a plain minimum: with 60 asked, 60 and 80 pass
// while 59 and 100 fail. The surrender flag has to match the country in both directions, so a flag
// of false also rules out a country that has surrendered.
TEST_F(CONDITION_TESTS, VariableConditionOnAlignmentActivationAndSurrender) {
  struct CASE {
    int condition_alignment, condition_activation;
    bool condition_flag;
    int activation;
    bool surrendered;
    bool fails;
  };
  // Country 5 is Axis.
  const std::vector<CASE> cases = {
      {1, 100, false, 100, false, false},  // exactly 100 asked and reached
      {1, 100, false, 99, false, true},    // 100 asked, 99 reached
      {1, 60, false, 100, false, true},    // below 100 asked: only while below 100
      {1, 60, false, 60, false, false},
      {1, 60, false, 80, false, false},
      {1, 60, false, 59, false, true},
      {2, 60, false, 80, false, true},  // other alignment
      {1, 60, true, 80, false, true},   // must have surrendered
      {1, 60, true, 80, true, false},
      {1, 60, false, 80, true, true},
  };
  for (const CASE& c : cases) {
    // Both values are set for each row because country 5 is shared by the whole loop and would
    // otherwise keep the surrender of an earlier row.
    f.country(5).set_activation(c.activation);
    f.country(5).set_surrendered(c.surrendered);
    auto p = bare_event<PLAN_EVENT>();
    auto v = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
    v->make(5, c.condition_alignment, c.condition_activation, c.condition_flag);
    p->list()->extend(v);
    EXPECT_EQ(g.plan_variable_condition_failure(p), c.fails)
        << c.condition_alignment << " " << c.condition_activation << " " << c.activation;
  }
}

// The conditions are joined by "and": one that holds passes alone, and adding one that does not
// turns the result.
TEST_F(CONDITION_TESTS, VariableConditionsFailAtTheFirstThatDoesNotHold) {
  auto p = bare_event<PLAN_EVENT>();
  auto holds = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
  holds->make(5, 1, 100, false);
  auto fails = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
  fails->make(1, 1, 100, false);  // the UK is Allied
  p->list()->extend(holds);
  EXPECT_FALSE(g.plan_variable_condition_failure(p));
  p->list()->extend(fails);
  EXPECT_TRUE(g.plan_variable_condition_failure(p));
}

TEST_F(CONDITION_TESTS, TacticalConditionByKindOfThreat) {
  // One position for each kind of threat, at three different places, so that a match shows which
  // list was read. Cities and ports are mixed because both count for a kind.
  g.sorted_threatened_city_by_land_list()->extend(at(2, 2));
  g.sorted_threatened_port_by_air_list()->extend(at(3, 3));
  g.sorted_threatened_port_by_naval_list()->extend(at(4, 4));
  struct CASE {
    int x, y, id;
    bool fails;
  };
  // Id 0 matches any threat, 1 land, 2 air and 3 naval; 4 matches none of them. A match is a
  // failure: (3, 3) is under air threat, so ids 0 and 2 fail there and 1 and 3 pass.
  const std::vector<CASE> cases = {
      {2, 2, 0, true},  {2, 2, 1, true},  {2, 2, 2, false}, {2, 2, 3, false}, {2, 2, 4, false},
      {3, 3, 0, true},  {3, 3, 1, false}, {3, 3, 2, true},  {3, 3, 3, false}, {4, 4, 0, true},
      {4, 4, 3, true},  {4, 4, 2, false}, {5, 5, 0, false},
  };
  for (const CASE& c : cases) {
    auto p = bare_event<PLAN_EVENT>();
    auto t = std::make_shared<TACTICAL_CONDITION_EVENT_STRUCT>();
    t->make(at(c.x, c.y), c.id);
    p->tactical_condition_list()->extend(t);
    EXPECT_EQ(g.plan_tactical_condition_failure(p), c.fails) << c.x << "," << c.y << " id " << c.id;
  }
}

TEST_F(CONDITION_TESTS, FriendlyPositionsMustAllBeHeldBySideToMove) {
  f.set_tile(1, 1, 1, 0, 5, 5);  // German, Axis
  f.set_tile(2, 1, 1, 0, 1, 1);  // British, Allied
  f.set_tile(3, 1, 1, 0, 5, 7);  // neutral-controlled
  auto p = bare_event<PLAN_EVENT>();
  p->friendly_position_list()->extend(at(1, 1));
  EXPECT_FALSE(g.plan_friendly_position_failure(p));
  // Neither the tile nor the event changes here; friendly means held by the side whose turn it is.
  f.campaign().set_axis_turn(false);
  EXPECT_TRUE(g.plan_friendly_position_failure(p));
  // The Axis turn is restored so that the next failure can only come from the added tile.
  f.campaign().set_axis_turn(true);
  p->friendly_position_list()->extend(at(3, 1));
  EXPECT_TRUE(g.plan_friendly_position_failure(p));
}

TEST_F(CONDITION_TESTS, PositionConditionsWithoutASide) {
  auto p = bare_event<PLAN_EVENT>();
  // No units asked and no side: met whatever the range.
  p->activate_list()->extend(position_condition(5, 5, 0, 9, 0, 0, 0));
  // The same condition goes into both lists, and being met has opposite effects: it satisfies the
  // activate test but makes the cancel test report a failure.
  p->cancel_list()->extend(position_condition(5, 5, 0, 9, 0, 0, 0));
  EXPECT_FALSE(g.plan_position_activate_failure(p));
  EXPECT_TRUE(g.plan_position_cancel_failure(p));
  // Units asked but no side: never met, even with units all around.
  for (int x = 3; x <= 7; ++x) f.put_unit(x, 4, 1, 1, 5);
  // A new event is needed, since the met condition in p would go on deciding both results.
  auto q = bare_event<PLAN_EVENT>();
  q->activate_list()->extend(position_condition(5, 5, 0, 9, 2, 2, 0));
  q->cancel_list()->extend(position_condition(5, 5, 0, 9, 2, 2, 0));
  EXPECT_TRUE(g.plan_position_activate_failure(q));
  EXPECT_FALSE(g.plan_position_cancel_failure(q));
}

TEST_F(CONDITION_TESTS, NoUnitsAskedMeansNoUnitOfTheSideWithinRange) {
  auto p = bare_event<PLAN_EVENT>();
  // Equal bounds fix the range at 2 and the count at 0, so the result does not depend on the seed.
  p->activate_list()->extend(position_condition(5, 5, 2, 2, 0, 0, 1));
  EXPECT_FALSE(g.plan_position_activate_failure(p));
  f.put_unit(0, 0, 1, 1, 5);  // Axis, out of range
  f.put_unit(5, 4, 1, 1, 1);  // Allied, in range
  EXPECT_FALSE(g.plan_position_activate_failure(p));
  // Country 6 instead of 5: the side is what counts, not the country.
  f.put_unit(5, 3, 1, 1, 6);  // Axis, two steps away
  EXPECT_TRUE(g.plan_position_activate_failure(p));
}

// Range first, then unit count: checked against both draws made on a twin
// game with the same seed.
TEST_F(CONDITION_TESTS, PositionConditionDrawsRangeThenUnitCount) {
  for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 4}, {5, 3}, {7, 3}, {5, 1}, {9, 5}})
    f.put_unit(x, y, 1, 1, 5);
  // The twin needs the same size and units, because the expected answer is worked out on its own
  // map.
  RULES_FIXTURE twin(12, 8);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 4}, {5, 3}, {7, 3}, {5, 1}, {9, 5}})
    twin.put_unit(x, y, 1, 1, 5);
  // The cancel list is used because, with a single element, its failure is exactly that the
  // condition is met.
  auto p = bare_event<PLAN_EVENT>();
  p->cancel_list()->extend(position_condition(5, 5, 0, 4, 0, 3, 1));
  int met = 0;
  for (std::int32_t seed = 1; seed <= 60; ++seed) {
    g.seed_random(seed);
    twin.game().seed_random(seed);
    // The order of these two draws is what is tested; swapped, the same seed would give other
    // values for range and count.
    const std::int32_t r = twin.game().random_integer(0, 4);
    const std::int32_t n = twin.game().random_integer(0, 3);
    // A count of 0 turns the question round: met only if not even one unit is in range. With a
    // range of 1 and a count of 0, the unit at (5, 4) is found and the condition is not met.
    const bool expected = n > 0 ? twin.game().any_axis_units_within_range_of_position(n, at(5, 5), 1, r)
                                : !twin.game().any_axis_units_within_range_of_position(1, at(5, 5), 1, r);
    EXPECT_EQ(g.plan_position_cancel_failure(p), expected) << "seed " << seed;
    // Equal next values show that both games made the same number of draws. The extra draw does no
    // harm, as both are seeded again in the next round.
    EXPECT_EQ(next_draw(g), next_draw(twin.game())) << "seed " << seed;
    met += expected ? 1 : 0;
  }
  // The seeds cover both answers.
  EXPECT_GT(met, 0);
  EXPECT_LT(met, 60);
}

TEST_F(CONDITION_TESTS, WalksStopAtTheSettlingElementAndDrawNoMore) {
  // Without a side, two units asked can never be met and none asked is always met. Each element
  // looked at still costs two draws, one for the range and one for the count.
  auto never = position_condition(5, 5, 1, 3, 2, 2, 0);
  auto always = position_condition(5, 5, 1, 3, 0, 0, 0);
  auto p = bare_event<PLAN_EVENT>();
  p->cancel_list()->extend(always);
  p->cancel_list()->extend(never);
  g.seed_random(5);
  EXPECT_TRUE(g.plan_position_cancel_failure(p));
  // Two draws: the first element is met and settles the cancel test, so the second is not reached.
  EXPECT_EQ(next_draw(g), draw_after(5, 2));

  p->activate_list()->extend(never);
  p->activate_list()->extend(always);
  p->activate_list()->extend(never);
  g.seed_random(5);
  EXPECT_FALSE(g.plan_position_activate_failure(p));
  // Four draws: two for the unmet element and two for the met one. Walking on to the third would
  // make six.
  EXPECT_EQ(next_draw(g), draw_after(5, 4));

  auto q = bare_event<PLAN_EVENT>();
  q->cancel_list()->extend(never);
  q->cancel_list()->extend(never);
  g.seed_random(5);
  EXPECT_FALSE(g.plan_position_cancel_failure(q));
  // With nothing met the whole list is walked, two elements at two draws each.
  EXPECT_EQ(next_draw(g), draw_after(5, 4));
}

// The research, diplomacy and purchase tests read their own event's lists.
TEST_F(CONDITION_TESTS, ResearchDiplomacyAndPurchaseTestsReadTheirEvents) {
  f.set_tile(2, 1, 1, 0, 1, 1);  // Allied: not friendly on the Axis turn
  auto v = std::make_shared<VARIABLE_CONDITION_EVENT_STRUCT>();
  v->make(5, 1, 60, false);  // Germany is at 100: fails
  auto t = std::make_shared<TACTICAL_CONDITION_EVENT_STRUCT>();
  t->make(at(3, 3), 0);
  g.sorted_threatened_city_by_naval_list()->extend(at(3, 3));
  // Fills each of the five lists so that its own test fails. The three events share v and t, which
  // the tests only read.
  auto fill = [&](auto e) {
    e->list()->extend(v);
    e->tactical_condition_list()->extend(t);
    e->friendly_position_list()->extend(at(2, 1));
    e->activate_list()->extend(position_condition(5, 5, 0, 0, 2, 2, 0));
    e->cancel_list()->extend(position_condition(5, 5, 0, 0, 0, 0, 0));
    return e;
  };
  auto r = fill(bare_event<RESEARCH_EVENT>());
  auto d = fill(bare_event<DIPLOMACY_EVENT>());
  auto u = fill(bare_event<PURCHASE_EVENT>());
  EXPECT_TRUE(g.research_variable_condition_failure(r));
  EXPECT_TRUE(g.research_tactical_condition_failure(r));
  EXPECT_TRUE(g.research_friendly_position_failure(r));
  EXPECT_TRUE(g.research_position_activate_failure(r));
  EXPECT_TRUE(g.research_position_cancel_failure(r));
  EXPECT_TRUE(g.diplomacy_variable_condition_failure(d));
  EXPECT_TRUE(g.diplomacy_tactical_condition_failure(d));
  EXPECT_TRUE(g.diplomacy_friendly_position_failure(d));
  EXPECT_TRUE(g.diplomacy_position_activate_failure(d));
  EXPECT_TRUE(g.diplomacy_position_cancel_failure(d));
  EXPECT_TRUE(g.purchase_variable_condition_failure(u));
  EXPECT_TRUE(g.purchase_tactical_condition_failure(u));
  EXPECT_TRUE(g.purchase_friendly_position_failure(u));
  EXPECT_TRUE(g.purchase_position_activate_failure(u));
  EXPECT_TRUE(g.purchase_position_cancel_failure(u));
  // The counterpart with empty lists shows that the failures above come from the elements and not
  // from the kind of event.
  auto empty = bare_event<DIPLOMACY_EVENT>();
  EXPECT_FALSE(g.diplomacy_variable_condition_failure(empty));
  EXPECT_FALSE(g.diplomacy_tactical_condition_failure(empty));
  EXPECT_FALSE(g.diplomacy_friendly_position_failure(empty));
  EXPECT_FALSE(g.diplomacy_position_cancel_failure(empty));
}

// ---- Events in effect ---------------------------------------------------------

ref<DIPLOMACY_EVENT> diplomacy(int country, int diplomacy_id, int level = 0) {
  // Used both for events put in the list and for probes that are only compared with it. The level
  // is there to make two events with the same key differ.
  auto e = std::make_shared<DIPLOMACY_EVENT>();
  e->set_country_id(country);
  e->set_diplomacy_id(diplomacy_id);
  e->set_level(level);
  return e;
}

ref<RESEARCH_EVENT> research(int country, int level = 0) {
  auto e = std::make_shared<RESEARCH_EVENT>();
  e->set_country_id(country);
  e->set_level(level);
  return e;
}

TEST_F(CONDITION_TESTS, DiplomacyEventsAreKnownByCountryAndDiplomacyId) {
  // A reference to the campaign's own list, so whatever the game removes is seen here.
  auto& list = *f.campaign().diplomacy_event_list();
  EXPECT_FALSE(g.has_diplomacy_event(diplomacy(5, 2)));
  // Removing from an empty list, one event or all, must do nothing.
  g.remove_diplomacy(diplomacy(5, 2));
  g.remove_all_diplomacy_events();
  EXPECT_TRUE(list.is_empty());

  auto held = diplomacy(5, 2);
  list.extend(diplomacy(5, 3));
  list.extend(held);
  // The probe has level 9 and the held event level 0, yet they match: the level is not part of the
  // key.
  EXPECT_TRUE(g.has_diplomacy_event(diplomacy(5, 2, 9)));
  EXPECT_FALSE(g.has_diplomacy_event(diplomacy(6, 2)));
  EXPECT_FALSE(g.has_diplomacy_event(diplomacy(5, 4)));
  // The probe is another object than the held event, so removal goes by key and not by identity.
  g.remove_diplomacy(diplomacy(5, 2, 9));
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.first()->diplomacy_id(), 3);
  g.remove_diplomacy(diplomacy(5, 4));
  EXPECT_EQ(list.count(), 1);
}

TEST_F(CONDITION_TESTS, RemoveOneTakesTheFirstOfAKeyRemoveAllTakesEvery) {
  auto& list = *f.campaign().research_event_list();
  auto first = research(5, 1);
  auto second = research(5, 2);
  auto other = research(6);
  list.extend(first);
  list.extend(other);
  list.extend(second);
  // The key is the country alone. The probe has level 0 and matches both events of country 5; the
  // earlier in list order goes, leaving other and then second.
  g.remove_research(research(5));
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.first(), other);
  EXPECT_EQ(list.last(), second);
  EXPECT_TRUE(g.has_research_event(research(5)));
  // Puts two events of country 5 back around the one of country 6, so that clearing has to take
  // repeated and differing keys alike.
  list.put_front(first);
  g.remove_all_research_events();
  EXPECT_TRUE(list.is_empty());

  auto& purchases = *f.campaign().purchase_event_list();
  for (int country : {5, 5, 6}) {
    auto e = std::make_shared<PURCHASE_EVENT>();
    e->set_country_id(country);
    purchases.extend(e);
  }
  auto probe = std::make_shared<PURCHASE_EVENT>();
  probe->set_country_id(6);
  EXPECT_TRUE(g.has_purchase_event(probe));
  g.remove_purchase(probe);
  EXPECT_FALSE(g.has_purchase_event(probe));
  // Three events less the one of country 6; the two of country 5 are untouched.
  EXPECT_EQ(purchases.count(), 2);
  g.remove_all_purchase_events();
  EXPECT_TRUE(purchases.is_empty());
}

}  // namespace
}  // namespace qv7
