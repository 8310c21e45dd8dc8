// The best attack position tries the attacker on the reachable positions:
// whatever it finds, and also when a failure passes through a trial, the
// unit map and the headquarters' attachment lists are as they were.

#include <gtest/gtest.h>

#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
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

ref<EDGE_LIST> moves_from(int x, int y, std::initializer_list<std::pair<int, int>> cells) {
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

}  // namespace
}  // namespace qv7
