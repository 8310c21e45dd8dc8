// The computer opponent's reorganization on small maps: where land, air and
// naval units head by their plans' rows, the paratroops' drop preparation,
// and the move's neutral regions, rail cost, grounding and random draws.
#include <gtest/gtest.h>

#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/sub.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/ai_phases_fixture.hpp"

namespace qv7::test {
namespace {

class Reorganization : public AI_PHASES {
 protected:
  // The lists the turn driver leaves before the phase.
  void lists(const CELLS& land_units, const CELLS& threatened = {}, const CELLS& naval_units = {}) {
    rules().set_sorted_offensive_land_unit_list(position_list(land_units));
    rules().set_sorted_threatened_city_by_land_list(position_list(threatened));
    rules().set_sorted_offensive_naval_unit_list(position_list(naval_units));
  }
  void add_weather_zone(std::int32_t zone_kind, std::int32_t primary, const CELLS& cells) {
    auto zone = std::make_shared<WEATHER>();
    zone->make();
    zone->set_zone(zone_kind);
    zone->set_primary(primary);
    campaign().weather_zone_list()->extend(zone);
    for (const auto& [x, y] : cells) campaign().weather_map()->put_at(campaign().weather_zone_list()->count(), x, y);
  }
};

enum class HEADS { stays, goal, city };

// Each plan row sends the unit at (4,2) to the plan's goal (0,2) or keeps
// it where it stands.
TEST_F(Reorganization, LandUnitsHeadWhereTheirPlanRowSays) {
  struct CASE {
    std::int32_t plan;  // -1: no plan
    std::int32_t unit_id;
    std::int32_t strength;
    std::int32_t entrenchment;
    bool goal_is_capital;
    std::int32_t action_points;
    HEADS heads;
  };
  const CASE cases[] = {
      {0, 1, 8, 0, false, 2, HEADS::stays},   // garrison
      {1, 1, 8, 0, false, 2, HEADS::stays},   // fortify
      {2, 1, 8, 0, false, 2, HEADS::goal},    // build-up offensive
      {7, 1, 8, 0, false, 2, HEADS::stays},   // build-up fleet
      {8, 1, 8, 0, false, 2, HEADS::goal},    // offensive, strong
      {9, 1, 8, 0, false, 2, HEADS::goal},    // defensive, not dug in
      {9, 1, 8, 4, false, 2, HEADS::stays},   // defensive, dug in
      {9, 1, 8, 4, true, 2, HEADS::goal},     // defensive, dug in, the goal a capital
      {14, 1, 8, 0, false, 2, HEADS::stays},  // fleet
      {8, 1, 8, 0, false, 0, HEADS::stays},   // no action points
      {8, 7, 8, 0, false, 2, HEADS::stays},   // an air fleet is not the land phase's
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.plan) + " " + std::to_string(c.strength) + " " + std::to_string(c.entrenchment) +
                 " " + std::to_string(c.unit_id));
    next_case();
    land(0, 0, 7, 5);
    UNIT& unit = b.unit(4, 2, c.unit_id, 5, c.strength);
    unit.set_action_points(c.action_points);
    if (auto* dug_in = dynamic_cast<LAND_UNIT*>(&unit)) dug_in->set_entrenchment(c.entrenchment);
    if (c.goal_is_capital) {
      b.resource(0, 2, 4);
      country(5).capitals_list()->extend(at(0, 2));
    }
    if (c.plan >= 0) assign(c.plan, {{0, 2}}, 4, 2);
    play();
    lists({{4, 2}});
    window().handle_land_unit_reorganization();
    EXPECT_TRUE(window().replay_list()->is_empty());
    const auto now = where(&unit);
    switch (c.heads) {
      case HEADS::stays:
        EXPECT_EQ(now, std::make_pair(4, 2));
        EXPECT_EQ(unit.action_points(), c.action_points);
        break;
      case HEADS::goal:
        EXPECT_LT(distance(now, {0, 2}), distance({4, 2}, {0, 2}));
        EXPECT_EQ(unit.action_points(), 0);
        // The plan entry goes along with the unit.
        EXPECT_NE(campaign().plan_map()->item_at(now.first, now.second), nullptr);
        EXPECT_EQ(campaign().plan_map()->item_at(4, 2), nullptr);
        break;
      case HEADS::city:
        break;
    }
  }
}

