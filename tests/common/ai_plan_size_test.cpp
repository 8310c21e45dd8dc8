// Whether a plan can be manned: the kinds with and without a size test,
// the unit types and plan memberships each kind counts, the shared count
// of transports and boarding units, and a goal in a neutral country.

#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/resource.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

// German land with the Axis to move; the land regions computed.
struct PLAN_SIZE_LAND {
  RULES_FIXTURE f{12, 10};
  PLAN_SIZE_LAND() {
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 10; ++y) f.set_tile(x, y, 1, 0, 5, 5);
  }
  GAME& g() { return f.game(); }
  ref<PLAN_EVENT> plan(int id, int size, int steal = 0) {
    auto p = std::make_shared<PLAN_EVENT>();
    p->set_id(id);
    p->set_size(size);
    p->set_steal(steal);
    p->set_country_id(5);
    auto goals = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
    goals->extend(at(8, 5));
    p->set_goal_position_list(goals);
    auto friendly = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
    friendly->extend(at(2, 5));
    p->set_friendly_position_list(friendly);
    return p;
  }
  template <class T = LAND_UNIT>
  ref<T> unit(int x, int y, int type_id, int id, int country = 5) {
    auto u = std::make_shared<T>();
    u->make(type_id, id, country, country, 0, 0);
    f.campaign().unit_map()->put_at(u, x, y);
    return u;
  }
  void serve(int x, int y, const ref<PLAN_EVENT>& p) { f.campaign().plan_map()->put_at(p, x, y); }
  bool fails(const ref<PLAN_EVENT>& p) {
    g().calculate_land_connection_map(false);
    return g().plan_size_failure(p);
  }
};

TEST(PlanSize, KindsWithoutASizeTestAndSizeZero) {
  PLAN_SIZE_LAND m;
  for (int id : {0, 8, 9, 10, 11, 12, 13, 14}) EXPECT_FALSE(m.fails(m.plan(id, 5))) << id;
  for (int id = 1; id <= 7; ++id) {
    EXPECT_FALSE(m.fails(m.plan(id, 0))) << id;
    EXPECT_TRUE(m.fails(m.plan(id, 1))) << id;
  }
}

TEST(PlanSize, FortifyCountsIdleEngineersNotServingAnotherFortifyPlan) {
  PLAN_SIZE_LAND m;
  m.unit<ENGINEERS>(7, 5, 1, 3);
  EXPECT_TRUE(m.fails(m.plan(1, 2)));
  EXPECT_FALSE(m.fails(m.plan(1, 1)));
  auto busy = m.unit<ENGINEERS>(6, 5, 1, 3);
  auto started = std::make_shared<DATE>();
  started->make(1940, 1, 1);
  busy->set_fortification_start_date(started);
  EXPECT_TRUE(m.fails(m.plan(1, 2)));
  busy->set_fortification_start_date(nullptr);
  EXPECT_FALSE(m.fails(m.plan(1, 2)));
  m.serve(6, 5, m.plan(1, 1));
  EXPECT_TRUE(m.fails(m.plan(1, 2)));
  m.serve(6, 5, m.plan(2, 1));
  EXPECT_FALSE(m.fails(m.plan(1, 2)));
  // Another country's engineers do not count.
  m.f.campaign().plan_map()->put_at(nullptr, 6, 5);
  m.f.campaign().unit_map()->put_at(nullptr, 6, 5);
  m.unit<ENGINEERS>(5, 5, 1, 3, 6);
  EXPECT_TRUE(m.fails(m.plan(1, 2)));
}

