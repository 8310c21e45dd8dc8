// Nearest city and port searches: own place, adjacent place, list scan with
// its ties and region, activation and threat tests, and the connection map
// each search leaves behind.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

// A 14 x 10 map of British land; the Allies move, so it is friendly.
struct PLACES : RULES_FIXTURE {
  PLACES() : RULES_FIXTURE(14, 10, false) {}

  RESOURCE& place(int x, int y, int kind, int type_id = 1) {
    auto r = std::make_shared<RESOURCE>();
    r->set_id(kind);
    r->set_type_id(type_id);
    campaign().resource_map()->put_at(r, x, y);
    return *r;
  }
  void sea(int x, int y) { set_tile(x, y, 2, 0, 0, 0); }
  void coast(int x, int y, int control = 1) { set_tile(x, y, 3, 0, control, control); }
};

using test::cell;
using test::none;

TEST(NearestPlaces, ListsFollowScanOrderAndSide) {
  PLACES f;
  f.place(5, 2, 3);
  f.place(2, 7, 4);
  f.place(2, 3, 6);
  f.place(4, 4, 5);  // a fortification is no city
  f.place(6, 6, 0);
  f.set_tile(8, 8, 1, 0, 5, 5);
  f.place(8, 8, 3);
  auto cells = [](const ref<POSITION_LIST>& l) {
    std::vector<std::pair<int, int>> out;
    for (const auto& p : l->items()) out.emplace_back(p->x(), p->y());
    return out;
  };
  using CELLS = std::vector<std::pair<int, int>>;
  EXPECT_EQ(cells(f.game().friendly_city_position_list()), (CELLS{{2, 3}, {2, 7}, {5, 2}}));
  EXPECT_EQ(cells(f.game().enemy_city_position_list()), (CELLS{{8, 8}}));
  EXPECT_EQ(cells(f.game().friendly_port_position_list()), (CELLS{{6, 6}}));
  EXPECT_TRUE(f.game().enemy_port_position_list()->is_empty());
}

TEST(NearestPlaces, CityOwnPlaceThenAdjacentKindOrderThenNearest) {
  PLACES f;
  GAME& g = f.game();
  f.place(6, 4, 3);
  auto own = at(6, 4);
  EXPECT_EQ(g.calculate_nearest_city_position(own, true, false, false), own);
  EXPECT_EQ(g.calculate_nearest_city_position(own, true, true, false), nullptr);

  // Next to a capital (north) and a city (south): the city's kind is tried
  // first; next to a capital and a fortress, the capital.
  PLACES a;
  a.place(4, 3, 4);
  a.place(4, 5, 3);
  EXPECT_EQ(cell(a.game().calculate_nearest_city_position(at(4, 4), false, false, false)), (std::pair{4, 5}));
  a.place(4, 5, 6);
  EXPECT_EQ(cell(a.game().calculate_nearest_city_position(at(4, 4), false, false, false)), (std::pair{4, 3}));

  // Equal distances go to the first in scan order, a nearer one wins.
  PLACES t;
  t.place(6, 1, 3);
  t.place(6, 7, 3);
  EXPECT_EQ(cell(t.game().calculate_nearest_city_position(at(6, 4), false, false, false)), (std::pair{6, 1}));
  t.place(6, 6, 3);
  EXPECT_EQ(cell(t.game().calculate_nearest_city_position(at(6, 4), false, false, false)), (std::pair{6, 6}));
}

