// Targets within a unit's reach (plan goals, cities, resources) and the
// convoy places: convoy ports, submarines lying in wait, raiding positions,
// and a plan's amphibious transports in range of its goal.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/raider_edge.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/transport.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using test::CELL;
using test::cell;
using test::none;
using test::reach;


// A 16 x 10 map: sea in rows 0 to 5, British land below; the Axis moves.
struct FRONT : RULES_FIXTURE {
  FRONT() : RULES_FIXTURE(16, 10, true) {
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    campaign().set_movement_cost_list(costs);
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y <= 5; ++y) set_tile(x, y, 2, 0, 0, 0);
    campaign().set_plan_event_list(std::make_shared<GAME_LIST<ref<PLAN_EVENT>>>());
    for (int k = 1; k <= 6; ++k)
      for (int type = 0; type <= 15; ++type) {
        auto info = std::make_shared<COMBAT_TARGET_STRUCT>();
        info->set_ap(3);
        country(k).combat_target_info()->put(info, type);
      }
    game().calculate_land_connection_map(false);
    game().calculate_naval_connection_map(true);
  }
  RESOURCE& place(int x, int y, int kind) {
    auto r = std::make_shared<RESOURCE>();
    r->set_id(kind);
    r->set_type_id(1);
    campaign().resource_map()->put_at(r, x, y);
    return *r;
  }
  ref<PLAN_EVENT> plan(int id, int country, std::vector<CELL> goals, bool listed = true) {
    auto p = std::make_shared<PLAN_EVENT>();
    p->set_id(id);
    p->set_country_id(country);
    auto g = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
    for (auto [x, y] : goals) g->extend(at(x, y));
    p->set_goal_position_list(g);
    if (listed) campaign().plan_event_list()->extend(p);
    return p;
  }
  // An active convoy from sender to receiver along the route.
  void convoy(int sender, int receiver, std::vector<CELL> route) {
    auto c = std::make_shared<CONVOY_EVENT>();
    c->set_country_id(sender);
    c->set_transfer_id(receiver);
    c->set_source_position(at(route.front().first, route.front().second));
    c->set_destination_position(at(route.back().first, route.back().second));
    auto path = std::make_shared<POSITION_LIST>();
    for (auto [x, y] : route) path->extend(at(x, y));
    game().active_convoy_event_list()->extend(c);
    game().active_convoy_event_path_list()->extend(path);
  }
  ref<SUB> sub(int x, int y, int country, int mode) {
    auto s = std::make_shared<SUB>();
    s->make(2, 12, country, country, 0, 0);
    s->set_mode(mode);
    campaign().unit_map()->put_at(s, x, y);
    return s;
  }
};

TEST(TargetPositions, CapturableGoalFirstOffensivePlanInReach) {
  FRONT f;
  GAME& g = f.game();
  f.plan(11, 5, {{4, 7}});  // a transport plan's goal is never taken
  f.plan(8, 5, {{6, 7}, {9, 9}});
  f.plan(10, 5, {{4, 8}});
  EXPECT_EQ(cell(g.calculate_capturable_goal_position(reach({{4, 6}, {4, 7}, {4, 8}, {6, 7}}))), (CELL{6, 7}));
  EXPECT_EQ(cell(g.calculate_capturable_goal_position(reach({{4, 6}, {4, 7}, {4, 8}}))), (CELL{4, 8}));
  f.put_unit(6, 7, 1, 1, 5);  // a friendly unit holds the goal
  EXPECT_EQ(cell(g.calculate_capturable_goal_position(reach({{4, 6}, {4, 7}, {4, 8}, {6, 7}}))), (CELL{4, 8}));
  EXPECT_EQ(cell(g.calculate_capturable_goal_position(reach({{4, 6}, {4, 7}}))), none);
}