// Units sent to a city or the enemy: the friendly city at (1,2) lies west of
// the unit at (3,2), the Allied land with its unit at (6,2) and city at
// (6,3) east of it, and the plan's goal (5,2) east too. A weak unit, one of
// a country not at war and a headquarters head for the own city; a strong
// one for the nearest enemy unit, else the enemy's city, else its own city.
// Cities and units are kept off the map's frame, which belongs to no land
// region.
TEST_F(Reorganization, UnitsHeadForTheNearestCityOrEnemy) {
  enum class GOES { west, east, stays };
  struct CASE {
    std::int32_t plan;  // -1: no plan
    std::int32_t unit_id;
    std::int32_t strength;
    std::int32_t activation;
    bool enemy_unit;
    bool enemy_city;
    bool busy;  // engineers building, paratroops prepared
    GOES goes;
  };
  const CASE cases[] = {
      {-1, 1, 4, 100, true, true, false, GOES::west},    // weak
      {-1, 1, 8, 50, true, true, false, GOES::west},     // not at war: any own city
      {-1, 0, 8, 100, true, true, false, GOES::west},    // headquarters
      {-1, 1, 8, 100, true, true, false, GOES::east},    // the enemy unit
      {-1, 1, 8, 100, false, true, false, GOES::east},   // the enemy city
      {-1, 1, 8, 100, false, false, false, GOES::west},  // neither: the own city
      {8, 1, 4, 100, false, false, false, GOES::west},   // offensive, weak
      {10, 1, 4, 100, false, false, false, GOES::west},  // amphibious, weak
      {-1, 3, 4, 100, false, false, true, GOES::stays},  // engineers building
      {-1, 4, 4, 100, false, false, true, GOES::stays},  // paratroops prepared
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.plan) + " " + std::to_string(c.unit_id) + " " + std::to_string(c.strength) + " " +
                 std::to_string(c.activation) + " " + std::to_string(c.enemy_unit) + std::to_string(c.enemy_city));
    next_campaign();
    b.side(5, 1, c.activation).side(2, 2);
    land(0, 0, 5, 5);
    land(6, 0, 7, 5, 2);
    b.resource(1, 2, 3);
    if (c.enemy_city) b.resource(6, 3, 3);
    if (c.enemy_unit) b.unit(6, 2, 1, 2, 8);
    UNIT& unit = b.unit(3, 2, c.unit_id, 5, c.strength);
    unit.set_action_points(1);
    if (c.busy && c.unit_id == 3) dynamic_cast<ENGINEERS&>(unit).set_fortification_start_date(day(1939, 9, 1));
    if (c.busy && c.unit_id == 4) dynamic_cast<PARATROOPS&>(unit).set_prepared(true);
    if (c.plan >= 0) assign(c.plan, {{5, 2}}, 3, 2);
    play();
    lists({{3, 2}});
    window().handle_land_unit_reorganization();
    const int x = where(&unit).first;
    EXPECT_EQ(x < 3 ? GOES::west : x > 3 ? GOES::east : GOES::stays, c.goes) << "now in column " << x;
    EXPECT_EQ(unit.action_points(), c.goes == GOES::stays ? 1 : 0);
  }
}

// An offensive's unit on a threatened city holds it; off the threatened
// list it leaves.
TEST_F(Reorganization, AUnitOnAThreatenedCityHoldsIt) {
  for (const bool threatened : {true, false}) {
    SCOPED_TRACE(threatened);
    next_case();
    land(0, 0, 7, 5);
    b.resource(4, 2, 3);
    UNIT& unit = b.unit(4, 2, 1, 5, 8);
    unit.set_action_points(2);
    assign(8, {{0, 2}}, 4, 2);
    play();
    lists({{4, 2}}, threatened ? CELLS{{4, 2}} : CELLS{});
    window().handle_land_unit_reorganization();
    EXPECT_EQ(where(&unit) == std::make_pair(4, 2), threatened);
  }
}