TEST(NearestPlaces, CityRegionAndActivationTests) {
  PLACES f;
  GAME& g = f.game();
  for (int y = 0; y < 10; ++y) {
    f.sea(9, y);
    f.sea(10, y);
  }
  f.place(12, 4, 3);  // three steps away, across the water
  f.place(6, 8, 3);   // four steps away, same land
  EXPECT_EQ(cell(g.calculate_nearest_city_position(at(6, 4), false, false, false)), (std::pair{12, 4}));
  EXPECT_EQ(cell(g.calculate_nearest_city_position(at(6, 4), true, false, false)), (std::pair{6, 8}));

  // A city on the land of a country below full activation: passed over next
  // to the searcher and in the list scan.
  f.country(8).set_activation(80);
  f.set_tile(6, 5, 1, 0, 8, 1);
  f.place(6, 5, 3);
  EXPECT_EQ(cell(g.calculate_nearest_city_position(at(6, 4), false, false, false)), (std::pair{6, 5}));
  EXPECT_EQ(cell(g.calculate_nearest_city_position(at(6, 4), false, false, true)), (std::pair{12, 4}));
  f.campaign().resource_map()->put_at(nullptr, 6, 5);
  f.set_tile(6, 2, 1, 0, 8, 1);
  f.place(6, 2, 3);
  EXPECT_EQ(cell(g.calculate_nearest_city_position(at(6, 4), false, false, false)), (std::pair{6, 2}));
  EXPECT_EQ(cell(g.calculate_nearest_city_position(at(6, 4), false, false, true)), (std::pair{12, 4}));
}

TEST(NearestPlaces, ExclusionNeverReturnsTheExcludedCity) {
  PLACES f;
  GAME& g = f.game();
  f.place(6, 4, 3);
  f.place(6, 5, 4);
  f.place(6, 9, 3);
  EXPECT_EQ(cell(g.calculate_nearest_city_position_with_exclusion(at(6, 4), at(6, 4), false, false, false)),
            (std::pair{6, 5}));
  EXPECT_EQ(cell(g.calculate_nearest_city_position_with_exclusion(at(6, 4), at(6, 5), false, false, false)),
            (std::pair{6, 4}));
  f.campaign().resource_map()->put_at(nullptr, 6, 4);
  EXPECT_EQ(cell(g.calculate_nearest_city_position_with_exclusion(at(6, 4), at(6, 5), false, false, false)),
            (std::pair{6, 9}));
}

TEST(NearestPlaces, PortOwnPlaceTakesAnyResourceOfTheSide) {
  PLACES f;
  GAME& g = f.game();
  auto own = at(4, 4);
  f.place(4, 4, 2);  // a friendly mine
  EXPECT_EQ(g.calculate_nearest_port_position(own, false, false, false), own);
  EXPECT_EQ(g.calculate_nearest_port_position(own, false, true, false), nullptr);
  f.set_tile(4, 4, 1, 0, 5, 5);
  EXPECT_EQ(g.calculate_nearest_port_position(own, false, true, false), own);
  f.campaign().resource_map()->put_at(nullptr, 4, 4);
  f.place(8, 4, 0, 3);
  EXPECT_EQ(cell(g.calculate_nearest_port_position(own, false, false, false)), (std::pair{8, 4}));
}

// The port at (6, 4) on the coast of a sea to the west.
struct HARBOUR : PLACES {
  HARBOUR() {
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x <= 5; ++x) sea(x, y);
    coast(6, 4);
    place(6, 4, 0, 3);
    coast(6, 8);
    place(6, 8, 0, 3);
  }
};

TEST(NearestPlaces, ThreatenedPortsAreNotSafe) {
  HARBOUR f;
  GAME& g = f.game();
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_port_position(at(4, 5), false, false)), (std::pair{6, 4}));
  g.sorted_threatened_port_by_air_list()->extend(at(6, 4));
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_port_position(at(4, 5), false, false)), (std::pair{6, 8}));
  // The searcher's own port is held to the same rules.
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_port_position(at(6, 4), false, false)), (std::pair{6, 8}));
  g.sorted_threatened_port_by_air_list()->wipe_out();
  // A German corps of a fully active country beside the port.
  f.put_unit(7, 4, 1, 1, 5);
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_port_position(at(4, 5), false, false)), (std::pair{6, 8}));
  f.country(5).set_activation(50);
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_port_position(at(4, 5), false, false)), (std::pair{6, 4}));

  // Cities: the threatened lists by land and air.
  f.place(10, 4, 3);
  f.place(10, 8, 3);
  g.sorted_threatened_city_by_land_list()->extend(at(10, 4));
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_city_position(at(10, 3), false, false)), (std::pair{10, 8}));
}

