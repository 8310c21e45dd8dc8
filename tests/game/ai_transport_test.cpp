// The computer opponent's transports on small maps: embarkation in a port,
// an amphibious landing from embarkation to unload, the amphibious plans'
// readiness counts, the sea transports' unload and release, and the
// transports' moves along their routes.
#include <gtest/gtest.h>

#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/resource.hpp"
#include "common/model/transport.hpp"
#include "common/model/weather.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/ai_phases_fixture.hpp"

namespace qv7::test {
namespace {

// Germany holds the columns 0 to 2 with a port of strength 10 at (3,2) on
// the coast; the sea lies east of it.
class Transport : public AI_PHASES {
 protected:
  void coast() {
    land(0, 0, 2, 5);
    for (int x = 3; x < 8; ++x)
      for (int y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);
    port_ = &b.resource(3, 2, 0, 10);
    b.land(3, 2, 5);
    b.tile(3, 2).set_type_id(3);
    b.tile(3, 2).set_movement_cost(1);
    campaign().set_transports(true);
    campaign().set_amphibious_transports(true);
  }
  void land_units(const CELLS& cells) { rules().set_sorted_offensive_land_unit_list(position_list(cells)); }
  void amphibious_transports(const CELLS& cells) {
    rules().set_sorted_amphibious_transport_list(position_list(cells));
  }
  // Ships of Germany's types get four action points.
  void give_sea_range() {
    for (std::int32_t type : {10, 14, 15}) country(5).combat_target_info()->item(type)->set_ap(4);
  }
  RESOURCE* port_ = nullptr;
};

// A strong land unit of a transport plan beside a port boards there; its
// plan goes along and the plan's goals become its route, as a copy. Weak
// units, frozen ground, a weak port or too few production points keep it
// ashore; the points are a threshold only.
TEST_F(Transport, ALandUnitBoardsInAFriendlyPort) {
  struct CASE {
    const char* what;
    std::int32_t strength;
    bool frozen;
    std::int32_t port_strength;
    std::int32_t mpp;
    bool switch_on;
    bool boards;
  };
  for (const CASE c : {CASE{"boards", 6, false, 10, 10, true, true}, CASE{"weak", 5, false, 10, 10, true, false},
                       CASE{"frozen", 6, true, 10, 10, true, false}, CASE{"weak port", 6, false, 4, 10, true, false},
                       CASE{"poor", 6, false, 10, 9, true, false}, CASE{"no transports", 6, false, 10, 10, false, false}}) {
    SCOPED_TRACE(c.what);
    next_case();
    coast();
    campaign().set_transports(c.switch_on);
    port_->set_strength(c.port_strength);
    UNIT& corps = b.unit(2, 2, 1, 5, c.strength);
    corps.set_action_points(2);
    corps.set_cost(100);  // a tenth of it is the threshold
    country(5).set_mpp(c.mpp);
    auto transport_plan = assign(11, {{7, 2}, {5, 4}}, 2, 2);
    if (c.frozen) {
      auto zone = std::make_shared<WEATHER>();
      zone->make();
      zone->set_zone(1);
      campaign().weather_zone_list()->extend(zone);
      campaign().weather_map()->put_at(campaign().weather_zone_list()->count(), 2, 2);
    }
    options().set_weather(true);
    play();
  give_sea_range();
    give_sea_range();
    land_units({{2, 2}});
    window().animate_sea_transport();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(country(5).mpp(), c.mpp);
    if (!c.boards) {
      EXPECT_EQ(unit_at(2, 2), &corps);
      continue;
    }
    EXPECT_EQ(unit_at(2, 2), nullptr);
    auto* transport = dynamic_cast<TRANSPORT*>(unit_at(3, 2));
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(transport->id(), 14);
    EXPECT_EQ(transport->unit().get(), &corps);
    EXPECT_EQ(campaign().plan_map()->item_at(3, 2), transport_plan);
    EXPECT_EQ(campaign().plan_map()->item_at(2, 2), nullptr);
    const auto& route = campaign().waypoint_map()->item_at(3, 2);
    ASSERT_TRUE(route);
    EXPECT_NE(route, transport_plan->goal_position_list());
    EXPECT_TRUE(deep_equal(route, transport_plan->goal_position_list()));
  }
}

// With the port taken by a ship that cannot leave, the unit boards onto a
// free water tile beside the port.
TEST_F(Transport, AUnitBoardsBesideATakenPort) {
  coast();
  UNIT& corps = b.unit(2, 2, 1, 5, 8);
  corps.set_action_points(2);
  UNIT& cruiser = b.unit(3, 2, 10, 5, 8);
  cruiser.set_action_points(0);
  assign(10, {{7, 2}}, 2, 2);
  play();
  give_sea_range();
  land_units({{2, 2}});
  window().animate_amphibious_transport();
  EXPECT_EQ(unit_at(3, 2), &cruiser);
  EXPECT_EQ(unit_at(2, 2), nullptr);
  const auto now = where(&corps);
  EXPECT_EQ(now, std::make_pair(-1, -1));  // carried
  int transports = 0;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 6; ++y)
      if (auto* t = dynamic_cast<TRANSPORT*>(unit_at(x, y)); t != nullptr && t->unit().get() == &corps) {
        ++transports;
        EXPECT_EQ(t->id(), 15);
        EXPECT_EQ(distance({x, y}, {3, 2}), 1.0f);
      }
  EXPECT_EQ(transports, 1);
}

// A unit that boards leaves the attachment list of its headquarters, and a
// headquarters that boards leaves its units ashore: no list names a tile
// the unit has left, or a unit its headquarters cannot follow from the sea.
TEST_F(Transport, BoardingEndsAnAttachment) {
  for (const bool hq_boards : {false, true}) {
    SCOPED_TRACE(hq_boards ? "headquarters boards" : "unit boards");
    next_case();
    coast();
    UNIT& boarding = b.unit(2, 2, hq_boards ? 0 : 1, 5, 8);
    boarding.set_action_points(2);
    UNIT& ashore = b.unit(1, 2, hq_boards ? 1 : 0, 5, 8);
    const auto& attached = dynamic_cast<HQ&>(hq_boards ? boarding : ashore).attached_unit_list();
    attached->extend(new_map_position(hq_boards ? 1 : 2, 2));
    assign(10, {{7, 2}}, 2, 2);
    play();
    give_sea_range();
    land_units({{2, 2}});
    window().animate_amphibious_transport();
    ASSERT_EQ(unit_at(2, 2), nullptr);
    EXPECT_TRUE(attached->is_empty());
    EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(campaign()), "");
  }
}

