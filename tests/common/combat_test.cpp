// Combat estimates, combat resolution, the attack rating and strike ranges
// on small hand-made campaigns.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <tuple>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/fortification.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/weather.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::cells_of;
using test::CELLS;
using test::error_log;
using test::RULES_FIXTURE;

// A unit of the class its type is made of, full supply, no experience.
ref<UNIT> unit(RULES_FIXTURE& f, int x, int y, int id, int country, int strength = 10, float morale = 10.0f) {
  ref<UNIT> u;
  int type_id = 1;
  switch (id) {
    case 0: u = std::make_shared<HQ>(); break;
    case 7:
    case 8: u = std::make_shared<AIR_FLEET>(); break;
    case 9:
    case 10:
    case 12: u = std::make_shared<UNIT>(); type_id = 2; break;
    case 11: u = std::make_shared<CARRIER>(); type_id = 2; break;
    case 14:
    case 15: u = std::make_shared<TRANSPORT>(); type_id = 2; break;
    default: u = std::make_shared<LAND_UNIT>(); break;
  }
  if (auto hq = std::dynamic_pointer_cast<HQ>(u))
    hq->make(type_id, id, country, country, 0, 0);
  else
    u->make(type_id, id, country, country, 0, 0);
  u->set_strength(strength);
  u->set_morale(morale);
  u->set_supply(10);
  u->set_action_points(3);
  f.campaign().unit_map()->put_at(u, x, y);
  return u;
}

COMBAT_TARGET_STRUCT& info(const ref<UNIT>& u) { return *u->combat_target_info(); }

// A terrain defence table of 13 entries, all bonuses 0.
void defence_table(RULES_FIXTURE& f) {
  auto list = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
  for (int i = 0; i < 13; ++i) list->extend(std::make_shared<TERRAIN_STRUCT>());
  f.campaign().set_terrain_defence_list(list);
}
TERRAIN_STRUCT& defence_entry(RULES_FIXTURE& f, int index) { return *f.campaign().terrain_defence_list()->i_th(index); }

void weather_zone(RULES_FIXTURE& f, int x, int y, int zone, int primary, int secondary) {
  auto list = f.campaign().weather_zone_list();
  if (!list) {
    list = std::make_shared<GAME_LIST<ref<WEATHER>>>();
    f.campaign().set_weather_zone_list(list);
  }
  auto w = std::make_shared<WEATHER>();
  w->set_zone(zone);
  w->set_primary(primary);
  w->set_secondary(secondary);
  list->extend(w);
  f.campaign().weather_map()->put_at(list->count(), x, y);
}

template <class T = RESOURCE>
ref<T> resource(RULES_FIXTURE& f, int x, int y, int id, int strength, int edge_id = 0) {
  auto r = std::make_shared<T>();
  r->set_type_id(1);
  r->set_id(id);
  r->set_strength(strength);
  r->set_edge_id(edge_id);
  f.campaign().resource_map()->put_at(r, x, y);
  return r;
}

ref<TERRAIN> layer_object(const ref<MAP<ref<TERRAIN>>>& layer, int x, int y, int id, int edge_id) {
  auto t = std::make_shared<TERRAIN>();
  t->set_id(id);
  t->set_edge_id(edge_id);
  layer->put_at(t, x, y);
  return t;
}

// The corps at (4,5) attacking the army at (4,4) straight north, Axis on
// move: readiness 0.75 (x1.25 when it has not moved) against 0.5.
struct LAND_FIGHT {
  RULES_FIXTURE f{10, 10, true};
  ref<UNIT> corps;
  ref<UNIT> army;
  ref<MAP_POSITION> a = at(4, 5);
  ref<MAP_POSITION> d = at(4, 4);
  LAND_FIGHT(int attack = 4, int defence = 3) {
    defence_table(f);
    corps = unit(f, 4, 5, 1, 5, 10, 10.0f);
    corps->set_experience(1.0f);
    info(corps).set_sa(attack);
    info(corps).set_sd(3);
    army = unit(f, 4, 4, 2, 1, 10, 5.0f);
    army->set_experience(0.6f);
    info(army).set_sd(defence);
    info(army).set_sa(2);
    std::static_pointer_cast<LAND_UNIT>(army)->set_entrenchment(2);
  }
  std::int32_t attacker_loss(bool moved = false) { return f.game().calculate_estimated_attacker_losses(a, d, false, moved); }
  std::int32_t defender_loss(bool moved = false) {
    return f.game().calculate_estimated_defender_losses(a, d, false, moved, false);
  }
};

