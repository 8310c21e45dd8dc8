/*
 * Turns game events into sounds. The routines for combat, movement, resources and the like choose
 * a variant by unit or resource type, by a random roll, or by level, strength or index, then call
 * a small routine that names one buffer and one number for play_sound or play. Aircraft take a
 * longer path: play_aircraft_sound receives the unit, its own buffer and a pointer to the jet
 * routine, and settles which of the two is heard. No choice is remembered between calls; the
 * explosions alone look at a buffer's state first. The buffers are the ones initialize_buffer
 * fills, so loading has to come before playing.
 */
#include "game/sound/sound.hpp"

#include "common/core/failure.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "platform/audio/sound_buffer.hpp"

namespace qv7::game {

// Single buffers. A button click and the intro hand their failures to the
// caller; the others report them as "play_sound".
void SOUND::play_amphibious_transport_sound() { play_sound(amphibious_transport_buffer, 0); }
// play_combat_sound relies on how the ten battle sounds are grouped: 1 to 3 are for foot troops
// against anything but a tank group, 4 to 6 for foot troops against a tank group, 7 and 8 for a
// tank group against other targets, 9 and 10 for tank group against tank group. Swapping buffers
// between groups changes what the player hears for a matchup.
void SOUND::play_battle1_sound() { play_sound(battle1_buffer, 300); }
void SOUND::play_battle2_sound() { play_sound(battle2_buffer, 400); }
void SOUND::play_battle3_sound() { play_sound(battle3_buffer, 300); }
void SOUND::play_battle4_sound() { play_sound(battle4_buffer, 300); }
void SOUND::play_battle5_sound() { play_sound(battle5_buffer, 300); }
void SOUND::play_battle6_sound() { play_sound(battle6_buffer, 200); }
void SOUND::play_battle7_sound() { play_sound(battle7_buffer, 200); }
void SOUND::play_battle8_sound() { play_sound(battle8_buffer, 200); }
void SOUND::play_battle9_sound() { play_sound(battle9_buffer, 200); }
void SOUND::play_battle10_sound() { play_sound(battle10_buffer, 200); }
void SOUND::play_button_click_sound() { play(button_click_buffer, 200); }
// The six numbered capitals are reached from play_resource_sound through a table, where resource
// index 15 stands for the first and 20 for the sixth.
void SOUND::play_capital1_sound() { play_sound(capital1_buffer, 0); }
void SOUND::play_capital2_sound() { play_sound(capital2_buffer, 0); }
void SOUND::play_capital3_sound() { play_sound(capital3_buffer, 0); }
void SOUND::play_capital4_sound() { play_sound(capital4_buffer, 0); }
void SOUND::play_capital5_sound() { play_sound(capital5_buffer, 0); }
void SOUND::play_capital6_sound() { play_sound(capital6_buffer, 0); }
void SOUND::play_capital_eastern_sound() { play_sound(capital_eastern_buffer, 0); }
void SOUND::play_capital_middle_eastern_sound() { play_sound(capital_middle_eastern_buffer, 0); }
void SOUND::play_capital_western_sound() { play_sound(capital_western_buffer, 0); }
// The chat and notify buffers are created with the global_focus flag in buffer_flags, which the
// other sounds do not get.
void SOUND::play_chat_sound() { play_sound(chat_buffer, 0); }
void SOUND::play_city_eastern_sound() { play_sound(city_eastern_buffer, 0); }
void SOUND::play_city_middle_eastern_sound() { play_sound(city_middle_eastern_buffer, 0); }
void SOUND::play_city_western_sound() { play_sound(city_western_buffer, 0); }
void SOUND::play_click_sound() { play_sound(click_buffer, 0); }
void SOUND::play_corps_army_movement1_sound() { play_sound(corps_army_movement1_buffer, 0); }
void SOUND::play_corps_army_movement2_sound() { play_sound(corps_army_movement2_buffer, 0); }
void SOUND::play_credits_sound() { play_sound(credits_buffer, 0); }
void SOUND::play_depth_charge_attack_sound() { play_sound(depth_charge_attack_buffer, 1000); }
// Both explosion buffers are loaded from the same explosion.wav. Having two lets a second
// explosion start while the first is still sounding; play_explosion_sound picks between them.
void SOUND::play_explosion1_sound() { play_sound(explosion1_buffer, 0); }
void SOUND::play_explosion2_sound() { play_sound(explosion2_buffer, 0); }
void SOUND::play_fortification_destroyed1_sound() { play_sound(fortification_destroyed1_buffer, 1400); }
void SOUND::play_fortification_destroyed2_sound() { play_sound(fortification_destroyed2_buffer, 1250); }
void SOUND::play_game_over_sound() { play_sound(game_over_buffer, 0); }
void SOUND::play_hover_click_sound() { play_sound(hover_click_buffer, 0); }
void SOUND::play_hq_movement1_sound() { play_sound(hq_movement1_buffer, 0); }
void SOUND::play_hq_movement2_sound() { play_sound(hq_movement2_buffer, 0); }
void SOUND::play_intro_sound() { play(intro_buffer, 0); }
// The jet routines take no unit, so that they share one signature and can be handed to
// play_aircraft_sound as member pointers.
void SOUND::play_jet_attack_sound() { play_sound(jet_attack_buffer, 0); }
void SOUND::play_jet_bomber_sound() { play_sound(jet_bomber_buffer, 0); }
void SOUND::play_jet_escorts_sound() { play_sound(jet_escorts_buffer, 0); }
void SOUND::play_jet_interceptors_sound() { play_sound(jet_interceptors_buffer, 0); }
void SOUND::play_jet_movement_sound() { play_sound(jet_movement_buffer, 0); }
void SOUND::play_landing_casualty1_sound() { play_sound(landing_casualty1_buffer, 0); }
void SOUND::play_landing_casualty2_sound() { play_sound(landing_casualty2_buffer, 0); }
void SOUND::play_liberation_sound() { play_sound(liberation_buffer, 0); }
void SOUND::play_menu_selection_sound() { play_sound(menu_selection_buffer, 0); }
void SOUND::play_mine_sound() { play_sound(mine_buffer, 0); }
void SOUND::play_motorized_movement_sound() { play_sound(motorized_movement_buffer, 0); }
void SOUND::play_mpp_collection_sound() { play_sound(mpp_collection_buffer, 0); }
void SOUND::play_naval_attack_sound() { play_sound(naval_attack_buffer, 800); }
void SOUND::play_naval_movement_sound() { play_sound(naval_movement_buffer, 0); }
void SOUND::play_notify_sound() { play_sound(notify_buffer, 0); }
void SOUND::play_oil_sound() { play_sound(oil_buffer, 0); }
void SOUND::play_operational_movement_sound() { play_sound(operational_movement_buffer, 0); }
void SOUND::play_paratroops_deployment_sound() { play_sound(paratroops_deployment_buffer, 0); }
void SOUND::play_paratroops_transport_sound() { play_sound(paratroops_transport_buffer, 200); }
void SOUND::play_partisans_movement_sound() { play_sound(partisans_movement_buffer, 0); }
void SOUND::play_port_sound() { play_sound(port_buffer, 0); }
void SOUND::play_rocket_attack1_sound() { play_sound(rocket_attack1_buffer, 800); }
void SOUND::play_rocket_attack2_sound() { play_sound(rocket_attack2_buffer, 800); }
void SOUND::play_rocket_movement_sound() { play_sound(rocket_movement_buffer, 0); }
void SOUND::play_storm1_sound() { play_sound(storm1_buffer, 600); }
void SOUND::play_storm2_sound() { play_sound(storm2_buffer, 600); }
void SOUND::play_sub_dives_sound() { play_sound(sub_dives_buffer, 0); }
void SOUND::play_sub_movement_sound() { play_sound(sub_movement_buffer, 0); }
void SOUND::play_surface_raiders_sound() { play_sound(surface_raiders_buffer, 0); }
void SOUND::play_tank_movement1_sound() { play_sound(tank_movement1_buffer, 0); }
void SOUND::play_tank_movement2_sound() { play_sound(tank_movement2_buffer, 0); }
// The theme, like the intro and the timer, has a buffer created with control_volume; the other
// buffers lack that flag.
void SOUND::play_theme_sound() { play_sound(theme_buffer, 0); }
void SOUND::play_timer_sound() { play_sound(timer_buffer, 0); }
void SOUND::play_torpedo_attack_sound() { play_sound(torpedo_attack_buffer, 1000); }
void SOUND::play_transport_movement_sound() { play_sound(transport_movement_buffer, 0); }
void SOUND::play_war1_sound() { play_sound(war1_buffer, 0); }
void SOUND::play_war2_sound() { play_sound(war2_buffer, 0); }

// Aircraft: below level 5 the unit's own buffer, from level 5 the jet
// sound; a lost own buffer silences the operation, jet sound and wait too.
void SOUND::play_air_fleet_attack1_sound(const UNIT& unit) {
  // The jet routine is passed as a pointer and not called here, so it runs only if
  // play_aircraft_sound selects it. Both air fleet attacks name the same one, so from level 5 the
  // choice between them makes no audible difference.
  play_aircraft_sound(air_fleet_attack1_buffer, &SOUND::play_jet_attack_sound, unit, 800, 1000);
}
void SOUND::play_air_fleet_attack2_sound(const UNIT& unit) {
  play_aircraft_sound(air_fleet_attack2_buffer, &SOUND::play_jet_attack_sound, unit, 800, 1000);
}
// play_combat_sound gives carriers the air fleet pair, so this buffer is heard only when a caller
// asks for it directly.
void SOUND::play_carrier_attack_sound(const UNIT& unit) {
  play_aircraft_sound(carrier_attack_buffer, &SOUND::play_jet_attack_sound, unit, 800, 1000);
}
void SOUND::play_bomber_attack1_sound(const UNIT& unit) {
  play_aircraft_sound(bomber_attack1_buffer, &SOUND::play_jet_bomber_sound, unit, 600, 1000);
}
void SOUND::play_bomber_attack2_sound(const UNIT& unit) {
  play_aircraft_sound(bomber_attack2_buffer, &SOUND::play_jet_bomber_sound, unit, 600, 1000);
}
void SOUND::play_air_fleet_movement1_sound(const UNIT& unit) {
  play_aircraft_sound(air_fleet_movement1_buffer, &SOUND::play_jet_movement_sound, unit, 0, 0);
}
void SOUND::play_air_fleet_movement2_sound(const UNIT& unit) {
  play_aircraft_sound(air_fleet_movement2_buffer, &SOUND::play_jet_movement_sound, unit, 0, 0);
}
// Bomber movement shares its jet routine with the bomber attacks but passes 0 and 0 where they
// pass 600 and 1000.
void SOUND::play_bomber_movement1_sound(const UNIT& unit) {
  play_aircraft_sound(bomber_movement1_buffer, &SOUND::play_jet_bomber_sound, unit, 0, 0);
}
void SOUND::play_bomber_movement2_sound(const UNIT& unit) {
  play_aircraft_sound(bomber_movement2_buffer, &SOUND::play_jet_bomber_sound, unit, 0, 0);
}
void SOUND::play_escorts1_sound(const UNIT& unit) {
  play_aircraft_sound(escorts1_buffer, &SOUND::play_jet_escorts_sound, unit, 0, 0);
}
void SOUND::play_escorts2_sound(const UNIT& unit) {
  play_aircraft_sound(escorts2_buffer, &SOUND::play_jet_escorts_sound, unit, 0, 0);
}
void SOUND::play_interceptors1_sound(const UNIT& unit) {
  play_aircraft_sound(interceptors1_buffer, &SOUND::play_jet_interceptors_sound, unit, 0, 0);
}
void SOUND::play_interceptors2_sound(const UNIT& unit) {
  play_aircraft_sound(interceptors2_buffer, &SOUND::play_jet_interceptors_sound, unit, 0, 0);
}

// The attacker's type arrives apart from the unit, and the switch trusts the type alone. The unit
// is read only for aircraft, so the two must describe the same attacker or the level is taken from
// the wrong kind of unit. At most one sound is started.
void SOUND::play_combat_sound(std::int32_t attacker_type, std::int32_t defender_type, const UNIT& attacker) {
  switch (attacker_type) {
    case corps_id:
    case army_id:
    case engineers_id:
    case paratroops_id: {
      // One roll serves both groups of three. 1 to 33 gives the first sound, 34 to 66 the second
      // and 67 to 100 the third, so the last is likelier by one in a hundred. A roll of 50 plays
      // battle5 against a tank group and battle2 against anything else.
      const std::int32_t r = random_integer(1, 100);
      if (defender_type == tank_group_id) {
        if (r <= 33) play_battle4_sound();
        else if (r <= 66) play_battle5_sound();
        else play_battle6_sound();
      } else {
        if (r <= 33) play_battle1_sound();
        else if (r <= 66) play_battle2_sound();
        else play_battle3_sound();
      }
      break;
    }
    case rockets_id:
      if (random_integer(1, 100) <= 50) play_rocket_attack1_sound();
      else play_rocket_attack2_sound();
      break;
    case tank_group_id: {
      // Rolled once, before the defender is looked at, so both pairs split evenly: 1 to 50 takes
      // the first of the pair, 51 to 100 the second.
      const bool first = random_integer(1, 100) <= 50;
      if (defender_type == tank_group_id) {
        if (first) play_battle9_sound();
        else play_battle10_sound();
      } else {
        if (first) play_battle7_sound();
        else play_battle8_sound();
      }
      break;
    }
    // Carriers strike with their aircraft, so they share the air fleet sounds here, although they
    // move with the naval sound.
    case air_fleet_id:
    case carrier_id:
      if (random_integer(1, 100) <= 50) play_air_fleet_attack1_sound(attacker);
      else play_air_fleet_attack2_sound(attacker);
      break;
    // No roll here: level 0 plays the first attack sound and levels 1 to 4 the second. From level
    // 5 the second routine still runs, but play_aircraft_sound turns it into the jet bomber.
    case bombers_id:
      if (attacker.level() == 0) play_bomber_attack1_sound(attacker);
      else play_bomber_attack2_sound(attacker);
      break;
    // Only a submarine as defender changes the sound of these ships; any other target gets the
    // naval attack.
    case battleship_id:
    case cruiser_id:
      if (defender_type == sub_id) play_depth_charge_attack_sound();
      else play_naval_attack_sound();
      break;
    case sub_id:
      play_torpedo_attack_sound();
      break;
    default:  // headquarters, partisans and transports attack in silence
      break;
  }
}

// Unlike play_combat_sound, this takes the type from the unit itself. The motorized flag matters
// only to the land types that share one case below; headquarters and tank groups ignore it.
void SOUND::play_movement_sound(const UNIT& unit, bool motorized) {
  switch (unit.id()) {
    case hq_id:
      if (random_integer(1, 100) > 50) play_hq_movement2_sound();
      else play_hq_movement1_sound();
      break;
    case corps_id:
    case army_id:
    case engineers_id:
    case paratroops_id:
    case rockets_id:
    case partisans_id:
      // Tested before the type, so motorized rockets and partisans lose their own movement sounds
      // and play the motorized one.
      if (motorized) {
        // The cast yields null for anything but paratroops, so the null test must come before
        // prepared(). Prepared paratroops get the transport sound only when motorized is set;
        // otherwise they fall through to the corps and army sounds.
        const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
        if (paratroops != nullptr && paratroops->prepared()) play_paratroops_transport_sound();
        else play_motorized_movement_sound();
      } else if (unit.id() == rockets_id) {
        play_rocket_movement_sound();
      } else if (unit.id() == partisans_id) {
        play_partisans_movement_sound();
      } else if (random_integer(1, 100) <= 50) {
        play_corps_army_movement1_sound();
      } else {
        play_corps_army_movement2_sound();
      }
      break;
    case tank_group_id:
      if (random_integer(1, 100) > 50) play_tank_movement2_sound();
      else play_tank_movement1_sound();
      break;
    // Strength chooses between the two propeller buffers, while level decides on the jet later.
    // Strength 7 at level 3 plays movement1 and strength 4 at level 3 plays movement2, but at
    // level 6 both end in the jet movement sound.
    case air_fleet_id:
      if (unit.strength() >= 5) play_air_fleet_movement1_sound(unit);
      else play_air_fleet_movement2_sound(unit);
      break;
    case bombers_id:
      if (unit.level() == 0) play_bomber_movement1_sound(unit);
      else play_bomber_movement2_sound(unit);
      break;
    case battleship_id:
    case cruiser_id:
    case carrier_id:
      play_naval_movement_sound();
      break;
    case sub_id:
      play_sub_movement_sound();
      break;
    case transport_id:
      play_transport_movement_sound();
      break;
    case amphibious_transport_id:
      play_amphibious_transport_sound();
      break;
    default:
      break;
  }
}

// The index counts only for cities and capitals; ports, oil and mines sound the same wherever they
// are. The occupied flag affects only the numbered capitals.
void SOUND::play_resource_sound(const RESOURCE& resource, bool occupied) {
  const std::int32_t index = resource.index();
  switch (resource.id()) {
    case port_id:
      play_port_sound();
      break;
    case oil_id:
      play_oil_sound();
      break;
    case mine_id:
      play_mine_sound();
      break;
    case city_id:
      // A city with an index outside 9 to 11 stays silent, whereas a capital with an unlisted
      // index falls back to the western sound.
      if (index == 9) play_city_western_sound();
      else if (index == 10) play_city_eastern_sound();
      else if (index == 11) play_city_middle_eastern_sound();
      break;
    case capital_id:
      // The eastern and middle eastern capitals are settled first and keep their sound even when
      // occupied. A numbered capital that is occupied drops to the western sound in the last
      // branch.
      if (index == 13) {
        play_capital_eastern_sound();
      } else if (index == 14) {
        play_capital_middle_eastern_sound();
      } else if (index >= 15 && index <= 20 && !occupied) {
        // The table is indexed by index - 15, so the range test above must match its six entries:
        // index 17 reads entry 2 and plays capital3. Adding a capital means extending both, or the
        // read runs past the end.
        void (SOUND::*const numbered[])() = {&SOUND::play_capital1_sound, &SOUND::play_capital2_sound,
                                             &SOUND::play_capital3_sound, &SOUND::play_capital4_sound,
                                             &SOUND::play_capital5_sound, &SOUND::play_capital6_sound};
        (this->*numbered[index - 15])();
      } else {
        play_capital_western_sound();
      }
      break;
    default:  // fortifications and fortresses
      break;
  }
}

void SOUND::play_explosion_sound() {
  // Only the first buffer is checked. While it plays, further explosions go to the second, even if
  // that one is sounding too. This check comes before play_sound is entered, so a failure in it is
  // not reported under that label.
  if (must(buffer(explosion1_buffer)).status() == status_playing) play_explosion2_sound();
  else play_explosion1_sound();
}

// The same even split as the air fleet case of play_combat_sound, for callers that have no
// defender; rolls of 51 to 100 take the second sound.
void SOUND::play_air_fleet_attack_sound(const UNIT& unit) {
  if (random_integer(1, 100) > 50) play_air_fleet_attack2_sound(unit);
  else play_air_fleet_attack1_sound(unit);
}

// Repeats the strength rule of play_movement_sound, so a new threshold has to be set in both
// places.
void SOUND::play_air_fleet_movement_sound(const UNIT& unit) {
  if (unit.strength() >= 5) play_air_fleet_movement1_sound(unit);
  else play_air_fleet_movement2_sound(unit);
}

// Follows the bomber case of play_combat_sound: level 0 takes the first sound, higher levels the
// second.
void SOUND::play_bomber_attack_sound(const UNIT& unit) {
  if (unit.level() == 0) play_bomber_attack1_sound(unit);
  else play_bomber_attack2_sound(unit);
}

void SOUND::play_bomber_movement_sound(const UNIT& unit) {
  if (unit.level() == 0) play_bomber_movement1_sound(unit);
  else play_bomber_movement2_sound(unit);
}

// The roll decides only below level 5; from there both routines lead to the same jet escorts
// sound.
void SOUND::play_escorts_sound(const UNIT& unit) {
  if (random_integer(1, 100) > 50) play_escorts2_sound(unit);
  else play_escorts1_sound(unit);
}

void SOUND::play_interceptors_sound(const UNIT& unit) {
  if (random_integer(1, 100) > 50) play_interceptors2_sound(unit);
  else play_interceptors1_sound(unit);
}

// The two variants carry different numbers, 1400 for the first and 1250 for the second, so the
// roll settles more than which buffer plays.
void SOUND::play_fortification_destroyed_sound() {
  if (random_integer(1, 100) > 50) play_fortification_destroyed2_sound();
  else play_fortification_destroyed1_sound();
}

void SOUND::play_landing_casualty_sound() {
  if (random_integer(1, 100) > 50) play_landing_casualty2_sound();
  else play_landing_casualty1_sound();
}

void SOUND::play_storm_sound() {
  if (random_integer(1, 100) > 50) play_storm2_sound();
  else play_storm1_sound();
}

void SOUND::play_war_sound() {
  if (random_integer(1, 100) > 50) play_war2_sound();
  else play_war1_sound();
}

}  // namespace qv7::game
