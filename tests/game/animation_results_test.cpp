// Combat results, tile control after land moves, unit facing, spotting and
// the unit-map bookkeeping of slides, on small maps made in code.
#include <gtest/gtest.h>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fortification.hpp"
#include "common/model/losses_struct.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/animation_fixture.hpp"

namespace qv7::test {
namespace {

// Germany holds columns 0 to 5, France columns 6 to 11, all land.
struct FIELD : ANIMATION_FIXTURE {
  FIELD() {
    builder.land(0, 0, 5, 9, 5).land(6, 0, 11, 9, 2);
    for (std::int32_t x = 0; x < 12; ++x)
      for (std::int32_t y = 0; y < 10; ++y) builder.tile(x, y).set_movement_cost(1);
  }
  std::int32_t control(std::int32_t x, std::int32_t y) { return builder.tile(x, y).control_id(); }
  std::int32_t auxilary(std::int32_t x, std::int32_t y) { return builder.campaign()->control_map()->item_at(x, y); }
  std::int32_t fog(std::int32_t x, std::int32_t y) { return builder.campaign()->fog_of_war_map()->item_at(x, y); }
  static ref<POSITION_LIST> path(std::initializer_list<std::pair<int, int>> cells) {
    auto list = std::make_shared<POSITION_LIST>();
    for (const auto& [x, y] : cells) list->extend(new_map_position(x, y));
    return list;
  }
  static MAP_POSITION at(std::int32_t x, std::int32_t y) {
    MAP_POSITION p;
    p.make(x, y);
    return p;
  }
};

// A strong attacker against a weak defender: every attack value 20.
void strike_hard(UNIT& attacker, UNIT& defender) {
  COMBAT_TARGET_STRUCT& a = *attacker.combat_target_info();
  for (auto set : {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::set_aa,
                   &COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::set_ca,
                   &COMBAT_TARGET_STRUCT::set_ua, &COMBAT_TARGET_STRUCT::set_ra})
    (a.*set)(20);
  a.set_sd(5);
  attacker.set_experience(1.0f);
  defender.combat_target_info()->set_sa(1);
}

std::int32_t lost(const FIELD& f, std::int32_t country, std::int32_t kind) {
  return f.builder.campaign()->country(country).losses()->unit_losses_array()->item(kind);
}

// ---- combat results ------------------------------------------------------

// On the computer's turn the combat only computes, books and records; the
// playback then applies. The result equals the player's attack shown at once.
TEST(CombatResults, TheComputersAttackPlayedBackEqualsTheShownOne) {
  auto fight = [](FIELD& f) {
    UNIT& corps = f.builder.unit(5, 4, 1, 5, 10);
    UNIT& army = f.builder.unit(6, 4, 2, 2, 2);
    strike_hard(corps, army);
  };
  FIELD shown;
  fight(shown);
  shown.options->set_email(true);
  shown.start();
  shown.window->animate_unit_combat_and_tile_control_update(FIELD::at(5, 4), FIELD::at(6, 4), false, false, false,
                                                             false, false);

  FIELD computer;
  fight(computer);
  computer.options->set_ai(true);
  computer.start();
  computer.window->ai_turn = true;
  computer.window->animate_unit_combat_and_tile_control_update(FIELD::at(5, 4), FIELD::at(6, 4), false, false,
                                                                false, false, false);
  // Booked at once, applied later.
  EXPECT_EQ(lost(computer, 2, 2), 1);
  EXPECT_EQ(computer.unit_at(6, 4)->strength(), 2);
  ASSERT_EQ(computer.window->replay_list()->count(), 1);
  ASSERT_EQ(computer.play(), -1);

  ASSERT_EQ(shown.window->replay_list()->count(), 1);
  const REPLAY_STRUCT& a = *shown.window->replay_list()->first();
  const REPLAY_STRUCT& b = *computer.window->replay_list()->first();
  EXPECT_EQ(a.value_1(), b.value_1());
  EXPECT_EQ(a.value_2(), 0);
  EXPECT_EQ(shown.unit_at(6, 4), nullptr);
  EXPECT_EQ(computer.unit_at(6, 4), nullptr);
  EXPECT_EQ(shown.unit_at(5, 4)->strength(), computer.unit_at(5, 4)->strength());
  EXPECT_EQ(lost(shown, 2, 2), 1);
  EXPECT_EQ(shown.control(6, 4), 5);
  EXPECT_EQ(computer.control(6, 4), 5);
  // A unit lost in good supply can be raised again under its name.
  EXPECT_TRUE(shown.game->build_list_has_unit_name(2, 2, "Unit 6,4*"));
  EXPECT_TRUE(computer.game->build_list_has_unit_name(2, 2, "Unit 6,4*"));
  ASSERT_EQ(shown.window->losses_summary_list().size(), 1u);
  EXPECT_EQ(shown.window->losses_summary_list(), computer.window->losses_summary_list());
  EXPECT_EQ(shown.window->losses_summary_list()[0].country_id, 2);
  EXPECT_EQ(shown.next_draw(), computer.next_draw());
}

// Bombers over a city with a unit in it strike the city; the unit suffers
// only from the collateral strike, and a second record without positions
// carries its strength. The controller's loss of production is at most what
// it holds.
TEST(CombatResults, BombardmentWritesAPairAndCapsTheProductionLoss) {
  FIELD f;
  UNIT& bombers = f.builder.unit(4, 4, 8, 5, 10);
  RESOURCE& city = f.builder.resource(7, 4, 3, 10);
  UNIT& army = f.builder.unit(7, 4, 2, 2, 10);
  strike_hard(bombers, army);
  f.builder.country(2).set_mpp(3);
  f.options->set_email(true);
  f.start();
  try {
    f.window->animate_unit_combat_and_tile_control_update(FIELD::at(4, 4), FIELD::at(7, 4), false, false, false,
                                                          false, false);
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT&) {
    FAIL() << f.error_log();
  }
  ASSERT_EQ(f.window->replay_list()->count(), 2);
  const REPLAY_STRUCT& strike = *f.window->replay_list()->first();
  const REPLAY_STRUCT& collateral = *f.window->replay_list()->last();
  EXPECT_EQ(strike.value_2(), city.strength());
  EXPECT_LT(city.strength(), 10);
  EXPECT_FALSE(collateral.start_position());
  EXPECT_FALSE(collateral.end_position());
  EXPECT_EQ(collateral.value_2(), army.strength());
  EXPECT_EQ(collateral.value_1(), strike.value_1());
  EXPECT_EQ(bombers.strength(), strike.value_1());
  EXPECT_EQ(f.builder.campaign()->country(2).mpp(), 0);
  // The damaged city's line, once.
  ASSERT_FALSE(f.window->losses_summary_list().empty());
  EXPECT_EQ(f.window->losses_summary_list().back().country_id, 2);
}

// The unit taken off the map while the strike on the resource under it is
// computed is back after a failure too.
TEST(CombatResults, TheUnitUnderABombardedCityIsBackAfterAFailure) {
  FIELD f;
  f.builder.unit(4, 4, 8, 5, 10);
  f.builder.resource(7, 4, 3, 10);
  UNIT& army = f.builder.unit(7, 4, 2, 2, 10);
  f.builder.country(2).combat_target_info()->put(nullptr, 16 + 3);  // the city's combat values are missing
  f.start();
  int code = -1;
  try {
    f.window->animate_unit_combat_and_tile_control_update(FIELD::at(4, 4), FIELD::at(7, 4), false, false, false,
                                                          false, false);
  } catch (const game::STRATEGY_GAME_WINDOW::PROGRAM_EXIT& end) {
    code = end.code;
  }
  EXPECT_EQ(code, 1);
  EXPECT_EQ(f.unit_at(7, 4), &army);
  EXPECT_NE(f.error_log().find("FAILED(animate_unit_combat_and_tile_control_update)"), std::string::npos);
}

// A destroyed transport costs its own kind and its cargo's; the build list
// entry is the cargo's. A destroyed partisan unit leaves the build lists.
TEST(CombatResults, ADestroyedTransportCountsItsCargo) {
  FIELD f;
  f.builder.sea(8, 4);
  UNIT& bombers = f.builder.unit(7, 4, 8, 5, 10);
  UNIT& transport = f.builder.unit(8, 4, 14, 2, 1);
  strike_hard(bombers, transport);
  f.start();
  f.window->animate_unit_combat_and_tile_control_update(FIELD::at(7, 4), FIELD::at(8, 4), false, false, false, false,
                                                        false);
  ASSERT_EQ(f.unit_at(8, 4), nullptr);
  EXPECT_EQ(lost(f, 2, 14), 1);
  EXPECT_EQ(lost(f, 2, 1), 1);
  EXPECT_TRUE(f.window->replay_list()->is_empty());  // no e-mail, network or computer: nothing recorded
  ASSERT_EQ(f.window->losses_summary_list().size(), 1u);
  EXPECT_NE(f.window->losses_summary_list()[0].text.find(" ("), std::string::npos);
}

// ---- tile control ----------------------------------------------------------

TEST(TileControl, ACapturingMoveTakesThePathAndItsNeighboursButNotTheSea) {
  FIELD f;
  f.builder.sea(8, 3);
  UNIT& corps = f.builder.unit(7, 4, 1, 5);
  f.start();
  f.window->animate_tile_control_update_after_land_unit_move(FIELD::path({{5, 4}, {6, 4}, {7, 4}}));
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{6, 4}, {7, 4}, {8, 4}, {7, 3}, {9, 4}, {7, 5}}) {
    EXPECT_EQ(f.control(x, y), 5) << x << "," << y;
    EXPECT_EQ(f.auxilary(x, y), 5) << x << "," << y;
  }
  EXPECT_EQ(f.control(8, 3), 0);
  EXPECT_EQ(f.control(10, 4), 2);
  (void)corps;
  // A path of one position changes nothing.
  FIELD g;
  g.builder.unit(7, 4, 1, 5);
  g.start();
  g.window->animate_tile_control_update_after_land_unit_move(FIELD::path({{7, 4}}));
  EXPECT_EQ(g.control(7, 4), 2);
  EXPECT_EQ(g.control(8, 4), 2);
}

