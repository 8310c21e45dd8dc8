// Production points, surrender worth and lists, plunder, and the unit and
// resource counts of the reports, on small hand-made campaigns.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/economy.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/e.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_struct.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

// Production values of the seven resource kinds: a city yields 5.
void production_values(RULES_FIXTURE& f) {
  auto values = std::make_shared<GAME_LIST<std::int32_t>>();
  for (int v : {2, 4, 3, 5, 10, 10, 10}) values->extend(E::encode_integer(v));
  f.campaign().set_resource_mpp_list(values);
  for (int id = 1; id <= 6; ++id) f.country(id).set_industrial_modifier(100);
}

ref<CONVOY_EVENT> convoy(RULES_FIXTURE& f, int minor, int transfer, bool flag, bool active = true) {
  auto e = std::make_shared<CONVOY_EVENT>();
  e->set_flag(flag);
  e->set_country_id(minor);
  e->set_transfer_id(transfer);
  (active ? f.game().active_convoy_event_list() : f.game().inactive_convoy_event_list())->extend(e);
  return e;
}

// ---- Production points --------------------------------------------------------------------

TEST(ProductionPoints, IncomeOfAMajorPower) {
  RULES_FIXTURE f(12, 6);  // the land is British
  GAME& g = f.game();
  production_values(f);
  f.put_resource(1, 1, 3, 10);   // British city: 5 x 10
  f.put_resource(3, 1, 5, 10);   // fortification
  f.put_resource(5, 1, 6, 10);   // fortress
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), 50.0f);
  f.country(1).research()->set_it_increment_percentage(5);
  f.country(1).research()->level_array()->put(2, 16);
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), 55.0f);
  EXPECT_FLOAT_EQ(g.calculate_military_production_points_from_country(1, 1), 50.0f);

  // A minor country's city yields value times strength; a French city
  // held by Germany yields with France's activation and research.
  f.set_tile(7, 1, 1, 0, 8, 1);
  f.put_resource(7, 1, 3, 8);
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), 95.0f);
  f.set_tile(9, 1, 1, 0, 2, 5);
  f.put_resource(9, 1, 3, 10);
  f.country(2).set_activation(50);
  f.country(2).research()->set_it_increment_percentage(10);
  f.country(2).research()->level_array()->put(1, 16);
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(5), 27.5f);
  EXPECT_FLOAT_EQ(g.calculate_military_production_points_from_country(2, 5), 25.0f);

  // Convoys carry the production of fully active minors away.
  convoy(f, 8, 1, true);
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), 55.0f);
  convoy(f, 8, 3, true, false);   // to an ally, from the inactive list
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), 15.0f);
  f.country(8).set_activation(99);
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), 95.0f);
  f.country(8).set_activation(100);
  f.country(1).set_surrendered(true);  // with no active minor it keeps them
  EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), 95.0f);
}

TEST(ProductionPoints, EconomyAndCollection) {
  RULES_FIXTURE f(8, 4);
  GAME& g = f.game();
  production_values(f);
  f.put_resource(1, 1, 4, 10);  // British capital: 100
  f.set_tile(3, 1, 1, 0, 5, 5);
  f.put_resource(3, 1, 4, 10);  // German capital: 100
  f.campaign().economy()->set_seasonal(true);
  f.campaign().economy()->set_normalized(true);
  f.campaign().economy()->set_normalization_period(28);
  struct CASE {
    int month, day;
    float income;
  };
  for (const CASE& c : {CASE{6, 20, 50.0f}, CASE{6, 21, 25.0f}, CASE{12, 21, 100.0f}}) {
    f.campaign().date()->make(1940, c.month, c.day);
    EXPECT_FLOAT_EQ(g.calculate_military_production_points(1), c.income) << c.month << "-" << c.day;
  }
  f.campaign().economy()->set_normalized(false);

  // The computer plays the Axis at difficulty 3.
  f.options().set_ai(true);
  f.options().set_axis_ai(true);
  f.options().set_difficulty(3);
  f.country(5).set_mpp(10);
  f.country(1).set_mpp(9990);
  g.calculate_axis_military_production_points();
  g.calculate_allied_military_production_points();
  EXPECT_EQ(f.country(5).mpp(), 140);
  EXPECT_EQ(f.country(1).mpp(), 9999);
  EXPECT_EQ(f.country(6).mpp(), 0);
}