// (3 + 0.6/3) x 0.5 - 1 x 0.9375 / 3 = 1.29 and (4 + 1/3) x 0.9375 - 0.5 x
// (B + 2 + 0.2): 2.96 without a bonus.
TEST(CombatEstimates, LandFightReadsUnitsTerrainAndSupply) {
  LAND_FIGHT t;
  EXPECT_EQ(t.attacker_loss(), 1);
  EXPECT_EQ(t.f.game().defender_type_value(), "3");
  EXPECT_EQ(t.defender_loss(), 3);
  EXPECT_EQ(t.f.game().attacker_type_value(), "4");
  EXPECT_EQ(t.f.game().defender_bonus_value(), "(+0)");
  EXPECT_EQ(t.defender_loss(true), 2);  // a unit that has moved lacks the readiness bonus: 2.15

  // Forest (entry 3) gives 1 against soft attackers: 2.46.
  layer_object(t.f.campaign().terrain_map(), 4, 4, 1, 0);
  defence_entry(t.f, 3).set_sdb(1);
  defence_entry(t.f, 3).set_tdb(5);
  EXPECT_EQ(t.defender_loss(), 2);
  EXPECT_EQ(t.f.game().defender_bonus_value(), "(+1)");
  // Without supply the ground gives nothing; the entrenchment stays.
  t.army->set_supply(0);
  EXPECT_EQ(t.defender_loss(), 3);
  EXPECT_EQ(t.f.game().defender_bonus_value(), "(+0)");
  t.army->set_supply(5);

  // A negative bonus keeps its sign after the plus.
  defence_entry(t.f, 3).set_sdb(-2);
  t.defender_loss();
  EXPECT_EQ(t.f.game().defender_bonus_value(), "(+-2)");
}

TEST(CombatEstimates, CityBonusIsLostWhenTheCityIsCutOff) {
  LAND_FIGHT t;
  layer_object(t.f.campaign().terrain_map(), 4, 4, 1, 0);
  defence_entry(t.f, 3).set_sdb(1);
  resource(t.f, 4, 4, 3, 10);
  defence_entry(t.f, 10).set_sdb(2);  // the city's entry replaces the forest's: 1.96
  EXPECT_EQ(t.defender_loss(), 2);
  EXPECT_EQ(t.f.game().defender_bonus_value(), "(+2)");
  // Axis units on every other neighbour: no free tile, no friend.
  const int around[][2] = {{5, 3}, {5, 4}, {3, 4}, {3, 3}, {4, 3}, {6, 4}, {2, 4}};
  for (const auto& n : around) unit(t.f, n[0], n[1], 1, 5);
  EXPECT_EQ(t.defender_loss(), 3);
  EXPECT_EQ(t.f.game().defender_bonus_value(), "(+0)");
  unit(t.f, 4, 3, 1, 2);  // a British corps beside it
  EXPECT_EQ(t.defender_loss(), 2);
}

TEST(CombatEstimates, FortificationShieldsOnlyItsOwnSides) {
  LAND_FIGHT t;
  resource<FORTIFICATION>(t.f, 4, 4, 5, 10, 1 << 0);  // north side only
  defence_entry(t.f, 12).set_sdb(2);
  defence_entry(t.f, 12).set_adb(2);
  EXPECT_EQ(t.defender_loss(), 3);  // attack from the south: no bonus
  // From the north the bonus holds.
  t.f.campaign().unit_map()->put_at(nullptr, 4, 5);
  t.f.campaign().unit_map()->put_at(t.corps, 4, 3);
  EXPECT_EQ(t.f.game().calculate_estimated_defender_losses(at(4, 3), t.d, false, false, false), 2);
  // Air fleets are not stopped by fortifications: from the south too.
  auto air = unit(t.f, 4, 5, 7, 5);
  info(air).set_tt(2);
  info(air).set_sa(6);  // (6 + 0) x 0.75 - 0.5 x (2 + 2 + 0.2) = 2.4
  EXPECT_EQ(t.f.game().calculate_estimated_defender_losses(t.a, t.d, false, false, false), 2);
  EXPECT_EQ(t.f.game().defender_bonus_value(), "(+2)");
}

TEST(CombatEstimates, ComputerExperienceBonusGoesToTheComputersSide) {
  struct CASE {
    bool axis_ai;
    std::int32_t attacker_loss, defender_loss;
  };
  // Bonus 3 for the Axis corps: 1.6 - 4 x 0.9375 / 3 = 0.35 and
  // (4 + 4/3) x 0.9375 - 1.1 = 3.9. For the Allied army: (3 + 1.2) x 0.5 -
  // 0.3125 = 1.79 and 4.0625 - 0.5 x 3.2 = 2.46.
  for (const CASE& c : {CASE{true, 0, 4}, CASE{false, 2, 2}}) {
    LAND_FIGHT t;
    t.f.options().set_axis_ai(c.axis_ai);
    t.f.options().set_computer_experience_bonus(3.0f);
    EXPECT_EQ(t.attacker_loss(), c.attacker_loss) << c.axis_ai;
    EXPECT_EQ(t.defender_loss(), c.defender_loss) << c.axis_ai;
  }
}

