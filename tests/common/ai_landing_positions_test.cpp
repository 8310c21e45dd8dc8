// Boarding, unloading, landing and stepping aside, on a map with a sea in
// the west (columns 0 to 5) and British land in the east; the Allies move.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/transport.hpp"
#include "common/model/weather.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using test::CELL;
using test::cell;
using test::none;
using test::reach;
std::pair<CELL, CELL> cells(const ref<MAP_EDGE>& e) {
  return e ? std::pair{cell(e->node1()), cell(e->node2())} : std::pair{none, none};
}


struct COAST : RULES_FIXTURE {
  COAST() : RULES_FIXTURE(14, 10, false) {
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    campaign().set_movement_cost_list(costs);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x <= 5; ++x) set_tile(x, y, 2, 0, 0, 0);
    set_tile(6, 4, 3);
    port(6, 4);
    auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
    zone = std::make_shared<WEATHER>();
    zones->extend(zone);
    campaign().set_weather_zone_list(zones);
    connect();
  }
  void connect() {
    game().calculate_land_connection_map(false);
    game().calculate_naval_connection_map(true);
  }
  RESOURCE& place(int x, int y, int kind, int type_id = 1, int strength = 10) {
    auto r = std::make_shared<RESOURCE>();
    r->set_id(kind);
    r->set_type_id(type_id);
    r->set_strength(strength);
    campaign().resource_map()->put_at(r, x, y);
    return *r;
  }
  RESOURCE& port(int x, int y, int strength = 10) { return place(x, y, 0, 3, strength); }
  ref<UNIT> transport(int x, int y, int id = 14) {
    auto t = std::make_shared<TRANSPORT>();
    t->make(2, id, 1, 1, 0, 0);
    t->set_action_points(6);
    campaign().unit_map()->put_at(t, x, y);
    return t;
  }
  // Puts (x, y) in the weather zone with the given state, weather on.
  void weather_at(int x, int y, int zone_kind, int primary) {
    options().set_weather(true);
    zone->set_zone(zone_kind);
    zone->set_primary(primary);
    campaign().weather_map()->put_at(1, x, y);
  }
  ref<WEATHER> zone;
};

TEST(LandingPositions, BumpTakesTheFirstEmptyTileWithoutANeutralPlaceOrEnemyPort) {
  COAST f;
  f.put_unit(8, 4, 1, 1, 1);
  f.set_tile(8, 5, 1, 0, 7, 7);
  f.place(8, 5, 3);  // neutral city
  f.set_tile(8, 6, 1, 0, 5, 5);
  f.place(8, 6, 0);  // enemy port
  f.set_tile(8, 7, 1, 0, 5, 5);
  f.place(8, 7, 2);  // enemy mine
  GAME& g = f.game();
  EXPECT_EQ(cell(g.calculate_nearest_unit_bump_position(at(8, 4), reach({{8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}}))),
            (CELL{8, 7}));
  EXPECT_EQ(cell(g.calculate_nearest_unit_bump_position(at(8, 4), reach({{8, 4}, {8, 5}, {8, 6}}))), none);
  f.set_tile(8, 5, 1, 0, 1, 1);  // the city is now British
  EXPECT_EQ(cell(g.calculate_nearest_unit_bump_position(at(8, 4), reach({{8, 4}, {8, 5}, {8, 6}}))), (CELL{8, 5}));
}

TEST(LandingPositions, TransportPositionBesideAStrongPortOrNearestTileBesideAPort) {
  COAST f;
  GAME& g = f.game();
  f.put_unit(7, 4, 1, 1, 1);  // a corps next to the port at (6, 4)
  EXPECT_EQ(cell(g.calculate_nearest_transport_position(at(7, 4), at(2, 2), false, false)), (CELL{7, 4}));
  f.campaign().resource_map()->item_at(6, 4)->set_strength(4);
  // The free tiles beside the port: (7, 3), (6, 3), (8, 4), (6, 5); (7, 3)
  // is nearest.
  EXPECT_EQ(cell(g.calculate_nearest_transport_position(at(7, 4), at(2, 2), false, false)), (CELL{7, 3}));
  EXPECT_EQ(cell(g.calculate_nearest_transport_position(at(7, 4), at(2, 2), true, false)), (CELL{7, 3}));
  // A lake: no port opens onto it.
  f.set_tile(12, 8, 2, 0, 0, 0);
  f.connect();
  EXPECT_EQ(cell(g.calculate_nearest_transport_position(at(7, 4), at(12, 8), true, false)), none);
  EXPECT_EQ(cell(g.calculate_nearest_transport_position(at(7, 4), at(12, 8), false, false)), (CELL{7, 3}));
}