// Each amphibious plan gets one readiness entry per run: half its
// amphibious transports, rounded half away from zero.
TEST_F(Transport, APlanNeedsHalfItsAmphibiousTransportsNearTheCoast) {
  for (const auto& [count, expected] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2}}) {
    SCOPED_TRACE(count);
    next_case();
    coast();
    // Far out at sea with one action point: none reaches the coast.
    auto amphibious = make_plan(10, {{0, 0}});
    campaign().plan_event_list()->extend(amphibious);
    for (int i = 0; i < count; ++i) {
      b.unit(7, i, 15, 5, 8).set_action_points(i == 0 ? 1 : 0);
      campaign().plan_map()->put_at(amphibious, 7, i);
    }
    play();
  give_sea_range();
    give_sea_range();
    amphibious_transports({{7, 0}});
    window().animate_amphibious_transport_move_and_unload();
    ASSERT_EQ(window().plan_list->count(), 1);
    ASSERT_EQ(window().plan_size_list->count(), 1);
    EXPECT_EQ(window().plan_size_list->first(), expected);
    EXPECT_EQ(unit_at(7, 0)->id(), 15);
  }
}

// The whole road of an amphibious plan: a corps boards in the port, its
// amphibious transport reaches the plan's coast the next turn and lands the
// corps, which leaves the plan.
TEST_F(Transport, AnAmphibiousLandingFromEmbarkationToUnload) {
  coast();
  b.side(2, 2);
  land(6, 0, 7, 5, 2);
  UNIT& corps = b.unit(2, 2, 1, 5, 8);
  corps.set_action_points(2);
  // The landing goal, then the sea position off it.
  auto amphibious = assign(10, {{6, 2}, {5, 2}}, 2, 2);
  amphibious->set_initial_size(1);
  play();
  give_sea_range();
  land_units({{2, 2}});
  window().animate_amphibious_transport();
  auto* transport = dynamic_cast<TRANSPORT*>(unit_at(3, 2));
  ASSERT_NE(transport, nullptr);
  ASSERT_EQ(transport->unit().get(), &corps);
  // The next turn.
  transport->set_action_points(4);
  transport->set_moved(false);
  amphibious_transports({{3, 2}});
  window().animate_amphibious_transport_move_and_unload();
  EXPECT_TRUE(window().replay_list()->is_empty());
  const auto landed = where(&corps);
  ASSERT_NE(landed, std::make_pair(-1, -1));
  EXPECT_GE(landed.first, 6);  // on the enemy coast
  EXPECT_TRUE(dynamic_cast<LAND_UNIT&>(corps).unloaded());
  EXPECT_EQ(amphibious->initial_size(), 0);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 6; ++y) EXPECT_EQ(campaign().plan_map()->item_at(x, y), nullptr) << x << "," << y;
}

