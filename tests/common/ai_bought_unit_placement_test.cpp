// Where the computer places a unit it has bought: the safe placements,
// nearest to the desired position first, the strongest resource on or
// beside them winning, and a free city or port beside the chosen tile
// taken instead of the tile.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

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

using test::cell;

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
  m.f.put_resource(10, 2, 3, 8).set_type_id(1);
  EXPECT_EQ(m.place(corps, {{10, 2}, {6, 2}}), (std::pair{10, 2}));
  // A resource of strength 0 is worth nothing: never chosen.
  m.f.put_resource(10, 2, 3, 0).set_type_id(1);
  EXPECT_EQ(m.place(corps, {{10, 2}}), (std::pair{-1, -1}));
  EXPECT_EQ(m.place(corps, {{10, 2}, {6, 2}}), (std::pair{6, 2}));
}

TEST(BoughtUnitPlacement, IntoAFreeCityBesideTheTile) {
  GERMAN_LAND m;
  auto corps = new_unit(1, 1, 5);
  m.f.put_resource(6, 1, 3, 6).set_type_id(1);  // north of (6, 2)
  EXPECT_EQ(m.place(corps, {{6, 2}}), (std::pair{6, 1}));
  // Occupied, the city still lends its strength, but the tile is taken.
  m.f.put_unit(6, 1, 1, 1, 5);
  EXPECT_EQ(m.place(corps, {{6, 2}, {4, 2}}), (std::pair{6, 2}));
  // A free capital beside the tile is taken instead.
  m.f.put_resource(7, 2, 4, 9).set_type_id(1);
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
  EXPECT_EQ(m.place(rockets, {{6, 2}, {0, 1}}), (std::pair{0, 1}));
  EXPECT_EQ(m.place(new_unit(1, 1, 5), {{6, 2}, {0, 1}}), (std::pair{6, 2}));
}

// The computer plays the Axis; British units of every type may move 9 in
// their country's table, and the land and sea regions are computed.
void prepare_reach(RULES_FIXTURE& f) {
  auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
  f.campaign().set_movement_cost_list(costs);
  f.options().set_axis_ai(true);
  for (int k = 1; k <= 6; ++k)
    for (int type = 0; type <= 15; ++type) {
      auto info = std::make_shared<COMBAT_TARGET_STRUCT>();
      info->set_ap(k == 1 ? 9 : 0);
      f.country(k).combat_target_info()->put(info, type);
    }
  f.game().calculate_land_connection_map(true);
  f.game().calculate_naval_connection_map(false);
}

TEST(BoughtUnitPlacement, HeadquartersAndAirUnitsAvoidEnemyLandReach) {
  // A British unit with 2 action points (full supply) `steps` tiles south
  // of (6, 2): credited one point more, it reaches (6, 2) from 3 steps, not
  // from 4. Rockets are not asked about.
  for (int type : {1, 2, 3, 4, 5, 6, 13}) {
    for (int steps : {3, 4}) {
      GERMAN_LAND m;
      prepare_reach(m.f);
      auto enemy = m.f.put_unit(6, 2 + steps, 1, type, 1);
      enemy->combat_target_info()->set_ap(2);
      enemy->set_supply(10);
      const bool blocked = type != 5 && steps == 3;
      for (int bought : {0, 7, 8})
        EXPECT_EQ(m.place(new_unit(1, bought, 5), {{6, 2}, {0, 1}}), (blocked ? std::pair{0, 1} : std::pair{6, 2}))
            << "enemy " << type << " steps " << steps << " bought " << bought;
      EXPECT_EQ(m.place(new_unit(1, 1, 5), {{6, 2}, {0, 1}}), (std::pair{6, 2}));
    }
  }
}

TEST(BoughtUnitPlacement, HeadquartersAndAirUnitsNeedAirCoverWhereEnemyAirFleetsReach) {
  GERMAN_LAND m;
  prepare_reach(m.f);
  m.f.put_unit(6, 4, 1, 7, 1)->combat_target_info()->set_sr(2);  // reaches (6, 2), not (0, 1)
  for (int bought : {0, 7, 8}) EXPECT_EQ(m.place(new_unit(1, bought, 5), {{6, 2}, {0, 1}}), (std::pair{0, 1}));
  EXPECT_EQ(m.place(new_unit(1, 1, 5), {{6, 2}, {0, 1}}), (std::pair{6, 2}));
  // A German air fleet that reaches (6, 2) covers it.
  m.f.put_unit(6, 0, 1, 7, 5)->combat_target_info()->set_sr(2);
  for (int bought : {0, 7, 8}) EXPECT_EQ(m.place(new_unit(1, bought, 5), {{6, 2}, {0, 1}}), (std::pair{6, 2}));
}

TEST(BoughtUnitPlacement, NavalUnitsAvoidThreatenedPorts) {
  auto battleship = new_unit(2, 9, 5);
  for (int threatened = 0; threatened <= 3; ++threatened) {
    GERMAN_LAND m;
    GAME& g = m.f.game();
    g.set_sorted_threatened_port_by_air_list(threatened == 0 ? positions({{6, 2}}) : positions({}));
    g.set_sorted_threatened_port_by_land_list(threatened == 1 ? positions({{6, 2}}) : positions({}));
    g.set_sorted_threatened_port_by_naval_list(threatened == 2 ? positions({{6, 2}}) : positions({}));
    EXPECT_EQ(m.place(battleship, {{6, 2}, {0, 1}}), (threatened < 3 ? std::pair{0, 1} : std::pair{6, 2}))
        << threatened;
    // Land units do not ask.
    EXPECT_EQ(m.place(new_unit(1, 1, 5), {{6, 2}, {0, 1}}), (std::pair{6, 2}));
  }
}

}  // namespace
}  // namespace qv7
