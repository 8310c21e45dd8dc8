#pragma once
// The game's one sound player. It holds the game's 90 sound effects in
// static buffers of the sound device (89 wave files of the "Sound\" support
// folder; the two explosion buffers share one file, so two explosions can
// sound at once), loads them, and plays them under one rule:
//
// - a lost buffer (status 2) is skipped, and so is the wait that follows;
// - otherwise the buffer is asked to play once. A buffer that is playing
//   goes on without restarting; a stopped one goes on from where it
//   stopped; one that played to its end starts over;
// - some operations then wait a fixed time, holding the window's thread, so
//   the animation or turn step that follows is paced by the sound.
//
// Callers play only while the window's sound switch is on. The choosers'
// random picks come from the sound player's own generator (the clock's
// millisecond), never from the game's random sequence, so sound never
// changes the course of a game.
//
// A wave file that cannot be read gives a silent buffer and an error log
// line instead of ending the program. Other failures are reported through
// the main window's fatal logger under the operation's label.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/data/glim_delay.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"

namespace plat {
class SoundBuffer;
class SoundDevice;
}  // namespace plat

namespace qv7 {
class RESOURCE;
class UNIT;
}  // namespace qv7

namespace qv7::game {

class MAIN_WINDOW;
class STRATEGY_GAME_WINDOW;

class SOUND : public GLIM_DELAY, public RESOURCE_ID_CONSTANTS, public UNIT_ID_CONSTANTS {
 public:
  // The buffers, in the order of buffer_list and of loading.
  enum BUFFER_ID : std::int32_t {
    air_fleet_attack1_buffer, air_fleet_attack2_buffer, air_fleet_movement1_buffer,
    air_fleet_movement2_buffer, amphibious_transport_buffer, battle1_buffer, battle2_buffer, battle3_buffer,
    battle4_buffer, battle5_buffer, battle6_buffer, battle7_buffer, battle8_buffer, battle9_buffer,
    battle10_buffer, bomber_attack1_buffer, bomber_attack2_buffer, bomber_movement1_buffer,
    bomber_movement2_buffer, button_click_buffer, capital1_buffer, capital2_buffer, capital3_buffer,
    capital4_buffer, capital5_buffer, capital6_buffer, capital_eastern_buffer, capital_middle_eastern_buffer,
    capital_western_buffer, carrier_attack_buffer, chat_buffer, city_eastern_buffer,
    city_middle_eastern_buffer, city_western_buffer, click_buffer, corps_army_movement1_buffer,
    corps_army_movement2_buffer, coup_buffer, credits_buffer, depth_charge_attack_buffer, escorts1_buffer,
    escorts2_buffer, explosion1_buffer, explosion2_buffer, fortification_destroyed1_buffer,
    fortification_destroyed2_buffer, game_over_buffer, hover_click_buffer, hq_movement1_buffer,
    hq_movement2_buffer, interceptors1_buffer, interceptors2_buffer, intro_buffer, jet_attack_buffer,
    jet_bomber_buffer, jet_escorts_buffer, jet_interceptors_buffer, jet_movement_buffer,
    landing_casualty1_buffer, landing_casualty2_buffer, liberation_buffer, menu_selection_buffer,
    mine_buffer, motorized_movement_buffer, mpp_collection_buffer, naval_attack_buffer,
    naval_movement_buffer, notify_buffer, oil_buffer, operational_movement_buffer,
    paratroops_deployment_buffer, paratroops_transport_buffer, partisans_movement_buffer, port_buffer,
    rocket_attack1_buffer, rocket_attack2_buffer, rocket_movement_buffer, storm1_buffer, storm2_buffer,
    sub_dives_buffer, sub_movement_buffer, surface_raiders_buffer, tank_movement1_buffer,
    tank_movement2_buffer, theme_buffer, timer_buffer, torpedo_attack_buffer, transport_movement_buffer,
    war1_buffer, war2_buffer,
    buffer_count
  };
  using BUFFER = std::shared_ptr<plat::SoundBuffer>;

  static constexpr std::int32_t status_playing = 1;
  static constexpr std::int32_t status_lost = 2;

  SOUND() = default;
  ~SOUND();
  SOUND(const SOUND&) = delete;
  SOUND& operator=(const SOUND&) = delete;

