// The computer opponent's restrengthening: which units qualify in which
// routine, ordinary before elite, the gated random draws, and the purchase
// recorded, played and paid.
#include <gtest/gtest.h>

#include "common/core/linked_list.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

// Germany (Axis, at war, the side to move) holds the land of the 8 x 6 map;
// France (Allied) the right edge.
class Restrengthening : public TURN_STEPS {
 protected:
  void SetUp() override {
    TURN_STEPS::SetUp();
    b = CampaignBuilder{8, 6};
    b.side(5, 1).side(2, 2);
    options().set_ai(true);
    options().set_axis_ai(true);
    b.land(0, 0, 6, 5, 5);
    b.land(7, 0, 7, 5, 2);
    campaign().set_reinforcement(true);
    campaign().set_elite_reinforcement(true);
    country(5).set_mpp(1000);
  }
  UNIT& unit(std::int32_t x, std::int32_t y, std::int32_t type, std::int32_t strength) {
    UNIT& u = b.unit(x, y, type, 5, strength);
    u.set_supply(8);
    u.set_cost(100);
    u.set_action_points(3);
    return u;
  }
};

// Routine 3: a unit of 5 or less is topped up without a draw; one above 5
// takes one or two draws; an unloaded unit or one without action points is
// passed over.
TEST_F(Restrengthening, FieldUnitsFollowTheStrengthRuleAndPayForIt) {
  struct CASE {
    const char* name;
    std::int32_t type;
    std::int32_t strength;
    bool unloaded;
    std::int32_t action_points;
    bool bought;
    int min_draws;
    int max_draws;
  };
  for (const CASE c : {CASE{"weak corps", 1, 5, false, 3, true, 0, 0}, CASE{"strong corps", 1, 8, false, 3, false, 1, 2},
                       CASE{"tank group", 6, 6, false, 3, true, 1, 1}, CASE{"unloaded", 1, 3, true, 3, false, 0, 1},
                       CASE{"spent", 1, 3, false, 0, false, 0, 0}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    campaign().set_elite_reinforcement(false);
    UNIT& u = unit(2, 2, c.type, c.strength);
    if (c.unloaded) dynamic_cast<LAND_UNIT&>(u).set_unloaded(true);
    u.set_action_points(c.action_points);
    play();
    rules().calculate_sorted_defensive_land_unit_list();
    window().ANIMATE_RESTRENGTHENING::animate_restrengthening_of_land_units();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(u.strength() > c.strength, c.bought);
    EXPECT_EQ(country(5).mpp() < 1000, c.bought);
    if (c.bought) {
      EXPECT_EQ(u.action_points(), 0);
    }
    const int n = draws();
    EXPECT_GE(n, c.min_draws);
    EXPECT_LE(n, c.max_draws);
  }
}

// Ordinary reinforcement comes first; only a unit that cannot take it is
// reinforced elite (one point above full strength, by a one-in-ten draw).
TEST_F(Restrengthening, EliteOnlyWhenOrdinaryReinforcementIsOff) {
  RESOURCE& capital = b.resource(2, 2, 4);
  (void)capital;
  UNIT& u = unit(2, 2, 1, 4);
  play();
  window().animate_restrengthening_of_units_in_capitals();
  EXPECT_EQ(u.strength(), 10);
  EXPECT_EQ(draws(), 0);

  TearDown();
  SetUp();
  campaign().set_reinforcement(false);
  b.resource(2, 2, 4);
  UNIT& full = unit(2, 2, 1, 10);
  full.set_experience(100.0f);
  play();
  // The one-in-ten draw decides; whatever it says, it is the one draw made.
  window().animate_restrengthening_of_units_in_capitals();
  EXPECT_EQ(draws(), 1);
  EXPECT_TRUE(full.strength() == 10 || full.strength() == 11);
}

// The port routine reads the controller's first capital: a country without
// one counts as not threatened, and its ship is reinforced by the even draw.
TEST_F(Restrengthening, APortShipOfACountryWithoutCapitalsIsNotHeldBack) {
  b.resource(7, 3, 0).set_strength(10);
  b.tile(7, 3).set_type_id(3);
  country(5).set_capitals_list(std::make_shared<LINKED_LIST<ref<MAP_POSITION>>>());
  UNIT& ship = b.unit(7, 3, 10, 5, 4);
  ship.set_cost(100);
  ship.set_action_points(3);
  play();
  window().animate_restrengthening_of_naval_units();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_GE(draws(), 1);
}

}  // namespace
}  // namespace qv7::test
