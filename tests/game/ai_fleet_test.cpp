// The computer opponent's fleets on a small sea: staging along the route,
// the staging gates on reached waypoints, and fleet movement to the goal.
#include <gtest/gtest.h>

#include "common/model/campaign.hpp"
#include "tests/game/ai_phases_fixture.hpp"

namespace qv7::test {
namespace {

class Fleet : public AI_PHASES {
 protected:
  void SetUp() override {
    AI_PHASES::SetUp();
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);
  }
  ref<GAME_LIST<ref<MAP_POSITION>>> route(const CELLS& cells, int x, int y) {
    auto list = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
    for (const auto& [cx, cy] : cells) list->extend(at(cx, cy));
    campaign().waypoint_map()->put_at(list, x, y);
    return list;
  }
};

// A warship standing on its next waypoint stays; staging gives the
// waypoint up only when the plan's length has (nearly) run, movement always.
TEST_F(Fleet, AReachedWaypointIsGivenUpWhenTheGatePasses) {
  struct CASE {
    std::int32_t plan_id;
    std::int32_t length;
    std::int32_t turns_passed;
    bool given_up;
  };
  for (const CASE c : {CASE{7, 0, 0, true}, CASE{7, 5, 3, false}, CASE{7, 5, 4, true}, CASE{14, 5, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.plan_id) + " " + std::to_string(c.length) + " " + std::to_string(c.turns_passed));
    next_case();
    UNIT& ship = b.unit(4, 3, 9, 5, 8);
    ship.set_action_points(3);
    auto fleet = assign(c.plan_id, {{0, 0}}, 4, 3);
    fleet->set_length(c.length);
    fleet->set_turns_passed(c.turns_passed);
    const auto list = route({{0, 0}, {4, 3}, {7, 4}}, 4, 3);
    play();
    if (c.plan_id == 7)
      window().animate_fleet_staging();
    else
      window().animate_fleet_movement();
    EXPECT_EQ(list->count(), c.given_up ? 2 : 3);
    // Staging waits on the waypoint; movement goes on toward the next one.
    if (!c.given_up) { EXPECT_EQ(where(&ship), std::make_pair(4, 3)); }
  }
}

// Staging sails toward the next waypoint, carrying the plan entry and the
// route; without a route staging leaves the warship, movement sends it to
// the plan's goal.
TEST_F(Fleet, WarshipsSailTowardTheirWaypointOrGoal) {
  struct CASE {
    std::int32_t plan_id;
    bool with_route;
    std::pair<int, int> heads_for;  // (-1,-1): stays
  };
  for (const CASE& c : {CASE{7, true, {7, 4}}, CASE{7, false, {-1, -1}}, CASE{14, false, {0, 0}}}) {
    SCOPED_TRACE(std::to_string(c.plan_id) + " " + std::to_string(c.with_route));
    next_case();
    UNIT& ship = b.unit(3, 2, 10, 5, 8);
    ship.set_action_points(2);
    auto fleet = assign(c.plan_id, {{0, 0}}, 3, 2);
    ref<GAME_LIST<ref<MAP_POSITION>>> list;
    if (c.with_route) list = route({{0, 0}, {7, 4}}, 3, 2);
    play();
    if (c.plan_id == 7)
      window().animate_fleet_staging();
    else
      window().animate_fleet_movement();
    EXPECT_TRUE(window().replay_list()->is_empty());
    const auto now = where(&ship);
    if (c.heads_for.first < 0) {
      EXPECT_EQ(now, std::make_pair(3, 2));
      EXPECT_EQ(ship.action_points(), 2);
      continue;
    }
    EXPECT_LT(distance(now, c.heads_for), distance({3, 2}, c.heads_for));
    EXPECT_EQ(campaign().plan_map()->item_at(now.first, now.second), fleet);
    EXPECT_EQ(campaign().plan_map()->item_at(3, 2), nullptr);
    EXPECT_EQ(campaign().waypoint_map()->item_at(now.first, now.second), list);
  }
}

// A transport or a land unit at a fleet plan's position is passed over.
TEST_F(Fleet, OnlyWarshipsSail) {
  UNIT& transport = b.unit(3, 2, 14, 5, 8);
  transport.set_action_points(2);
  assign(14, {{7, 4}}, 3, 2);
  play();
  window().animate_fleet_movement();
  EXPECT_EQ(where(&transport), std::make_pair(3, 2));
}

}  // namespace
}  // namespace qv7::test