  // The owner is the main window (else parent_window stays Void: failures
  // then go to the caller unreported, and no sound file can be looked up);
  // `device` is the host's sound device, silent when the host has no audio
  // output. Sets `enabled`. No buffer exists afterwards.
  void make(STRATEGY_GAME_WINDOW* window, plat::SoundDevice& device, const std::string& execution_path);

  // --- loading ---
  // The six buffers of the start screen, then the list.
  void initialize_interface_buffers();
  // Every buffer but the credits and the intro, then the list.
  void initialize_all_buffers();
  // Releases the buffers that only a game plays, all but those of the start
  // screen and the credits; initialize_all_buffers loads them again.
  void release_game_buffers();
  // Rebuilds buffer_list from the 90 buffers, Void ones included.
  void initialize_buffer_list();
  // Loads one buffer from its wave file, releasing what it held first.
  void initialize_buffer(BUFFER_ID id);
  // The credits screen loads its sound itself.
  void initialize_credits_buffer() { initialize_buffer(credits_buffer); }

  // --- management ---
  // Stops every buffer that plays; they keep their play positions.
  void stop_all_sounds();
  // Fades a playing intro or theme out in 100 steps of -50 and 10 of -500
  // hundredths of a decibel, 1 ms apart, then stops it.
  void fade_out_intro();
  void fade_out_theme();
  bool is_intro_playing() const { return is_playing(intro_buffer); }
  bool is_theme_playing() const { return is_playing(theme_buffer); }
  bool is_timer_playing() const { return is_playing(timer_buffer); }
  bool is_intro_released() const { return !buffers_[intro_buffer]; }
  bool is_theme_released() const { return !buffers_[theme_buffer]; }
  void release_credits_buffer() { release(credits_buffer); }
  void release_intro_buffer() { release(intro_buffer); }
  void release_theme_buffer() { release(theme_buffer); }

  // --- single buffers; battles, attacks, storms, paratroop transports,
  // button clicks and destroyed fortifications then wait 200 to 1400 ms ---
  void play_amphibious_transport_sound();
  void play_battle1_sound();
  void play_battle2_sound();
  void play_battle3_sound();
  void play_battle4_sound();
  void play_battle5_sound();
  void play_battle6_sound();
  void play_battle7_sound();
  void play_battle8_sound();
  void play_battle9_sound();
  void play_battle10_sound();
  void play_button_click_sound();
  void play_capital1_sound();
  void play_capital2_sound();
  void play_capital3_sound();
  void play_capital4_sound();
  void play_capital5_sound();
  void play_capital6_sound();
  void play_capital_eastern_sound();
  void play_capital_middle_eastern_sound();
  void play_capital_western_sound();
  void play_chat_sound();
  void play_city_eastern_sound();
  void play_city_middle_eastern_sound();
  void play_city_western_sound();
  void play_click_sound();
  void play_corps_army_movement1_sound();
  void play_corps_army_movement2_sound();
  void play_credits_sound();
  void play_depth_charge_attack_sound();
  void play_explosion1_sound();
  void play_explosion2_sound();
  void play_fortification_destroyed1_sound();
  void play_fortification_destroyed2_sound();
  void play_game_over_sound();
  void play_hover_click_sound();
  void play_hq_movement1_sound();
  void play_hq_movement2_sound();
  void play_intro_sound();
  void play_jet_attack_sound();
  void play_jet_bomber_sound();
  void play_jet_escorts_sound();
  void play_jet_interceptors_sound();
  void play_jet_movement_sound();
  void play_landing_casualty1_sound();
  void play_landing_casualty2_sound();
  void play_liberation_sound();
  void play_menu_selection_sound();
  void play_mine_sound();
  void play_motorized_movement_sound();
  void play_mpp_collection_sound();
  void play_naval_attack_sound();
  void play_naval_movement_sound();
  void play_notify_sound();
  void play_oil_sound();
  void play_operational_movement_sound();
  void play_paratroops_deployment_sound();
  void play_paratroops_transport_sound();
  void play_partisans_movement_sound();
  void play_port_sound();
  void play_rocket_attack1_sound();
  void play_rocket_attack2_sound();
  void play_rocket_movement_sound();
  void play_storm1_sound();
  void play_storm2_sound();
  void play_sub_dives_sound();
  void play_sub_movement_sound();
  void play_surface_raiders_sound();
  void play_tank_movement1_sound();
  void play_tank_movement2_sound();
  void play_theme_sound();
  void play_timer_sound();
  void play_torpedo_attack_sound();
  void play_transport_movement_sound();
  void play_war1_sound();
  void play_war2_sound();

