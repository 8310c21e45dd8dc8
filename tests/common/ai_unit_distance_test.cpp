// Units ordered by distance (checked against a plain insertion on seeded
// random maps) and the air cover check before an air fleet moves.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;
using CELLS = std::vector<std::pair<int, int>>;

CELLS cells_of(const ref<POSITION_LIST>& list) {
  CELLS out;
  for (const auto& p : *list) out.emplace_back(p->x(), p->y());
  return out;
}

// The plain form: the unit positions in column order, filtered by side,
// each inserted before the first one strictly farther away.
CELLS oracle_distance_list(GAME& g, const ref<MAP_POSITION>& from, bool enemy) {
  auto units = g.unit_position_list();
  std::vector<ref<MAP_POSITION>> result;
  for (const auto& q : *units) {
    const auto& u = g.campaign()->unit_map()->item_at(q->x(), q->y());
    if (enemy ? !g.enemy_unit(u) : !g.friendly_unit(u)) continue;
    const float d = g.calculate_distance_between_positions(from, q);
    auto it = result.begin();
    while (it != result.end() && !(g.calculate_distance_between_positions(from, *it) > d)) ++it;
    result.insert(it, q);
  }
  CELLS out;
  for (const auto& p : result) out.emplace_back(p->x(), p->y());
  return out;
}

TEST(UNIT_DISTANCE_ORDER, NearestFirstEqualDistancesInColumnOrder) {
  RULES_FIXTURE f(10, 8);
  // From (4,4): (4,3) and (4,5) one step, (6,4) one step east, (2,4) one
  // step west; (4,1) three steps.
  f.put_unit(4, 1, 1, 1, 1);
  f.put_unit(6, 4, 1, 1, 2);
  f.put_unit(4, 5, 1, 1, 1);
  f.put_unit(2, 4, 1, 1, 3);
  f.put_unit(4, 3, 1, 1, 4);
  f.put_unit(5, 5, 1, 1, 5);  // Axis
  f.put_unit(9, 0, 1, 1, 8);  // neutral: neither side
  EXPECT_EQ(cells_of(f.game().sorted_unit_distance_list_from_position(at(4, 4), true)),
            (CELLS{{2, 4}, {4, 3}, {4, 5}, {6, 4}, {4, 1}}));
  EXPECT_EQ(cells_of(f.game().sorted_unit_distance_list_from_position(at(4, 4), false)), (CELLS{{5, 5}}));
  f.campaign().set_axis_turn(false);
  EXPECT_EQ(cells_of(f.game().sorted_unit_distance_list_from_position(at(4, 4), true)), (CELLS{{5, 5}}));
  RULES_FIXTURE empty(6, 6);
  EXPECT_TRUE(empty.game().sorted_unit_distance_list_from_position(at(1, 1), false)->is_empty());
}

TEST(UNIT_DISTANCE_ORDER, MatchesPlainInsertionOnRandomMaps) {
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    std::mt19937 rng(seed);
    const int w = 3 + int(rng() % 20);
    const int h = 3 + int(rng() % 14);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    const int units = int(rng() % 40);
    for (int i = 0; i < units; ++i) {
      const int country = 1 + int(rng() % 10);  // Allied, Axis and neutral
      const int control = rng() % 4 == 0 ? 1 + int(rng() % 10) : country;
      f.put_unit(int(rng() % w), int(rng() % h), 1, 1, country, control);
    }
    auto from = at(int(rng() % w), int(rng() % h));
    for (bool enemy : {true, false})
      EXPECT_EQ(cells_of(f.game().sorted_unit_distance_list_from_position(from, enemy)),
                oracle_distance_list(f.game(), from, enemy))
          << "seed " << seed << " enemy " << enemy;
  }
}

// ---- Air cover ---------------------------------------------------------------------------

// A 16 x 8 Axis map with a German air fleet of strike range 2 at (4,4);
// its proposed destination (12,4) lies far from everything it covers now.
// The frame of the map is out of reach.
struct AIR_COVER : ::testing::Test {
  RULES_FIXTURE f{16, 8};
  GAME& g = f.game();
  ref<AIR_FLEET> fleet;

  AIR_COVER() {
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 8; ++y) f.set_tile(x, y, 1, 0, 5, 5);
    fleet = std::make_shared<AIR_FLEET>();
    fleet->make(1, 7, 5, 5, 0, 0);
    fleet->combat_target_info()->set_sr(2);
    f.campaign().unit_map()->put_at(fleet, 4, 4);
  }
  RESOURCE& resource(int x, int y, int kind) {
    auto r = std::make_shared<RESOURCE>();
    r->set_id(kind);
    f.campaign().resource_map()->put_at(r, x, y);
    return *r;
  }
  void threat(int x, int y, float threat, float defence) {
    g.tactical_air_threat_map()->put_at(threat, x, y);
    g.tactical_air_defence_map()->put_at(defence, x, y);
  }
  std::vector<UNIT*> unit_cells() {
    std::vector<UNIT*> out;
    for (const auto& u : f.campaign().unit_map()->cells()) out.push_back(u.get());
    return out;
  }
};