TEST(CombatEstimates, ResourceTargetUsesTheControllersTableAndBombersMeetItsLevel) {
  RULES_FIXTURE f(10, 10, true);
  defence_table(f);
  auto table = std::make_shared<COMBAT_TARGET_STRUCT>();
  table->set_sd(1);
  table->set_bd(2);
  f.country(1).combat_target_info()->put(table, 16 + 3);
  auto city = resource(f, 4, 4, 3, 10);
  city->set_level(4);
  auto bombers = unit(f, 4, 5, 8, 5);
  info(bombers).set_tt(3);
  info(bombers).set_ra(8);
  // D = 2 + level 4, Rd = 1.0: 6. The resource's readiness is strength / 10.
  EXPECT_EQ(f.game().calculate_estimated_attacker_losses(at(4, 5), at(4, 4), false, false), 6);
  EXPECT_EQ(f.game().defender_type_value(), "6");
  // 8 x 0.75 - 1.0 = 5.
  EXPECT_EQ(f.game().calculate_estimated_defender_losses(at(4, 5), at(4, 4), false, false, false), 5);
  EXPECT_EQ(f.game().attacker_type_value(), "8");
  EXPECT_EQ(f.game().defender_bonus_value(), "");
  // A corps meets the plain value, without the level.
  f.campaign().unit_map()->put_at(nullptr, 4, 5);
  unit(f, 4, 5, 1, 5);
  f.game().calculate_estimated_attacker_losses(at(4, 5), at(4, 4), false, false);
  EXPECT_EQ(f.game().defender_type_value(), "1");
}

TEST(CombatEstimates, RiversHalveOncePerBankFacingTheAttack) {
  struct CASE {
    int defender_edges, attacker_edges;
    std::int32_t loss;
  };
  // Base 9: (10 + 1/3) x 0.9375 - 1.1 = 8.59.
  const CASE cases[] = {
      {0, 0, 9},
      {1 << 4, 0, 4},        // the defender's south bank faces the attacker
      {1 << 0, 0, 9},        // its north bank does not
      {0, 1 << 0, 4},        // the attacker's north bank
      {1 << 4, 1 << 0, 2},
  };
  for (const CASE& c : cases) {
    LAND_FIGHT t(10);
    if (c.defender_edges) layer_object(t.f.campaign().river_map(), 4, 4, 0, c.defender_edges);
    if (c.attacker_edges) layer_object(t.f.campaign().river_map(), 4, 5, 0, c.attacker_edges);
    EXPECT_EQ(t.defender_loss(), c.loss) << c.defender_edges << " " << c.attacker_edges;
  }
}

TEST(CombatEstimates, WeatherOfEachTileHalvesItsSide) {
  struct CASE {
    bool at_attacker, at_defender;
    std::int32_t attacker_loss, defender_loss;
  };
  // Base: (10 + 0.2) x 0.5 - 0.3125 = 4.79 and 8.59. A frozen zone halves
  // the attacker's loss when the target stands in it, the defender's when
  // the attacker does.
  for (const CASE& c : {CASE{false, false, 5, 9}, CASE{true, false, 5, 4}, CASE{false, true, 2, 9},
                        CASE{true, true, 2, 4}}) {
    LAND_FIGHT t(10, 10);
    t.f.options().set_weather(true);
    if (c.at_attacker) weather_zone(t.f, 4, 5, 1, 0, 0);
    if (c.at_defender) weather_zone(t.f, 4, 4, 1, 0, 0);
    EXPECT_EQ(t.attacker_loss(), c.attacker_loss) << c.at_attacker << c.at_defender;
    EXPECT_EQ(t.defender_loss(), c.defender_loss) << c.at_attacker << c.at_defender;
    t.f.options().set_weather(false);
    EXPECT_EQ(t.attacker_loss(), 5);
    EXPECT_EQ(t.defender_loss(), 9);
  }
}

TEST(CombatEstimates, RocketsLoseNothingAndHitHarderNearby) {
  LAND_FIGHT t(10, 10);
  t.f.campaign().unit_map()->put_at(nullptr, 4, 5);
  auto rockets = unit(t.f, 4, 6, 5, 5);
  info(rockets).set_sa(10);
  info(rockets).set_sd(3);
  // 10 x 0.75 - 0.5 x 2.2 = 6.4 (no readiness bonus for rockets), less 1
  // for standing two rows away.
  EXPECT_EQ(t.f.game().calculate_estimated_attacker_losses(at(4, 6), t.d, false, false), 0);
  EXPECT_EQ(t.f.game().calculate_estimated_defender_losses(at(4, 6), t.d, false, false, false), 5);
}