TEST(PlanSize, BuildUpOffensiveCountsFightingLandUnitsAsTheStealRuleAllows) {
  PLAN_SIZE_LAND m;
  int x = 3;
  for (int id : {0, 5, 7, 8}) m.unit(x++, 2, 1, id);  // headquarters, rockets, air fleet, bombers
  m.unit<UNIT>(9, 2, 2, 9);                          // a battleship is no land unit
  EXPECT_TRUE(m.fails(m.plan(2, 1)));
  m.unit(7, 7, 1, 1);  // a corps
  EXPECT_FALSE(m.fails(m.plan(2, 1)));
  auto offensive = m.plan(8, 1);
  m.serve(7, 7, offensive);
  for (int steal : {0, 2}) EXPECT_TRUE(m.fails(m.plan(2, 1, steal))) << steal;
  for (int steal : {1, 3}) EXPECT_FALSE(m.fails(m.plan(2, 1, steal))) << steal;
  m.serve(7, 7, m.plan(9, 1));
  for (int steal : {0, 1}) EXPECT_TRUE(m.fails(m.plan(2, 1, steal))) << steal;
  for (int steal : {2, 3}) EXPECT_FALSE(m.fails(m.plan(2, 1, steal))) << steal;
  m.serve(7, 7, m.plan(0, 1));
  EXPECT_TRUE(m.fails(m.plan(2, 1, 3)));
}

TEST(PlanSize, NeutralGoalJoinsTheRegionsAndLeavesTheMapWithoutNeutralTiles) {
  PLAN_SIZE_LAND m;
  for (int y = 0; y < 10; ++y)
    for (int x : {6, 7}) m.f.set_tile(x, y, 1, 0, 7, 7);  // a neutral band
  m.f.set_tile(8, 5, 1, 0, 7, 7);                          // the goal in it
  m.unit(2, 5, 1, 1);
  EXPECT_FALSE(m.fails(m.plan(2, 1)));
  EXPECT_EQ(m.g().land_connection_map()->item_at(7, 5), 0);
  m.f.set_tile(8, 5, 1, 0, 5, 5);  // a German goal beyond the band
  EXPECT_TRUE(m.fails(m.plan(2, 1)));
}

TEST(PlanSize, AmphibiousTransportsCountWherever) {
  PLAN_SIZE_LAND m;
  for (int x : {1, 3, 9}) m.unit<UNIT>(x, 8, 2, 15);
  EXPECT_FALSE(m.fails(m.plan(3, 3)));
  EXPECT_TRUE(m.fails(m.plan(3, 4)));
  m.serve(9, 8, m.plan(10, 1));
  EXPECT_TRUE(m.fails(m.plan(3, 3)));
}

TEST(PlanSize, LandUnitsHoldingAThreatenedPlaceAreNotCounted) {
  // A German corps at (7, 5), beside the goal, on a resource of the given
  // kind (-1: none), and one threat to it. British units have 2 action
  // points at full supply, and no point more in this test: a tank group 2
  // steps away reaches the corps, one 3 steps away does not. Rockets are
  // not asked about.
  enum THREAT { NONE, LISTED, TANKS_NEAR, TANKS_FAR, PARTISANS, ROCKETS };
  for (int resource : {-1, 0, 1, 2, 3, 4, 5, 6}) {
    for (THREAT threat : {NONE, LISTED, TANKS_NEAR, TANKS_FAR, PARTISANS, ROCKETS}) {
      PLAN_SIZE_LAND m;
      auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
      for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
      m.f.campaign().set_movement_cost_list(costs);
      m.f.options().set_axis_ai(true);
      for (int k = 1; k <= 6; ++k)
        for (int type = 0; type <= 15; ++type) {
          auto info = std::make_shared<COMBAT_TARGET_STRUCT>();
          info->set_ap(k == 1 ? 9 : 0);
          m.f.country(k).combat_target_info()->put(info, type);
        }
      m.g().calculate_naval_connection_map(false);
      m.unit(7, 5, 1, 1);
      if (resource >= 0) m.f.put_resource(7, 5, resource, 5).set_type_id(1);
      auto enemy = [&](int y, int id) {
        auto u = m.f.put_unit(7, y, 1, id, 1);
        u->combat_target_info()->set_ap(2);
        u->set_supply(10);
      };
      switch (threat) {
        case NONE: break;
        case LISTED: {
          auto listed = std::make_shared<POSITION_LIST>();
          listed->compare_objects();
          listed->extend(at(7, 5));
          m.g().set_sorted_threatened_city_by_land_list(listed);
          break;
        }
        case TANKS_NEAR: enemy(7, 6); break;
        case TANKS_FAR: enemy(8, 6); break;
        case PARTISANS: enemy(6, 13); break;
        case ROCKETS: enemy(6, 5); break;
      }
      const bool threatened = threat == LISTED || threat == TANKS_NEAR || threat == PARTISANS;
      EXPECT_EQ(m.fails(m.plan(2, 1)), resource > 2 && threatened) << "resource " << resource << " threat " << threat;
    }
  }
}