// The first strictly nearest tile beside a port, by land path where the
// region must match: the plain scan of the ports' tiles in list order, on
// coasts with ports of any strength, land of costs 1 to 3 and units in the
// way, so that the step count and the path often rank the tiles apart.
TEST(LandingPositions, TransportPositionIsTheFirstNearestOfThePlainScan) {
  std::mt19937 rng(4711);
  int by_path = 0;
  for (int round = 0; round < 40; ++round) {
    COAST f;
    GAME& g = f.game();
    for (int x = 6; x < 14; ++x)
      for (int y = 0; y < 10; ++y) {
        if (x % 2 != 0 && y == 9) continue;
        f.tile(x, y).set_movement_cost(1 + int(rng() % 3));
        if (x == 6 && y != 4 && rng() % 3 == 0) f.port(x, y, int(rng() % 10));
        if (x > 6 && rng() % 8 == 0) f.put_unit(x, y, 1, 1, 1);
      }
    f.connect();
    for (int pair = 0; pair < 8; ++pair) {
      const ref<MAP_POSITION> from = at(7 + int(rng() % 7), int(rng() % 9));
      if (g.campaign()->unit_map()->item_at(from->x(), from->y())) continue;
      const ref<MAP_POSITION> goal = at(int(rng() % 6), int(rng() % 10));
      for (const bool same_region : {false, true}) {
        const MAP<std::int32_t>& land = *g.land_connection_map();
        const MAP<std::int32_t>& sea = *g.naval_connection_map();
        float best = 1000.0f;
        ref<MAP_POSITION> nearest;
        bool boards_here = false;
        if (g.adjacent_resource_type(from, 1, 0, 5, false)) {
          const ref<MAP_POSITION> port = g.adjacent_resource_type_position(from, 1, 0, 5, false);
          boards_here = !same_region || sea.item_at(port->x(), port->y()) == sea.item_at(goal->x(), goal->y());
        }
        const ref<POSITION_LIST> ports = g.friendly_port_position_list();
        for (const auto& port : ports->items()) {
          if (!g.adjacent_empty_tile(port, 2, 1, false)) continue;
          const ref<POSITION_LIST> beside = g.adjacent_empty_tile_list(port, 2, 1, false);
          for (const auto& t : beside->items()) {
            if (same_region && (land.item_at(t->x(), t->y()) != land.item_at(from->x(), from->y()) ||
                                sea.item_at(port->x(), port->y()) != sea.item_at(goal->x(), goal->y())))
              continue;
            const float d = same_region ? g.calculate_distance_between_land_positions(from, t, true, false)
                                        : g.calculate_distance_between_positions(from, t);
            if (d < best) {
              best = d;
              nearest = t;
            }
          }
        }
        const CELL expected = boards_here ? cell(from) : cell(nearest);
        ASSERT_EQ(cell(g.calculate_nearest_transport_position(from, goal, same_region, false)), expected)
            << "round " << round << " pair " << pair << " same region " << same_region;
        if (same_region && !boards_here && nearest &&
            best > g.calculate_distance_between_positions(from, nearest))
          ++by_path;
      }
    }
  }
  EXPECT_GT(by_path, 50);  // the path is often longer than the step count
}

TEST(LandingPositions, SeaTransportUnloadsInAPortUnlessFrozen) {
  COAST f;
  GAME& g = f.game();
  f.transport(6, 4);
  EXPECT_EQ(cell(g.calculate_best_transport_unload_position(at(6, 4))), (CELL{7, 3}));
  f.weather_at(6, 4, 1, 0);
  EXPECT_EQ(cell(g.calculate_best_transport_unload_position(at(6, 4))), none);
  f.options().set_weather(false);
  EXPECT_EQ(cell(g.calculate_best_transport_unload_position(at(6, 4))), (CELL{7, 3}));
  // Not in a port: no unloading.
  f.transport(5, 6);
  EXPECT_EQ(cell(g.calculate_best_transport_unload_position(at(5, 6))), none);
}

TEST(LandingPositions, AmphibiousUnloadWeatherAndLandMass) {
  COAST f;
  GAME& g = f.game();
  // (4, 4) is an island of one tile; the transport at (5, 4) borders it and
  // the main land ((6, 4), (6, 5), (7, 4)).
  f.set_tile(4, 4, 1);
  f.connect();
  f.transport(5, 4, 15);
  EXPECT_EQ(cell(g.calculate_best_amphibious_unload_position(at(5, 4), at(4, 4))), (CELL{4, 4}));
  const CELL main_land = cell(g.calculate_best_amphibious_unload_position(at(5, 4), at(10, 4)));
  EXPECT_NE(main_land, none);
  EXPECT_NE(main_land, (CELL{4, 4}));
  f.weather_at(5, 4, 0, 2);  // snow at sea
  EXPECT_EQ(cell(g.calculate_best_amphibious_unload_position(at(5, 4), at(10, 4))), none);

  // In the port snow does not stop a landing, frost does.
  f.campaign().unit_map()->put_at(nullptr, 5, 4);
  f.transport(6, 4, 15);
  f.weather_at(6, 4, 0, 2);
  EXPECT_NE(cell(g.calculate_best_amphibious_unload_position(at(6, 4), at(10, 4))), none);
  f.weather_at(6, 4, 1, 0);
  EXPECT_EQ(cell(g.calculate_best_amphibious_unload_position(at(6, 4), at(10, 4))), none);
}

