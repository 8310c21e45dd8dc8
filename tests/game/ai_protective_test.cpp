// The computer opponent's protective moves on small maps: the move step
// (ordinary or operational, its cost and morale), the land units' and the
// special units' retreats, ships going to port and the garrison
// replacement. Every move goes through the replay list, which is empty
// after each routine.
#include <gtest/gtest.h>

#include "common/model/activation_2_condition_event_struct.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/research.hpp"
#include "common/model/tactical_condition_event_struct.hpp"
#include "common/model/unit.hpp"
#include "tests/game/turn_steps_fixture.hpp"

namespace qv7::test {
namespace {

using CONDITIONS = GAME_LIST<ref<ACTIVATION_2_CONDITION_EVENT_STRUCT>>;

// Germany (Axis, at war, the computer's side and the side to move) holds
// the land of the 8 x 6 map; the major power 1 is its ally.
class Protective : public TURN_STEPS {
 protected:
  void SetUp() override {
    TURN_STEPS::SetUp();
    b.side(5, 1).side(1, 1);
    options().set_ai(true);
    options().set_axis_ai(true);
  }
  UNIT* unit_at(std::int32_t x, std::int32_t y) { return campaign().unit_map()->item_at(x, y).get(); }
  // Where the unit now stands, or (-1,-1).
  std::pair<int, int> where(const UNIT* unit) {
    for (std::int32_t x = 0; x < 8; ++x)
      for (std::int32_t y = 0; y < 6; ++y)
        if (unit_at(x, y) == unit) return {x, y};
    return {-1, -1};
  }
};

// A weak corps under land threat falls back toward the city and leaves its
// plan; with supply 4 it cannot go by rail and pays nothing.
TEST_F(Protective, AWeakLandUnitFallsBackOnFootAndLeavesItsPlan) {
  b.land(0, 0, 7, 5, 5);
  b.resource(6, 4, 3);
  campaign().set_operational_movement(true);
  UNIT& corps = b.unit(1, 1, 1, 5, 3);
  corps.set_control_id(1);
  corps.set_cost(300);
  corps.set_supply(4);
  corps.set_morale(100.0f);
  country(1).set_mpp(100);
  auto offensive = plan(8, {{6, 1}});
  campaign().plan_event_list()->extend(offensive);
  campaign().plan_map()->put_at(offensive, 1, 1);
  offensive->set_size(1);
  play();
  rules().tactical_land_threat_map()->put_at(10.0f, 1, 1);
  rules().tactical_land_defence_map()->put_at(4.0f, 1, 1);
  window().animate_protective_movement_of_land_units();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_NE(where(&corps), std::make_pair(1, 1));
  EXPECT_EQ(campaign().plan_map()->item_at(1, 1), nullptr);
  EXPECT_EQ(offensive->size(), 0);
  EXPECT_EQ(country(1).mpp(), 100);
  EXPECT_FLOAT_EQ(corps.morale(), 100.0f);
}

TEST_F(Protective, StrongUnitsAndUnitsOnCitiesStay) {
  b.land(0, 0, 7, 5, 5);
  b.resource(6, 4, 3);
  b.resource(4, 4, 3);  // a city: units there stay
  UNIT& strong = b.unit(1, 1, 1, 5, 8);
  UNIT& in_city = b.unit(4, 4, 1, 5, 2);
  play();
  for (const auto& [x, y] : {std::pair{1, 1}, std::pair{4, 4}}) rules().tactical_land_threat_map()->put_at(10.0f, x, y);
  window().animate_protective_movement_of_land_units();
  EXPECT_EQ(where(&strong), std::make_pair(1, 1));
  EXPECT_EQ(where(&in_city), std::make_pair(4, 4));
}

// The special units' threat test is strict at 1.5 times the defence; a
// headquarters on a garrison plan never falls back.
TEST_F(Protective, AThreatenedHeadquartersFallsBackOnlyAboveOneAndAHalfTimesItsDefence) {
  struct CASE {
    float threat;
    bool garrison;
    bool moves;
  };
  for (const CASE c : {CASE{3.0f, false, false}, CASE{3.1f, false, true}, CASE{3.1f, true, false}}) {
    SCOPED_TRACE(c.threat);
    TearDown();
    SetUp();
    b.land(0, 0, 7, 5, 5);
    b.resource(6, 4, 3);
    UNIT& hq = b.unit(1, 1, 0, 5, 6);
    hq.set_action_points(2);
    if (c.garrison) {
      auto garrison = plan(0, {{1, 1}});
      campaign().plan_event_list()->extend(garrison);
      campaign().plan_map()->put_at(garrison, 1, 1);
    }
    play();
    rules().tactical_land_threat_map()->put_at(c.threat, 1, 1);
    rules().tactical_land_defence_map()->put_at(2.0f, 1, 1);
    window().animate_protective_movement_of_special_units();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(where(&hq) != std::make_pair(1, 1), c.moves);
  }
}

// Rockets sent straight to (3,1) are replayed along the path, which stops
// at once beside the hidden French corps above and below them: held up
// short of the end, they are not there for the hidden corps beside the end
// to attack (the game ended on the estimate of that attack).
TEST_F(Protective, UnitsHeldUpBesideAHiddenEnemyAreNotAttackedWhereTheyNeverArrived) {
  b.side(2, 2);
  b.land(0, 0, 7, 5, 5);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);
  UNIT& rockets = b.unit(1, 1, 5, 5, 8);
  rockets.set_action_points(3);
  UNIT& beside_end = b.unit(4, 1, 1, 2, 10);
  for (const auto& [x, y] : {std::pair{1, 0}, std::pair{1, 2}}) b.unit(x, y, 1, 2, 10);
  options().set_fog_of_war(true);
  play();
  for (const auto& [x, y] : {std::pair{1, 0}, std::pair{1, 2}, std::pair{4, 1}})
    campaign().fog_of_war_map()->put_at(1, x, y);
  const auto move = window().ordinary_phase_move(campaign().unit_map()->item_at(1, 1), new_map_position(1, 1),
                                                 new_map_position(3, 1), false, true, true);
  EXPECT_TRUE(move.surprise);
  EXPECT_FALSE(move.hidden_attacked);
  EXPECT_EQ(where(&rockets), std::make_pair(1, 1));
  EXPECT_EQ(rockets.strength(), 8);
  EXPECT_EQ(beside_end.strength(), 10);
}

// Ships at sea outmatched by more than twice their defence go to port;
// submarines and transports never do.
TEST_F(Protective, ThreatenedShipsAtSeaGoToPortAboveTwiceTheirDefence) {
  struct CASE {
    std::int32_t unit_id;
    float defence;
    bool moves;
  };
  for (const CASE c : {CASE{10, 4.0f, true}, CASE{10, 5.0f, false}, CASE{12, 1.0f, false}, CASE{14, 1.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.unit_id) + " " + std::to_string(c.defence));
    TearDown();
    SetUp();
    b.land(0, 0, 1, 5, 5);
    b.resource(1, 2, 0);  // Germany's port, on the coast
    b.tile(1, 2).set_type_id(3);
    UNIT& ship = b.unit(5, 2, c.unit_id, 5, 8);
    ship.set_action_points(3);
    play();
    rules().tactical_naval_threat_map()->put_at(10.0f, 5, 2);
    rules().tactical_naval_defence_map()->put_at(c.defence, 5, 2);
    rules().tactical_air_defence_map()->put_at(100.0f, 5, 2);
    window().animate_protective_movement_of_naval_units();
    EXPECT_TRUE(window().replay_list()->is_empty());
    EXPECT_EQ(where(&ship) != std::make_pair(5, 2), c.moves);
  }
}

// An army holding a garrison city leaves when a corps can take its place,
// and the readiest corps of the plan's country moves in and joins the plan;
// by rail it pays the operational cost (a tenth of 300 less two tenths of
// that for infrastructure level 2) from its controller's points and loses
// 25 to 40 per cent of its morale.
TEST_F(Protective, AGarrisonArmyIsReplacedByTheReadiestCorps) {
  b.land(0, 0, 7, 5, 5);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 6; ++y) b.tile(x, y).set_movement_cost(1);  // land distances count steps
  b.resource(2, 2, 3);
  campaign().set_operational_movement(true);
  campaign().set_railheads(false);
  UNIT& army = b.unit(2, 2, 2, 5);
  UNIT& corps = b.unit(5, 3, 1, 5);
  corps.set_cost(300);
  corps.set_morale(100.0f);
  country(5).research()->level_array()->put(2, 14);
  country(5).set_mpp(100);
  for (UNIT* u : {&army, &corps}) u->set_action_points(3);
  auto garrison = plan(0, {{2, 2}});
  campaign().plan_event_list()->extend(garrison);
  campaign().plan_map()->put_at(garrison, 2, 2);
  garrison->set_size(1);
  play();
  window().animate_replacement_of_garrisoned_positions();
  EXPECT_TRUE(window().replay_list()->is_empty());
  EXPECT_NE(where(&army), std::make_pair(2, 2));
  ASSERT_EQ(unit_at(2, 2), &corps);
  EXPECT_EQ(campaign().plan_map()->item_at(2, 2), garrison);
  // The departure only clears the entry; the next recount of the plans
  // counts the plan afresh.
  EXPECT_EQ(garrison->size(), 2);
  // No corps reaches the city on foot on these tables: it comes by rail.
  EXPECT_EQ(country(5).mpp(), 100 - 24);
  EXPECT_GE(corps.morale(), 60.0f);
  EXPECT_LE(corps.morale(), 75.0f);
}

}  // namespace
}  // namespace qv7::test