// The land reorganization sends strong units of transport and amphibious
// plans toward the port they embark in, not toward the goal over the sea.
TEST_F(Transport, StrongUnitsOfTransportPlansHeadForThePort) {
  for (const std::int32_t plan : {4, 10}) {
    SCOPED_TRACE(plan);
    next_campaign();
    coast();
    b.side(2, 2);
    // A transport plan's goal is a port of its own over the sea; an
    // amphibious plan's an enemy coast.
    land(6, 0, 7, 5, plan == 4 ? 5 : 2);
    if (plan == 4) {
      b.resource(6, 2, 0, 10);
      b.tile(6, 2).set_type_id(3);
    }
    UNIT& corps = b.unit(1, 4, 1, 5, 8);
    corps.set_action_points(1);
    assign(plan, {{6, 2}, {5, 2}}, 1, 4);
    play();
    land_units({{1, 4}});
    rules().set_sorted_threatened_city_by_land_list(position_list({}));
    window().handle_land_unit_reorganization();
    const auto now = where(&corps);
    EXPECT_LT(distance(now, {3, 2}), distance({1, 4}, {3, 2})) << now.first << "," << now.second;
    EXPECT_EQ(corps.action_points(), 0);
  }
}

// Which amphibious transports the landing phase takes: one of an amphibious
// plan with at most two waypoints left sails and lands its corps on the
// plan's coast; with three left, or of a build-up plan, it stays loaded in
// port; one without a plan lands its corps on the nearest coast.
TEST_F(Transport, TheLandingPhaseTakesNearPlanTransportsAndFreeOnes) {
  enum class CASE { two_waypoints, three_waypoints, build_up, free };
  for (const CASE c : {CASE::two_waypoints, CASE::three_waypoints, CASE::build_up, CASE::free}) {
    SCOPED_TRACE(static_cast<int>(c));
    next_campaign();
    coast();
    b.side(2, 2);
    land(6, 0, 7, 5, 2);
    UNIT& corps = b.unit(2, 2, 1, 5, 8);
    corps.set_action_points(2);
    assign(10, {{6, 2}, {5, 2}}, 2, 2)->set_initial_size(1);
    play();
    give_sea_range();
    land_units({{2, 2}});
    window().animate_amphibious_transport();
    // Held here: a transport that lands its unit leaves the map.
    const ref<UNIT> held = campaign().unit_map()->item_at(3, 2);
    auto* transport = dynamic_cast<TRANSPORT*>(held.get());
    ASSERT_NE(transport, nullptr);
    ASSERT_EQ(transport->unit().get(), &corps);
    // The next turn.
    transport->set_action_points(4);
    transport->set_moved(false);
    if (c == CASE::three_waypoints) campaign().waypoint_map()->item_at(3, 2)->extend(at(4, 1));
    if (c == CASE::build_up) campaign().plan_map()->put_at(make_plan(3, {{6, 2}, {5, 2}}), 3, 2);
    if (c == CASE::free) {
      campaign().plan_map()->put_at(nullptr, 3, 2);
      campaign().waypoint_map()->put_at(nullptr, 3, 2);
    }
    amphibious_transports({{3, 2}});
    window().animate_amphibious_transport_move_and_unload();
    const auto landed = where(&corps);
    if (c == CASE::three_waypoints || c == CASE::build_up) {
      EXPECT_EQ(landed, std::make_pair(-1, -1));
      EXPECT_EQ(unit_at(3, 2), transport);
      EXPECT_EQ(transport->action_points(), 4);
    } else {
      ASSERT_NE(landed, std::make_pair(-1, -1));
      EXPECT_TRUE(dynamic_cast<LAND_UNIT&>(corps).unloaded());
      if (c == CASE::two_waypoints) { EXPECT_GE(landed.first, 6); }
    }
  }
}