  // --- aircraft: the own buffer below level 5, else the jet sound ---
  void play_air_fleet_attack1_sound(const UNIT& unit);
  void play_air_fleet_attack2_sound(const UNIT& unit);
  void play_carrier_attack_sound(const UNIT& unit);
  void play_bomber_attack1_sound(const UNIT& unit);
  void play_bomber_attack2_sound(const UNIT& unit);
  void play_air_fleet_movement1_sound(const UNIT& unit);
  void play_air_fleet_movement2_sound(const UNIT& unit);
  void play_bomber_movement1_sound(const UNIT& unit);
  void play_bomber_movement2_sound(const UNIT& unit);
  void play_escorts1_sound(const UNIT& unit);
  void play_escorts2_sound(const UNIT& unit);
  void play_interceptors1_sound(const UNIT& unit);
  void play_interceptors2_sound(const UNIT& unit);

  // --- choosers ---
  void play_combat_sound(std::int32_t attacker_type, std::int32_t defender_type, const UNIT& attacker);
  void play_movement_sound(const UNIT& unit, bool motorized);
  void play_resource_sound(const RESOURCE& resource, bool occupied);
  void play_explosion_sound();
  void play_air_fleet_attack_sound(const UNIT& unit);
  void play_air_fleet_movement_sound(const UNIT& unit);
  void play_bomber_attack_sound(const UNIT& unit);
  void play_bomber_movement_sound(const UNIT& unit);
  void play_escorts_sound(const UNIT& unit);
  void play_interceptors_sound(const UNIT& unit);
  void play_fortification_destroyed_sound();
  void play_landing_casualty_sound();
  void play_storm_sound();
  void play_war_sound();

  // The choosers' generator: a + (b - a) * m / 1000 rounded half away from
  // zero, m being the millisecond (0 to 999) of the clock.
  static std::int32_t random_integer(std::int32_t a, std::int32_t b);

  // --- state ---
  bool enabled() const { return enabled_; }
  MAIN_WINDOW* parent_window() const { return parent_window_; }
  const std::string& execution_path() const { return execution_path_; }
  plat::SoundDevice* ds() const { return ds_; }
  // Void until a buffer is loaded or released.
  const BUFFER& buffer(BUFFER_ID id) const { return buffers_[id]; }
  // Void until the first initialize_buffer_list.
  const std::shared_ptr<std::vector<BUFFER>>& buffer_list() const { return buffer_list_; }
  // The sound's name ("battle1", "explosion2").
  static std::string sound_name(BUFFER_ID id);
  // The bare wave file of a buffer ("explosion.wav" for both explosions).
  static std::string wave_file_name(BUFFER_ID id);
  // The buffer's creation flags of the sound device.
  static std::uint32_t buffer_flags(BUFFER_ID id);

 private:
  bool is_playing(BUFFER_ID id) const;
  void release(BUFFER_ID id);
  void fade_out(BUFFER_ID id);
  // The play rule without a rescue step; false when the buffer is lost.
  bool play(BUFFER_ID id, std::int32_t wait_milliseconds);
  // The play rule with the rescue step "play_sound".
  void play_sound(BUFFER_ID id, std::int32_t wait_milliseconds);
  // An aircraft operation: own buffer or jet operation, then its wait.
  void play_aircraft_sound(BUFFER_ID own, void (SOUND::*jet)(), const UNIT& unit, std::int32_t own_wait,
                           std::int32_t jet_wait);
  // Inside a catch block: reports the failure through the main window under
  // the label, then passes it on.
  [[noreturn]] void report(const std::string& label);
  MAIN_WINDOW& must_parent_window() const;
  plat::SoundDevice& must_device() const;
  // The support file of a bare wave file name, relative to the program's
  // folder, from the main window's sound path list.
  std::string sound_path(const std::string& file_name) const;
  // The device's buffer of the file; a silent one when the file cannot be
  // read as a sound.
  BUFFER create_buffer(BUFFER_ID id, const std::string& path, std::uint64_t buffer_bytes);

  plat::SoundDevice* ds_ = nullptr;
  BUFFER buffers_[buffer_count];
  std::shared_ptr<std::vector<BUFFER>> buffer_list_;
  MAIN_WINDOW* parent_window_ = nullptr;
  std::string execution_path_;
  bool enabled_ = false;
};

}  // namespace qv7::game
