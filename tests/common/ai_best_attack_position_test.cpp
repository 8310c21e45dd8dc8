// The best attack position tries the attacker on the reachable positions:
// whatever it finds, and also when a failure passes through a trial, the
// unit map and the headquarters' attachment lists are as they were.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "tests/support/rules_fixture.hpp"

namespace qv7 {
namespace {

using test::at;
using test::RULES_FIXTURE;

ref<EDGE_LIST> moves_from(int x, int y, const std::vector<std::pair<int, int>>& cells) {
  auto list = std::make_shared<EDGE_LIST>();
  auto own = at(x, y);
  auto first = std::make_shared<MAP_EDGE>();
  first->make(own, own, 0.0f);
  list->extend(first);
  for (auto [cx, cy] : cells) {
    auto edge = std::make_shared<MAP_EDGE>();
    edge->make(own, at(cx, cy), 1.0f);
    list->extend(edge);
  }
  return list;
}

// A land unit that attacks with 9 and defends with def against every
// target type, at full strength, morale and supply.
ref<UNIT> armed_corps(RULES_FIXTURE& f, int x, int y, int country, int def) {
  auto u = std::make_shared<LAND_UNIT>();
  u->make(1, 1, country, country, 0, 0);
  u->set_strength(10);
  u->set_morale(10.0f);
  u->set_supply(10);
  u->set_action_points(3);
  COMBAT_TARGET_STRUCT& i = *u->combat_target_info();
  i.set_sr(1);
  for (auto set : {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::set_aa,
                   &COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::set_ca,
                   &COMBAT_TARGET_STRUCT::set_ua})
    (i.*set)(9);
  for (auto set : {&COMBAT_TARGET_STRUCT::set_sd, &COMBAT_TARGET_STRUCT::set_td, &COMBAT_TARGET_STRUCT::set_ad,
                   &COMBAT_TARGET_STRUCT::set_bd, &COMBAT_TARGET_STRUCT::set_nd, &COMBAT_TARGET_STRUCT::set_cd,
                   &COMBAT_TARGET_STRUCT::set_ud})
    (i.*set)(def);
  f.campaign().unit_map()->put_at(u, x, y);
  return u;
}

// A German corps of strike range 1 at (2, 4), attached to a headquarters
// at (2, 2), on German land with the Axis to move.
struct ATTACK {
  RULES_FIXTURE f{12, 10};
  ref<UNIT> corps;
  ref<HQ> hq;
  ref<MAP_POSITION> attachment = at(2, 4);
  std::vector<UNIT*> before;
  ATTACK() {
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 10; ++y) f.set_tile(x, y, 1, 0, 5, 5);
    auto table = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
    for (int i = 0; i < 13; ++i) table->extend(std::make_shared<TERRAIN_STRUCT>());
    f.campaign().set_terrain_defence_list(table);
    corps = armed_corps(f, 2, 4, 5, 5);
    hq = std::dynamic_pointer_cast<HQ>(f.put_unit(2, 2, 1, 0, 5));
    hq->attached_unit_list()->extend(attachment);
  }
  void snapshot() {
    before.clear();
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 10; ++y) before.push_back(f.campaign().unit_map()->item_at(x, y).get());
  }
  void expect_unchanged() {
    std::size_t i = 0;
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 10; ++y) EXPECT_EQ(f.campaign().unit_map()->item_at(x, y).get(), before[i++]) << x << "," << y;
    ASSERT_EQ(hq->attached_unit_list()->count(), 1);
    EXPECT_EQ(hq->attached_unit_list()->i_th(1), attachment);
  }
};

TEST(BestAttackPosition, NothingToAttackLeavesTheCampaignAsItWas) {
  ATTACK m;
  m.snapshot();
  EXPECT_EQ(m.f.game().calculate_best_attack_position(at(2, 4), at(2, 4), moves_from(2, 4, {{4, 4}, {3, 4}})),
            nullptr);
  m.expect_unchanged();
}

TEST(BestAttackPosition, AttacksFromAReachablePosition) {
  ATTACK m;
  armed_corps(m.f, 6, 4, 1, 1);  // a weak British corps two columns east
  m.snapshot();
  auto edge = m.f.game().calculate_best_attack_position(at(2, 4), at(2, 4), moves_from(2, 4, {{3, 4}, {4, 4}}));
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ((std::pair{edge->node1()->x(), edge->node1()->y()}), (std::pair{4, 4}));
  EXPECT_EQ((std::pair{edge->node2()->x(), edge->node2()->y()}), (std::pair{6, 4}));
  m.expect_unchanged();
}

