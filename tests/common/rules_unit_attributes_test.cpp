// Action points, morale and readiness, entrenchment and reinforcement.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fortification.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/weather.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

// Creates a unit of class T and puts it on the unit map, without entering it in a list of its
// country. The class is independent of type_id and id, so a test that needs the behaviour of HQ,
// TRANSPORT or another class must name it.
template <class T = LAND_UNIT>
ref<T> make_land_unit(RULES_FIXTURE& f, int x, int y, int type_id, int id, int country) {
  auto u = std::make_shared<T>();
  u->make(type_id, id, country, country, 0, 0);
  f.campaign().unit_map()->put_at(u, x, y);
  return u;
}

// Replaces the whole zone list with a single mud zone and points the tile at zone 1, its first
// entry. The callers also switch the weather option on.
void mud_at(RULES_FIXTURE& f, int x, int y) {
  auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
  auto mud = std::make_shared<WEATHER>();
  mud->set_primary(1);
  zones->extend(mud);
  f.campaign().set_weather_zone_list(zones);
  f.campaign().weather_map()->put_at(1, x, y);
}

TEST(ActionPoints, SupplyMudResearchAndGameOver) {
  struct CASE {
    int id, ap, supply, research;
    bool mud;
    int expected;
  };
  // Supply of 6 or 10 leaves the points whole, 3 or 5 takes one away, and 0 halves them rounding
  // down but never below 1. Mud halves rounding up: 3 becomes 2. With both, 5 goes to 2 and then
  // 1. For id 15 the research level is added first: 4 + 2 = 6, which supply 3 turns into 5 and
  // supply 0 into 3.
  const CASE cases[] = {
      {1, 3, 6, 0, false, 3}, {1, 3, 5, 0, false, 2}, {1, 3, 0, 0, false, 1}, {1, 1, 0, 0, false, 1},
      {1, 5, 0, 0, false, 2}, {1, 5, 0, 0, true, 1},  {1, 3, 10, 0, true, 2}, {15, 4, 10, 2, false, 6},
      {15, 4, 3, 2, false, 5}, {15, 4, 0, 2, false, 3},
  };
  for (const CASE& c : cases) {
    // A fresh fixture for each row keeps mud, research and units of one case out of the next.
    RULES_FIXTURE f(8, 8);
    f.options().set_weather(true);
    if (c.mud) mud_at(f, 3, 3);
    auto levels = std::make_shared<ARRAY<std::int32_t>>(0, 16);
    levels->put(c.research, 12);
    auto research = std::make_shared<RESEARCH>();
    research->set_level_array(levels);
    f.country(5).set_research(research);
    auto unit = make_land_unit<UNIT>(f, 3, 3, c.id == 15 ? 2 : 1, c.id, 5);
    unit->combat_target_info()->set_ap(c.ap);
    unit->set_supply(c.supply);
    f.game().calculate_axis_action_points();
    EXPECT_EQ(unit->action_points(), c.expected) << c.id << " ap " << c.ap << " supply " << c.supply;
  }
}

