// A unit's technology levels from research, the computer opponent's pricing
// of upgrades, and the transport phase's plan look-ups.
#include <gtest/gtest.h>

#include <array>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "tests/game/animation_fixture.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7::test {
namespace {

// Country 5 stands for Germany throughout. The helpers write straight into its research, price and
// combat tables, so a test can change the rules both before and after start().
struct VALUES : ANIMATION_FIXTURE {
  COUNTRY& germany() { return builder.country(5); }
  void research(std::int32_t area, std::int32_t level) { germany().research()->level_array()->put(level, area); }
  void build_cost(std::int32_t unit_id, std::int32_t cost) {
    // The cost array holds encoded integers, so a price has to pass through E::encode_integer
    // before it is stored.
    germany().unit_build_info()->cost_array()->put(E::encode_integer(cost), unit_id);
  }
  // This is the country's own entry for the unit type, not a copy. What a test sets here is the
  // base from which that type's values are worked out.
  COMBAT_TARGET_STRUCT& base(std::int32_t unit_id) { return *germany().combat_target_info()->item(unit_id); }
  // A German unit off the map with its levels.
  ref<UNIT> unit(std::int32_t unit_id, std::int32_t level = 0, std::int32_t first = 0, std::int32_t second = 0) {
    builder.unit(0, 0, unit_id, 5);
    // The reference is taken before the tile is cleared, so the unit outlives its removal from the
    // map. Clearing (0, 0) also lets the next call build on the same tile.
    const ref<UNIT> u = builder.campaign()->unit_map()->item_at(0, 0);
    builder.campaign()->unit_map()->put_at(nullptr, 0, 0);
    u->set_level(level);
    u->set_auxilary_level_1(first);
    u->set_auxilary_level_2(second);
    return u;
  }
};

// The corps of the rules' example: infantry weapons 2, anti-tank 1,
// motorization 3, build cost 100.
TEST(UnitLevels, ACorpsTakesItsCountrysResearchValuesAndPrice) {
  VALUES f;
  f.research(0, 2);
  f.research(8, 1);
  f.research(9, 3);
  f.build_cost(1, 100);
  COMBAT_TARGET_STRUCT& b = f.base(1);
  b.set_sa(4);
  b.set_sd(3);
  b.set_ta(2);
  b.set_td(1);
  b.set_ap(5);
  f.start();
  const ref<UNIT> corps = f.unit(1);
  // Levels must be set first, because the next step works from the unit's levels. Area 0 feeds the
  // main level, area 8 the first auxiliary and area 9 the second.
  f.window->set_unit_levels(corps);
  EXPECT_EQ(corps->level(), 2);
  EXPECT_EQ(corps->auxilary_level_1(), 1);
  EXPECT_EQ(corps->auxilary_level_2(), 3);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);  // a second call gives the same, not more
    // Each value is the country's base plus a level: sa is 4 + 2, ta is 2 + 1 and ap is 5 + 3.
    // Starting from the base and not from the unit's present values is what makes a repeat
    // harmless.
    f.window->set_unit_level_research_combat_target_info(corps);
    const COMBAT_TARGET_STRUCT& v = *corps->combat_target_info();
    EXPECT_EQ(v.sa(), 6);
    EXPECT_EQ(v.sd(), 5);
    EXPECT_EQ(v.ta(), 3);
    EXPECT_EQ(v.td(), 2);
    EXPECT_EQ(v.ap(), 8);
    // On a build cost of 100, two infantry levels add 10 each, one anti-tank level adds 5 and
    // three motorization levels add 20 each, which gives 185.
    EXPECT_EQ(corps->cost(), 120 + 5 + 60);
    EXPECT_EQ(v.o(), 5);  // (6 + 3) / 2, half up
    EXPECT_EQ(v.d(), 4);  // (5 + 2) / 2
  }
  // The base values stay as they were.
  EXPECT_EQ(b.sa(), 4);
  // A null unit is accepted. There is nothing to compare, so the test passes if the call simply
  // returns.
  f.window->set_unit_levels(nullptr);
}

