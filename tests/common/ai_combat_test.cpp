// River crossings of an attack and the size of a strike area.

#include <gtest/gtest.h>

#include <memory>

#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/unit.hpp"
#include "common/game_rules/game.hpp"
#include "tests/support/campaign_builder.hpp"
#include "tests/support/rules_fixture.hpp"
#include "tests/support/temp_folder.hpp"

namespace qv7 {
namespace {

using test::at;

TEST(AiRiverAttacks, SidesFacingEachOther) {
  test::CampaignBuilder b(10, 8);
  b.land(0, 0, 9, 7, 5);
  // (4, 3) is an even column: north-east of it lies (5, 2), east (6, 3).
  auto of_type = [](std::int32_t id) {
    auto u = std::make_shared<UNIT>();
    u->make(1, id, 5, 5, 0, 0);
    return u;
  };
  test::TempFolder folder;
  GAME g;
  g.make(b.campaign(), std::make_shared<OPTIONS>(), folder.program());
  auto& rivers = *b.campaign()->river_map();
  struct CASE {
    int river_x, river_y, edges;  // a single river piece
    int ax, ay, tx, ty;            // attacker, target
    int attacker_type;
    bool expected;
  };
  const CASE cases[] = {
      {5, 2, 1 << 5, 4, 3, 5, 2, 1, true},    // on the target, side facing the attacker (south-west)
      {4, 3, 1 << 1, 4, 3, 5, 2, 1, true},    // on the attacker, side facing the target (north-east)
      {4, 3, 1 << 2, 4, 3, 5, 2, 1, false},   // the set side faces another neighbour
      {5, 2, 1 << 1, 4, 3, 5, 2, 1, false},   // piece on the target, side facing away
      {4, 3, 1 << 2, 4, 3, 6, 3, 1, true},    // two columns apart in a row: east
      {6, 3, 1 << 6, 4, 3, 6, 3, 1, true},    // and west seen from the target
      {4, 3, 0xff, 4, 3, 4, 3, 1, false},     // the same tile
      {4, 3, 0xff, 4, 3, 7, 3, 1, false},     // three columns apart
      {5, 2, 1 << 5, 4, 3, 5, 2, 7, false},   // air fleet
      {4, 3, 1 << 1, 4, 3, 5, 2, 8, false},   // bombers
      {4, 3, 1 << 1, 4, 3, 5, 2, 5, false},   // rockets
      {5, 2, 1 << 5, 4, 3, 5, 2, 11, false},  // carrier: not a piece on the target
      {4, 3, 1 << 1, 4, 3, 5, 2, 11, true},   // but one on its own tile
  };
  for (const CASE& c : cases) {
    rivers.put_at(nullptr, 4, 3);
    rivers.put_at(nullptr, 5, 2);
    rivers.put_at(nullptr, 6, 3);
    b.river(c.river_x, c.river_y, c.edges);
    EXPECT_EQ(g.is_attack_across_a_river(at(c.ax, c.ay), at(c.tx, c.ty), of_type(c.attacker_type)), c.expected)
        << "river at " << c.river_x << "," << c.river_y << " edges " << c.edges << " attacker type "
        << c.attacker_type << " to " << c.tx << "," << c.ty;
  }
}

TEST(AiRiverAttacks, StrikeRangeMultiple) {
  GAME g;
  EXPECT_EQ(g.tile_strike_range_multiple(1), 8);
  EXPECT_EQ(g.tile_strike_range_multiple(2), 24);
  EXPECT_EQ(g.tile_strike_range_multiple(5), 120);
  EXPECT_EQ(g.tile_strike_range_multiple(0), 0);
  EXPECT_EQ(g.tile_strike_range_multiple(-3), 0);
}

// ---- Target choice -------------------------------------------------------------

// A map of land (country 1, Allied) with sea in the rows from 7 down; the
// Axis moves. Every unit attacks with 9 and defends with def against every
// target type.
struct TARGETS {
  test::RULES_FIXTURE f{12, 10, true};
  TARGETS() {
    auto table = std::make_shared<GAME_LIST<ref<TERRAIN_STRUCT>>>();
    for (int i = 0; i < 13; ++i) table->extend(std::make_shared<TERRAIN_STRUCT>());
    f.campaign().set_terrain_defence_list(table);
    for (int x = 0; x < 12; ++x)
      for (int y = 7; y < 10; ++y) f.set_tile(x, y, 2, 0, 0, 0);
  }
  GAME& g() { return f.game(); }
  ref<UNIT> unit(int x, int y, int id, int country, int strength, int def) {
    ref<UNIT> u;
    const bool naval = id >= 9 && id <= 12;
    if (id == 7) u = std::make_shared<AIR_FLEET>();
    else if (naval) u = std::make_shared<UNIT>();
    else u = std::make_shared<LAND_UNIT>();
    u->make(naval ? 2 : 1, id, country, country, 0, 0);
    u->set_strength(strength);
    u->set_morale(10.0f);
    u->set_supply(10);
    u->set_action_points(3);
    COMBAT_TARGET_STRUCT& i = *u->combat_target_info();
    i.set_tt(id == 7 ? 2 : naval ? 4 : 0);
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
  ref<POSITION_LIST> list(std::initializer_list<ref<MAP_POSITION>> positions) {
    auto l = std::make_shared<POSITION_LIST>();
    for (const auto& p : positions) l->extend(p);
    return l;
  }
  std::int32_t rating(const ref<MAP_POSITION>& a, const ref<MAP_POSITION>& p) {
    return g().calcluate_defender_minus_attacker_attack_ratio(a, p, false, false);
  }
  std::int32_t margin(const ref<MAP_POSITION>& a, const ref<MAP_POSITION>& p) {
    const UNIT& u = *f.campaign().unit_map()->item_at(a->x(), a->y());
    return u.strength() - g().calculate_estimated_attacker_losses(a, p, false, false);
  }
  std::int32_t remaining(const ref<MAP_POSITION>& a, const ref<MAP_POSITION>& p) {
    const UNIT& u = *f.campaign().unit_map()->item_at(p->x(), p->y());
    return u.strength() - g().calculate_estimated_defender_losses(a, p, false, false, false);
  }
  // The draws a game with the fixture's seed makes first.
  static std::vector<std::int32_t> fresh_draws(int n) {
    test::RULES_FIXTURE twin(4, 4);
    std::vector<std::int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(twin.game().random_integer(0, 100));
    return out;
  }
};

TEST(AiTargetChoice, NothingToChooseLeavesModeZeroAndDrawsNothing) {
  TARGETS t;
  auto a = test::at(0, 0);
  t.unit(0, 0, 7, 5, 10, 5);
  t.unit(3, 3, 1, 5, 10, 5);  // friendly corps
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, t.list({}), false), nullptr);
  EXPECT_EQ(t.g().combat_mode(), 0);
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, t.list({test::at(3, 3), test::at(5, 5)}), false),
            nullptr);
  EXPECT_EQ(t.g().combat_mode(), 0);
  EXPECT_EQ(t.g().random_integer(0, 100), TARGETS::fresh_draws(1)[0]);
}

