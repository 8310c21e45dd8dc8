// Where the computer places a unit it has bought: the safe placements,
// nearest to the desired position first, the strongest resource on or
// beside them winning, and a free city or port beside the chosen tile
// taken instead of the tile.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

void put_resource(RULES_FIXTURE& f, int x, int y, int id, int strength) {
  auto r = std::make_shared<RESOURCE>();
  r->set_id(id);
  r->set_type_id(1);
  r->set_strength(strength);
  f.campaign().resource_map()->put_at(r, x, y);
}

ref<UNIT> new_unit(int type_id, int id, int country) {
  auto u = std::make_shared<UNIT>();
  u->make(type_id, id, country, country, 0, 0);
  return u;
}

ref<POSITION_LIST> positions(std::initializer_list<std::pair<int, int>> cells) {
  auto list = std::make_shared<POSITION_LIST>();
  list->compare_objects();
  for (auto [x, y] : cells) list->extend(at(x, y));
  return list;
}

std::pair<int, int> cell(const ref<MAP_POSITION>& p) { return p ? std::pair{p->x(), p->y()} : std::pair{-1, -1}; }

// German land, the Axis to move.
struct GERMAN_LAND {
  RULES_FIXTURE f{12, 10};
  GERMAN_LAND() {
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 10; ++y) f.set_tile(x, y, 1, 0, 5, 5);
  }
  std::pair<int, int> place(const ref<UNIT>& unit, std::initializer_list<std::pair<int, int>> cells) {
    return cell(f.game().calculate_placement_position_nearest_desired_purchase_position(unit, at(2, 2),
                                                                                        positions(cells)));
  }
};

TEST(BoughtUnitPlacement, NearestFirstStrongestWins) {
  GERMAN_LAND m;
  auto corps = new_unit(1, 1, 5);
  EXPECT_EQ(m.place(corps, {}), (std::pair{-1, -1}));
  // (6, 2) lies 2 steps from (2, 2), (10, 2) 4 steps, (2, 6) 4 steps.
  EXPECT_EQ(m.place(corps, {{10, 2}, {6, 2}}), (std::pair{6, 2}));
  EXPECT_EQ(m.place(corps, {{10, 2}, {2, 6}}), (std::pair{10, 2}));  // equal distance: list order
  put_resource(m.f, 10, 2, 3, 8);
  EXPECT_EQ(m.place(corps, {{10, 2}, {6, 2}}), (std::pair{10, 2}));
  // A resource of strength 0 is worth nothing: never chosen.
  put_resource(m.f, 10, 2, 3, 0);
  EXPECT_EQ(m.place(corps, {{10, 2}}), (std::pair{-1, -1}));
  EXPECT_EQ(m.place(corps, {{10, 2}, {6, 2}}), (std::pair{6, 2}));
}

TEST(BoughtUnitPlacement, IntoAFreeCityBesideTheTile) {
  GERMAN_LAND m;
  auto corps = new_unit(1, 1, 5);
  put_resource(m.f, 6, 1, 3, 6);  // north of (6, 2)
  EXPECT_EQ(m.place(corps, {{6, 2}}), (std::pair{6, 1}));
  // Occupied, the city still lends its strength, but the tile is taken.
  m.f.put_unit(6, 1, 1, 1, 5);
  EXPECT_EQ(m.place(corps, {{6, 2}, {4, 2}}), (std::pair{6, 2}));
  // A free capital beside the tile is taken instead.
  put_resource(m.f, 7, 2, 4, 9);
  EXPECT_EQ(m.place(corps, {{6, 2}}), (std::pair{7, 2}));
  // A British city beside the tile is no German place.
  m.f.campaign().resource_map()->put_at(nullptr, 7, 2);
  m.f.tile(6, 1).set_control_id(1);
  m.f.campaign().unit_map()->put_at(nullptr, 6, 1);
  EXPECT_EQ(m.place(corps, {{6, 2}}), (std::pair{6, 2}));
}

TEST(BoughtUnitPlacement, RocketsKeepAwayFromEnemies) {
  GERMAN_LAND m;
  auto rockets = new_unit(1, 5, 5);
  m.f.put_unit(7, 2, 1, 1, 1);  // a British corps next to (6, 2)
  EXPECT_EQ(m.place(rockets, {{6, 2}, {10, 6}}), (std::pair{10, 6}));
  EXPECT_EQ(m.place(new_unit(1, 1, 5), {{6, 2}, {10, 6}}), (std::pair{6, 2}));
}

}  // namespace
}  // namespace qv7