// Who gets a tile back: a minor's tile goes to its major power with the
// minor in the control map; a surrendered country's tile to its occupier.
TEST(TileControl, LiberationHandsOverOrReturns) {
  struct CASE {
    bool surrendered;
    std::int32_t owner, owner_alignment, parent, occupier, mover_country;
    std::int32_t control, auxilary;
  };
  for (const CASE c : {CASE{false, 10, 2, 2, 0, 2, 2, 10}, CASE{true, 12, 1, 6, 3, 2, 3, 2}}) {
    FIELD f;
    f.builder.side(c.owner, c.owner_alignment, 100, c.parent);
    f.builder.country(c.owner).set_surrendered(c.surrendered);
    f.builder.country(c.owner).set_occupier_id(c.occupier);
    f.builder.side(3, 2);
    f.builder.land(3, 4, c.owner);
    f.builder.tile(3, 4).set_control_id(5);
    f.builder.unit(3, 4, 1, c.mover_country);
    f.start();
    f.window->animate_tile_control_update_after_land_unit_move(FIELD::path({{2, 4}, {3, 4}}));
    EXPECT_EQ(f.control(3, 4), c.control) << c.owner;
    EXPECT_EQ(f.auxilary(3, 4), c.auxilary) << c.owner;
  }
}

// Scorched earth: 1 on invasion, 2 on liberation, 3 both; fortifications
// are damaged or removed on overrun.
TEST(TileControl, ScorchedEarthAndOverruns) {
  struct CASE {
    std::int32_t flag;
    bool invasion;
    std::int32_t strength_after;
  };
  for (const CASE c : {CASE{1, true, 0}, CASE{2, true, 8}, CASE{3, true, 0}, CASE{1, false, 8}, CASE{2, false, 0}}) {
    FIELD f;
    f.builder.country(2).set_scorched_earth_flag(c.flag);
    RESOURCE& mine = f.builder.resource(7, 4, 2, 8);
    if (c.invasion) {
      f.builder.unit(7, 4, 1, 5);
    } else {
      f.builder.tile(7, 4).set_control_id(5);
      f.builder.unit(7, 4, 1, 2);
    }
    f.start();
    f.window->animate_tile_control_update_after_land_unit_move(FIELD::path({{6, 4}, {7, 4}}));
    EXPECT_EQ(mine.strength(), c.strength_after) << c.flag << c.invasion;
    EXPECT_EQ(mine.level(), 0);
  }
  for (const bool destroy : {false, true}) {
    FIELD f;
    auto& fort = static_cast<FORTIFICATION&>(f.builder.resource(7, 4, 5, 6));
    fort.set_destroy_on_overrun(destroy);
    const ref<RESOURCE> held = f.builder.campaign()->resource_map()->item_at(7, 4);  // alive once removed
    f.builder.unit(7, 4, 1, 5);
    f.start();
    f.window->animate_tile_control_update_after_land_unit_move(FIELD::path({{6, 4}, {7, 4}}));
    EXPECT_EQ(f.builder.campaign()->resource_map()->item_at(7, 4) == nullptr, destroy);
    EXPECT_EQ(fort.strength(), destroy ? 6 : 0);
  }
}

