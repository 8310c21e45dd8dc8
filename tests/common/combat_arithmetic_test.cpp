#include <gtest/gtest.h>

#include "common/model/combat_target_struct.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/rules/combat_calculations.hpp"

namespace qv7 {
namespace {

using C = COMBAT_CALCULATIONS;
using K = COMBAT_CALCULATIONS::DEFENDER_KIND;

TEST(CombatArithmetic, ValuesAreChosenByTargetType) {
  COMBAT_TARGET_STRUCT info;
  info.set_sd(1); info.set_td(2); info.set_ad(3); info.set_bd(4);
  info.set_nd(5); info.set_cd(6); info.set_ud(7);
  info.set_sa(11); info.set_ta(12); info.set_aa(13); info.set_ba(14);
  info.set_na(15); info.set_ca(16); info.set_ua(17);
  for (std::int32_t type = 0; type < 7; ++type) {
    EXPECT_EQ(C::defence_value_against(info, type), type + 1);
    EXPECT_EQ(C::attack_value_against(info, type), type + 11);
  }
  // A strategic attacker meets no defence value, so it loses nothing.
  EXPECT_EQ(C::defence_value_against(info, 7), 0);
  EXPECT_EQ(C::attack_value_against(info, 7), 0);

  TERRAIN_STRUCT entry;
  entry.set_sdb(-1); entry.set_tdb(2); entry.set_adb(-1); entry.set_bdb(-1);
  entry.set_ndb(-1); entry.set_cdb(-1); entry.set_udb(-1);
  EXPECT_EQ(C::defence_bonus_against(entry, 1, 9), 2);
  EXPECT_EQ(C::defence_bonus_against(entry, 7, 9), 9);  // unknown type keeps the bonus
  EXPECT_FALSE(C::hampering_terrain(entry));
  entry.set_tdb(-1);
  EXPECT_TRUE(C::hampering_terrain(entry));
}

TEST(CombatArithmetic, NeighbourDirectionsFollowTheColumnParity) {
  struct Case { std::int32_t x, y, to_x, to_y, d; };
  const Case cases[] = {
      // even column
      {4, 4, 4, 3, 0}, {4, 4, 5, 3, 1}, {4, 4, 6, 4, 2}, {4, 4, 5, 4, 3},
      {4, 4, 4, 5, 4}, {4, 4, 3, 4, 5}, {4, 4, 2, 4, 6}, {4, 4, 3, 3, 7},
      // odd column
      {5, 4, 5, 3, 0}, {5, 4, 6, 4, 1}, {5, 4, 7, 4, 2}, {5, 4, 6, 5, 3},
      {5, 4, 5, 5, 4}, {5, 4, 4, 5, 5}, {5, 4, 3, 4, 6}, {5, 4, 4, 4, 7},
      // no common side
      {4, 4, 4, 4, -1}, {4, 4, 5, 5, -1}, {5, 4, 6, 3, -1}, {4, 4, 4, 6, -1}, {4, 4, 6, 5, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(C::direction_to_neighbour(c.x, c.y, c.to_x, c.to_y), c.d)
        << c.x << "," << c.y << " -> " << c.to_x << "," << c.to_y;
}

TEST(CombatArithmetic, RocketsDistanceAdjustment) {
  struct Case { std::int32_t ax, ay, adj; };
  const std::int32_t dx = 10, dy = 10;
  const Case cases[] = {
      {10, 9, 0},  {10, 11, 0},  // north, south: r = 1
      {8, 10, 0},  {12, 10, 0},  // two columns either side: r = 1
      {11, 10, 0},               // one column to the right: r = 1
      {9, 10, 1},                // one column to the left: r = 0
      {10, 8, -1},               // two rows away: r = 2
      {7, 10, 0},                // three columns to the left: r = 1
      {13, 10, -1},              // three columns to the right: r = 2
  };
  for (const auto& c : cases)
    EXPECT_EQ(C::rockets_distance_adjustment(c.ax, c.ay, dx, dy), c.adj) << c.ax << "," << c.ay;
}

TEST(CombatArithmetic, EstimateFormulas) {
  // (4 + 1.5 / 3) x 1 - 3 x 1.25 / 3 = 3.25
  EXPECT_EQ(C::attacker_base_loss(4, 1.0f, 3.0f, 1.25f, true, 1.5f), 3);
  // Without the defender's experience: 4 x 1 - 1.25 = 2.75
  EXPECT_EQ(C::attacker_base_loss(4, 1.0f, 3.0f, 1.25f, false, 1.5f), 3);
  EXPECT_EQ(C::attacker_base_loss(2, 1.0f, 3.0f, 1.5f, false, 0.0f), 1);   // 0.5 rounds up
  EXPECT_EQ(C::attacker_base_loss(0, 1.0f, 3.0f, 1.5f, false, 0.0f), -2);  // -1.5 rounds away

  // A resource of strength 10 is as ready as a unit at full strength.
  EXPECT_EQ(C::resource_readiness_factor(10), 1.0f);
  EXPECT_FLOAT_EQ(C::resource_readiness_factor(5), 0.5f);

  EXPECT_FLOAT_EQ(C::adjusted_attacker_readiness(0.8f, true, false, false), 1.0f);
  EXPECT_FLOAT_EQ(C::adjusted_attacker_readiness(0.8f, true, true, false), 1.5f);
  EXPECT_FLOAT_EQ(C::adjusted_attacker_readiness(0.8f, true, true, true), 1.125f);

  // A = 5, Ea = 0, Ra = 1: X = 5; Rd = 1, B = 1, E = 2, Ed = 3.
  struct Case { K kind; std::int32_t loss; };
  const Case cases[] = {
      {K::resource, 4},           // 5 - 1
      {K::land_intercepted, 4},   // 5 - 3 x 1 / 3
      {K::land_plain, 2},         // 5 - (2 + 1) x 1
      {K::land, 1},               // 5 - 1 x (1 + 2 + 1)
      {K::transport, 5},          // 5 - 1, then + 1
      {K::naval_intercepted, 4},  // 5 - 1
      {K::naval, 3},              // 5 - 1 x (1 + 1)
  };
  for (const auto& c : cases)
    EXPECT_EQ(C::defender_base_loss(c.kind, 5, 0.0f, 1.0f, 1.0f, 3.0f, 1, 2), c.loss)
        << static_cast<int>(c.kind);
  // A transport's estimate is at least 1 once its raw value rounds to 0.
  EXPECT_EQ(C::defender_base_loss(K::transport, 1, 0.0f, 1.0f, 1.4f, 0.0f, 0, 0), 1);

  EXPECT_EQ(C::surprised_attacker_loss(3), 2);  // 2.25
  EXPECT_EQ(C::surprised_attacker_loss(2), 2);  // 1.5 rounds away from zero
  EXPECT_EQ(C::surprised_defender_loss(3), 4);  // 3.75
  EXPECT_EQ(C::surprised_defender_loss(2), 3);  // 2.5

  EXPECT_EQ(C::defence_bonus_text(3), "(+3)");
  EXPECT_EQ(C::defence_bonus_text(-2), "(+-2)");
}

TEST(CombatArithmetic, CombatEffects) {
  EXPECT_EQ(C::capped_experience(4.9f, 0.2f), 5.0f);
  EXPECT_FLOAT_EQ(C::capped_experience(1.0f, 0.2f), 1.2f);

  EXPECT_EQ(C::morale_loss_factor(1, 0), 0.0f);   // corps do not lower morale
  EXPECT_EQ(C::morale_loss_factor(7, 1), 0.3f);   // air fleet on tanks
  EXPECT_EQ(C::morale_loss_factor(5, 0), 0.3f);   // rockets
  EXPECT_EQ(C::morale_loss_factor(9, 0), 0.15f);  // battleship
  EXPECT_EQ(C::morale_loss_factor(8, 4), 0.0f);   // naval target
  EXPECT_FLOAT_EQ(C::morale_after_attack(5.0f, 0.3f, 10), 3.5f);
  EXPECT_EQ(C::morale_after_attack(5.0f, 0.3f, 0), 5.0f);

  EXPECT_EQ(C::entrenchment_after_attack(1, 8), 0);  // bombers, not -1
  EXPECT_EQ(C::entrenchment_after_attack(3, 8), 1);
  EXPECT_EQ(C::entrenchment_after_attack(2, 1), 1);
  EXPECT_EQ(C::entrenchment_after_attack(0, 1), 0);

  // resource, unit defends, defender alive, attacker alive, full gain
  EXPECT_EQ(C::attacker_experience_gain(false, true, false, true, false), 0.05f);  // ship kills land unit
  EXPECT_EQ(C::attacker_experience_gain(true, true, false, true, false), 0.1f);    // ... in a city
  EXPECT_EQ(C::attacker_experience_gain(false, true, false, true, true), 0.3f);    // ship sinks cruiser
  EXPECT_EQ(C::attacker_experience_gain(false, true, true, true, true), 0.2f);     // corps on army
  EXPECT_EQ(C::attacker_experience_gain(true, true, true, true, false), 0.05f);
  EXPECT_EQ(C::attacker_experience_gain(true, false, false, true, true), 0.1f);    // resource attacked
  EXPECT_EQ(C::attacker_experience_gain(false, true, true, false, true), 0.0f);    // attacker destroyed

  EXPECT_EQ(C::defender_experience_gain(1), 0.2f);
  for (std::int32_t id : {5, 7, 8, 9, 10, 11}) EXPECT_EQ(C::defender_experience_gain(id), 0.1f);
}

}  // namespace
}  // namespace qv7

namespace qv7 {
namespace {

using C = COMBAT_CALCULATIONS;

TEST(CombatArithmetic, WeatherAndFinishing) {
  EXPECT_TRUE(C::weather_hampers_attacker(11, 0, 1));   // carrier in storms
  EXPECT_TRUE(C::weather_hampers_attacker(7, 1, 0));    // air fleet in mud
  EXPECT_FALSE(C::weather_hampers_attacker(7, 2, 1));   // snow and storms do not ground it
  EXPECT_FALSE(C::weather_hampers_attacker(1, 1, 1));
  EXPECT_TRUE(C::weather_hampers_fighting(1, 0, 0));
  EXPECT_TRUE(C::weather_hampers_fighting(0, 2, 0));
  EXPECT_TRUE(C::weather_hampers_fighting(0, 0, 1));
  EXPECT_FALSE(C::weather_hampers_fighting(2, 1, 2));

  // A carrier in storms against a target without weather: its own loss is
  // halved once; with storms at the target too, twice.
  EXPECT_EQ(C::finished_attacker_loss(9, true, false, false, 3, false), 4);
  EXPECT_EQ(C::finished_attacker_loss(9, true, true, false, 3, false), 2);
  EXPECT_EQ(C::finished_attacker_loss(3, false, false, true, 3, false), 2);
  EXPECT_EQ(C::finished_attacker_loss(5, false, false, false, 0, false), 0);  // no defence value
  EXPECT_EQ(C::finished_attacker_loss(5, false, false, false, 3, true), 0);   // rockets
  EXPECT_EQ(C::finished_attacker_loss(-3, true, false, false, 3, false), 0);

  EXPECT_EQ(C::finished_defender_loss(9, true, 0, 0, false, false), 4);
  EXPECT_EQ(C::finished_defender_loss(9, false, 2, 0, false, false), 2);
  EXPECT_EQ(C::finished_defender_loss(9, false, 0, 0, true, false), 4);
  EXPECT_EQ(C::finished_defender_loss(4, false, 0, 1, false, false), 5);
  EXPECT_EQ(C::finished_defender_loss(0, false, 0, -1, false, false), 0);
  // The quarter of a surprise comes after every halving: 9 / 2 = 4, x1.25 = 5.
  EXPECT_EQ(C::finished_defender_loss(9, false, 0, 0, true, true), 5);
  // Halving truncates toward zero: -3 / 2 = -1, plus 2 from rockets = 1.
  EXPECT_EQ(C::finished_defender_loss(-3, true, 0, 2, false, false), 1);
}

TEST(CombatArithmetic, ActualLosses) {
  EXPECT_EQ(C::actual_attacker_loss(0, 1, 4, false), 1);   // an estimate of 0 can cost 1
  EXPECT_EQ(C::actual_attacker_loss(1, -1, 4, false), 0);  // an estimate of 1 can cost nothing
  EXPECT_EQ(C::actual_attacker_loss(2, 1, 4, true), 0);    // rockets never lose strength
  EXPECT_EQ(C::actual_attacker_loss(2, 1, 0, false), 0);   // no defence value
  EXPECT_EQ(C::actual_attacker_loss(0, -1, 4, false), 0);
  EXPECT_EQ(C::actual_defender_loss(0, -1), 0);
  EXPECT_EQ(C::actual_defender_loss(3, 1), 4);
  EXPECT_EQ(C::strength_after_loss(5, 5), 0);
  EXPECT_EQ(C::strength_after_loss(5, 7), 0);
  EXPECT_EQ(C::strength_after_loss(5, 2), 3);
}

}  // namespace
}  // namespace qv7