TEST_F(AIR_COVER, NothingToCoverNoVeto) {
  f.put_unit(5, 4, 1, 1, 5);
  resource(4, 3, 1);  // oil
  threat(4, 3, 9.0f, 0.0f);
  EXPECT_FALSE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
}

TEST_F(AIR_COVER, FriendlyCityVetoesWhenItsDefenceWouldFallBelowTheThreat) {
  g.defensive_power_map()->put_at(12.0f, 4, 4);
  struct CASE {
    int x, y, kind;
    bool vetoes;
  };
  // (4,3) is one step away, (4,2) two steps: 10 - 12/1 < 4 vetoes,
  // 10 - 12/2 = 4 does not.
  const std::vector<CASE> cases = {
      {4, 3, 3, true}, {4, 2, 3, false}, {4, 3, 4, true},  {4, 3, 6, true},
      {4, 3, 5, false}, {4, 3, 0, false}, {4, 3, 2, false},
  };
  for (const CASE& c : cases) {
    f.campaign().resource_map()->fill(nullptr);
    g.tactical_air_threat_map()->fill(0.0f);
    resource(c.x, c.y, c.kind);
    threat(c.x, c.y, 4.0f, 10.0f);
    EXPECT_EQ(g.cancel_air_fleet_move(at(4, 4), at(12, 4)), c.vetoes) << c.x << "," << c.y << " kind " << c.kind;
  }
  // Two steps away the city is in reach too: a higher threat vetoes.
  f.campaign().resource_map()->fill(nullptr);
  resource(4, 2, 3);
  threat(4, 2, 4.5f, 10.0f);
  EXPECT_TRUE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
  // Without air threat, or on an enemy tile, a city asks for no cover.
  f.campaign().resource_map()->fill(nullptr);
  g.tactical_air_threat_map()->fill(0.0f);
  resource(4, 3, 3);
  threat(4, 3, 0.0f, -50.0f);
  EXPECT_FALSE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
  threat(4, 3, 4.0f, 10.0f);
  f.set_tile(4, 3, 1, 0, 1, 1);
  EXPECT_FALSE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
}

TEST_F(AIR_COVER, PlacesStillCoveredFromTheDestinationNeverVeto) {
  g.defensive_power_map()->put_at(12.0f, 4, 4);
  resource(5, 4, 4);  // capital reached from (4,4) and from (6,4)
  threat(5, 4, 4.0f, 0.0f);
  g.sorted_threatened_city_by_air_list()->extend(at(5, 4));
  EXPECT_FALSE(g.cancel_air_fleet_move(at(4, 4), at(6, 4)));
  EXPECT_TRUE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
}

TEST_F(AIR_COVER, CityThreatenedByAirVetoesWhateverItsResource) {
  g.sorted_threatened_city_by_air_list()->extend(at(2, 4));
  EXPECT_TRUE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
  // Only the city list counts.
  g.sorted_threatened_city_by_air_list()->wipe_out();
  g.sorted_threatened_port_by_air_list()->extend(at(2, 4));
  g.sorted_threatened_city_by_land_list()->extend(at(2, 4));
  EXPECT_FALSE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
}

TEST_F(AIR_COVER, UnitMapIsAsBeforeAlsoWhenTheDestinationWasTaken) {
  f.put_unit(5, 4, 1, 1, 5);
  const auto before = unit_cells();
  EXPECT_FALSE(g.cancel_air_fleet_move(at(4, 4), at(12, 4)));
  EXPECT_EQ(unit_cells(), before);
  // An occupied destination gets its own unit back, not an empty cell.
  auto occupant = f.put_unit(12, 4, 1, 1, 5);
  const auto occupied = unit_cells();
  g.cancel_air_fleet_move(at(4, 4), at(12, 4));
  EXPECT_EQ(unit_cells(), occupied);
  EXPECT_EQ(f.campaign().unit_map()->item_at(12, 4), occupant);
}

TEST_F(AIR_COVER, UnitMapIsAsBeforeWhenTheCheckFails) {
  const auto before = unit_cells();
  EXPECT_THROW(g.cancel_air_fleet_move(at(4, 4), at(16, 4)), FAILURE);
  EXPECT_EQ(unit_cells(), before);
  // A failure inside the trial still puts the cell's content back.
  auto occupant = f.put_unit(9, 3, 1, 1, 5);
  const auto occupied = unit_cells();
  EXPECT_THROW(
      {
        const TRIAL_UNIT_PLACEMENT trial(*f.campaign().unit_map(), fleet, 9, 3);
        EXPECT_EQ(f.campaign().unit_map()->item_at(9, 3), fleet);
        throw FAILURE("interrupted");
      },
      FAILURE);
  EXPECT_EQ(unit_cells(), occupied);
  EXPECT_EQ(f.campaign().unit_map()->item_at(9, 3), occupant);
}

}  // namespace
}  // namespace qv7