// Captured cities enter the activity summary and the mover's honours, but
// not while a recorded turn plays.
TEST(TileControl, CapturedCitiesAreSummarisedOutsidePlayback) {
  for (const bool replay : {false, true}) {
    FIELD f;
    f.builder.resource(7, 4, 3, 8).set_name("Metz");
    UNIT& corps = f.builder.unit(7, 4, 1, 5);
    f.start();
    f.window->playing_replay = replay;
    f.window->animate_tile_control_update_after_land_unit_move(FIELD::path({{6, 4}, {7, 4}}));
    EXPECT_EQ(f.control(7, 4), 5);
    EXPECT_EQ(f.window->activity_summary_list().size(), replay ? 0u : 1u);
    EXPECT_EQ(corps.battle_honours()->count(), replay ? 0 : 1);
    if (!replay) {
      EXPECT_EQ(f.window->activity_summary_list()[0].text.rfind("Metz (", 0), 0u);
      EXPECT_EQ(f.window->activity_summary_list()[0].country_id, 2);
      EXPECT_NE(corps.battle_honours()->first().find("\t'39"), std::string::npos);
    }
  }
}

// ---- facing ------------------------------------------------------------------

bool faces_west(const UNIT* u) { return (u->edge_id() & 32) != 0 && (u->edge_id() & 8) == 0; }