TEST(ActionPoints, SpecialUnitsFlagsAndSides) {
  RULES_FIXTURE f(10, 10);
  auto para = make_land_unit<PARATROOPS>(f, 2, 2, 1, 4, 5);
  // Prepared paratroops take their points from opr and ignore supply, so they get 7 even at supply
  // 0.
  para->set_prepared(true);
  para->combat_target_info()->set_opr(7);
  para->set_supply(0);
  auto engineers = make_land_unit<ENGINEERS>(f, 3, 2, 1, 3, 5);
  auto date = std::make_shared<DATE>();
  date->make(1940, 1, 1);
  // A start date marks engineers as building a fortification. That holds them to 1 point in spite
  // of an ap of 4 and full supply.
  engineers->set_fortification_start_date(date);
  engineers->combat_target_info()->set_ap(4);
  engineers->set_supply(10);
  auto allied = make_land_unit(f, 4, 4, 1, 1, 1);
  allied->combat_target_info()->set_ap(3);
  allied->set_supply(10);
  allied->set_action_points(9);
  allied->set_unloaded(true);
  auto transport = make_land_unit<TRANSPORT>(f, 5, 5, 2, 14, 1);
  transport->set_moved(true);
  f.game().calculate_axis_action_points();
  EXPECT_EQ(para->action_points(), 7);
  EXPECT_EQ(engineers->action_points(), 1);
  EXPECT_EQ(allied->action_points(), 9);  // the other side is not given points
  EXPECT_FALSE(allied->unloaded());       // but every unit's flags are reset
  EXPECT_FALSE(transport->moved());
  // Once the game is over, one call clears both sides: the Allied call also takes the German
  // paratroops from 7 to 0.
  f.campaign().set_game_over(true);
  f.game().calculate_allied_action_points();
  EXPECT_EQ(allied->action_points(), 0);
  EXPECT_EQ(para->action_points(), 0);

  // The weather flag: only units with points left; unloaded units held back.
  RULES_FIXTURE g(10, 10);
  g.options().set_weather(true);
  mud_at(g, 2, 2);
  auto moved = make_land_unit(g, 2, 2, 1, 1, 5);
  moved->combat_target_info()->set_ap(5);
  moved->set_supply(10);
  // One remaining point is enough to qualify. The new value is then worked out from the ap of 5,
  // not from the point that was left.
  moved->set_action_points(1);
  auto spent = make_land_unit(g, 3, 3, 1, 1, 5);
  spent->combat_target_info()->set_ap(5);
  auto unloaded = make_land_unit(g, 4, 4, 1, 1, 5);
  unloaded->set_unloaded(true);
  unloaded->set_action_points(2);
  g.game().calculate_axis_action_points_after_weather_flag_change();
  EXPECT_EQ(moved->action_points(), 3);  // 5 halved in mud
  EXPECT_EQ(spent->action_points(), 0);
  EXPECT_EQ(unloaded->action_points(), 2);
}

TEST(Morale, DriftInitialAndReadiness) {
  RULES_FIXTURE f(8, 8);
  GAME& g = f.game();
  struct CASE {
    float morale;
    int strength, supply;
    float expected;
  };
  // A morale below 1 is first raised to 1 and drifts from there, giving 1.675 for the first row.
  // The last two rows differ only in strength, 10 and 13, and agree because strength above 10
  // brings nothing more.
  for (const CASE& c : {CASE{0.5f, 10, 10, 1.675f}, CASE{10, 10, 10, 10}, CASE{8, 10, 0, 6}, CASE{12, 10, 10, 11.25f},
                        CASE{12, 13, 10, 11.25f}}) {
    auto unit = make_land_unit(f, 2, 2, 1, 1, 1);
    unit->set_morale(c.morale);
    unit->set_strength(c.strength);
    unit->set_supply(c.supply);
    EXPECT_FLOAT_EQ(g.calculate_individual_unit_morale(unit), c.expected) << c.morale;
    // The drifted value is returned, but the floor of 1 is written into the unit itself.
    if (c.morale < 1) { EXPECT_EQ(unit->morale(), 1.0f); }
  }
  auto seven = make_land_unit(f, 3, 3, 1, 1, 1);
  seven->set_supply(7);
  auto none = make_land_unit(f, 4, 4, 2, 12, 1);
  // Initial morale follows supply, so 7 gives 7. The second unit was given no supply and starts at
  // 5.
  g.calculate_initial_unit_morale();
  EXPECT_EQ(seven->morale(), 7.0f);
  EXPECT_EQ(none->morale(), 5.0f);

  auto corps = make_land_unit(f, 5, 5, 1, 1, 1);
  corps->set_strength(10);
  corps->set_morale(8);
  // Readiness here is a quarter of strength plus half of morale: 10 / 4 + 8 / 2 = 6.5.
  EXPECT_FLOAT_EQ(g.calculate_unit_readiness(corps, at(5, 5)), 6.5f);
  auto hq = make_land_unit<HQ>(f, 6, 6, 1, 0, 1);
  hq->set_hq_rating(5);
  hq->set_strength(10);
  hq->set_morale(6);
  // A headquarters adds a quarter of its own rating value, 5 x 10 x 0.1 = 5, so 2.5 + 3 + 1.25 =
  // 6.75.
  EXPECT_FLOAT_EQ(g.calculate_unit_readiness(hq, at(6, 6)), 6.75f);
  auto transport = make_land_unit<TRANSPORT>(f, 1, 1, 2, 14, 1);
  transport->set_morale(6);
  transport->set_strength(12);
  // Strength counts only up to 10, so 12 gives 2.5 + 3 = 5.5, while 8 gives 2 + 3 = 5.
  EXPECT_FLOAT_EQ(g.calculate_unit_readiness(transport, at(1, 1)), 5.5f);
  transport->set_strength(8);
  EXPECT_FLOAT_EQ(g.calculate_unit_readiness(transport, at(1, 1)), 5.0f);
  auto battleship = make_land_unit<UNIT>(f, 1, 3, 2, 10, 1);
  battleship->set_strength(10);
  battleship->set_morale(6);
  // For the battleship strength and morale weigh the same: (10 + 6) / 2 = 8.
  EXPECT_FLOAT_EQ(g.calculate_unit_readiness(battleship, at(1, 3)), 8.0f);
}