TEST(CombatEstimates, PositionsWithoutWhatTheEstimateNeedsFailAndAreLogged) {
  LAND_FIGHT t;
  EXPECT_THROW(t.f.game().calculate_estimated_attacker_losses(at(1, 1), t.d, false, false), FAILURE);
  EXPECT_THROW(t.f.game().calculate_estimated_defender_losses(t.a, at(1, 1), false, false, false), FAILURE);
  EXPECT_THROW(t.f.game().calculate_estimated_attacker_losses(t.a, at(1, 1), false, false), FAILURE);
  EXPECT_THROW(t.f.game().calculate_and_update_actual_combat_losses_and_values(at(1, 1), t.d, false, false, false),
               FAILURE);
  EXPECT_THROW(t.f.game().calcluate_defender_minus_attacker_attack_ratio(at(1, 1), t.d, false, false), FAILURE);
  const std::string log = error_log(t.f);
  for (const char* label : {"calculate_estimated_attacker_losses", "calculate_estimated_defender_losses",
                            "calculate_and_update_actual_combat_losses_and_values",
                            "calcluate_defender_minus_attacker_attack_ratio"})
    EXPECT_NE(log.find(std::string("FAILED(") + label + "):  No "), std::string::npos) << label;
}

// ---- Combat resolution -----------------------------------------------------

// The draws a fresh game with the fixture's seed makes first.
std::vector<std::int32_t> first_draws(int n) {
  RULES_FIXTURE twin(4, 4);
  std::vector<std::int32_t> draws;
  for (int i = 0; i < n; ++i) draws.push_back(twin.game().random_integer(-1, 1));
  return draws;
}

TEST(CombatResolution, DrawsTwoNumbersAroundTheEstimates) {
  for (int seed = 1; seed <= 12; ++seed) {
    LAND_FIGHT t(10, 10);
    t.f.game().seed_random(seed);
    RULES_FIXTURE twin(4, 4);
    twin.game().seed_random(seed);
    const std::int32_t la = std::max(5 + twin.game().random_integer(-1, 1), 0);
    const std::int32_t ld = std::max(9 + twin.game().random_integer(-1, 1), 0);
    t.f.game().calculate_and_update_actual_combat_losses_and_values(t.a, t.d, false, false, false);
    EXPECT_EQ(t.corps->strength(), 10 - la) << seed;
    EXPECT_EQ(t.army->strength(), 10 - ld) << seed;
    // The generator stands where two draws leave it.
    EXPECT_EQ(t.f.game().random_integer(0, 1000000), twin.game().random_integer(0, 1000000)) << seed;
  }
}

// A corps attacking an army that survives: the army's morale is kept (corps
// do not shake it), its entrenchment drops by 1 and both gain 0.2; the army
// wins its HQ 0.05 when the losses are equal or the attacker's are larger.
TEST(CombatResolution, CorpsAgainstArmyChangesEntrenchmentExperienceAndHeadquarters) {
  LAND_FIGHT t(4, 10);
  auto attacker_hq = std::static_pointer_cast<HQ>(unit(t.f, 6, 6, 0, 5));
  auto defender_hq = std::static_pointer_cast<HQ>(unit(t.f, 2, 2, 0, 1));
  attacker_hq->attached_unit_list()->extend(at(4, 5));
  defender_hq->attached_unit_list()->extend(at(4, 4));
  attacker_hq->set_experience(1.0f);
  defender_hq->set_experience(1.0f);
  // Readiness now counts the HQs; the estimates come out as the routine sees
  // them.
  const std::int32_t attacker_estimate = t.attacker_loss();
  const std::int32_t defender_estimate = t.defender_loss();
  const auto draws = first_draws(2);
  const std::int32_t la = std::max(attacker_estimate + draws[0], 0);
  const std::int32_t ld = std::max(defender_estimate + draws[1], 0);
  ASSERT_LT(ld, 10);
  t.f.game().calculate_and_update_actual_combat_losses_and_values(t.a, t.d, false, false, false);
  EXPECT_EQ(t.army->strength(), 10 - ld);
  EXPECT_EQ(t.army->morale(), 5.0f);
  EXPECT_EQ(std::static_pointer_cast<LAND_UNIT>(t.army)->entrenchment(), 1);
  EXPECT_FLOAT_EQ(t.army->experience(), 0.8f);
  EXPECT_FLOAT_EQ(t.corps->experience(), 1.2f);
  const float sign = la < ld ? 1.0f : -1.0f;
  EXPECT_FLOAT_EQ(attacker_hq->experience(), 1.0f + sign * 0.05f);
  EXPECT_FLOAT_EQ(defender_hq->experience(), 1.0f - sign * 0.05f);
}