// No plans and no friendly unit next to the targets: step 6, the best
// rating, the earlier one on ties; a target hidden by fog is passed over.
TEST(AiTargetChoice, AirFleetTakesTheBestRatingItCanSee) {
  TARGETS t;
  auto a = test::at(0, 0);
  t.unit(0, 0, 7, 5, 10, 5);
  auto weak = test::at(6, 3), strong = test::at(8, 4), twin = test::at(10, 3);
  t.unit(6, 3, 1, 1, 10, 1);
  t.unit(8, 4, 1, 1, 10, 6);
  t.unit(10, 3, 1, 1, 10, 1);
  ASSERT_GT(t.rating(a, weak), t.rating(a, strong));
  ASSERT_EQ(t.rating(a, weak), t.rating(a, twin));
  ASSERT_GE(t.rating(a, strong), 0);
  ASSERT_GE(t.margin(a, weak), 5);
  ASSERT_GE(t.margin(a, strong), 5);
  auto candidates = t.list({strong, weak, twin});
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, candidates, false), candidates->i_th(2));
  EXPECT_EQ(t.g().combat_mode(), 6);

  t.f.options().set_fog_of_war(true);
  auto fog = std::make_shared<MAP<std::int32_t>>();
  fog->make(12, 10);
  fog->put_at(1, 6, 3);
  t.f.campaign().set_fog_of_war_map(fog);
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, candidates, false), candidates->i_th(3));
  EXPECT_EQ(t.g().combat_mode(), 6);
}

