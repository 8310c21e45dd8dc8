// Whether a plan can be manned: the kinds with and without a size test,
// the unit types and plan memberships each kind counts, the shared count
// of transports and boarding units, and a goal in a neutral country.

#include <gtest/gtest.h>

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/plan_event.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

// German land with the Axis to move; the land regions computed.
struct PLANS {
  RULES_FIXTURE f{12, 10};
  PLANS() {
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
  PLANS m;
  for (int id : {0, 8, 9, 10, 11, 12, 13, 14}) EXPECT_FALSE(m.fails(m.plan(id, 5))) << id;
  for (int id = 1; id <= 7; ++id) {
    EXPECT_FALSE(m.fails(m.plan(id, 0))) << id;
    EXPECT_TRUE(m.fails(m.plan(id, 1))) << id;
  }
}

TEST(PlanSize, FortifyCountsIdleEngineersNotServingAnotherFortifyPlan) {
  PLANS m;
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
  PLANS m;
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
  PLANS m;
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
  PLANS m;
  for (int x : {1, 3, 9}) m.unit<UNIT>(x, 8, 2, 15);
  EXPECT_FALSE(m.fails(m.plan(3, 3)));
  EXPECT_TRUE(m.fails(m.plan(3, 4)));
  m.serve(9, 8, m.plan(10, 1));
  EXPECT_TRUE(m.fails(m.plan(3, 3)));
}

}  // namespace
}  // namespace qv7