// Strong paratroops cut off from their plan's goal by sea get ready to
// drop on it when their operational range reaches it (halved in mud); ready
// ones join the plan, stay and have no action points left; otherwise they
// keep their action points.
TEST_F(Reorganization, ParatroopsPrepareADropOnAGoalOverTheSea) {
  for (const bool mud : {false, true}) {
    SCOPED_TRACE(mud);
    next_case();
    b.side(2, 2);
    land(0, 0, 2, 5);
    land(5, 0, 7, 5, 2);
    UNIT& paratroops = b.unit(1, 2, 4, 5, 8);
    paratroops.set_action_points(2);
    UNIT& enemy = b.unit(6, 2, 1, 2, 5);
    UNIT& friend_nearby = b.unit(5, 2, 1, 5, 10);
    friend_nearby.set_action_points(3);
    auto offensive = make_plan(2, {{6, 2}});
    campaign().plan_event_list()->extend(offensive);
    if (mud) add_weather_zone(0, 1, {{1, 2}});
    options().set_weather(true);
    play();
    paratroops.combat_target_info()->set_ap(3);
    paratroops.combat_target_info()->set_opr(4);
    country(5).combat_target_info()->item(1)->set_ap(3);
    lists({{1, 2}});
    window().handle_land_unit_reorganization();
    const bool prepared = dynamic_cast<PARATROOPS&>(paratroops).prepared();
    EXPECT_EQ(where(&paratroops), std::make_pair(1, 2));
    EXPECT_EQ(prepared, !mud);
    EXPECT_EQ(paratroops.action_points(), mud ? 2 : 0);
    EXPECT_EQ(campaign().plan_map()->item_at(1, 2), mud ? nullptr : offensive);
    EXPECT_EQ(where(&enemy), std::make_pair(6, 2));
  }
}

// A destination on neutral ground counts neutral land into the regions for
// the move only: afterwards the map is the one without neutral land.
TEST_F(Reorganization, ANeutralDestinationLeavesTheRegionsWithoutNeutralLand) {
  land(0, 0, 4, 5);
  land(5, 0, 7, 5, 20);  // a neutral minor
  for (int x = 5; x <= 7; ++x)
    for (int y = 0; y <= 5; ++y) b.tile(x, y).set_control_id(7);
  UNIT& unit = b.unit(2, 2, 1, 5, 8);
  unit.set_action_points(2);
  assign(8, {{6, 2}}, 2, 2);
  play();
  lists({{2, 2}});
  rules().calculate_land_connection_map(false);
  const ref<MAP<std::int32_t>> without = deep_twin(rules().land_connection_map());
  rules().calculate_land_connection_map(true);
  window().handle_land_unit_reorganization();
  EXPECT_NE(where(&unit), std::make_pair(2, 2));
  EXPECT_TRUE(deep_equal(rules().land_connection_map(), without));
}

// Air units rebase only where the campaign allows rebasing and, under the
// weather option, not out of snow or a frozen zone.
TEST_F(Reorganization, AirUnitsStayGroundedWithoutRebasingOrInSnow) {
  struct CASE {
    bool rebasing;
    std::int32_t zone_kind;  // -1: no zone
    std::int32_t primary;
    bool moves;
  };
  for (const CASE c : {CASE{true, -1, 0, true}, CASE{false, -1, 0, false}, CASE{true, 0, 2, false},
                       CASE{true, 1, 0, false}, CASE{true, 0, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.rebasing) + " " + std::to_string(c.zone_kind) + " " + std::to_string(c.primary));
    next_case();
    land(0, 0, 7, 5);
    campaign().set_rebasing(c.rebasing);
    UNIT& air = b.unit(6, 2, 7, 5, 8);
    air.set_action_points(3);
    assign(9, {{0, 2}}, 6, 2);
    if (c.zone_kind >= 0) add_weather_zone(c.zone_kind, c.primary, {{6, 2}});
    options().set_weather(true);
    play();
    lists({{6, 2}});
    window().handle_air_unit_reorganization();
    EXPECT_EQ(where(&air) != std::make_pair(6, 2), c.moves);
  }
}