TEST(Facing, FlatCountersFaceEastAndPicturesTurnToTheEnemy) {
  FIELD f;
  f.builder.country(5).set_mirrored_units(true);
  f.builder.unit(2, 2, 1, 5).set_edge_id(1);
  f.builder.unit(8, 6, 1, 2);
  f.builder.unit(7, 6, 1, 5);
  f.start();
  f.window->verify_mirror_status_of_unit_map();
  EXPECT_FALSE(faces_west(f.unit_at(2, 2)));
  EXPECT_EQ(f.unit_at(2, 2)->edge_id(), 1 | 8);  // the other bits are kept
  f.window->three_d_units = true;
  f.window->verify_mirror_status_of_unit_map();
  EXPECT_TRUE(faces_west(f.unit_at(2, 2)));   // mirrored country, no enemy near
  EXPECT_TRUE(faces_west(f.unit_at(8, 6)));   // its enemy stands to the west
  EXPECT_FALSE(faces_west(f.unit_at(7, 6)));  // its enemy stands to the east
}

// ---- spotting ------------------------------------------------------------------

TEST(Spotting, SpottedEnemiesAreRevealedOrSeenInFull) {
  FIELD f;
  UNIT& scout = f.builder.unit(4, 4, 1, 5);
  scout.combat_target_info()->set_s(4);
  f.builder.unit(7, 4, 1, 2);            // at a distance: spotted
  f.builder.unit(5, 4, 1, 2);            // next to the scout: full view
  auto& engineers = static_cast<ENGINEERS&>(f.builder.unit(7, 2, 3, 2));
  engineers.set_fortification_start_date(f.builder.campaign()->date());
  f.start();
  f.window->animate_spotted_enemy_units(FIELD::at(4, 4));
  EXPECT_EQ(f.fog(7, 4), 2);
  EXPECT_EQ(f.fog(5, 4), 3);
  EXPECT_EQ(f.fog(7, 2), 0);
}

// ---- slides ----------------------------------------------------------------------