TEST(BestAttackPosition, AFailureInsideATrialLeavesTheCampaignAsItWas) {
  ATTACK m;
  // A British corps only the trial position (4, 4) reaches, whose combat
  // values are missing: the target search fails during the trial.
  auto enemy = m.f.put_unit(6, 4, 1, 1, 1);
  enemy->set_combat_target_info(nullptr);
  m.snapshot();
  EXPECT_THROW(m.f.game().calculate_best_attack_position(at(2, 4), at(2, 4), moves_from(2, 4, {{4, 4}})), FAILURE);
  m.expect_unchanged();
}

using test::cell;

// The attack position and the target of a result, (-1, -1) for none.
std::pair<std::pair<int, int>, std::pair<int, int>> attack(const ref<MAP_EDGE>& edge) {
  if (!edge) return {{-1, -1}, {-1, -1}};
  return {cell(edge->node1()), cell(edge->node2())};
}

// A German corps at (2, 6) and a British corps at (6, 6) on German
// land, no headquarters; the Axis to move.
struct TIES {
  RULES_FIXTURE f{12, 12};
  ref<UNIT> corps;
  TIES() {
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 12; ++y) f.set_tile(x, y, 1, 0, 5, 5);
    auto table = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
    for (int i = 0; i < 13; ++i) table->extend(std::make_shared<TERRAIN_STRUCT>());
    f.campaign().set_terrain_defence_list(table);
    corps = armed_corps(f, 2, 6, 5, 5);
    armed_corps(f, 6, 6, 1, 5);
  }
  // What the British corps keeps when attacked from q after a move there.
  int remaining_from(int x, int y) {
    f.campaign().unit_map()->put_at(corps, x, y);
    const int losses = f.game().calculate_estimated_defender_losses(at(x, y), at(6, 6), false, true, false);
    f.campaign().unit_map()->put_at(nullptr, x, y);
    return 10 - losses;
  }
  float distance(int x, int y, int gx, int gy) {
    return f.game().calculate_distance_between_land_positions(at(x, y), at(gx, gy), true, false);
  }
};

TEST(BestAttackPosition, EqualOutcomesGoToTheFirstPositionStrictlyNearestTheGoal) {
  TIES m;
  // (6, 5), (5, 5) and (7, 5) border the target; (4, 6) borders both the
  // target and the attacker. The target survives an attack from any of
  // them with the same strength.
  const int kept = m.remaining_from(6, 5);
  ASSERT_GT(kept, 0);
  for (auto [x, y] : {std::pair{5, 5}, std::pair{7, 5}, std::pair{4, 6}}) ASSERT_EQ(m.remaining_from(x, y), kept);
  ASSERT_LT(m.distance(6, 5, 6, 2), m.distance(5, 5, 6, 2));
  ASSERT_EQ(m.distance(5, 5, 6, 2), m.distance(7, 5, 6, 2));
  ASSERT_LT(m.distance(4, 6, 2, 6), m.distance(6, 5, 2, 6));
  struct CASE {
    std::pair<int, int> goal;
    std::vector<std::pair<int, int>> moves;
    std::pair<int, int> from;
  };
  for (const CASE& k : {CASE{{6, 2}, {{5, 5}, {7, 5}}, {5, 5}}, CASE{{6, 2}, {{7, 5}, {5, 5}}, {7, 5}},
                        CASE{{6, 2}, {{5, 5}, {6, 5}, {7, 5}}, {6, 5}}, CASE{{6, 2}, {{6, 5}, {5, 5}}, {6, 5}},
                        CASE{{2, 6}, {{6, 5}, {4, 6}, {7, 5}}, {4, 6}}}) {
    auto edge = m.f.game().calculate_best_attack_position(at(2, 6), at(k.goal.first, k.goal.second),
                                                          moves_from(2, 6, k.moves));
    EXPECT_EQ(attack(edge), (std::pair{k.from, std::pair{6, 6}})) << k.from.first << "," << k.from.second;
  }
}