TEST(CombatResolution, EffectsByAttackerAndOutcome) {
  // Bombers lower morale by 0.15 x morale x strength / 10 and take two
  // points of entrenchment, not below 0.
  {
    LAND_FIGHT t(0, 10);
    auto bombers = unit(t.f, 4, 6, 8, 5);
    t.f.campaign().unit_map()->put_at(nullptr, 4, 5);
    std::static_pointer_cast<LAND_UNIT>(t.army)->set_entrenchment(1);
    t.f.game().calculate_and_update_actual_combat_losses_and_values(at(4, 6), t.d, false, true, false);
    ASSERT_GT(t.army->strength(), 0);
    EXPECT_EQ(std::static_pointer_cast<LAND_UNIT>(t.army)->entrenchment(), 0);
    EXPECT_FLOAT_EQ(t.army->morale(), 5.0f - 0.15f * 5.0f * static_cast<float>(bombers->strength()) / 10.0f);
    EXPECT_FLOAT_EQ(t.army->experience(), 0.7f);  // 0.1 against air attackers
  }
  // Rockets never lose strength, whatever the draw.
  for (int seed = 1; seed <= 8; ++seed) {
    LAND_FIGHT t(0, 10);
    t.f.game().seed_random(seed);
    auto rockets = unit(t.f, 4, 6, 5, 5);
    info(rockets).set_sd(3);
    t.f.game().calculate_and_update_actual_combat_losses_and_values(at(4, 6), t.d, false, false, false);
    EXPECT_EQ(rockets->strength(), 10) << seed;
  }
  // A defender destroyed: no morale, entrenchment or experience change, and
  // it leaves its HQ's list; a battleship gains 0.05 for it on open ground
  // and 0.1 on a city, and spends a point of supply.
  for (bool city : {false, true}) {
    LAND_FIGHT t(0, 10);
    auto hq = std::static_pointer_cast<HQ>(unit(t.f, 2, 2, 0, 1));
    hq->attached_unit_list()->extend(at(4, 4));
    t.f.set_tile(4, 6, 2, 0, 0, 0);
    auto ship = unit(t.f, 4, 6, 9, 5);
    info(ship).set_sa(60);
    ship->set_experience(4.0f);
    if (city) resource(t.f, 4, 4, 3, 10);
    t.army->set_strength(1);
    t.f.game().calculate_and_update_actual_combat_losses_and_values(at(4, 6), t.d, false, false, false);
    EXPECT_EQ(t.army->strength(), 0);
    EXPECT_EQ(t.army->morale(), 5.0f);
    EXPECT_EQ(std::static_pointer_cast<LAND_UNIT>(t.army)->entrenchment(), 2);
    EXPECT_FLOAT_EQ(t.army->experience(), 0.6f);
    EXPECT_EQ(hq->attached_unit_list()->count(), 0);
    EXPECT_FLOAT_EQ(ship->experience(), city ? 4.1f : 4.05f);
    EXPECT_EQ(ship->supply(), 9);
  }
  // A cruiser sunk by a battleship: 0.3, capped at 5.0.
  {
    RULES_FIXTURE f(10, 10);
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) f.set_tile(x, y, 2, 0, 0, 0);
    auto ship = unit(f, 4, 5, 9, 5);
    info(ship).set_na(60);
    info(ship).set_tt(4);
    ship->set_experience(4.9f);
    auto cruiser = unit(f, 4, 4, 10, 1, 2);
    info(cruiser).set_tt(4);
    f.game().calculate_and_update_actual_combat_losses_and_values(at(4, 5), at(4, 4), false, false, false);
    EXPECT_EQ(cruiser->strength(), 0);
    EXPECT_EQ(ship->experience(), 5.0f);
    EXPECT_EQ(cruiser->supply(), 9);  // a sunk ship's supply still drops
  }
}

TEST(CombatResolution, AttackOnAResourceLowersItsStrength) {
  RULES_FIXTURE f(10, 10, true);
  defence_table(f);
  auto table = std::make_shared<COMBAT_TARGET_STRUCT>();
  table->set_sd(1);
  f.country(1).combat_target_info()->put(table, 16 + 3);
  auto city = resource(f, 4, 4, 3, 10);
  auto corps = unit(f, 4, 5, 1, 5);
  info(corps).set_ra(8);
  const std::int32_t estimate = f.game().calculate_estimated_defender_losses(at(4, 5), at(4, 4), false, false, false);
  const auto draws = first_draws(2);
  f.game().calculate_and_update_actual_combat_losses_and_values(at(4, 5), at(4, 4), false, false, false);
  EXPECT_EQ(city->strength(), 10 - std::max(estimate + draws[1], 0));
  EXPECT_FLOAT_EQ(corps->experience(), 0.1f);
}