// Which research area feeds which level, and the values it raises.
TEST(UnitLevels, CarriersRocketsAndHeadquartersFollowTheirRows) {
  VALUES f;
  f.research(5, 1);   // long range aircraft
  f.research(10, 2);  // anti-submarine warfare
  f.research(2, 3);   // jets
  f.research(7, 4);   // rockets
  f.research(9, 1);   // motorization
  f.build_cost(11, 200);
  f.build_cost(5, 100);
  COMBAT_TARGET_STRUCT& hq = f.base(0);
  hq.set_sa(3);
  hq.set_ta(4);
  f.start();
  const ref<UNIT> carrier = f.unit(11);
  const ref<UNIT> rockets = f.unit(5);
  // Levels of 7 match none of the research set above, and 321 is no computed price, so any
  // overwriting would show.
  const ref<UNIT> headquarters = f.unit(0, 7, 7, 7);
  headquarters->set_cost(321);
  // The headquarters gets its own copy of the values, so recomputing o and d on it does not write
  // into the country's base entry.
  headquarters->set_combat_target_info(std::make_shared<COMBAT_TARGET_STRUCT>(hq));
  for (const ref<UNIT>& u : {carrier, rockets, headquarters}) {
    f.window->set_unit_levels(u);
    f.window->set_unit_level_research_combat_target_info(u);
  }
  const COMBAT_TARGET_STRUCT& c = *carrier->combat_target_info();
  EXPECT_EQ((std::vector{carrier->level(), carrier->auxilary_level_1(), carrier->auxilary_level_2()}),
            (std::vector{1, 2, 3}));
  EXPECT_EQ((std::vector{c.s(), c.sr(), c.ua(), c.ud(), c.aa(), c.ad()}), (std::vector{1, 1, 2, 2, 3, 3}));
  // With a build cost of 200, the first two kinds of level add 5 percent each and jets 10 percent:
  // 200 + 10 + 20 + 60 = 290.
  EXPECT_EQ(carrier->cost(), 210 + 20 + 60);
  EXPECT_EQ(c.o(), 1);  // (0 + 0 + 2) / 3
  const COMBAT_TARGET_STRUCT& r = *rockets->combat_target_info();
  EXPECT_EQ((std::vector{r.sa(), r.ta(), r.aa(), r.ba(), r.na(), r.ca(), r.ua(), r.ra(), r.sr(), r.ap(), r.sd()}),
            (std::vector{4, 4, 4, 4, 4, 4, 4, 4, 4, 1, 0}));
  // Four rocket levels add 10 each. Motorization adds only 5 here, against 20 for a corps, so the
  // rate depends on the unit type as well as the area.
  EXPECT_EQ(rockets->cost(), 140 + 5);
  // A headquarters keeps levels, values and price; o and d are recomputed.
  EXPECT_EQ(headquarters->level(), 7);
  EXPECT_EQ(headquarters->cost(), 321);
  EXPECT_EQ(headquarters->combat_target_info()->sa(), 3);
  EXPECT_EQ(headquarters->combat_target_info()->o(), 4);  // (3 + 4) / 2, half up
}

struct UPGRADE_ROW {
  const char* what;
  std::int32_t unit_id, level, first, second, cost, ammo;
  std::int32_t penalty, production, mpp;
  // New total prices for raising the main, first auxiliary and second auxiliary level, in that
  // order. Zero means that no upgrade is offered.
  std::array<std::int32_t, 3> expected;
};

// The army of the rules' example and its neighbours: build cost 100 for
// every type that has one, infantry weapons 1, long range aircraft 1, jets 1, the other
// areas 0 unless a row's unit stands above.
TEST(UpgradeHelper, PricesEachRiseOnACopy) {
  VALUES f;
  for (std::int32_t id = 0; id <= 13; ++id) f.build_cost(id, 100);
  f.research(0, 1);
  f.research(5, 1);
  f.research(2, 1);
  f.start();
  // In the example the next level brings the price to 110, ammo 3 at penalty 10 adds 30, and two
  // production levels take off 5 each, giving 130. The rise over the present cost is 30, so 30 MPP
  // suffice and 29 do not. Each offer is priced alone: paratroops get 105 and 110, not a running
  // sum.
  const std::vector<UPGRADE_ROW> rows = {
      {"the example", 2, 0, 0, 0, 100, 3, 10, 2, 30, {130, 0, 0}},
      {"one MPP short", 2, 0, 0, 0, 100, 3, 10, 2, 29, {0, 0, 0}},
      {"no penalty or discount", 2, 0, 0, 0, 100, 0, 10, 0, 50, {110, 0, 0}},
      {"a step that lands on the present cost", 2, 0, 0, 0, 110, 0, 0, 0, 50, {0, 0, 0}},
      {"a discount larger than the step, no MPP", 2, 0, 0, 0, 100, 0, 0, 10, 0, {60, 0, 0}},
      {"a level above the research still rises", 2, 2, 0, 0, 120, 0, 0, 0, 50, {130, 0, 0}},
      {"levels at the research", 2, 1, 0, 0, 110, 0, 0, 0, 50, {0, 0, 0}},
      {"the second auxiliary step of a corps", 1, 1, 0, 1, 130, 0, 0, 0, 50, {0, 0, 150}},
      {"paratroops", 4, 0, 0, 0, 100, 0, 0, 0, 50, {105, 110, 0}},
      {"a carrier", 11, 0, 0, 0, 100, 0, 0, 0, 50, {105, 0, 110}},
      {"headquarters", 0, 0, 0, 0, 100, 0, 0, 0, 50, {0, 0, 0}},
      {"partisans", 13, 0, 0, 0, 100, 0, 0, 0, 50, {0, 0, 0}},
      {"a transport", 14, 0, 0, 0, 100, 0, 0, 0, 50, {0, 0, 0}},
      {"an amphibious transport", 15, 0, 0, 0, 100, 0, 0, 0, 50, {0, 0, 0}},
  };
  for (const UPGRADE_ROW& row : rows) {
    SCOPED_TRACE(row.what);
    // All rows share one country, so penalty, production research and MPP are set anew each time
    // and nothing carries over from the row before.
    f.germany().set_build_penalty(row.penalty);
    f.research(15, row.production);
    f.germany().set_mpp(row.mpp);
    const ref<UNIT> u = f.unit(row.unit_id, row.level, row.first, row.second);
    u->set_cost(row.cost);
    u->set_ammo(row.ammo);
    // Asking twice shows that the first call left nothing behind that alters the second.
    for (int pass = 0; pass < 2; ++pass) {
      const ref<ARRAY<std::int32_t>> offers = f.window->upgrade_helper(u);
      ASSERT_EQ(offers->lower(), 1);
      ASSERT_EQ(offers->upper(), 3);
      EXPECT_EQ((std::array{offers->item(1), offers->item(2), offers->item(3)}), row.expected);
    }
    EXPECT_EQ((std::array{u->cost(), u->level(), u->auxilary_level_1(), u->auxilary_level_2()}),
              (std::array{row.cost, row.level, row.first, row.second}));
  }
  // Pricing uses no random numbers, so asking for offers does not shift the random sequence.
  EXPECT_EQ(f.draws(), 0);
}