TEST(TargetPositions, CapturableCityAndResource) {
  FRONT f;
  GAME& g = f.game();
  f.place(4, 7, 5);  // fortification
  f.place(4, 8, 3);
  f.put_unit(4, 8, 1, 1, 1);  // held by the enemy
  f.place(6, 7, 6);  // fortress
  f.place(6, 8, 4);
  EXPECT_EQ(cell(g.calculate_capturable_city_position(reach({{4, 6}, {4, 7}, {4, 8}, {6, 7}, {6, 8}}))),
            (CELL{6, 7}));
  EXPECT_EQ(cell(g.calculate_capturable_city_position(reach({{4, 6}, {4, 7}, {4, 8}}))), none);

  // Oil before mines; a mine next to the unit but out of reach gives Void.
  FRONT r;
  r.place(8, 6, 2);  // mine, north of the unit at (8, 7)
  r.place(8, 8, 1);  // oil, south
  EXPECT_EQ(cell(r.game().calculate_capturable_resource_position(reach({{8, 7}, {8, 6}, {8, 8}}))), (CELL{8, 8}));
  EXPECT_EQ(cell(r.game().calculate_capturable_resource_position(reach({{8, 7}, {8, 6}}))), (CELL{8, 6}));
  EXPECT_EQ(cell(r.game().calculate_capturable_resource_position(reach({{8, 7}}))), none);
}

TEST(TargetPositions, BestUnloadPositionStrikesFromInland) {
  FRONT f;
  GAME& g = f.game();
  // A German corps just ashore on the coast at (8, 6), striking one tile.
  auto corps = f.put_unit(8, 6, 1, 1, 5);
  corps->combat_target_info()->set_sr(1);
  auto range = [] { return reach({{8, 6}, {8, 7}, {8, 8}}); };
  auto enemy = f.put_unit(10, 6, 1, 1, 1);  // only the coastal tile reaches it
  EXPECT_EQ(cell(g.calculate_best_unload_position(at(8, 6), range())), none);
  f.campaign().unit_map()->put_at(nullptr, 10, 6);
  f.campaign().unit_map()->put_at(enemy, 10, 7);
  EXPECT_EQ(cell(g.calculate_best_unload_position(at(8, 6), range())), (CELL{8, 7}));
  EXPECT_EQ(f.campaign().unit_map()->item_at(8, 7), nullptr);
  EXPECT_EQ(f.campaign().unit_map()->item_at(8, 6), corps);
  // A plan goal in reach comes first.
  f.plan(8, 5, {{8, 8}});
  EXPECT_EQ(cell(g.calculate_best_unload_position(at(8, 6), range())), (CELL{8, 8}));
}

TEST(TargetPositions, ConvoyPortOfAnEnemyConvoyNearest) {
  FRONT f;
  GAME& g = f.game();
  auto axis_unit = f.put_unit(7, 3, 2, 10, 5);
  EXPECT_EQ(g.calculate_nearest_convoy_port_position(at(7, 3), axis_unit), nullptr);
  f.country(6).set_surrendered(true);
  f.convoy(6, 1, {{7, 1}, {9, 1}});   // from a surrendered Axis country: the raider shares its side
  f.convoy(5, 6, {{7, 2}, {7, 4}});   // between Axis countries
  f.convoy(3, 1, {{1, 3}, {13, 3}});  // Allied: counts
  f.convoy(4, 2, {{11, 3}, {3, 3}});  // Allied, equally far ends: the first met wins
  EXPECT_EQ(cell(g.calculate_nearest_convoy_port_position(at(7, 3), axis_unit)), (CELL{11, 3}));
}

TEST(TargetPositions, ConvoyRaiderLyingInWaitOnAnOwnRoute) {
  FRONT f;
  GAME& g = f.game();
  // An Axis convoy along row 2; the hunter at (8, 3).
  f.convoy(5, 6, {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}});
  EXPECT_EQ(g.calculate_nearest_convoy_raider_position(at(8, 3)), nullptr);
  f.sub(0, 1, 1, 0);  // beside the route's frame position only: never examined
  EXPECT_EQ(g.calculate_nearest_convoy_raider_position(at(8, 3)), nullptr);
  f.sub(4, 3, 1, 1);  // silent
  f.options().set_fog_of_war(true);
  EXPECT_EQ(g.calculate_nearest_convoy_raider_position(at(8, 3)), nullptr);
  f.options().set_fog_of_war(false);
  auto found = g.calculate_nearest_convoy_raider_position(at(8, 3));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(cell(found->node1()), (CELL{4, 3}));
  EXPECT_EQ(cell(found->node2()), (CELL{0, 2}));
  EXPECT_EQ(cell(found->node3()), (CELL{10, 2}));
}