// ---- Surrender, liberation and plunder -------------------------------------------------------

TEST(Surrender, MaximumWorthRisesOnly) {
  RULES_FIXTURE f(8, 4);
  GAME& g = f.game();
  production_values(f);
  f.put_resource(1, 1, 4, 1);                // value 10: 75, whatever its strength
  auto tanks = f.put_unit(3, 1, 1, 6, 1);
  tanks->set_cost(20);
  tanks->set_strength(10);                    // 1
  f.put_unit(5, 1, 2, 9, 1)->set_cost(200);   // strength 0: nothing
  f.put_unit(5, 2, 1, 1, 5, 1)->set_cost(100);  // a German corps counts for Germany
  f.campaign().unit_map()->item_at(5, 2)->set_strength(10);
  for (int id = 1; id <= 45; ++id) f.country(id).set_maximum_surrender_mpp(id);
  g.reset_maximum_surrender_mpp();
  EXPECT_EQ(f.country(45).maximum_surrender_mpp(), 0);
  g.calculate_maximum_surrender_mpp();
  EXPECT_EQ(f.country(1).maximum_surrender_mpp(), 76);
  EXPECT_EQ(f.country(5).maximum_surrender_mpp(), 5);
  f.campaign().unit_map()->put_at(nullptr, 3, 1);
  g.calculate_maximum_surrender_mpp();
  EXPECT_EQ(f.country(1).maximum_surrender_mpp(), 76);
  // The worth has an attribute of its own: the countries keep their ids.
  for (int id = 1; id <= 45; ++id) EXPECT_EQ(f.country(id).id(), id);
}

TEST(Surrender, CapitalHolders) {
  RULES_FIXTURE f(10, 4);
  GAME& g = f.game();
  auto capital = [&](int id, int x, int owner, int controller, bool surrendered) {
    f.set_tile(x, 1, 1, 0, owner, controller);
    f.country(id).capitals_list()->extend(at(x, 1));
    f.country(id).set_surrendered(surrendered);
  };
  capital(1, 0, 1, 5, false);   // held by Germany: surrenders
  capital(2, 1, 2, 7, false);   // held neutral: neither
  capital(3, 2, 1, 5, false);   // not its own land: neither
  capital(4, 3, 4, 4, true);    // surrendered and held again: liberated
  capital(5, 4, 5, 1, true);    // surrendered and still held: neither
  capital(8, 5, 8, 1, false);   // neutral minor held by Britain: surrenders
  capital(6, 6, 6, 6, false);   // its own: neither
  auto ids = [](const ref<LINKED_LIST<std::int32_t>>& list) { return list->items(); };
  EXPECT_EQ(ids(g.calculate_country_surrender_list()), (std::vector<std::int32_t>{1, 8}));
  EXPECT_EQ(ids(g.calculate_country_liberation_list()), (std::vector<std::int32_t>{4}));
}