TEST(CombatResolution, AttackRatingSubtractsTheInterceptorsBlow) {
  struct CASE {
    int mode, supply, strength, action_points;
    bool intercepted;
  };
  const CASE cases[] = {
      {0, 5, 5, 1, true}, {1, 5, 8, 2, true}, {2, 5, 8, 2, false},
      {0, 0, 8, 2, false}, {0, 5, 4, 2, false}, {0, 5, 8, 0, false},
  };
  for (const CASE& c : cases) {
    RULES_FIXTURE f(10, 10, true);
    defence_table(f);
    auto bombers = unit(f, 4, 5, 8, 5);
    info(bombers).set_tt(3);
    info(bombers).set_aa(9);
    info(bombers).set_ad(1);
    auto fleet = std::static_pointer_cast<AIR_FLEET>(unit(f, 4, 4, 7, 1, c.strength));
    fleet->set_mode(c.mode);
    fleet->set_supply(c.supply);
    fleet->set_action_points(c.action_points);
    info(fleet).set_tt(2);
    info(fleet).set_ba(6);
    info(fleet).set_bd(2);
    const std::int32_t attack =
        f.game().calculate_estimated_defender_losses(at(4, 5), at(4, 4), false, false, false) -
        f.game().calculate_estimated_attacker_losses(at(4, 5), at(4, 4), false, false);
    const std::int32_t blow = f.game().calculate_estimated_defender_losses(at(4, 4), at(4, 5), false, false, true);
    ASSERT_GT(blow, 0);
    EXPECT_EQ(f.game().calcluate_defender_minus_attacker_attack_ratio(at(4, 5), at(4, 4), false, false),
              c.intercepted ? attack - blow : attack)
        << c.mode << " " << c.supply << " " << c.strength << " " << c.action_points;
  }
}

// ---- Strike ranges ------------------------------------------------------------

// The fill as the rules state it, on map objects and the admission test.
ref<POSITION_LIST> literal_strike_range_list(GAME& g, const ref<MAP_POSITION>& start, bool worst_case) {
  const int w = g.map_width(), h = g.map_height();
  auto visited = std::make_shared<MAP<std::int32_t>>();
  visited->make(w, h);
  auto distance = std::make_shared<MAP<std::int32_t>>();
  distance->make(w, h);
  const ref<UNIT>& u = g.campaign()->unit_map()->item_at(start->x(), start->y());
  auto result = std::make_shared<POSITION_LIST>();
  std::vector<ref<MAP_POSITION>> queue{start};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const ref<MAP_POSITION> c = queue[head];
    const int x = c->x(), y = c->y();
    visited->put_at(1, x, y);
    if (x != start->x() || y != start->y()) result->extend(c);
    struct STEP {
      int x, y;
      bool allowed;
    };
    const bool even = x % 2 == 0;
    const STEP steps[8] = {
        even ? STEP{x + 1, y - 1, x + 1 < w - 1 && y - 1 >= 0} : STEP{x + 1, y, x + 1 < w - 1 && y > 0},
        even ? STEP{x + 1, y, x + 1 < w - 1} : STEP{x + 1, y + 1, x + 1 < w - 1 && y + 1 < h - 1},
        even ? STEP{x - 1, y, x - 1 > 0} : STEP{x - 1, y + 1, x - 1 > 0 && y + 1 < h - 1},
        even ? STEP{x - 1, y - 1, x - 1 > 0 && y - 1 >= 0} : STEP{x - 1, y, x - 1 > 0 && y > 0},
        even ? STEP{x, y - 1, y - 1 > 0} : STEP{x, y - 1, y - 1 >= 0},
        STEP{x + 2, y, x + 2 < w - 1},
        STEP{x, y + 1, y + 1 < h - 1},
        STEP{x - 2, y, x - 2 > 0},
    };
    for (const STEP& s : steps) {
      if (!s.allowed) continue;
      auto n = at(s.x, s.y);
      if (!g.queable_unit_strike_range_tile(u, 1, start, c, n, visited, distance, worst_case)) continue;
      visited->put_at(1, s.x, s.y);
      queue.push_back(n);
      distance->put_at(distance->item_at(x, y) + 1, s.x, s.y);
    }
  }
  return result;
}