// A sea transport sails into its plan's port, lands its unit beside it and
// releases the plan entry there: the plan's size and initial size drop by
// one.
TEST_F(Transport, ASeaTransportUnloadsInItsPlansPortAndReleasesTheUnit) {
  coast();
  UNIT& transport = b.unit(5, 2, 14, 5, 8);
  transport.set_action_points(4);
  auto transport_plan = assign(11, {{3, 2}}, 5, 2);
  transport_plan->set_size(2);
  transport_plan->set_initial_size(2);
  play();
  give_sea_range();
  window().animate_sea_transport_move_and_unload();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_EQ(transport_plan->size(), 1);
  EXPECT_EQ(transport_plan->initial_size(), 1);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 6; ++y) EXPECT_EQ(campaign().plan_map()->item_at(x, y), nullptr) << x << "," << y;
  EXPECT_EQ(unit_at(3, 2), nullptr);
  EXPECT_EQ(where(&transport), std::make_pair(-1, -1));
}

// A land unit pushed aside from the tile a transport unloads on takes its
// headquarters attachment along.
TEST_F(Transport, AUnitPushedAsideByALandingKeepsItsHeadquarters) {
  coast();
  UNIT& transport = b.unit(5, 2, 14, 5, 8);
  transport.set_action_points(4);
  assign(11, {{3, 2}}, 5, 2);
  UNIT& corps = b.unit(3, 2, 1, 5, 8);
  corps.set_action_points(2);
  auto& hq = dynamic_cast<HQ&>(b.unit(1, 2, 0, 5, 8));
  hq.attached_unit_list()->extend(new_map_position(3, 2));
  play();
  give_sea_range();
  window().animate_sea_transport_move_and_unload();
  const auto now = where(&corps);
  ASSERT_NE(now, std::make_pair(3, 2));
  ASSERT_EQ(hq.attached_unit_list()->count(), 1);
  EXPECT_EQ(std::make_pair(hq.attached_unit_list()->first()->x(), hq.attached_unit_list()->first()->y()), now);
  EXPECT_EQ(CAMPAIGN_CONSISTENCY::first_fault(campaign()), "");
}

// A sea transport follows a route of two positions toward its waypoint; an
// amphibious transport with the same route heads for its plan's last goal.
// With fog of war each handled transport takes one random draw.
TEST_F(Transport, TransportsFollowRoutesAboveTheirThreshold) {
  struct CASE {
    std::int32_t transport_id;
    std::int32_t plan_id;
    bool fog;
    std::pair<int, int> heads_for;
  };
  for (const CASE& c : {CASE{14, 11, false, {7, 0}}, CASE{15, 10, false, {4, 5}}, CASE{14, 11, true, {7, 0}}}) {
    SCOPED_TRACE(std::to_string(c.transport_id) + " " + std::to_string(c.fog));
    next_case();
    coast();
    UNIT& transport = b.unit(5, 3, c.transport_id, 5, 8);
    transport.set_action_points(2);
    auto transport_plan = assign(c.plan_id, {{4, 0}, {4, 5}}, 5, 3);
    auto route = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
    route->extend(at(4, 0));
    route->extend(at(7, 0));
    campaign().waypoint_map()->put_at(route, 5, 3);
    options().set_fog_of_war(c.fog);
    play();
  give_sea_range();
    give_sea_range();
    if (c.transport_id == 15)
      window().animate_amphibious_transport_move();
    else
      window().animate_sea_transport_move();
    const auto now = where(&transport);
    EXPECT_LT(distance(now, c.heads_for), distance({5, 3}, c.heads_for));
    EXPECT_EQ(campaign().plan_map()->item_at(now.first, now.second), transport_plan);
    EXPECT_EQ(campaign().waypoint_map()->item_at(now.first, now.second), route);
    EXPECT_EQ(campaign().waypoint_map()->item_at(5, 3), nullptr);
    EXPECT_EQ(route->count(), 2);
    if (c.transport_id == 15) { EXPECT_EQ(transport.action_points(), 0); }
    EXPECT_EQ(draws(), c.fog ? 1 : 0);
  }
}

// A transport that stands on its route's next waypoint stays and strikes it
// from the route.
TEST_F(Transport, ATransportOnItsWaypointStrikesIt) {
  coast();
  UNIT& transport = b.unit(6, 3, 14, 5, 8);
  transport.set_action_points(2);
  assign(11, {{4, 0}}, 6, 3);
  auto route = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  route->extend(at(4, 0));
  route->extend(at(6, 3));
  campaign().waypoint_map()->put_at(route, 6, 3);
  play();
  give_sea_range();
  window().animate_sea_transport_move();
  EXPECT_EQ(where(&transport), std::make_pair(6, 3));
  EXPECT_EQ(route->count(), 1);
  EXPECT_EQ(transport.action_points(), 2);
}

}  // namespace
}  // namespace qv7::test