// A shown path move over a friendly unit leaves that unit where it stood
// and its tile's fog value as it was.
TEST(Slides, APathOverAFriendlyUnitLeavesItAndItsFog) {
  FIELD f;
  UNIT& corps = f.builder.unit(2, 2, 1, 5);
  UNIT& friendly = f.builder.unit(2, 3, 2, 5);
  f.start();
  f.shown();
  f.builder.campaign()->fog_of_war_map()->put_at(2, 2, 3);
  f.window->animate_unit_movement(FIELD::path({{2, 2}, {2, 3}, {2, 4}}));
  EXPECT_EQ(f.unit_at(2, 4), &corps);
  EXPECT_EQ(f.unit_at(2, 3), &friendly);
  EXPECT_EQ(f.unit_at(2, 2), nullptr);
  EXPECT_EQ(f.fog(2, 3), 2);
  EXPECT_EQ(f.fog(2, 2), 0);
  EXPECT_EQ(f.fog(2, 4), 3);
}

}  // namespace
}  // namespace qv7::test

namespace qv7::test {
namespace {

// ---- a whole turn -------------------------------------------------------

// The computer's turn: each action is recorded, played at once and kept
// for the other side; the other side's client then plays the whole list on
// the campaign as the turn began (hidden, on the virtual clock) and ends
// with the same map.
TEST(TurnReplay, TheOtherSideReplaysTheTurnToTheSameMap) {
  auto build = [](FIELD& f) {
    f.builder.unit(4, 4, 1, 5, 10).set_action_points(3);
    strike_hard(f.builder.unit(2, 2, 6, 5, 10), f.builder.unit(8, 2, 2, 2, 3));
    f.builder.unit(1, 7, 2, 5, 6);
    f.builder.unit(9, 6, 1, 2, 10);
    f.builder.resource(7, 4, 3, 8);
    f.builder.country(2).set_scorched_earth_flag(3);
  };
  FIELD computer;
  build(computer);
  computer.options->set_ai(true);
  computer.start();
  computer.window->ai_turn = true;
  const ref<CAMPAIGN> turn_start = deep_twin(computer.builder.campaign());
  auto turn = std::make_shared<GAME_LIST<ref<REPLAY_STRUCT>>>();
  auto keep_and_play = [&] {
    for (const auto& r : computer.window->replay_list()->items()) turn->extend(deep_twin(r));
    ASSERT_EQ(computer.play(), -1) << computer.error_log();
    computer.window->replay_list()->wipe_out();
  };
  computer.record(4, 4, 4, 5, 4);
  keep_and_play();
  computer.record(6, 2, 2, 6, 2);
  keep_and_play();
  computer.record(4, 6, 2, 7, 2);
  keep_and_play();
  computer.window->animate_unit_combat_and_tile_control_update(FIELD::at(7, 2), FIELD::at(8, 2), false, true, false,
                                                                false, false);
  keep_and_play();
  computer.record(8, 1, 7, -1, 0, 2);
  keep_and_play();
  ASSERT_EQ(turn->count(), 5);

  FIELD other;
  build(other);
  other.start();
  other.hidden();
  ASSERT_TRUE(deep_equal(turn_start, other.builder.campaign()));
  other.window->set_replay_list(turn);
  ASSERT_EQ(other.play(), -1) << other.error_log();

  const CAMPAIGN& a = *computer.builder.campaign();
  const CAMPAIGN& b = *other.builder.campaign();
  clear_facing(*computer.builder.campaign());
  clear_facing(*other.builder.campaign());
  // The combat's morale, experience and supply changes reach the other side
  // with the saved game; the replay places the units and sets strengths.
  for (std::int32_t x = 0; x < 12; ++x)
    for (std::int32_t y = 0; y < 10; ++y) {
      const UNIT* u = computer.unit_at(x, y);
      const UNIT* v = other.unit_at(x, y);
      ASSERT_EQ(u == nullptr, v == nullptr) << x << "," << y;
      if (u == nullptr) continue;
      EXPECT_EQ(u->id(), v->id()) << x << "," << y;
      EXPECT_EQ(u->strength(), v->strength()) << x << "," << y;
      EXPECT_EQ(u->action_points(), v->action_points()) << x << "," << y;
    }
  EXPECT_TRUE(deep_equal(a.tile_map(), b.tile_map()));
  EXPECT_TRUE(deep_equal(a.control_map(), b.control_map()));
  EXPECT_TRUE(deep_equal(a.resource_map(), b.resource_map()));
  EXPECT_EQ(other.unit_at(8, 2), nullptr);  // the attack destroyed the army
  EXPECT_EQ(other.control(5, 4), 5);
}

}  // namespace
}  // namespace qv7::test