TEST(UpgradeHelper, TheChargeIsNeverARefund) {
  EXPECT_EQ(game::ANIMATE_UPGRADES::upgrade_charge(130, 100), 30);
  // The new price is 40 below the old one, and the charge stops at 0. This is why the row with the
  // large discount gets its offer without any MPP.
  EXPECT_EQ(game::ANIMATE_UPGRADES::upgrade_charge(60, 100), 0);
}

ref<PLAN_EVENT> plan(std::int32_t country_id, std::int32_t id, std::int32_t x, std::int32_t y) {
  auto p = std::make_shared<PLAN_EVENT>();
  p->set_country_id(country_id);
  p->set_id(id);
  auto goals = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  // A negative x gives a plan whose first goal is null. The second goal is the same in every plan,
  // so it can never tell two plans apart.
  goals->extend(x < 0 ? nullptr : at(x, y));
  goals->extend(at(9, 9));
  p->set_goal_position_list(goals);
  return p;
}

// Plans match by country, first goal and type, not by identity; the index
// of a plan not listed is the list's count.
TEST(PlanListQueries, FindPlansByValue) {
  ANIMATION_FIXTURE f;
  f.start();
  game::ANIMATE_TRANSPORT& transport = *f.window;
  transport.plan_list = std::make_shared<LINKED_LIST<ref<PLAN_EVENT>>>();
  EXPECT_FALSE(transport.plan_list_has_plan(plan(5, 10, 1, 1)));
  // With an empty list the count is 0, so that is the index returned for a plan not found.
  EXPECT_EQ(transport.plan_list_index(plan(5, 10, 1, 1)), 0);
  // Positions count from 1. The plan with the null goal is listed twice, and the look-up must
  // return the first match, 2, not 4.
  for (const ref<PLAN_EVENT>& listed : {plan(5, 10, 1, 1), plan(5, 12, -1, 0), plan(2, 10, 3, 3), plan(5, 12, -1, 0)})
    transport.plan_list->extend(listed);
  struct ROW {
    ref<PLAN_EVENT> asked;
    bool has;
    std::int32_t index;
  };
  // Every plan asked for is a new object, so a match can only come from its values. A null goal
  // differs from a goal at (0, 0). Index 4 means not found here but is also the last entry's
  // position, so only plan_list_has_plan settles whether a plan is listed.
  for (const ROW& row : {ROW{plan(5, 10, 1, 1), true, 1}, ROW{plan(5, 12, -1, 0), true, 2},
                         ROW{plan(2, 10, 3, 3), true, 3}, ROW{plan(5, 10, 1, 2), false, 4},
                         ROW{plan(2, 10, 1, 1), false, 4}, ROW{plan(5, 11, 1, 1), false, 4},
                         ROW{plan(5, 12, 0, 0), false, 4}}) {
    EXPECT_EQ(transport.plan_list_has_plan(row.asked), row.has);
    EXPECT_EQ(transport.plan_list_index(row.asked), row.index);
  }
}

}  // namespace
}  // namespace qv7::test