TEST(NearestPlaces, EmptyPortMustBeReachedAndFree) {
  HARBOUR f;
  GAME& g = f.game();
  auto reach = [](std::vector<std::pair<int, int>> cells) {
    auto l = std::make_shared<EDGE_LIST>();
    for (auto [x, y] : cells) {
      auto e = std::make_shared<MAP_EDGE>();
      e->make(at(x, y), at(x, y), 0.0f);
      l->extend(e);
    }
    return l;
  };
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_empty_port_position(at(4, 5), reach({{4, 5}, {6, 4}, {6, 8}}),
                                                                        false, false)),
            (std::pair{6, 4}));
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_empty_port_position(at(4, 5), reach({{4, 5}, {6, 8}}), false,
                                                                        false)),
            (std::pair{6, 8}));
  f.put_unit(6, 4, 2, 10, 1);
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_empty_port_position(at(4, 5), reach({{4, 5}, {6, 4}, {6, 8}}),
                                                                        false, false)),
            (std::pair{6, 8}));
  // The searcher's own port counts though its unit stands on it.
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_empty_port_position(at(6, 4), reach({{6, 4}}), false, false)),
            (std::pair{6, 4}));
  EXPECT_EQ(cell(g.calculate_nearest_non_threatened_empty_port_position(at(4, 5), reach({{4, 5}}), false, false)),
            none);
}

TEST(NearestPlaces, EachSearchLeavesItsConnectionMapBehind) {
  HARBOUR f;
  GAME& g = f.game();
  f.country(8).set_activation(80);
  f.set_tile(12, 2, 1, 0, 8, 8);
  f.set_tile(13, 3, 1, 0, 7, 7);  // neutral land
  f.coast(2, 4, 5);               // a German coast tile
  auto land_after = [&](auto&& rebuild) {
    rebuild();
    auto copy = std::make_shared<MAP<std::int32_t>>(*g.land_connection_map());
    return copy;
  };
  auto special = land_after([&] { g.calculate_land_connection_map_special(); });
  auto without_neutral = land_after([&] { g.calculate_land_connection_map(false); });
  ASSERT_FALSE(*special == *without_neutral);
  g.calculate_naval_connection_map(false);
  auto naval_loose = std::make_shared<MAP<std::int32_t>>(*g.naval_connection_map());
  g.calculate_naval_connection_map(true);
  auto naval_strict = std::make_shared<MAP<std::int32_t>>(*g.naval_connection_map());
  ASSERT_FALSE(*naval_loose == *naval_strict);

  g.calculate_land_connection_map(true);
  g.calculate_nearest_city_position(at(8, 4), false, false, true);
  EXPECT_TRUE(*g.land_connection_map() == *special);
  g.calculate_nearest_city_position(at(8, 4), false, false, false);
  EXPECT_TRUE(*g.land_connection_map() == *without_neutral);
  g.calculate_land_connection_map_special();
  g.calculate_nearest_non_threatened_city_position(at(8, 4), false, true);
  EXPECT_TRUE(*g.land_connection_map() == *without_neutral);
  g.calculate_land_connection_map_special();
  g.calculate_nearest_transport_position(at(8, 4), at(2, 2), false, false);
  EXPECT_TRUE(*g.land_connection_map() == *without_neutral);
  g.set_naval_connection_map(naval_loose);
  g.calculate_nearest_port_position(at(8, 4), false, false, false);
  EXPECT_TRUE(*g.naval_connection_map() == *naval_strict);
}

}  // namespace
}  // namespace qv7