// British land from column 6 east, sea to the west, a port at (6, 4), a
// lake at (12, 8); the Allies to move. Plans of the United Kingdom.
struct SHORE {
  RULES_FIXTURE f{14, 10, false};
  SHORE() {
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    f.campaign().set_movement_cost_list(costs);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x <= 5; ++x) f.set_tile(x, y, 2, 0, 0, 0);
    f.set_tile(6, 4, 3);
    f.put_resource(6, 4, 0, 10).set_type_id(3);
    f.set_tile(12, 8, 2, 0, 0, 0);
    f.game().calculate_land_connection_map(false);
    f.game().calculate_naval_connection_map(true);
  }
  // Goals (2, 2) at sea, then the lake; the friendly position given.
  ref<PLAN_EVENT> plan(int id, int size, std::pair<int, int> friendly = {8, 8}) {
    auto p = std::make_shared<PLAN_EVENT>();
    p->set_id(id);
    p->set_size(size);
    p->set_country_id(1);
    auto goals = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
    goals->extend(at(2, 2));
    goals->extend(at(12, 8));
    p->set_goal_position_list(goals);
    auto friendlies = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
    friendlies->extend(at(friendly.first, friendly.second));
    p->set_friendly_position_list(friendlies);
    return p;
  }
  void land_unit(int x, int y, int id) {
    auto u = std::make_shared<LAND_UNIT>();
    u->make(1, id, 1, 1, 0, 0);
    f.campaign().unit_map()->put_at(u, x, y);
  }
  bool fails(const ref<PLAN_EVENT>& p) { return f.game().plan_size_failure(p); }
};

TEST(PlanSize, TransportsAndLandUnitsThatCanBoardMakeUpOneCount) {
  SHORE m;
  m.f.put_unit(3, 3, 2, 14, 1);  // a transport at sea
  m.land_unit(9, 6, 1);          // a corps inland
  // Transport plans board toward the first goal, at sea: both count.
  for (int kind : {4, 6}) {
    EXPECT_FALSE(m.fails(m.plan(kind, 2))) << kind;
    EXPECT_TRUE(m.fails(m.plan(kind, 3))) << kind;
  }
  // Amphibious plans board toward the last goal, the lake, which no port
  // opens onto: the corps does not count, and no amphibious transport is
  // there.
  for (int kind : {3, 5}) EXPECT_TRUE(m.fails(m.plan(kind, 1))) << kind;
  m.f.put_unit(2, 6, 2, 15, 1);
  for (int kind : {3, 5}) {
    EXPECT_FALSE(m.fails(m.plan(kind, 1))) << kind;
    EXPECT_TRUE(m.fails(m.plan(kind, 2))) << kind;
  }
  // The land units must share the friendly position's land region.
  EXPECT_TRUE(m.fails(m.plan(4, 2, {4, 4})));
  // Headquarters do not board, and a unit serving another plan only as
  // the steal rule allows.
  m.f.put_unit(10, 2, 1, 0, 1);
  EXPECT_TRUE(m.fails(m.plan(4, 3)));
  m.land_unit(10, 3, 2);
  EXPECT_FALSE(m.fails(m.plan(4, 3)));
  m.f.campaign().plan_map()->put_at(m.plan(13, 1), 10, 3);
  EXPECT_TRUE(m.fails(m.plan(4, 3)));
  // A unit holding a city threatened by land does not board.
  m.f.campaign().plan_map()->put_at(nullptr, 10, 3);
  m.f.put_resource(10, 3, 3, 5).set_type_id(1);
  auto listed = std::make_shared<POSITION_LIST>();
  listed->compare_objects();
  listed->extend(at(10, 3));
  m.f.game().set_sorted_threatened_city_by_land_list(listed);
  EXPECT_TRUE(m.fails(m.plan(4, 3)));
}

}  // namespace
}  // namespace qv7