// Air fleets by their plan's row: the own city at (1,2) lies west of the
// fleet at (3,2), the goals east, (5,2) within its strike range (1) and
// (6,2) beyond it, and the Allies' corps at (6,4). Fortify and garrison
// fleets stay; a strong build-up fleet flies to a goal it cannot
// strike yet, an amphibious one likewise; weak fleets rebase to the own
// city; a strong fleet without a plan goes for the enemy.
TEST_F(Reorganization, AirUnitsHeadWhereTheirPlanRowSays) {
  enum class GOES { west, east, stays };
  struct CASE {
    std::int32_t plan;  // -1: no plan
    std::int32_t strength;
    std::pair<int, int> goal;
    GOES goes;
  };
  const CASE cases[] = {
      {1, 8, {6, 2}, GOES::stays},   // fortify: no destination
      {0, 8, {6, 2}, GOES::stays},   // garrison: passed over
      {2, 8, {5, 2}, GOES::stays},   // build-up, the goal within strike range
      {2, 8, {6, 2}, GOES::east},    // build-up, the goal beyond it
      {10, 8, {5, 2}, GOES::stays},  // amphibious, the goal within strike range
      {8, 4, {6, 2}, GOES::west},    // offensive, weak: the own city
      {-1, 4, {6, 2}, GOES::west},   // no plan, weak: the own city
      {-1, 8, {6, 2}, GOES::east},   // no plan, strong: the enemy
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(std::to_string(c.plan) + " " + std::to_string(c.strength) + " " + std::to_string(c.goal.first));
    next_campaign();
    b.side(2, 2);
    land(0, 0, 5, 5);
    land(6, 0, 7, 5, 2);
    campaign().set_rebasing(true);
    b.resource(1, 2, 3);
    b.unit(6, 4, 1, 2, 8);
    UNIT& air = b.unit(3, 2, 7, 5, c.strength);
    air.set_action_points(1);
    if (c.plan >= 0) assign(c.plan, {c.goal}, 3, 2);
    play();
    air.combat_target_info()->set_sr(1);
    lists({{3, 2}});
    window().handle_air_unit_reorganization();
    const int x = where(&air).first;
    EXPECT_EQ(x < 3 ? GOES::west : x > 3 ? GOES::east : GOES::stays, c.goes) << "now in column " << x;
  }
}

// A plan's goal comes from the campaign's scripts and may lie at sea, where
// no country owns the tile: the fleet still flies towards it.
TEST_F(Reorganization, AnAirFleetHeadsForAGoalAtSea) {
  next_campaign();
  b.side(2, 2);
  land(0, 0, 5, 5);
  land(7, 0, 7, 5, 2);
  campaign().set_rebasing(true);
  b.resource(1, 2, 3);
  b.unit(7, 4, 1, 2, 8);
  UNIT& air = b.unit(3, 2, 7, 5, 8);
  air.set_action_points(1);
  assign(2, {{6, 2}}, 3, 2);
  play();
  air.combat_target_info()->set_sr(1);
  lists({{3, 2}});
  window().handle_air_unit_reorganization();
  EXPECT_GT(where(&air).first, 3);
}

