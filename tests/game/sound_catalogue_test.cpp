/*
 * Checks which sound buffers a SOUND player plays and how far its calls move the clock. Reading
 * the record with played() also empties it, so a test can read it once to drop old entries and
 * again after the calls it checks. Choices that look random hang on the clock's millisecond, which
 * the tests set just before a call to fix the outcome. Most tests walk a table of cases, and
 * several stop the sounds between cases so that one does not run on into the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/core/linked_list.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "platform/audio/sound_buffer.hpp"
#include "tests/game/sound_fixture.hpp"

namespace qv7::test {
namespace {

using game::SOUND;
using Names = std::vector<std::string>;

// Builds a unit whose type, level and strength matter to the sound rules; the other arguments of
// make are the same for every unit. The paratroops type gets a PARATROOPS object, not a plain
// UNIT, so that the object's class agrees with its type.
ref<UNIT> unit_of(std::int32_t type, std::int32_t level = 0, std::int32_t strength = 10) {
  ref<UNIT> u = type == UNIT_ID_CONSTANTS::paratroops_id ? std::make_shared<PARATROOPS>() : std::make_shared<UNIT>();
  u->make(1, type, 1, 1, 0, 1);
  u->set_level(level);
  u->set_strength(strength);
  return u;
}

class SoundPlayer : public SoundFixture {
 protected:
  // The player has to exist before its buffers are set up. The closing played() drops whatever the
  // set-up recorded, so that a test starts with an empty record.
  void SetUp() override {
    SoundFixture::SetUp();
    make_player();
    sound.initialize_all_buffers();
    played();
  }
  // Runs the operation; the buffers it played and the time it took.
  template <class Operation>
  std::pair<Names, std::uint64_t> run(Operation operation) {
    // The time is the difference of two clock readings around the operation, and the tests compare
    // it exactly. Entries left in the record from before the call would be returned with the
    // operation's own, so callers start from an empty one.
    const std::uint64_t start = now();
    operation();
    return {played(), now() - start};
  }
};

// Calls each listed operation through a member pointer and expects one buffer and one exact wait
// in milliseconds. A wait of 0 means that the call returns without moving the clock while its
// sound plays on. A new operation of this kind needs a row here; its name must be the one the
// buffer is recorded under.
TEST_F(SoundPlayer, EverySingleBufferOperationPlaysItsBufferAndWaits) {
  struct Case {
    const char* name;
    void (SOUND::*operation)();
    std::uint64_t wait;
  };
  const Case cases[] = {
      {"amphibious_transport", &SOUND::play_amphibious_transport_sound, 0},
      {"battle1", &SOUND::play_battle1_sound, 300},
      {"battle2", &SOUND::play_battle2_sound, 400},
      {"battle3", &SOUND::play_battle3_sound, 300},
      {"battle4", &SOUND::play_battle4_sound, 300},
      {"battle5", &SOUND::play_battle5_sound, 300},
      {"battle6", &SOUND::play_battle6_sound, 200},
      {"battle7", &SOUND::play_battle7_sound, 200},
      {"battle8", &SOUND::play_battle8_sound, 200},
      {"battle9", &SOUND::play_battle9_sound, 200},
      {"battle10", &SOUND::play_battle10_sound, 200},
      {"button_click", &SOUND::play_button_click_sound, 200},
      {"capital1", &SOUND::play_capital1_sound, 0},
      {"capital2", &SOUND::play_capital2_sound, 0},
      {"capital3", &SOUND::play_capital3_sound, 0},
      {"capital4", &SOUND::play_capital4_sound, 0},
      {"capital5", &SOUND::play_capital5_sound, 0},
      {"capital6", &SOUND::play_capital6_sound, 0},
      {"capital_eastern", &SOUND::play_capital_eastern_sound, 0},
      {"capital_middle_eastern", &SOUND::play_capital_middle_eastern_sound, 0},
      {"capital_western", &SOUND::play_capital_western_sound, 0},
      {"chat", &SOUND::play_chat_sound, 0},
      {"city_eastern", &SOUND::play_city_eastern_sound, 0},
      {"city_middle_eastern", &SOUND::play_city_middle_eastern_sound, 0},
      {"city_western", &SOUND::play_city_western_sound, 0},
      {"click", &SOUND::play_click_sound, 0},
      {"corps_army_movement1", &SOUND::play_corps_army_movement1_sound, 0},
      {"corps_army_movement2", &SOUND::play_corps_army_movement2_sound, 0},
      {"credits", &SOUND::play_credits_sound, 0},
      {"depth_charge_attack", &SOUND::play_depth_charge_attack_sound, 1000},
      {"explosion1", &SOUND::play_explosion1_sound, 0},
      {"explosion2", &SOUND::play_explosion2_sound, 0},
      {"fortification_destroyed1", &SOUND::play_fortification_destroyed1_sound, 1400},
      {"fortification_destroyed2", &SOUND::play_fortification_destroyed2_sound, 1250},
      {"game_over", &SOUND::play_game_over_sound, 0},
      {"hover_click", &SOUND::play_hover_click_sound, 0},
      {"hq_movement1", &SOUND::play_hq_movement1_sound, 0},
      {"hq_movement2", &SOUND::play_hq_movement2_sound, 0},
      {"intro", &SOUND::play_intro_sound, 0},
      {"jet_attack", &SOUND::play_jet_attack_sound, 0},
      {"jet_bomber", &SOUND::play_jet_bomber_sound, 0},
      {"jet_escorts", &SOUND::play_jet_escorts_sound, 0},
      {"jet_interceptors", &SOUND::play_jet_interceptors_sound, 0},
      {"jet_movement", &SOUND::play_jet_movement_sound, 0},
      {"landing_casualty1", &SOUND::play_landing_casualty1_sound, 0},
      {"landing_casualty2", &SOUND::play_landing_casualty2_sound, 0},
      {"liberation", &SOUND::play_liberation_sound, 0},
      {"menu_selection", &SOUND::play_menu_selection_sound, 0},
      {"mine", &SOUND::play_mine_sound, 0},
      {"motorized_movement", &SOUND::play_motorized_movement_sound, 0},
      {"mpp_collection", &SOUND::play_mpp_collection_sound, 0},
      {"naval_attack", &SOUND::play_naval_attack_sound, 800},
      {"naval_movement", &SOUND::play_naval_movement_sound, 0},
      {"notify", &SOUND::play_notify_sound, 0},
      {"oil", &SOUND::play_oil_sound, 0},
      {"operational_movement", &SOUND::play_operational_movement_sound, 0},
      {"paratroops_deployment", &SOUND::play_paratroops_deployment_sound, 0},
      {"paratroops_transport", &SOUND::play_paratroops_transport_sound, 200},
      {"partisans_movement", &SOUND::play_partisans_movement_sound, 0},
      {"port", &SOUND::play_port_sound, 0},
      {"rocket_attack1", &SOUND::play_rocket_attack1_sound, 800},
      {"rocket_attack2", &SOUND::play_rocket_attack2_sound, 800},
      {"rocket_movement", &SOUND::play_rocket_movement_sound, 0},
      {"storm1", &SOUND::play_storm1_sound, 600},
      {"storm2", &SOUND::play_storm2_sound, 600},
      {"sub_dives", &SOUND::play_sub_dives_sound, 0},
      {"sub_movement", &SOUND::play_sub_movement_sound, 0},
      {"surface_raiders", &SOUND::play_surface_raiders_sound, 0},
      {"tank_movement1", &SOUND::play_tank_movement1_sound, 0},
      {"tank_movement2", &SOUND::play_tank_movement2_sound, 0},
      {"theme", &SOUND::play_theme_sound, 0},
      {"timer", &SOUND::play_timer_sound, 0},
      {"torpedo_attack", &SOUND::play_torpedo_attack_sound, 1000},
      {"transport_movement", &SOUND::play_transport_movement_sound, 0},
      {"war1", &SOUND::play_war1_sound, 0},
      {"war2", &SOUND::play_war2_sound, 0},
  };
  // The table also plays the credits and the intro, whose buffers are set up here by calls of
  // their own, on top of the general set-up in SetUp.
  sound.initialize_credits_buffer();
  sound.initialize_buffer(SOUND::intro_buffer);
  for (const Case& c : cases) {
    const auto [names, took] = run([&] { (sound.*c.operation)(); });
    // The whole list is compared, so a second buffer played by the same call fails the test just
    // as a missing one does.
    EXPECT_EQ(names, Names{c.name}) << c.name;
    EXPECT_EQ(took, c.wait) << c.name;
  }
}

// Each operation is tried on both sides of the border: level 4 still plays its own buffer, level 5
// the jet one. The numbered variants of an operation share one jet sound. The wait belongs to the
// operation and not to the buffer: jet_bomber takes 1000 ms as an attack but 0 as a movement.
TEST_F(SoundPlayer, AircraftPlayTheirOwnBufferBelowLevelFiveElseTheJetSound) {
  struct Case {
    void (SOUND::*operation)(const UNIT&);
    std::int32_t level;
    const char* played;
    std::uint64_t wait;
  };
  const Case cases[] = {
      {&SOUND::play_air_fleet_attack1_sound, 4, "air_fleet_attack1", 800},
      {&SOUND::play_air_fleet_attack1_sound, 5, "jet_attack", 1000},
      {&SOUND::play_air_fleet_attack2_sound, 4, "air_fleet_attack2", 800},
      {&SOUND::play_air_fleet_attack2_sound, 5, "jet_attack", 1000},
      {&SOUND::play_carrier_attack_sound, 4, "carrier_attack", 800},
      {&SOUND::play_carrier_attack_sound, 5, "jet_attack", 1000},
      {&SOUND::play_bomber_attack1_sound, 4, "bomber_attack1", 600},
      {&SOUND::play_bomber_attack1_sound, 5, "jet_bomber", 1000},
      {&SOUND::play_bomber_attack2_sound, 4, "bomber_attack2", 600},
      {&SOUND::play_bomber_attack2_sound, 5, "jet_bomber", 1000},
      {&SOUND::play_air_fleet_movement1_sound, 4, "air_fleet_movement1", 0},
      {&SOUND::play_air_fleet_movement1_sound, 5, "jet_movement", 0},
      {&SOUND::play_air_fleet_movement2_sound, 4, "air_fleet_movement2", 0},
      {&SOUND::play_air_fleet_movement2_sound, 5, "jet_movement", 0},
      {&SOUND::play_bomber_movement1_sound, 4, "bomber_movement1", 0},
      {&SOUND::play_bomber_movement1_sound, 5, "jet_bomber", 0},
      {&SOUND::play_bomber_movement2_sound, 4, "bomber_movement2", 0},
      {&SOUND::play_bomber_movement2_sound, 5, "jet_bomber", 0},
      {&SOUND::play_escorts1_sound, 4, "escorts1", 0},
      {&SOUND::play_escorts1_sound, 5, "jet_escorts", 0},
      {&SOUND::play_escorts2_sound, 4, "escorts2", 0},
      {&SOUND::play_escorts2_sound, 5, "jet_escorts", 0},
      {&SOUND::play_interceptors1_sound, 4, "interceptors1", 0},
      {&SOUND::play_interceptors1_sound, 5, "jet_interceptors", 0},
      {&SOUND::play_interceptors2_sound, 4, "interceptors2", 0},
      {&SOUND::play_interceptors2_sound, 5, "jet_interceptors", 0},
  };
  for (const Case& c : cases) {
    // The unit is of type 7 in every row, also for the carrier and bomber operations: these calls
    // name the kind of aircraft themselves, and the unit supplies the level.
    const auto [names, took] = run([&] { (sound.*c.operation)(*unit_of(7, c.level)); });
    EXPECT_EQ(names, Names{c.played}) << c.played << " at level " << c.level;
    EXPECT_EQ(took, c.wait) << c.played << " at level " << c.level;
  }
}

// A lost buffer gives neither a record nor a wait: battle2 would otherwise take 400 ms. For
// aircraft the loss of the own buffer counts even at a jet level. At level 7 the second bomber
// attack is silent, while the first, whose own buffer is intact, still plays jet_bomber and waits
// 1000 ms.
TEST_F(SoundPlayer, LostBuffersAreSkippedWithoutTheirWait) {
  buffer(SOUND::battle2_buffer).set_lost(true);
  EXPECT_EQ(run([&] { sound.play_battle2_sound(); }), (std::pair<Names, std::uint64_t>{{}, 0}));
  // A lost own buffer silences an aircraft even when the jet buffer is fine.
  buffer(SOUND::bomber_attack2_buffer).set_lost(true);
  EXPECT_EQ(run([&] { sound.play_bomber_attack2_sound(*unit_of(8, 7)); }),
            (std::pair<Names, std::uint64_t>{{}, 0}));
  EXPECT_EQ(run([&] { sound.play_bomber_attack1_sound(*unit_of(8, 7)); }),
            (std::pair<Names, std::uint64_t>{{"jet_bomber"}, 1000}));
}

// Follows the play position of one buffer through repeated calls. The 300 ms waits bring it to
// 4800 and then 9600 bytes; the stop leaves it at 9600, and the third call takes it to 14400. Only
// 100 ms of the second are then left, so the fourth call's wait outlasts the sound, and the
// position is back at 0.
TEST_F(SoundPlayer, PlayingAgainGoesOnStopKeepsThePlaceAndTheEndRewinds) {
  plat::SoundBuffer& battle = buffer(SOUND::battle1_buffer);  // 1 s of sound, 300 ms wait
  sound.play_battle1_sound();
  // 16 bytes a millisecond; the mixer's resampling may leave a frame over.
  EXPECT_NEAR(battle.current_position(), 300 * 16, 4);
  sound.play_battle1_sound();  // still playing: not restarted, the wait follows
  EXPECT_NEAR(battle.current_position(), 600 * 16, 4);
  sound.stop_all_sounds();
  EXPECT_EQ(battle.status(), 0);
  EXPECT_NEAR(battle.current_position(), 600 * 16, 4);
  sound.play_battle1_sound();  // goes on from where it stopped
  EXPECT_NEAR(battle.current_position(), 900 * 16, 4);
  sound.play_battle1_sound();  // runs out during the wait and rewinds
  EXPECT_EQ(battle.status(), 0);
  EXPECT_EQ(battle.current_position(), 0u);
  // A call is recorded even when the buffer was already playing, so four calls give four entries
  // although the sound was not restarted.
  EXPECT_EQ(played(), (Names{"battle1", "battle1", "battle1", "battle1"}));
}

// The expected values fit a + (b - a) * m / 1000, rounded to the nearest with halves going up.
// Between 1 and 100, millisecond 499 gives 50.401 and so 50, while 500 gives 50.5 and so 51. Equal
// bounds give that bound, and between 0 and 1 the upper value comes at 500.
TEST_F(SoundPlayer, RandomIntegerSplitsAtTheFiveHundredthMillisecond) {
  struct Case {
    std::uint32_t millisecond;
    std::int32_t a, b, expected;
  };
  const Case cases[] = {{0, 1, 100, 1},   {499, 1, 100, 50}, {500, 1, 100, 51},
                        {999, 1, 100, 100}, {250, 7, 7, 7},  {500, 0, 1, 1}};
  for (const Case& c : cases) {
    set_millisecond(c.millisecond);
    EXPECT_EQ(SOUND::random_integer(c.a, c.b), c.expected) << c.millisecond;
  }
}

// Each chooser has two sounds and is called once on either side of the middle. On a range of 1 to
// 100, millisecond 499 draws 50 and takes the first sound; 500 draws 51 and takes the second.
TEST_F(SoundPlayer, FiftyFiftyChoosersTurnBetweenMilliseconds499And500) {
  struct Case {
    std::function<void()> chooser;
    const char* at_499;
    const char* at_500;
  };
  // The lambdas hold this unit by reference, so it must live as long as the table. Level 0 keeps
  // it below the jet border, where the two variants can be told apart.
  const ref<UNIT> fleet = unit_of(7, 0);
  // Attacker type 6 has two pairs: battle9 and battle10 against its own type, battle7 and battle8
  // against type 1. The last row passes attacker type 11 with a unit of type 7 and still expects
  // the air fleet pair.
  const Case cases[] = {
      {[&] { sound.play_air_fleet_attack_sound(*fleet); }, "air_fleet_attack1", "air_fleet_attack2"},
      {[&] { sound.play_escorts_sound(*fleet); }, "escorts1", "escorts2"},
      {[&] { sound.play_interceptors_sound(*fleet); }, "interceptors1", "interceptors2"},
      {[&] { sound.play_fortification_destroyed_sound(); }, "fortification_destroyed1", "fortification_destroyed2"},
      {[&] { sound.play_landing_casualty_sound(); }, "landing_casualty1", "landing_casualty2"},
      {[&] { sound.play_storm_sound(); }, "storm1", "storm2"},
      {[&] { sound.play_war_sound(); }, "war1", "war2"},
      {[&] { sound.play_movement_sound(*unit_of(0), false); }, "hq_movement1", "hq_movement2"},
      {[&] { sound.play_movement_sound(*unit_of(6), false); }, "tank_movement1", "tank_movement2"},
      {[&] { sound.play_movement_sound(*unit_of(1), false); }, "corps_army_movement1", "corps_army_movement2"},
      {[&] { sound.play_combat_sound(5, 1, *unit_of(5)); }, "rocket_attack1", "rocket_attack2"},
      {[&] { sound.play_combat_sound(6, 6, *unit_of(6)); }, "battle9", "battle10"},
      {[&] { sound.play_combat_sound(6, 1, *unit_of(6)); }, "battle7", "battle8"},
      {[&] { sound.play_combat_sound(11, 1, *fleet); }, "air_fleet_attack1", "air_fleet_attack2"},
  };
  for (const Case& c : cases) {
    set_millisecond(499);
    played();
    c.chooser();
    // The first call may have moved the clock, as a storm sound does by 600 ms, so the millisecond
    // is set anew before the second.
    set_millisecond(500);
    c.chooser();
    EXPECT_EQ(played(), (Names{c.at_499, c.at_500}));
    sound.stop_all_sounds();
  }
}

// Attackers 1 to 4 draw one of three battle sounds, from battle4 to battle6 against type 6 and
// from battle1 to battle3 against the other defenders listed. For type 8 the level decides and not
// the draw: at the same millisecond 0, level 0 plays the first bomber attack, level 3 the second
// and level 7 the jet. An empty list means that the attacker makes no sound, as with types 0, 13,
// 14 and 15.
TEST_F(SoundPlayer, CombatRuleByAttackerAndDefender) {
  struct Case {
    std::int32_t attacker, defender, level;
    std::uint32_t millisecond;
    Names played;
  };
  // Thirds: r = 1 + 99m/1000 is 33 at m 328, 34 at 329, 66 at 661, 67 at 662.
  const Case cases[] = {
      {1, 6, 0, 328, {"battle4"}},  {2, 6, 0, 329, {"battle5"}},  {3, 6, 0, 661, {"battle5"}},
      {4, 6, 0, 662, {"battle6"}},  {1, 1, 0, 328, {"battle1"}},  {2, 9, 0, 500, {"battle2"}},
      {3, 14, 0, 999, {"battle3"}}, {8, 1, 0, 0, {"bomber_attack1"}}, {8, 1, 7, 0, {"jet_bomber"}},
      {8, 1, 3, 0, {"bomber_attack2"}}, {9, 12, 0, 0, {"depth_charge_attack"}}, {10, 1, 0, 0, {"naval_attack"}},
      {12, 9, 0, 0, {"torpedo_attack"}}, {0, 1, 0, 0, {}}, {13, 1, 0, 0, {}}, {14, 1, 0, 0, {}},
      {15, 1, 0, 0, {}}, {7, 1, 6, 100, {"jet_attack"}},
  };
  for (const Case& c : cases) {
    // The millisecond is set again for every case, since the waits of the case before have moved
    // the clock.
    set_millisecond(c.millisecond);
    played();
    sound.play_combat_sound(c.attacker, c.defender, *unit_of(c.attacker, c.level));
    EXPECT_EQ(played(), c.played) << c.attacker << " against " << c.defender;
    sound.stop_all_sounds();
  }
}

// The rows run from the special case to the plain types. With the flag set, prepared paratroops
// get their own transport sound and its 200 ms wait, while unprepared ones sound like other
// motorized units. Without it the type decides, and for type 7 below the jet level also the
// strength: 4 plays the second movement sound, 5 the first. For type 8, level 0 plays the first
// and level 1 the second.
TEST_F(SoundPlayer, MovementRuleByTypeAndTransport) {
  // Built by hand because unit_of answers a plain UNIT reference, and the prepared mark is set
  // through the PARATROOPS type.
  auto prepared = std::make_shared<PARATROOPS>();
  prepared->make(1, 4, 1, 1, 0, 1);
  prepared->set_prepared(true);
  struct Case {
    ref<UNIT> unit;
    bool motorized;
    Names played;
    std::uint64_t wait;
  };
  const Case cases[] = {
      {prepared, true, {"paratroops_transport"}, 200},
      {unit_of(4), true, {"motorized_movement"}, 0},
      {unit_of(1), true, {"motorized_movement"}, 0},
      {unit_of(13), true, {"motorized_movement"}, 0},
      {unit_of(5), false, {"rocket_movement"}, 0},
      {unit_of(13), false, {"partisans_movement"}, 0},
      {unit_of(7, 2, 4), false, {"air_fleet_movement2"}, 0},
      {unit_of(7, 2, 5), false, {"air_fleet_movement1"}, 0},
      {unit_of(7, 6, 5), false, {"jet_movement"}, 0},
      {unit_of(8, 0), false, {"bomber_movement1"}, 0},
      {unit_of(8, 1), false, {"bomber_movement2"}, 0},
      {unit_of(9), false, {"naval_movement"}, 0},
      {unit_of(11), false, {"naval_movement"}, 0},
      {unit_of(12), false, {"sub_movement"}, 0},
      {unit_of(14), false, {"transport_movement"}, 0},
      {unit_of(15), false, {"amphibious_transport"}, 0},
  };
  // No millisecond is set in this loop, so the table must hold only cases that do not depend on
  // the draw.
  for (const Case& c : cases) {
    const auto [names, took] = run([&] { sound.play_movement_sound(*c.unit, c.motorized); });
    EXPECT_EQ(names, c.played) << c.unit->id();
    EXPECT_EQ(took, c.wait) << c.unit->id();
    sound.stop_all_sounds();
  }
  // Without the transport flag paratroops march like corps.
  set_millisecond(0);
  // Millisecond 0 makes the draw 1, which picks the first of the two corps sounds; without it
  // either could come. The record is emptied so that only the next call shows.
  played();
  sound.play_movement_sound(*prepared, false);
  EXPECT_EQ(played(), Names{"corps_army_movement1"});
}

// Kinds 0, 1 and 2 have one sound each in these cases, kinds 5 and 6 none. For kind 3 the index
// picks the city sound, and 12 has none. For kind 4 the indexes 15 to 20 stand for capital1 to
// capital6, so 17 plays capital3; when that capital is occupied, capital_western plays instead.
// Index 21 gives capital_western as well, occupied or not being no matter for a case such as 13.
TEST_F(SoundPlayer, ResourceRuleByKindSpriteAndOccupation) {
  struct Case {
    std::int32_t kind, index;
    bool occupied;
    Names played;
  };
  const Case cases[] = {
      {0, 1, false, {"port"}},          {1, 2, true, {"oil"}},
      {2, 3, false, {"mine"}},          {3, 9, false, {"city_western"}},
      {3, 10, false, {"city_eastern"}}, {3, 11, true, {"city_middle_eastern"}},
      {3, 12, false, {}},               {4, 12, false, {"capital_western"}},
      {4, 13, true, {"capital_eastern"}}, {4, 14, false, {"capital_middle_eastern"}},
      {4, 15, false, {"capital1"}},     {4, 17, false, {"capital3"}},
      {4, 17, true, {"capital_western"}}, {4, 20, false, {"capital6"}},
      {4, 21, false, {"capital_western"}}, {5, 1, false, {}},
      {6, 1, false, {}},
  };
  for (const Case& c : cases) {
    RESOURCE r;
    r.set_id(c.kind);
    r.set_index(c.index);
    sound.play_resource_sound(r, c.occupied);
    // Reading the record here empties it for the next case, so the loop needs no extra call before
    // the sound.
    EXPECT_EQ(played(), c.played) << c.kind << " " << c.index << " " << c.occupied;
    sound.stop_all_sounds();
  }
}

// An explosion does not wait, so the second call comes while the first sound is still running and
// goes to the other buffer. With a single buffer it would merely let the first sound go on.
TEST_F(SoundPlayer, ASecondExplosionOverlapsTheFirst) {
  // Both explosion buffers hold two seconds of the one file.
  EXPECT_EQ(buffer(SOUND::explosion1_buffer).size_bytes(), 2u * 16000u);
  EXPECT_EQ(buffer(SOUND::explosion2_buffer).size_bytes(), 2u * 16000u);
  sound.play_explosion_sound();
  sound.play_explosion_sound();
  EXPECT_EQ(buffer(SOUND::explosion1_buffer).status(), 1);
  EXPECT_EQ(buffer(SOUND::explosion2_buffer).status(), 1);
  // Moves the clock 10 ms past the two seconds that the sounds last. Both buffers are then free,
  // and the third explosion takes the first one again.
  host.clock().busy_wait_step(now() + 2010);
  sound.play_explosion_sound();
  EXPECT_EQ(played(), (Names{"explosion1", "explosion2", "explosion1"}));
}

}  // namespace
}  // namespace qv7::test
