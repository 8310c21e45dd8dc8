// Playback of recorded moves and actions: each record kind on a small map,
// with the random position checked after it, and a list played hidden and
// shown leaving the same campaign.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/fortification.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/store/object_store.hpp"
#include "tests/game/animation_fixture.hpp"

namespace qv7::test {
namespace {

// Germany holds columns 0 to 5, France columns 6 to 11, all land.
struct PLAYBACK : ANIMATION_FIXTURE {
  // The loop bounds repeat the fixture's default size of 12 x 10. A map of another size needs both
  // the land calls and these bounds changed, or tiles are left without the cost.
  PLAYBACK() {
    builder.land(0, 0, 5, 9, 5).land(6, 0, 11, 9, 2);
    for (std::int32_t x = 0; x < 12; ++x)
      for (std::int32_t y = 0; y < 10; ++y) builder.tile(x, y).set_movement_cost(1);
  }
  // Reads through the rules object, which is null until start(), so call it only after that.
  // control() goes through the builder and works before the start too.
  std::int32_t fog(std::int32_t x, std::int32_t y) { return game->campaign()->fog_of_war_map()->item_at(x, y); }
  std::int32_t control(std::int32_t x, std::int32_t y) { return builder.tile(x, y).control_id(); }
};

// Kinds 7, 8 and 13 act on the start position alone; the end of -1, 0 is a filler.
TEST(PlaybackKinds, DisbandingStrengthGainAndPlacement) {
  PLAYBACK f;
  f.builder.unit(2, 2, 1, 5);
  f.builder.unit(3, 3, 2, 5, 6);
  // Made by hand rather than by the builder, because the unit must not stand on the map until its
  // record is played. The shared pointer lets the test check later that this very object was
  // placed.
  auto placed = std::make_shared<LAND_UNIT>();
  placed->make(1, 1, 5, 5, 0, 1);
  placed->set_strength(7);
  // Units are built before this call, so that starting_units keeps them alive once playback
  // removes them. Records come after it, because the window holding the replay list is null until
  // then.
  f.start();
  f.hidden();
  f.record(7, 2, 2, -1, 0);
  // The value is a gain, not a new strength: 6 + 3 = 9.
  f.record(8, 3, 3, -1, 0, 3);
  f.record(13, 4, 4, -1, 0).set_unit(placed);
  // No other test here plays a type 99. The list must run past it without a failure, and the
  // record still counts among the four left at the end.
  f.record(99, 1, 1, 1, 1);
  ASSERT_EQ(f.play(), -1) << f.error_log();
  EXPECT_EQ(f.unit_at(2, 2), nullptr);
  EXPECT_EQ(f.unit_at(3, 3)->strength(), 9);
  EXPECT_EQ(f.unit_at(4, 4), placed.get());
  EXPECT_EQ(f.fog(4, 4), 3);
  EXPECT_FALSE(f.window->animating_replay());
  EXPECT_EQ(f.window->replay_list()->count(), 4);
  EXPECT_TRUE(f.window->replay_list()->after());
  // Equal to the first draw of a fresh generator only if playback drew nothing. The check itself
  // spends a draw, so it comes after everything else that could depend on the generator.
  EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
}

TEST(PlaybackKinds, PathMoveTakesTheEnemyTileAndOperationalMoveLands) {
  PLAYBACK f;
  UNIT& corps = f.builder.unit(5, 4, 1, 5);
  corps.set_action_points(3);
  UNIT& army = f.builder.unit(1, 1, 2, 5);
  f.start();
  f.hidden();
  // The corps crosses from Germany's last column, 5, into France's first, 6, so this single step
  // is also a capture. The army's move below stays on German land.
  f.record(4, 5, 4, 6, 4);
  f.record(6, 1, 1, 3, 7);
  ASSERT_EQ(f.play(), -1) << f.error_log();
  ASSERT_EQ(f.unit_at(6, 4), &corps);
  EXPECT_EQ(f.unit_at(5, 4), nullptr);
  EXPECT_EQ(corps.action_points(), 0);
  // Control is held twice, on the tile and in the campaign's control map. A capture has to update
  // both, so both are checked.
  EXPECT_EQ(f.control(6, 4), 5);
  EXPECT_EQ(f.game->campaign()->control_map()->item_at(6, 4), 5);
  EXPECT_EQ(f.unit_at(3, 7), &army);
  EXPECT_EQ(army.action_points(), 0);
  EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
}

// Paratroops: a landing follow-up of 0 leaves the strength and is used up;
// a drop on a hidden unit with no room beside it shatters the paratroops.
TEST(PlaybackKinds, ParatroopDrops) {
  // The follow-up gives the strength after the drop, not the loss: 6 leaves 6. A 0 means no change
  // on a free tile (10 stays 10), but with a unit on the target it means the paratroops are
  // shattered.
  struct CASE {
    bool contact;
    std::int32_t follow_up;
    std::int32_t strength_after;  // -1: shattered
  };
  for (const CASE c : {CASE{false, 0, 10}, CASE{false, 6, 6}, CASE{true, 0, -1}, CASE{true, 7, 7}}) {
    PLAYBACK f;
    auto& paratroops = static_cast<PARATROOPS&>(f.builder.unit(2, 2, 4, 5));
    paratroops.set_prepared(true);
    if (c.contact) f.builder.unit(8, 5, 1, 2);
    f.start();
    f.hidden();
    f.record(4, 2, 2, 8, 5);
    f.follow_up(4, c.follow_up);
    ASSERT_EQ(f.play(), -1) << f.error_log();
    // The follow-up is taken out of the list as it is used, so just the move record remains.
    EXPECT_EQ(f.window->replay_list()->count(), 1) << c.contact << c.follow_up;
    EXPECT_FALSE(paratroops.prepared());
    EXPECT_EQ(f.unit_at(2, 2), nullptr);
    if (!c.contact) {
      ASSERT_EQ(f.unit_at(8, 5), &paratroops);
      EXPECT_EQ(paratroops.strength(), c.strength_after);
      EXPECT_EQ(paratroops.action_points(), 1);
      EXPECT_EQ(f.control(8, 5), 5);
    } else {
      ASSERT_NE(f.unit_at(8, 5), nullptr);
      EXPECT_EQ(f.unit_at(8, 5)->country_id(), 2);
      if (c.strength_after < 0) {
        // Two units started, so a count of 1 leaves only the French one: the shattered paratroops
        // are gone from the position list as well as from the map.
        EXPECT_EQ(f.game->unit_position_list()->count(), 1);
      } else {
        // The test doesn't fix which neighbouring tile is chosen. It takes the landing place from
        // the window and looks for the paratroops there.
        ASSERT_TRUE(f.window->unit_moved_to_position);
        const MAP_POSITION& landed = *f.window->unit_moved_to_position;
        EXPECT_EQ(f.unit_at(landed.x(), landed.y()), &paratroops);
        EXPECT_EQ(paratroops.strength(), 7);
      }
    }
    EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
  }
}

TEST(PlaybackKinds, UnloadTakesTheLastOfTwoCasualtyFollowUps) {
  PLAYBACK f;
  f.builder.sea(4, 4);
  auto& transport = static_cast<TRANSPORT&>(f.builder.unit(4, 4, 14, 5, 8));
  transport.set_supply(2);
  // Fetched before playback, since the transport leaves the map once it has unloaded. The
  // reference keeps the carried unit at hand for the checks.
  const ref<UNIT> carried = transport.unit();
  f.options->set_ai(true);
  f.start();
  f.hidden();
  f.record(5, 4, 4, 4, 5);
  f.follow_up(5, 0);
  // Both follow-ups are consumed, and the later value decides: the strength ends at 5.
  f.follow_up(5, 5);
  ASSERT_EQ(f.play(), -1) << f.error_log();
  EXPECT_EQ(f.window->replay_list()->count(), 1);
  ASSERT_EQ(f.unit_at(4, 5), carried.get());
  EXPECT_EQ(f.unit_at(4, 4), nullptr);
  EXPECT_EQ(carried->strength(), 5);
  EXPECT_EQ(carried->supply(), 7);  // 3 from the transport, raised in a game against the computer
  EXPECT_EQ(carried->action_points(), 1);
  EXPECT_TRUE(static_cast<LAND_UNIT&>(*carried).unloaded());
  EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
}

// A transport at full supply lands its unit at full supply, not above it.
TEST(PlaybackKinds, UnloadFromAFullTransportKeepsSupplyInRange) {
  for (const std::int32_t type : {14, 15}) {
    PLAYBACK f;
    f.builder.sea(4, 4);
    auto& transport = static_cast<TRANSPORT&>(f.builder.unit(4, 4, type, 5, 8));
    // In the test above, a transport at supply 2 lands its unit at 7, a gain of 5. The same gain
    // from 10 would give 15, so the result has to be held at 10.
    transport.set_supply(10);
    const ref<UNIT> carried = transport.unit();
    f.options->set_ai(true);
    f.start();
    f.hidden();
    f.record(5, 4, 4, 4, 5);
    ASSERT_EQ(f.play(), -1) << f.error_log();
    ASSERT_EQ(f.unit_at(4, 5), carried.get());
    EXPECT_EQ(carried->supply(), 10) << "transport type " << type;
  }
}

TEST(PlaybackKinds, EmbarkationsBecomeTransportsAtSea) {
  for (const std::int32_t type : {9, 10}) {
    PLAYBACK f;
    f.builder.sea(2, 5);
    // The port lies one row from the army's tile, with the sea tile on the army's other side. Its
    // strength of 6 is the supply expected below for kind 9, while kind 10 ends at 10 regardless.
    f.builder.resource(2, 3, 0, 6);
    UNIT& army = f.builder.unit(2, 4, 2, 5, 9);
    // With no name of its own to pass on, the army should give the vessel the general unit name at
    // index 2, the army's own id.
    army.set_name("");
    f.start();
    f.hidden();
    // Checked ahead of playback, so that absent sprite data stops the test here with the execution
    // path printed, not later inside the embarkation.
    ASSERT_TRUE(f.game->unit_sprite_data_list()) << f.window->execution_path();
    ASSERT_GE(f.game->unit_sprite_data_list()->count(), 272);
    f.record(type, 2, 4, 2, 5);
    ASSERT_EQ(f.play(), -1) << f.error_log();
    EXPECT_EQ(f.unit_at(2, 4), nullptr);
    auto* vessel = dynamic_cast<TRANSPORT*>(f.unit_at(2, 5));
    ASSERT_NE(vessel, nullptr) << type;
    EXPECT_EQ(vessel->unit().get(), &army);
    EXPECT_EQ(vessel->id(), type == 9 ? 14 : 15);
    EXPECT_EQ(vessel->strength(), 9);
    EXPECT_EQ(vessel->name(), f.window->unit_names()->item(2));
    EXPECT_EQ(vessel->supply(), type == 9 ? 6 : 10);
    if (type == 10) {
      EXPECT_EQ(vessel->action_points(), 0);
    }
    EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
  }
}

// Without a port beside the coast the embarkation cannot be played: a
// logged failure, not a transport without supply.
TEST(PlaybackKinds, AnEmbarkationWithoutAPortIsALoggedFailure) {
  PLAYBACK f;
  f.builder.sea(2, 5);
  f.builder.unit(2, 4, 2, 5);
  f.start();
  f.hidden();
  f.record(9, 2, 4, 2, 5);
  // An expectation and not an assertion, so the log is still examined if the exit code differs.
  EXPECT_EQ(f.play(), 1);
  EXPECT_NE(f.scenario.folder().read("ERROR/errorlog.txt").find("FAILED(animate_replay_list):  No port"),
            std::string::npos);
}

TEST(PlaybackKinds, AttacksSetStrengthsAndTakeOffTheDestroyed) {
  struct CASE {
    std::int32_t attacker_after, defender_after;
  };
  // Both values are strengths after the fight, from 10 each. With 7 and 0 the attacker stays on
  // its own tile, yet the target tile turns German; with 0 and 0 nobody is left to take it and it
  // stays French.
  for (const CASE c : {CASE{10, 10}, CASE{7, 0}, CASE{0, 4}, CASE{0, 0}}) {
    PLAYBACK f;
    UNIT& corps = f.builder.unit(5, 4, 1, 5, 10);
    UNIT& army = f.builder.unit(6, 4, 2, 2, 10);
    f.start();
    f.hidden();
    f.record(0, 5, 4, 6, 4, c.attacker_after, c.defender_after);
    ASSERT_EQ(f.play(), -1) << f.error_log();
    EXPECT_EQ(corps.strength(), c.attacker_after);
    EXPECT_EQ(army.strength(), c.defender_after);
    EXPECT_EQ(f.unit_at(5, 4) != nullptr, c.attacker_after > 0);
    EXPECT_EQ(f.unit_at(6, 4) != nullptr, c.defender_after > 0);
    // A land attacker that empties the target takes the emptied tile.
    EXPECT_EQ(f.control(6, 4), c.defender_after == 0 && c.attacker_after > 0 ? 5 : 2);
    EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
  }
}

TEST(PlaybackKinds, ABombardmentPairSetsTheCityFromTheAttackAndTheUnitFromItsFollowUp) {
  PLAYBACK f;
  UNIT& bombers = f.builder.unit(4, 4, 8, 5);
  RESOURCE& city = f.builder.resource(7, 4, 3, 10);
  UNIT& army = f.builder.unit(7, 4, 2, 2, 10);
  f.start();
  f.hidden();
  // Both records carry the bombers' 9, but their second values go to different targets: this 6 to
  // the city, the follow-up's 8 to the army on the same tile.
  f.record(0, 4, 4, 7, 4, 9, 6);
  f.follow_up(0, 9, 8);
  ASSERT_EQ(f.play(), -1) << f.error_log();
  EXPECT_EQ(city.strength(), 6);
  EXPECT_EQ(army.strength(), 8);
  EXPECT_EQ(bombers.strength(), 9);
  EXPECT_EQ(f.window->replay_list()->count(), 1);
  EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
}

// Three scenes share one map, kept apart by their rows: 2 for the bombers shot down, 6 for the
// escort and its attack, 9 for the dive.
TEST(PlaybackKinds, InterceptionsAndDives) {
  PLAYBACK f;
  UNIT& fighters = f.builder.unit(8, 2, 7, 2, 10);
  UNIT& bombers = f.builder.unit(4, 2, 8, 5, 10);
  UNIT& escort = f.builder.unit(4, 6, 7, 5, 10);
  UNIT& interceptors = f.builder.unit(9, 6, 7, 2, 10);
  f.builder.unit(6, 6, 1, 2, 10);
  f.builder.sea(0, 9);
  f.builder.sea(1, 9);
  f.builder.unit(0, 9, 9, 2);
  UNIT& sub = f.builder.unit(1, 9, 12, 5);
  fighters.set_action_points(3);
  escort.set_action_points(3);
  f.start();
  f.hidden();
  f.record(2, 8, 2, 4, 2, 8, 0);  // the bombers are shot down: no attack follows
  f.record(3, 4, 6, 9, 6, 7, 5);  // the escort fights the interceptors
  f.record(0, 4, 6, 6, 6, 7, 9);  // and the attack goes on
  f.record(1, 0, 9, 1, 9);        // the submarine dives
  ASSERT_EQ(f.play(), -1) << f.error_log();
  EXPECT_EQ(f.unit_at(4, 2), nullptr);
  EXPECT_EQ(bombers.strength(), 0);
  EXPECT_EQ(fighters.strength(), 8);
  EXPECT_EQ(fighters.action_points(), 0);
  EXPECT_EQ(interceptors.strength(), 5);
  // Both the interception and the attack record 7 for the escort. It ends at 7 because each value
  // replaces the strength; subtracting would have taken it lower.
  EXPECT_EQ(escort.strength(), 7);
  EXPECT_EQ(escort.action_points(), 0);
  EXPECT_EQ(f.unit_at(6, 6)->strength(), 9);
  // The dive record has 0 for both values, so kind 1 must not apply them as strengths the way an
  // attack does.
  EXPECT_EQ(sub.strength(), 10);
  EXPECT_EQ(f.next_draw(), ANIMATION_FIXTURE::first_draw());
}

// A declaration of war and a country joining a side go to the turn engine,
// which records the join when it is not played back; a record appended
// while the list plays waits for the next playback.
TEST(PlaybackKinds, RecordsAppendedDuringPlaybackWaitForTheNext) {
  PLAYBACK f;
  f.start();
  f.hidden();
  std::vector<std::pair<int, int>> joins;
  std::vector<int> wars;
  // The hooks sit on the window, so they can be set only after start() has provided one.
  f.window->declaration_of_war_hook = [&](std::int32_t country) { wars.push_back(country); };
  f.window->country_join_hook = [&](std::int32_t country, std::int32_t alignment) {
    joins.emplace_back(country, alignment);
    auto appended = std::make_shared<REPLAY_STRUCT>();
    appended->make(nullptr, nullptr, alignment, 0, 12, country, nullptr, nullptr);
    // Extends the list while it is being played. Were the new record played in the same pass, this
    // hook would run again and append another, without end.
    f.window->replay_list()->extend(appended);
  };
  f.record(11, 0, 0, -1, 0).set_country_id(9);
  f.record(12, 0, 0, -1, 0, 2).set_country_id(10);
  ASSERT_EQ(f.play(), -1) << f.error_log();
  EXPECT_EQ(wars, std::vector<int>{9});
  EXPECT_EQ(joins, (std::vector<std::pair<int, int>>{{10, 2}}));
  // Two records plus the appended one. The single entry in joins shows that the third was not
  // played.
  EXPECT_EQ(f.window->replay_list()->count(), 3);
  EXPECT_TRUE(f.window->replay_list()->after());
}

// The same list played hidden and shown leaves the same campaign (the
// facing aside, which only the shown playback sets) and the same random
// position.
TEST(PlaybackIdentity, HiddenAndShownPlaybackLeaveTheSameCampaign) {
  // Playback changes the campaign, so each run needs its own. Building both through one function
  // makes them start out equal, and any difference at the end comes from playback.
  auto build = [](PLAYBACK& f) {
    UNIT& corps = f.builder.unit(5, 4, 1, 5, 10);
    corps.set_action_points(3);
    f.builder.unit(6, 4, 2, 2, 10);
    f.builder.unit(8, 8, 2, 2, 10);
    f.builder.unit(1, 1, 6, 5, 10).set_action_points(4);
    f.builder.unit(3, 8, 1, 5, 4);
    f.builder.resource(7, 4, 3, 8);
    f.builder.unit(4, 4, 8, 5, 10);
    f.builder.unit(7, 4, 1, 2, 10);
    f.builder.country(2).set_scorched_earth_flag(1);
    // Must be set before start(), which otherwise turns fog of war off.
    f.options->set_fog_of_war(true);
  };
  auto list = [](PLAYBACK& f) {
    f.record(0, 5, 4, 6, 4, 8, 0);
    // Relies on the attack before it: the defender is destroyed there, which empties the tile the
    // corps now enters.
    f.record(4, 5, 4, 6, 4);
    f.record(6, 1, 1, 2, 6);
    f.record(7, 8, 8, -1, 0);
    f.record(8, 3, 8, -1, 0, 3);
    f.record(0, 4, 4, 7, 4, 9, 5);
    f.follow_up(0, 9, 6);
  };
  PLAYBACK hidden;
  build(hidden);
  hidden.start();
  // The fog maps are computed before any record is played, and in the same order for both runs, so
  // that playback starts from the same state.
  hidden.game->calculate_fog_of_war(true);
  hidden.game->calculate_ai_fog_of_war(true);
  list(hidden);
  hidden.hidden();
  ASSERT_EQ(hidden.play(), -1);

  PLAYBACK shown;
  build(shown);
  shown.start();
  shown.game->calculate_fog_of_war(true);
  shown.game->calculate_ai_fog_of_war(true);
  list(shown);
  shown.shown();
  ASSERT_EQ(shown.play(), -1);

  // Compared with each other and not with first_draw(): this test asks only that both runs use the
  // generator equally.
  EXPECT_EQ(hidden.next_draw(), shown.next_draw());
  clear_facing(*hidden.builder.campaign());
  clear_facing(*shown.builder.campaign());
  // The two campaigns are separate objects, so they are compared by content. Clearing the facing
  // on both sides first is what lets them match.
  EXPECT_TRUE(deep_equal(hidden.builder.campaign(), shown.builder.campaign()));
  // Two playbacks that did nothing would also compare equal. These checks show that the move and
  // the disbanding took place, and the equality carries that over to the shown run.
  EXPECT_NE(hidden.unit_at(6, 4), nullptr);
  EXPECT_EQ(hidden.unit_at(8, 8), nullptr);
}

}  // namespace
}  // namespace qv7::test