TEST(Surrender, LandUnitsAndPlunder) {
  RULES_FIXTURE f(8, 4);
  GAME& g = f.game();
  f.put_unit(1, 1, 1, 1, 5);                 // on British land
  f.set_tile(3, 1, 1, 0, 5, 5);
  f.put_unit(3, 1, 1, 7, 5);                 // at home
  f.put_unit(5, 1, 2, 9, 5);                 // a ship
  EXPECT_EQ(g.calculate_number_of_land_units(5, false), 2);
  EXPECT_EQ(g.calculate_number_of_land_units(5, true), 1);

  f.country(5).set_maximum_surrender_mpp(100);
  struct CASE {
    bool ai, axis_ai, axis_turn;
    int difficulty;
    double factor;  // of the draw's amount, the adjustment rounded apart
  };
  const CASE cases[] = {
      {false, true, true, 2, 0.0},   // hot seat
      {true, true, true, 2, 0.5},    // the computer on move
      {true, false, true, 2, -0.5},  // the human on move
      {true, false, false, 3, 0.75},
  };
  for (const CASE& c : cases) {
    RULES_FIXTURE twin(8, 4);
    const int r = twin.game().random_integer(150, 200);
    g.seed_random(1);
    f.options().set_ai(c.ai);
    f.options().set_axis_ai(c.axis_ai);
    f.options().set_difficulty(c.difficulty);
    f.campaign().set_axis_turn(c.axis_turn);
    const int amount = r;  // r x 100 / 100
    const int change = int(std::floor(amount * std::abs(c.factor) + 0.5)) * (c.factor < 0 ? -1 : 1);
    EXPECT_EQ(g.calculate_random_plundering_amount(5), amount + change) << c.factor;
  }
  f.country(5).set_maximum_surrender_mpp(0);
  EXPECT_EQ(g.calculate_random_plundering_amount(5), 0);
}

// ---- Unit and resource counts --------------------------------------------------------------

TEST(Counts, UnitsBySideAndFog) {
  RULES_FIXTURE f(10, 4);  // the Axis to move
  GAME& g = f.game();
  auto land = [&](int x, int y, int id, int country, int control) {
    auto u = std::make_shared<LAND_UNIT>();
    u->make(1, id, country, control, 0, 0);
    f.campaign().unit_map()->put_at(u, x, y);
  };
  land(0, 0, 2, 1, 1);    // army
  land(1, 0, 13, 1, 1);   // partisans
  land(2, 0, 7, 1, 1);    // air fleet
  land(3, 0, 2, 8, 1);    // a minor's army commanded by Britain
  f.put_unit(4, 0, 2, 11, 1);  // carrier
  f.put_unit(5, 0, 1, 1, 1);   // a plain unit is no land unit: not counted
  land(6, 0, 2, 1, 5);    // British army commanded by Germany
  f.campaign().fog_of_war_map()->put_at(1, 0, 0);
  f.options().set_fog_of_war(true);
  g.calculate_allied_military_strength();
  const auto& uk = *g.military_strength_info_array()->item(1);
  EXPECT_EQ(uk.num_land(), 2);
  EXPECT_EQ(uk.num_army(), 1);
  EXPECT_EQ(uk.num_partisans(), 1);
  EXPECT_EQ(uk.num_air(), 1);
  EXPECT_EQ(uk.num_air_fleet(), 1);
  EXPECT_EQ(uk.num_naval(), 1);
  EXPECT_EQ(uk.num_carrier(), 1);
  EXPECT_EQ(g.military_strength_info_array()->item(8), nullptr);
  EXPECT_NE(g.military_strength_info_array()->item(4), nullptr);
  f.options().set_fog_of_war(false);
  g.calculate_allied_military_strength();
  EXPECT_EQ(g.military_strength_info_array()->item(1)->num_army(), 2);
  g.calculate_axis_military_strength();
  EXPECT_EQ(g.military_strength_info_array()->item(5)->num_army(), 1);
}

TEST(Counts, ResourcesByControllerAndOwner) {
  RULES_FIXTURE f(8, 4);
  GAME& g = f.game();
  f.put_resource(1, 1, 3, 5);
  f.set_tile(3, 1, 1, 0, 1, 5);  // a British city captured by Germany
  f.put_resource(3, 1, 3, 5);
  f.put_resource(5, 1, 5, 5);
  g.calculate_number_of_allied_resources();
  g.calculate_number_of_axis_resources();
  EXPECT_EQ(g.resource_info_array()->item(1)->num_city(), 1);
  EXPECT_EQ(g.resource_info_array()->item(1)->num_fortification(), 1);
  EXPECT_EQ(g.resource_info_array()->item(5)->num_city(), 1);
  g.calculate_number_of_resources(1);
  EXPECT_EQ(g.resource_info_array()->item(1)->num_city(), 2);
}

}  // namespace
}  // namespace qv7