TEST(StrikeRanges, FillMatchesTheLiteralFillOnRandomMaps) {
  std::mt19937 rng(5103);
  const int ids[] = {1, 1, 2, 5, 7, 8, 9, 10, 11, 12};
  for (int round = 0; round < 300; ++round) {
    const int w = 4 + int(rng() % 8), h = 4 + int(rng() % 7);
    RULES_FIXTURE f(w, h, rng() % 2 == 0);
    f.options().set_weather(rng() % 2 == 0);
    auto zones = std::make_shared<GAME_LIST<ref<WEATHER>>>();
    for (int z = 0; z < 3; ++z) {
      auto zone = std::make_shared<WEATHER>();
      zone->set_primary(int(rng() % 3));
      zone->set_secondary(int(rng() % 3));
      zones->extend(zone);
    }
    f.campaign().set_weather_zone_list(zones);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) {
        const int kind = 1 + int(rng() % 3);
        f.set_tile(x, y, kind == 3 && rng() % 2 ? 1 : kind, rng() % 3 == 0 ? int(rng() % 65536) : 0,
                   kind == 2 ? 0 : 1, 1);
        f.campaign().weather_map()->put_at(int(rng() % 4), x, y);
      }
    const int x = int(rng() % w), y = int(rng() % (h - 1));
    const int id = ids[rng() % 10];
    auto u = unit(f, x, y, id, 5);
    info(u).set_sr(int(rng() % 5) == 0 ? 0 : int(rng() % 2) ? 1 : 1 + int(rng() % 4));
    for (bool worst : {false, true}) {
      auto fast = worst ? f.game().calculate_worst_case_air_unit_strike_range_list(at(x, y))
                        : f.game().calculate_unit_strike_range_list(at(x, y));
      auto literal = literal_strike_range_list(f.game(), at(x, y), worst);
      ASSERT_EQ(cells_of(*fast), cells_of(*literal))
          << "round " << round << " unit " << id << " at " << x << "," << y << " worst " << worst;
    }
    // The target list: the tiles of the list that hold a unit or a resource,
    // in its order. The others come from a draw of their own, so the maps
    // above stay what they were.
    std::mt19937 placing(static_cast<unsigned>(round));
    for (int n = 0; n < w * h / 3; ++n) {
      const int px = int(placing() % w), py = int(placing() % h);
      if (px == x && py == y) continue;
      if (placing() % 2 != 0) unit(f, px, py, 1, 5);
      else resource(f, px, py, 3, 10);
    }
    CELLS targets;
    for (const auto& cell : cells_of(*f.game().calculate_unit_strike_range_list(at(x, y))))
      if (f.campaign().unit_map()->item_at(cell.first, cell.second) ||
          f.campaign().resource_map()->item_at(cell.first, cell.second))
        targets.push_back(cell);
    ASSERT_EQ(cells_of(*f.game().calculate_unit_strike_range_target_list(at(x, y))), targets) << "round " << round;
  }
}

// Long ranges from every start of maps wide enough for fills that meet no
// edge, next to fills that do; targets listed in the fill's order.
TEST(StrikeRanges, LongRangeFillsMatchTheLiteralFillFromEveryStart) {
  std::mt19937 rng(7219);
  for (int round = 0; round < 6; ++round) {
    const int w = 16 + int(rng() % 14), h = 10 + int(rng() % 8);
    RULES_FIXTURE f(w, h);
    for (int n = 0; n < w * h / 4; ++n) {
      const int px = int(rng() % w), py = int(rng() % h);
      if (rng() % 2 != 0) unit(f, px, py, 1, 5);
      else resource(f, px, py, 3, 10);
    }
    const int range = 2 + round % 5;
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h - 1; ++y) {
        const ref<UNIT> kept = f.campaign().unit_map()->item_at(x, y);
        auto u = unit(f, x, y, 9, 5);
        info(u).set_sr(range);
        const CELLS literal = cells_of(*literal_strike_range_list(f.game(), at(x, y), false));
        ASSERT_EQ(cells_of(*f.game().calculate_unit_strike_range_list(at(x, y))), literal)
            << "round " << round << " at " << x << "," << y;
        CELLS targets;
        for (const auto& cell : literal)
          if (f.campaign().unit_map()->item_at(cell.first, cell.second) ||
              f.campaign().resource_map()->item_at(cell.first, cell.second))
            targets.push_back(cell);
        ASSERT_EQ(cells_of(*f.game().calculate_unit_strike_range_target_list(at(x, y))), targets)
            << "round " << round << " at " << x << "," << y;
        f.campaign().unit_map()->put_at(kept, x, y);
      }
  }
}

