// The computer opponent's attack phases on small maps: who may fight, who
// holds its tile, the opportunity moves onto empty enemy places, the
// engineers of the fortify plans, and the air strikes. Every action goes
// through the replay list, which is empty after each phase.
#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/engineers.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/unit.hpp"
#include "tests/game/turn_steps_fixture.hpp"
#include "tests/support/campaign_tables.hpp"

namespace qv7::test {
namespace {

using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;

// Germany (Axis, at war, the computer's side and the side to move) holds
// the west of the 8 x 6 map, France (Allied, at war) the east.
class AiCombat : public TURN_STEPS {
 protected:
  void SetUp() override {
    TURN_STEPS::SetUp();
    b = CampaignBuilder{8, 6};
    b.side(5, 1).side(2, 2);
    options().set_ai(true);
    options().set_axis_ai(true);
    b.land(0, 0, 4, 5, 5);
    b.land(5, 0, 7, 5, 2);
    complete_tables(campaign());
    // An attack from the spot costs the seventh entry: 2 action points.
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (std::int32_t i = 1; i <= 10; ++i) costs->extend(i == 7 ? 2 : 1);
    campaign().set_movement_cost_list(costs);
  }
  UNIT& german(std::int32_t x, std::int32_t y, std::int32_t type, std::int32_t strength) {
    UNIT& u = b.unit(x, y, type, 5, strength);
    u.set_action_points(3);
    u.set_supply(8);
    return u;
  }
  // The attacker outclasses the defender, so that an attack is worth it.
  static void outclass(UNIT& attacker, UNIT& defender) {
    COMBAT_TARGET_STRUCT& a = *attacker.combat_target_info();
    for (auto set : {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::set_aa,
                     &COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::set_ca,
                     &COMBAT_TARGET_STRUCT::set_ua, &COMBAT_TARGET_STRUCT::set_ra})
      (a.*set)(20);
    a.set_sd(5);
    a.set_sr(1);
    attacker.set_experience(1.0f);
    defender.combat_target_info()->set_sa(1);
  }
  UNIT* unit_at(std::int32_t x, std::int32_t y) { return campaign().unit_map()->item_at(x, y).get(); }
  std::pair<int, int> where(const UNIT* unit) {
    for (std::int32_t x = 0; x < 8; ++x)
      for (std::int32_t y = 0; y < 6; ++y)
        if (unit_at(x, y) == unit) return {x, y};
    return {-1, -1};
  }
  void put_plan(const ref<PLAN_EVENT>& p, std::int32_t x, std::int32_t y) {
    campaign().plan_event_list()->extend(p);
    campaign().plan_map()->put_at(p, x, y);
  }
  void lists() {
    rules().calculate_offensive_power_map();
    rules().calculate_defensive_power_map();
    rules().calculate_sorted_offensive_land_unit_list();
    rules().calculate_sorted_defensive_land_unit_list();
  }
};

// Only land units of more than 5 strength, with action points, of a country
// at war and not busy fight; the others keep their action points and their
// tile, and the enemy next to them is left alone.
TEST_F(AiCombat, OnlyFitLandUnitsAtWarFight) {
  struct CASE {
    const char* name;
    std::int32_t type;
    std::int32_t strength;
    std::int32_t action_points;
    std::int32_t activation;
    bool fights;
  };
  for (const CASE c : {CASE{"corps", 1, 10, 3, 100, true}, CASE{"strength 5", 1, 5, 3, 100, false},
                       CASE{"spent", 1, 8, 0, 100, false}, CASE{"headquarters", 0, 8, 3, 100, false},
                       CASE{"rockets", 5, 8, 3, 100, false}, CASE{"not at war", 1, 8, 3, 60, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    b.side(5, 1, c.activation);
    UNIT& attacker = german(4, 2, c.type, c.strength);
    attacker.set_action_points(c.action_points);
    UNIT& defender = b.unit(5, 2, 1, 2, 3);
    outclass(attacker, defender);
    play();
    lists();
    window().animate_land_unit_combat();
    EXPECT_TRUE(window().replay_list()->is_empty());
    const bool took_part = attacker.action_points() != c.action_points || where(&attacker) != std::make_pair(4, 2) ||
                           defender.strength() != 3 || unit_at(5, 2) != &defender;
    EXPECT_EQ(took_part, c.fights);
  }
}

// A unit in a city that an enemy corps can reach attacks from its tile and
// ends with no action points; with a build-up plan it does not attack.
TEST_F(AiCombat, AUnitHeldInAThreatenedCityAttacksFromItsTileUnlessItBuildsUp) {
  for (const bool build_up : {false, true}) {
    SCOPED_TRACE(build_up);
    TearDown();
    SetUp();
    b.resource(4, 2, 3);
    UNIT& held = german(4, 2, 1, 10);
    UNIT& enemy = b.unit(5, 2, 1, 2, 6);
    enemy.set_action_points(3);
    outclass(held, enemy);
    if (build_up) put_plan(plan(2, 5, {{6, 2}}), 4, 2);
    play();
    lists();
    window().animate_land_unit_combat();
    EXPECT_EQ(where(&held), std::make_pair(4, 2));
    EXPECT_EQ(held.action_points(), build_up ? 3 : 0);
  }
}

// An offensive corps next to its defended goal destroys a weak enemy on a
// tile of its own side, then steps aside to leave its place to a friend,
// since the goal can be attacked by land only from there. Nothing of the
// enemy is left on the emptied tile, so it attacks nothing after the step:
// not that tile when it stepped onto it, not its own city there when an
// enemy next to that tile sends it elsewhere, and not the goal.
TEST_F(AiCombat, AStepAsideAfterDestroyingTheTargetAttacksNothingMore) {
  struct CASE {
    const char* name;
    bool own_city_at_target;  // and an enemy next to it: the step goes to 2,2
    std::pair<int, int> aside;
  };
  for (const CASE& c : {CASE{"onto the emptied tile", false, {4, 2}}, CASE{"beside its own city", true, {2, 2}}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    b.land(3, 3, 2);
    for (const auto& [x, y] : {std::pair{4, 3}, {5, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 3}, {2, 3}}) b.sea(x, y);
    UNIT& corps = german(3, 2, 1, 10);
    const ref<UNIT> kept = campaign().unit_map()->item_at(3, 2);  // alive whatever the combat does
    put_plan(plan(8, 5, {{3, 3}}), 3, 2);
    outclass(corps, b.unit(4, 2, 1, 2, 1));
    RESOURCE* city = c.own_city_at_target ? &b.resource(4, 2, 3, 10) : nullptr;
    if (c.own_city_at_target) b.unit(6, 2, 1, 2, 20).combat_target_info()->set_sd(20);
    UNIT& holder = b.unit(3, 3, 1, 2, 20);
    holder.combat_target_info()->set_sd(20);
    german(3, 1, 1, 5).set_action_points(1);  // the friend, too weak to fight itself
    play();
    lists();
    window().animate_land_unit_combat();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(unit_at(c.aside.first, c.aside.second), kept.get());
    EXPECT_EQ(kept->strength(), 10);
    EXPECT_EQ(campaign().plan_map()->item_at(3, 2), nullptr);
    EXPECT_EQ(unit_at(3, 3), &holder);
    EXPECT_EQ(holder.strength(), 20);
    if (city != nullptr) {
      EXPECT_EQ(city->strength(), 10);
    }
  }
}

// The opportunity move: a corps takes an empty enemy city in reach and
// leaves an offensive plan; a weak corps, and one on a garrison plan, stay.
TEST_F(AiCombat, OpportunityMovesTakeEmptyEnemyCities) {
  struct CASE {
    const char* name;
    std::int32_t strength;
    std::int32_t plan_id;  // -1: none
    bool moves;
  };
  for (const CASE c : {CASE{"free corps", 6, -1, true}, CASE{"offensive plan", 6, 8, true},
                       CASE{"strength 4", 4, -1, false}, CASE{"garrison plan", 6, 0, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    b.resource(5, 2, 3);  // France's empty city
    UNIT& corps = german(4, 2, 1, c.strength);
    ref<PLAN_EVENT> p;
    if (c.plan_id >= 0) {
      p = plan(c.plan_id, 5, {{7, 2}});
      put_plan(p, 4, 2);
    }
    play();
    lists();
    window().animate_opportunity_movement();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(where(&corps) == std::make_pair(5, 2), c.moves);
    if (c.moves) {
      EXPECT_EQ(campaign().plan_map()->item_at(4, 2), nullptr);
    }
    if (p && !c.moves) {
      EXPECT_EQ(campaign().plan_map()->item_at(4, 2), p);
    }
  }
}

// Engineers on their fortify plan's goal start building there, unless an
// enemy land unit stands next to them while their country is at war.
TEST_F(AiCombat, EngineersStartTheirFortificationOnTheGoal) {
  struct CASE {
    const char* name;
    bool enemy_next;
    std::int32_t activation;
    bool starts;
  };
  for (const CASE c : {CASE{"alone", false, 100, true}, CASE{"enemy next", true, 100, false},
                       CASE{"enemy next, not at war", true, 60, true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    b.side(5, 1, c.activation);
    auto& engineers = dynamic_cast<ENGINEERS&>(german(4, 2, 3, 8));
    if (c.enemy_next) b.unit(5, 2, 1, 2, 6);
    ref<PLAN_EVENT> fortify = plan(1, 5, {{4, 2}});
    fortify->set_edge_id(4);
    put_plan(fortify, 4, 2);
    play();
    lists();
    window().animate_fortification();
    EXPECT_EQ(engineers.fortification_start_date() != nullptr, c.starts);
    if (c.starts) {
      EXPECT_EQ(engineers.fortification_edge_id(), 4);
      EXPECT_EQ(*engineers.fortification_start_date(), *campaign().date());
    }
  }
}

// Engineers away from the goal walk toward it; the plan entry follows them,
// and they start building only when they stand on the goal.
TEST_F(AiCombat, EngineersOnTheWayTakeTheirPlanAlong) {
  auto& engineers = dynamic_cast<ENGINEERS&>(german(0, 2, 3, 8));
  ref<PLAN_EVENT> fortify = plan(1, 5, {{3, 2}});
  put_plan(fortify, 0, 2);
  play();
  lists();
  window().animate_fortification();
  EXPECT_TRUE(window().replay_list()->is_empty());
  const auto [x, y] = where(&engineers);
  ASSERT_NE(std::make_pair(x, y), std::make_pair(0, 2));
  EXPECT_EQ(campaign().plan_map()->item_at(0, 2), nullptr);
  EXPECT_EQ(campaign().plan_map()->item_at(x, y), fortify);
  EXPECT_EQ(engineers.fortification_start_date() != nullptr, std::make_pair(x, y) == std::make_pair(3, 2));
}

// Air units of more than 5 strength strike; after the strike they have no
// action points left. One of strength 5 does nothing.
TEST_F(AiCombat, AirUnitsStrikeFromWhereTheyStand) {
  for (const std::int32_t strength : {5, 8}) {
    SCOPED_TRACE(strength);
    TearDown();
    SetUp();
    UNIT& bombers = german(2, 2, 8, strength);
    b.unit(5, 2, 1, 2, 6);
    play();
    lists();
    window().animate_air_unit_combat();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(where(&bombers), std::make_pair(2, 2));
    if (strength == 5) {
      EXPECT_EQ(bombers.action_points(), 3);
    }
  }
}

// Bombers strike an air fleet that intercepts them and falls in that fight
// (an escort of their own nearby); the strike recorded after it finds
// nothing left to hit, and the records play without a fault.
TEST_F(AiCombat, AnInterceptingTargetThatFallsLeavesTheStrikeNothingToHit) {
  UNIT& bombers = german(4, 2, 8, 8);
  UNIT& escort = german(4, 3, 7, 5);  // too weak to strike itself
  UNIT& fleet = b.unit(5, 2, 7, 2, 5);
  fleet.set_action_points(3);
  fleet.set_supply(8);
  outclass(escort, fleet);
  outclass(bombers, fleet);
  play();
  window().ai_turn = true;
  lists();
  window().animate_air_unit_combat();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_EQ(unit_at(5, 2), nullptr);
  EXPECT_EQ(where(&bombers), std::make_pair(4, 2));
}

}  // namespace
}  // namespace qv7::test