// Warships: an offensive's strong and supplied ship heads for the goal, a
// weak one for port; a garrison's ship stays; with fog of war a submarine's
// move takes one random draw, without none.
TEST_F(Reorganization, WarshipsHeadForTheirGoalOrPort) {
  struct CASE {
    std::int32_t plan;
    std::int32_t unit_id;
    std::int32_t strength;
    bool fog;
    HEADS heads;
    std::int32_t draws;
  };
  for (const CASE c : {CASE{8, 9, 8, false, HEADS::goal, 0}, CASE{8, 9, 4, false, HEADS::city, 0},
                       CASE{0, 9, 8, false, HEADS::stays, 0}, CASE{8, 12, 8, true, HEADS::goal, 1},
                       CASE{8, 12, 8, false, HEADS::goal, 0}}) {
    SCOPED_TRACE(std::to_string(c.plan) + " " + std::to_string(c.unit_id) + " " + std::to_string(c.fog));
    next_case();
    land(7, 0, 7, 5);
    b.resource(7, 4, 0);  // the port
    b.tile(7, 4).set_type_id(3);
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);
    UNIT& ship = b.unit(3, 2, c.unit_id, 5, c.strength);
    ship.set_action_points(2);
    assign(c.plan, {{0, 0}}, 3, 2);
    options().set_fog_of_war(c.fog);
    play();
    lists({}, {}, {{3, 2}});
    window().handle_naval_unit_reorganization();
    const auto now = where(&ship);
    if (c.heads == HEADS::stays) { EXPECT_EQ(now, std::make_pair(3, 2)); }
    if (c.heads == HEADS::goal) { EXPECT_LT(distance(now, {0, 0}), distance({3, 2}, {0, 0})); }
    if (c.heads == HEADS::city) { EXPECT_LT(distance(now, {7, 4}), distance({3, 2}, {7, 4})); }
    // A moved warship leaves its plan.
    if (c.heads != HEADS::stays) { EXPECT_EQ(campaign().plan_map()->item_at(3, 2), nullptr); }
    EXPECT_EQ(draws(), c.draws);
  }
}

// Warships without a plan at (6,2), the port at (7,4) beside them and a
// convoy route in column 1, three sea steps west. A submarine hunts an
// Allied convoy, but in summer only within twice its action points (1); a
// cruiser hunts the Allied submarine lying beside an Axis convoy's route in
// the months 4 to 11 only. Otherwise both head for port.
TEST_F(Reorganization, WarshipsWithoutAPlanHuntConvoysInTheirSeason) {
  enum class GOES { hunt, port };
  struct CASE {
    std::int32_t unit_id;
    std::int32_t month;
    GOES goes;
  };
  for (const CASE c : {CASE{12, 7, GOES::port}, CASE{12, 10, GOES::hunt}, CASE{10, 3, GOES::port},
                       CASE{10, 5, GOES::hunt}}) {
    SCOPED_TRACE(std::to_string(c.unit_id) + " in month " + std::to_string(c.month));
    next_campaign();
    b.side(2, 2).side(3, 2);
    land(7, 0, 7, 5);
    b.resource(7, 4, 0);
    b.tile(7, 4).set_type_id(3);
    for (int x = 0; x < 7; ++x)
      for (int y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);
    campaign().set_date(day(1940, c.month, 1));
    const bool cruiser = c.unit_id == 10;
    if (cruiser) b.unit(2, 3, 12, 2, 8);
    UNIT& ship = b.unit(6, 2, c.unit_id, 5, 8);
    ship.set_action_points(2);
    play();
    ship.combat_target_info()->set_ap(cruiser ? 2 : 1);
    auto convoy = std::make_shared<CONVOY_EVENT>();
    convoy->set_country_id(cruiser ? 5 : 2);
    convoy->set_transfer_id(cruiser ? 1 : 3);
    convoy->set_source_position(at(1, 1));
    convoy->set_destination_position(at(1, 3));
    rules().active_convoy_event_list()->extend(convoy);
    rules().active_convoy_event_path_list()->extend(position_list({{1, 1}, {1, 2}, {1, 3}}));
    lists({}, {}, {{6, 2}});
    window().handle_naval_unit_reorganization();
    const auto now = where(&ship);
    const GOES went = now.first < 6 ? GOES::hunt : GOES::port;
    EXPECT_EQ(went, c.goes) << "now at " << now.first << "," << now.second;
    if (went == GOES::port) { EXPECT_LT(distance(now, {7, 4}), distance({6, 2}, {7, 4})); }
  }
}

}  // namespace
}  // namespace qv7::test