TEST(StrikeRanges, WeatherShortensAirUnitsAndStormsGroundCarriers) {
  RULES_FIXTURE f(20, 20);
  f.options().set_weather(true);
  weather_zone(f, 10, 10, 0, 0, 0);  // clear, calm
  auto air = unit(f, 10, 10, 7, 5);
  info(air).set_sr(5);
  auto normal = cells_of(*f.game().calculate_unit_strike_range_list(at(10, 10)));
  auto worst = cells_of(*f.game().calculate_worst_case_air_unit_strike_range_list(at(10, 10)));
  info(air).set_sr(3);
  EXPECT_EQ(worst, cells_of(*f.game().calculate_unit_strike_range_list(at(10, 10))));
  info(air).set_sr(5);
  f.options().set_weather(false);
  EXPECT_EQ(normal, cells_of(*f.game().calculate_unit_strike_range_list(at(10, 10))));
  EXPECT_EQ(normal, cells_of(*f.game().calculate_worst_case_air_unit_strike_range_list(at(10, 10))));
  EXPECT_GT(normal.size(), worst.size());
  // A carrier under storms strikes nothing.
  f.options().set_weather(true);
  f.campaign().weather_zone_list()->i_th(1)->set_secondary(1);
  auto carrier = unit(f, 10, 10, 11, 5);
  info(carrier).set_sr(4);
  EXPECT_TRUE(f.game().calculate_unit_strike_range_list(at(10, 10))->is_empty());
  f.options().set_weather(false);
  EXPECT_FALSE(f.game().calculate_unit_strike_range_list(at(10, 10))->is_empty());
}

TEST(StrikeRanges, ShortRangeUnitsFollowTileKindsAndTheFrame) {
  RULES_FIXTURE f(8, 8);
  // A corps on a coast tile: sea tiles are in reach only where the edge bits
  // let land units onto the water.
  f.set_tile(4, 3, 2, 0, 0, 0);
  f.set_tile(5, 4, 2, 0xFFFF, 0, 0);
  auto corps = unit(f, 4, 4, 1, 5);
  info(corps).set_sr(1);
  auto list = f.game().calculate_unit_strike_range_list(at(4, 4));
  EXPECT_TRUE(list->has(at(4, 3)));
  EXPECT_EQ(list->has(at(5, 4)), f.game().valid_adjacent_tile(at(4, 4), at(5, 4), 1, 2));
  EXPECT_EQ(list->count(), 7 + (list->has(at(5, 4)) ? 1 : 0));
  // Column 1 never reaches column 0; row 1 of an even column not row 0,
  // of an odd column it does.
  for (auto [x, y, top] : {std::tuple{1, 1, true}, std::tuple{2, 1, false}}) {
    auto u = unit(f, x, y, 2, 5);
    info(u).set_sr(1);
    auto l = f.game().calculate_unit_strike_range_list(at(x, y));
    for (const auto& p : *l) EXPECT_GT(p->x(), 0);
    EXPECT_EQ(l->has(at(x, 0)), top) << x;
    EXPECT_FALSE(l->has(at(x, y)));
  }
  // A start in the last row of an even column: the odd column beside it has
  // no tile there, and the fill does not step into it.
  f.campaign().tile_map()->put_at(nullptr, 5, 7);
  auto bottom = unit(f, 4, 7, 1, 5);
  info(bottom).set_sr(1);
  auto l = f.game().calculate_unit_strike_range_list(at(4, 7));
  EXPECT_FALSE(l->has(at(5, 7)));
  EXPECT_TRUE(l->has(at(5, 6)));
  // No unit: a logged failure.
  EXPECT_THROW(f.game().calculate_unit_strike_range_list(at(3, 3)), FAILURE);
  EXPECT_THROW(f.game().calculate_best_attack_unit_strike_range_list(at(3, 3), nullptr, nullptr, false), FAILURE);
  EXPECT_NE(error_log(f).find("FAILED(calculate_unit_strike_range_list):  No unit at 3,3"), std::string::npos);
}

TEST(StrikeRanges, BestAttackListTakesBothListsByDistanceAndIdentity) {
  RULES_FIXTURE f(20, 20);
  auto air = unit(f, 10, 10, 7, 5);
  info(air).set_sr(3);
  auto near = at(10, 13);
  auto far = at(10, 14);
  auto first = std::make_shared<POSITION_LIST>();
  for (const auto& p : {far, near}) first->extend(p);
  auto second = std::make_shared<POSITION_LIST>();
  auto twin = at(10, 13);  // the same tile, another object
  for (const auto& p : {near, twin, at(13, 10)}) second->extend(p);
  auto list = f.game().calculate_best_attack_unit_strike_range_list(at(10, 10), first, second, false);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->i_th(1), near);
  EXPECT_EQ(list->i_th(2), twin);
  EXPECT_EQ(cells_of(*list)[2], std::make_pair(13, 10));
  EXPECT_TRUE(f.game().calculate_best_attack_unit_strike_range_list(at(10, 10), nullptr, nullptr, false)->is_empty());
  // In the worst case an air fleet in a weather zone reaches 2 (3 halved,
  // rounded up).
  f.options().set_weather(true);
  weather_zone(f, 10, 10, 0, 0, 0);
  auto worst = f.game().calculate_best_attack_unit_strike_range_list(at(10, 10), first, nullptr, true);
  EXPECT_TRUE(worst->is_empty());
}

}  // namespace
}  // namespace qv7