TEST(LandingPositions, SeaTransportDisembarksAtTheGoalPortWhenItCanBeEntered) {
  COAST f;
  GAME& g = f.game();
  f.transport(3, 4);
  EXPECT_EQ(cell(g.calculate_best_transport_disembark_position(at(3, 4), at(3, 4), reach({{3, 4}}))), (CELL{3, 4}));
  EXPECT_EQ(cell(g.calculate_best_transport_disembark_position(at(3, 4), at(6, 4), reach({{3, 4}, {6, 4}}))),
            (CELL{6, 4}));
  EXPECT_EQ(cell(g.calculate_best_transport_disembark_position(at(3, 4), at(6, 4), reach({{3, 4}}))), none);
  // A British corps in the port that can step aside is no obstacle; one
  // without action points, or another transport, is.
  auto corps = f.put_unit(6, 4, 1, 1, 1);
  corps->set_action_points(2);
  EXPECT_EQ(cell(g.calculate_best_transport_disembark_position(at(3, 4), at(6, 4), reach({{3, 4}, {6, 4}}))),
            (CELL{6, 4}));
  corps->set_action_points(0);
  EXPECT_EQ(cell(g.calculate_best_transport_disembark_position(at(3, 4), at(6, 4), reach({{3, 4}, {6, 4}}))), none);
  f.transport(6, 4);
  EXPECT_EQ(cell(g.calculate_best_transport_disembark_position(at(3, 4), at(6, 4), reach({{3, 4}, {6, 4}}))), none);
}

TEST(LandingPositions, AmphibiousDisembarkPairsStagingAndLanding) {
  COAST f;
  GAME& g = f.game();
  f.transport(5, 4, 15);
  const CELL land_goal{8, 4};
  // From its own position the transport lands next to the goal.
  auto own = cells(g.calculate_best_amphibious_disembark_position(at(5, 4), at(8, 4), at(3, 4),
                                                                  reach({{5, 4}, {5, 6}})));
  EXPECT_EQ(own.first, (CELL{5, 4}));
  EXPECT_NE(own.second, none);
  EXPECT_NE(own.second, land_goal);
  // From the port it could land on the goal itself: strictly nearer.
  auto port = cells(g.calculate_best_amphibious_disembark_position(at(5, 4), at(8, 4), at(3, 4),
                                                                   reach({{5, 4}, {5, 6}, {6, 4}})));
  EXPECT_EQ(port, (std::pair{CELL{6, 4}, land_goal}));

  // A friendly air fleet on the goal: only with rebasing, and not in snow.
  auto air = std::make_shared<AIR_FLEET>();
  air->make(1, 7, 1, 1, 0, 0);
  air->set_action_points(3);
  f.campaign().unit_map()->put_at(air, 8, 4);
  auto with_air = [&] {
    return cells(g.calculate_best_amphibious_disembark_position(at(5, 4), at(8, 4), at(3, 4),
                                                                reach({{5, 4}, {6, 4}})));
  };
  f.campaign().set_rebasing(false);
  EXPECT_NE(with_air().second, land_goal);
  f.campaign().set_rebasing(true);
  EXPECT_EQ(with_air().second, land_goal);
  f.weather_at(8, 4, 0, 2);
  EXPECT_NE(with_air().second, land_goal);
  // An enemy unit there never gives way.
  f.options().set_weather(false);
  f.put_unit(8, 4, 1, 1, 5);
  EXPECT_NE(with_air().second, land_goal);
}

TEST(LandingPositions, NearestCoastFirstFoundAmongEqualDistances) {
  COAST f;
  GAME& g = f.game();
  // Both German tiles beside (5, 4) lie one step from it; (6, 4) comes
  // first in neighbour order.
  f.set_tile(6, 4, 3, 0, 5, 5);
  f.set_tile(6, 5, 1, 0, 5, 5);
  EXPECT_EQ(cells(g.calculate_nearest_coastal_position_from_sea_position(at(5, 4), 0, true)),
            (std::pair{CELL{5, 4}, CELL{6, 4}}));
  f.set_tile(6, 4, 3, 0, 1, 1);
  EXPECT_EQ(cells(g.calculate_nearest_coastal_position_from_sea_position(at(5, 4), 0, true)),
            (std::pair{CELL{5, 4}, CELL{6, 5}}));
  EXPECT_EQ(cells(g.calculate_nearest_coastal_position_from_sea_position(at(5, 4), 0, false)),
            (std::pair{CELL{5, 4}, CELL{6, 4}}));
  // The transport's own tile is passed over; with no steps nothing else is
  // looked at.
  f.transport(5, 4);
  EXPECT_EQ(cells(g.calculate_nearest_coastal_position_from_sea_position(at(5, 4), 0, true)), (std::pair{none, none}));
  // One step on, the coastal tile (6, 4) is taken first and borders (6, 5).
  EXPECT_EQ(cells(g.calculate_nearest_coastal_position_from_sea_position(at(5, 4), 1, true)),
            (std::pair{CELL{6, 4}, CELL{6, 5}}));
}

}  // namespace
}  // namespace qv7