// A goal of an offensive plan is taken before a weaker target (step 7);
// without the plan the weakest target is (step 9).
TEST(AiTargetChoice, OffensivePlanGoalBeforeTheWeakest) {
  TARGETS t;
  auto a = test::at(4, 4);
  t.unit(4, 4, 1, 5, 10, 9);
  auto weak = test::at(4, 3), goal = test::at(5, 4);
  t.unit(4, 3, 1, 1, 9, 1);
  t.unit(5, 4, 1, 1, 10, 1);
  ASSERT_GT(t.remaining(a, goal), 0);
  ASSERT_GE(t.rating(a, goal), 0);
  ASSERT_GE(t.margin(a, goal), 7);
  ASSERT_GE(t.margin(a, weak), 7);
  ASSERT_LT(t.remaining(a, weak), t.remaining(a, goal));
  ASSERT_GT(t.remaining(a, weak), 0);  // else step 7 would take it too
  ASSERT_GE(t.rating(a, weak), 0);
  auto candidates = t.list({goal, weak});
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, candidates, false), candidates->i_th(2));
  EXPECT_EQ(t.g().combat_mode(), 9);

  auto goals = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  goals->extend(test::at(5, 4));
  auto plan = std::make_shared<PLAN_EVENT>();
  plan->set_id(8);
  plan->set_country_id(5);
  plan->set_goal_position_list(goals);
  t.f.campaign().plan_event_list()->extend(plan);
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, candidates, false), candidates->i_th(1));
  EXPECT_EQ(t.g().combat_mode(), 7);
}

// A cruiser takes a ship found after a land unit it had chosen; a submarine
// attacks neither land units nor submarines.
TEST(AiTargetChoice, ShipsBeforeLandUnitsAndSubmarines) {
  TARGETS t;
  auto a = test::at(5, 8);
  t.unit(5, 8, 10, 5, 10, 9);
  auto coast = test::at(5, 6), ship = test::at(7, 8), sub = test::at(3, 8);
  t.unit(5, 6, 1, 1, 10, 1);
  t.unit(7, 8, 10, 1, 10, 1);
  t.unit(3, 8, 12, 1, 10, 1);
  ASSERT_GT(t.remaining(a, coast), 0);
  ASSERT_GE(t.margin(a, coast), 7);
  ASSERT_GE(t.rating(a, coast), 0);
  ASSERT_GE(t.margin(a, ship), 5);
  ASSERT_GE(t.rating(a, ship), 0);
  auto candidates = t.list({coast, ship});
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, t.list({coast}), false)->x(), 5);
  EXPECT_EQ(t.g().combat_mode(), 13);
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, candidates, false), candidates->i_th(2));
  EXPECT_EQ(t.g().combat_mode(), 12);

  t.f.campaign().unit_map()->put_at(nullptr, 5, 8);
  t.unit(5, 8, 12, 5, 10, 9);
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, t.list({coast, sub}), false), nullptr);
  EXPECT_EQ(t.g().combat_mode(), 0);
}

// A land unit the attack is expected to destroy ends the scan at once: a
// ship later in the list is never looked at, so no draw is made for it.
TEST(AiTargetChoice, DestroyedLandUnitBeforeALaterShipDrawsNothing) {
  TARGETS t;
  auto a = test::at(5, 8);
  t.unit(5, 8, 10, 5, 10, 9);
  auto coast = test::at(5, 6), ship = test::at(7, 8);
  t.unit(5, 6, 1, 1, 1, 1);
  t.unit(7, 8, 10, 1, 10, 1);
  ASSERT_LE(t.remaining(a, coast), 0);
  ASSERT_GE(t.margin(a, coast), 7);
  ASSERT_GE(t.margin(a, ship), 5);
  ASSERT_GE(t.rating(a, ship), 0);
  auto candidates = t.list({coast, ship});
  EXPECT_EQ(t.g().calculate_weakest_attackable_enemy_position(a, candidates, false), candidates->i_th(1));
  EXPECT_EQ(t.g().combat_mode(), 13);
  EXPECT_EQ(t.g().random_integer(0, 100), TARGETS::fresh_draws(1)[0]);
}

}  // namespace
}  // namespace qv7