// The headquarters rating value 11 x 9 x 0.1 is formed in double: 9.9 held
// as a REAL, and the readiness comes out 7.4749999, not 7.4750004.
TEST(Morale, ReadinessTakesTheRatingValueFormedInDouble) {
  RULES_FIXTURE f(8, 8);
  GAME& g = f.game();
  auto corps = make_land_unit(f, 2, 2, 1, 1, 5);
  corps->set_strength(10);
  corps->set_morale(5.0f);
  corps->set_experience(0.0f);
  auto hq = make_land_unit<HQ>(f, 4, 4, 1, 0, 5);
  hq->set_strength(11);
  hq->set_hq_rating(9);
  hq->set_experience(0.0f);
  // The attached list holds map positions, not units, so the headquarters is found through the
  // tile the corps stands on.
  hq->attached_unit_list()->extend(at(2, 2));
  EXPECT_EQ(g.parent_hq_rating_value(at(2, 2), 5), static_cast<float>(99 * 0.1));
  // The parts are 10 / 4 + 5 / 2 + 9.9 / 4. The comparison has to be exact, because
  // EXPECT_FLOAT_EQ accepts values four units in the last place apart and would let both results
  // through.
  EXPECT_EQ(g.calculate_unit_readiness(corps, at(2, 2)), 7.4749999f);
}

TEST(Entrenchment, GroundLimitsAndFortifications) {
  RULES_FIXTURE f(10, 10);
  auto grounds = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
  for (int i = 1; i <= 13; ++i) {
    auto g = std::make_shared<TERRAIN_STRUCT>();
    // The entries differ so that the limit in force shows in the result: the unit in the open
    // stops at 2, the value of entry 1, and the one on the fortification at 5, which only entry 12
    // holds.
    g->set_me(i == 1 ? 2 : (i == 12 ? 5 : (i == 10 ? 4 : 3)));
    grounds->extend(g);
  }
  f.campaign().set_terrain_defence_list(grounds);
  auto open = make_land_unit(f, 2, 2, 1, 1, 5);
  open->set_action_points(1);
  auto full = make_land_unit(f, 2, 4, 1, 1, 5);
  full->set_action_points(1);
  // A unit already dug in to 4 keeps its value when the update runs; it is neither raised nor
  // lowered.
  full->set_entrenchment(4);
  auto spent = make_land_unit(f, 2, 6, 1, 1, 5);
  auto fort = make_land_unit(f, 4, 4, 1, 1, 5);
  fort->set_action_points(1);
  auto fortification = std::make_shared<FORTIFICATION>();
  fortification->set_id(5);
  f.campaign().resource_map()->put_at(fortification, 4, 4);
  auto allied = make_land_unit(f, 6, 6, 1, 1, 1);
  allied->set_action_points(1);
  f.game().calculate_axis_entrenchment();
  EXPECT_EQ(open->entrenchment(), 1);
  EXPECT_EQ(full->entrenchment(), 4);
  EXPECT_EQ(spent->entrenchment(), 0);
  EXPECT_EQ(fort->entrenchment(), 2);
  EXPECT_EQ(allied->entrenchment(), 0);
  // Here turn is the entrenchment expected, not a turn number. The fortification gave 2 on the
  // first call, then four more give 3, 4, 5 and 5.
  for (int turn = 3; turn <= 6; ++turn) {
    f.game().calculate_axis_entrenchment();
    EXPECT_EQ(fort->entrenchment(), std::min(turn, 5));
  }
  EXPECT_EQ(open->entrenchment(), 2);
}