// A German naval unit of the given id and strike range at (5, 6), on the
// sea of columns 0 to 5; land from column 6 east, where a weak British
// corps stands at (6, 6) or (7, 6). The Axis to move, not played by the
// computer.
struct COAST_ATTACK {
  RULES_FIXTURE f{12, 12};
  ref<UNIT> ship;
  COAST_ATTACK(int strike_range, std::pair<int, int> enemy) {
    auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
    for (int v : {1, 1, 1, 1, 1, 2}) costs->extend(v);
    f.campaign().set_movement_cost_list(costs);
    f.options().set_axis_ai(false);
    for (int x = 0; x < 12; ++x)
      for (int y = 0; y < 12; ++y) f.set_tile(x, y, x <= 5 ? 2 : 1, 0, x <= 5 ? 0 : 5, x <= 5 ? 0 : 5);
    auto table = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
    for (int i = 0; i < 13; ++i) table->extend(std::make_shared<TERRAIN_STRUCT>());
    f.campaign().set_terrain_defence_list(table);
    ship = std::make_shared<UNIT>();
    ship->make(2, 9, 5, 5, 0, 0);
    arm(*ship, strike_range);
    f.campaign().unit_map()->put_at(ship, 5, 6);
    armed_corps(f, enemy.first, enemy.second, 1, 1);
    for (int k = 1; k <= 6; ++k) {
      auto info = std::make_shared<COMBAT_TARGET_STRUCT>();
      info->set_ap(k == 5 ? 4 : 0);
      f.country(k).combat_target_info()->put(info, 15);
    }
    f.game().calculate_land_connection_map(false);
    f.game().calculate_naval_connection_map(false);
  }
  static void arm(UNIT& u, int strike_range) {
    u.set_strength(10);
    u.set_morale(10.0f);
    u.set_supply(10);
    u.set_action_points(3);
    COMBAT_TARGET_STRUCT& i = *u.combat_target_info();
    i.set_sr(strike_range);
    for (auto set : {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::set_aa,
                     &COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::set_ca,
                     &COMBAT_TARGET_STRUCT::set_ua})
      (i.*set)(9);
  }
  // A German amphibious transport at sea that can come to (5, 6).
  void amphibious_transport_near() {
    auto t = f.put_unit(3, 6, 2, 15, 5);
    t->set_action_points(4);
    t->set_supply(10);
  }
  std::pair<std::pair<int, int>, std::pair<int, int>> best() {
    return attack(f.game().calculate_best_attack_position(at(5, 6), at(5, 6), moves_from(5, 6, {})));
  }
};

TEST(BestAttackPosition, NavalUnitsAttackLandFromTheCoastOnlyWithStrikeRangeOne) {
  // (5, 6) borders the land tiles (6, 6), (6, 7) and (7, 6).
  const std::pair<std::pair<int, int>, std::pair<int, int>> none{{-1, -1}, {-1, -1}};
  for (std::pair<int, int> enemy : {std::pair{6, 6}, std::pair{7, 6}}) {
    const std::pair<std::pair<int, int>, std::pair<int, int>> hit{{5, 6}, enemy};
    EXPECT_EQ(COAST_ATTACK(2, enemy).best(), none);
    COAST_ATTACK m(1, enemy);
    EXPECT_EQ(m.best(), hit);
    // With two or more land tiles beside it, not where a friendly
    // amphibious transport could come.
    m.amphibious_transport_near();
    EXPECT_EQ(m.best(), none);
  }
  // Beside a single land tile the transport does not matter.
  COAST_ATTACK m(1, {6, 6});
  m.f.set_tile(6, 7, 2, 0, 0, 0);
  m.f.set_tile(7, 6, 2, 0, 0, 0);
  m.f.game().calculate_land_connection_map(false);
  m.f.game().calculate_naval_connection_map(false);
  m.amphibious_transport_near();
  EXPECT_EQ(m.best(), (std::pair{std::pair{5, 6}, std::pair{6, 6}}));
  // A naval target is attacked from the coast whatever the strike range.
  COAST_ATTACK n(2, {6, 6});
  COAST_ATTACK::arm(*n.f.put_unit(4, 6, 2, 10, 1), 1);
  EXPECT_EQ(n.best(), (std::pair{std::pair{5, 6}, std::pair{4, 6}}));
}

}  // namespace
}  // namespace qv7