TEST(TargetPositions, ConvoyPathPositionForARaider) {
  FRONT f;
  GAME& g = f.game();
  auto raider = f.put_unit(9, 1, 2, 12, 5);
  EXPECT_EQ(g.calculate_nearest_convoy_path_position(at(9, 1), raider), nullptr);
  // An Allied convoy along row 3 from the first column; its first position
  // lies on the frame.
  f.convoy(1, 2, {{0, 3}, {2, 3}, {4, 3}, {6, 3}, {8, 3}, {10, 3}, {12, 3}});
  f.convoy(3, 2, {{6, 1}, {12, 1}});
  // (8, 3), (10, 3), (6, 1) and (12, 1) all lie two steps away: the first
  // met wins.
  EXPECT_EQ(cell(g.calculate_nearest_convoy_path_position(at(9, 1), raider)), (CELL{8, 3}));
  // One sea step from the route: the raider stays.
  auto own = at(9, 2);
  f.campaign().unit_map()->put_at(nullptr, 9, 1);
  f.campaign().unit_map()->put_at(raider, 9, 2);
  EXPECT_EQ(g.calculate_nearest_convoy_path_position(own, raider), own);
  // A British air fleet two steps away counts only within its strike value.
  f.country(1).set_cooperative(true);
  auto fleet = std::make_shared<AIR_FLEET>();
  fleet->make(1, 7, 1, 1, 0, 0);
  fleet->combat_target_info()->set_sr(2);
  fleet->combat_target_info()->set_s(1);
  fleet->set_strength(10);
  fleet->set_supply(10);
  fleet->set_action_points(2);
  f.campaign().unit_map()->put_at(fleet, 9, 4);
  EXPECT_EQ(g.calculate_nearest_convoy_path_position(own, raider), own);
  fleet->combat_target_info()->set_s(2);
  EXPECT_NE(g.calculate_nearest_convoy_path_position(own, raider), own);
  f.campaign().unit_map()->put_at(nullptr, 9, 4);
  // A British cruiser that can reach the route near it makes it unsafe.
  auto cruiser = f.put_unit(10, 5, 2, 10, 1);
  cruiser->set_action_points(3);
  EXPECT_NE(g.calculate_nearest_convoy_path_position(own, raider), own);
}

TEST(TargetPositions, AmphibiousTransportsOfThePlanInRange) {
  FRONT f;
  GAME& g = f.game();
  auto plan = f.plan(10, 5, {{8, 7}, {8, 5}});
  auto put_transport = [&](int x, int y, int points, const ref<PLAN_EVENT>& serves) {
    auto t = std::make_shared<TRANSPORT>();
    t->make(2, 15, 5, 5, 0, 0);
    t->set_action_points(points);
    f.campaign().unit_map()->put_at(t, x, y);
    f.campaign().plan_map()->put_at(serves, x, y);
  };
  put_transport(8, 3, 3, plan);
  EXPECT_TRUE(g.amphibious_transports_within_range_of_coastal_position(plan, 1, 1.0f));
  EXPECT_FALSE(g.amphibious_transports_within_range_of_coastal_position(plan, 2, 1.0f));
  // Another plan type, another goal, no action points: not counted.
  put_transport(6, 4, 3, f.plan(11, 5, {{8, 7}, {8, 5}}, false));
  put_transport(10, 4, 3, f.plan(10, 5, {{9, 9}, {8, 5}}, false));
  EXPECT_FALSE(g.amphibious_transports_within_range_of_coastal_position(plan, 2, 1.0f));
  put_transport(8, 5, 0, plan);  // on the goal, but without action points
  EXPECT_FALSE(g.amphibious_transports_within_range_of_coastal_position(plan, 2, 1.0f));
  put_transport(7, 4, 2, plan);
  EXPECT_TRUE(g.amphibious_transports_within_range_of_coastal_position(plan, 2, 1.0f));
}

}  // namespace
}  // namespace qv7