TEST(Reinforcement, CostsLimitsAndMpp) {
  RULES_FIXTURE f(10, 10);
  GAME& g = f.game();
  auto unit = make_land_unit(f, 4, 4, 1, 1, 1);
  unit->set_cost(150);
  // A normal point costs a twentieth of the unit's price and an elite point a tenth, with the
  // fraction dropped: 150 x 3 / 20 = 22.5 gives 22. A cheap unit can therefore be reinforced for
  // nothing, as 10 / 20 gives 0.
  EXPECT_EQ(g.calculate_reinforcement_cost(3, unit), 22);
  EXPECT_EQ(g.calculate_elite_reinforcement_cost(3, unit), 45);
  unit->set_cost(10);
  EXPECT_EQ(g.calculate_reinforcement_cost(1, unit), 0);
  // Formed in double, the costs stay the integer quotients where a REAL
  // could no longer hold the product.
  unit->set_cost(16777219);
  EXPECT_EQ(g.calculate_reinforcement_cost(1, unit), 16777219 / 20);
  EXPECT_EQ(g.calculate_elite_reinforcement_cost(1, unit), 16777219 / 10);
  unit->set_cost(10);
  unit->set_experience(2.0f);
  EXPECT_FLOAT_EQ(g.calculate_experience_point_loss(unit, 4), 0.8f);

  // With 1000 points in hand money is no limit, so the rows show supply alone: strength 4 can be
  // filled up to 10 at supply 10, but gets nothing at supply 1 or 0.
  f.country(1).set_mpp(1000);
  unit->set_strength(4);
  for (auto [supply, points] : {std::pair{10, 6}, {3, 2}, {1, 0}, {0, 0}}) {
    unit->set_supply(supply);
    EXPECT_EQ(g.calculate_max_reinforcement_points(at(4, 4)), points) << supply;
  }
  unit->set_supply(10);
  unit->set_cost(200);
  // Each point costs 200 / 20 = 10, so 30 buys three although supply would allow six.
  f.country(1).set_mpp(30);
  EXPECT_EQ(g.calculate_max_reinforcement_points(at(4, 4)), 3);
  // No cost, no division; a country in debt gets nothing rather than less.
  f.country(1).set_mpp(-40);
  EXPECT_EQ(g.calculate_max_reinforcement_points(at(4, 4)), 0);
  unit->set_cost(0);
  EXPECT_EQ(g.calculate_max_reinforcement_points(at(4, 4)), 0);

  auto ship = make_land_unit<UNIT>(f, 7, 7, 2, 10, 1);
  ship->set_strength(1);
  ship->set_cost(10);
  f.country(1).set_mpp(1000);
  // A ship gets nothing without a port on its tile, however much money there is. A port of
  // strength 2 then allows 4 points.
  EXPECT_EQ(g.calculate_max_reinforcement_points(at(7, 7)), 0);
  auto port = std::make_shared<RESOURCE>();
  port->set_strength(2);
  f.campaign().resource_map()->put_at(port, 7, 7);
  EXPECT_EQ(g.calculate_max_reinforcement_points(at(7, 7)), 4);

  unit->set_strength(10);
  unit->set_experience(1.0f);
  // The value is the strength the unit may reach, and the points are the distance to it: 11 - 10 =
  // 1. A value of 0 means no further step is open. The cost of 0 left from above does not block
  // elite points, though it blocks normal ones.
  EXPECT_EQ(g.calculate_max_elite_reinforcement_value(unit), 11);
  EXPECT_EQ(g.calculate_max_elite_reinforcement_points(at(4, 4)), 1);
  unit->set_strength(11);
  unit->set_experience(1.5f);
  EXPECT_EQ(g.calculate_max_elite_reinforcement_value(unit), 0);
  unit->set_strength(10);
  unit->set_experience(1.0f);
  // The side to move is switched so that the German unit is an enemy. Beside an enemy no elite
  // points are given, and taking that unit off the map brings the point back.
  f.campaign().set_axis_turn(false);
  make_land_unit(f, 4, 5, 1, 1, 5);  // a German unit beside it on the Allied turn
  EXPECT_EQ(g.calculate_max_elite_reinforcement_points(at(4, 4)), 0);
  f.campaign().unit_map()->put_at(nullptr, 4, 5);
  EXPECT_EQ(g.calculate_max_elite_reinforcement_points(at(4, 4)), 1);
  // Supply 5 is too low for elite reinforcement, even with no enemy near.
  unit->set_supply(5);
  EXPECT_EQ(g.calculate_max_elite_reinforcement_points(at(4, 4)), 0);
}

}  // namespace
}  // namespace qv7
