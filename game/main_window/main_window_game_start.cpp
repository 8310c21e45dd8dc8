// The game start sequence that every start from the main menu ends in:
// settings, sound, the game screen, the rules state, the per-game lists,
// the game menu, the music and the first turn.
#include <cmath>
#include <utility>

#include "common/core/linked_list.hpp"
#include "common/core/time.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/saved_game.hpp"
#include "game/initialization/game_menu_commands.hpp"
#include "game/initialization/summary_entry.hpp"
#include "game/main_window/main_window.hpp"
#include "game/main_window/play_time.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

// Takes a chosen campaign or save to a playable game: settings first, then sound, surfaces, rules
// state, per-game lists, the menu and the first turn. run_game_start_sequence calls the preparing
// steps in a fixed order, and start_first_turn follows it because it works on the finished map,
// lists and menu. The steps share the settings file, the settings list loaded from it and the
// game's OPTIONS. A new game fills those options from the file, while a saved game writes its own
// options into the file.
void MAIN_WINDOW::read_display_switches() {
  set_settings_list(execution_path() + "qv7.ini");
  // The fraction is cut off before the comparison: 1.0 and 1.9 both mean on, 0.9 and 2 mean off.
  const auto on = [this](const char* key) { return std::trunc(setting_value(key)) == 1; };
  three_d_units = on("#3D_UNITS=");
  grid = on("#GRID=");
  national_colors = on("#NATIONAL_COLORS=");
  // Borders need both the player's switch and a campaign that has them, so the game and its
  // campaign must be in place before the switches are read.
  borders = on("#BORDERS=") && must(must(game()).campaign()).borders();
  unit_experience_medals_ = on("#UNIT_EXPERIENCE_MEDALS=");
  unit_strength_values = on("#UNIT_STRENGTH_VALUES=");
  resource_strength_values = on("#RESOURCE_STRENGTH_VALUES=");
  research_values = on("#RESEARCH_VALUES=");
  hq_attachment_highlights = on("#HQ_ATTACHMENT_HIGHLIGHTS=");
  intercept_range_highlights = on("#INTERCEPT_RANGE_HIGHLIGHTS=");
  escort_range_highlights = on("#ESCORT_RANGE_HIGHLIGHTS=");
  last_turn_summary_ = on("#LAST_TURN_SUMMARY=");
}

// Reads from the settings list that read_display_switches has loaded, so it has to run after it. A
// saved game skips this step and keeps the options it was saved with.
void MAIN_WINDOW::read_campaign_options(bool multiplayer) {
  const auto on = [this](const char* key) { return std::trunc(setting_value(key)) == 1; };
  OPTIONS& options = must(must(game()).options());
  const CAMPAIGN& campaign = must(game()->campaign());
  options.set_fog_of_war(on("#FOG_OF_WAR="));
  options.set_weather(on("#WEATHER="));
  options.set_undo_moves(on("#UNDO_MOVES="));
  // Between two people the options stay as agreed for the whole game.
  options.set_allow_changes(multiplayer ? false : on("#ALLOW_CHANGES="));
  options.set_production_delay(on("#PRODUCTION_DELAY="));
  options.set_soft_build_limits(on("#SOFT_BUILD_LIMITS="));
  // Without research in the campaign the player's switch is not read and the option keeps its
  // value. set_up_game_menu later turns off item 5 or 6 from the resulting options.
  if (campaign.research()) options.set_research(on("#RESEARCH="));
  if (campaign.diplomacy()) options.set_diplomacy(on("#DIPLOMACY="));
}

// Works out the derived state for a game that does not come from a save; a save goes through
// calculate_loaded_rules_state instead. The steps build on the rules object in place, so a new
// step has to go after the ones whose results it reads.
void MAIN_WINDOW::calculate_full_rules_state() {
  GAME& rules = must(game());
  const CAMPAIGN& campaign = must(rules.campaign());
  rules.reset_maximum_surrender_mpp();
  rules.calculate_maximum_surrender_mpp();
  rules.remove_neutral_units_from_unit_map();
  rules.wipe_out_production_lists_for_surrendered_or_annexed_countries();
  rules.calculate_fog_of_war(true);
  draw_small_message_popup_to_screen(localized_text("#CALCULATING_SUPPLY="));
  rules.set_annexed_countries_to_proper_control();
  handle_weather();
  handle_active_convoy_event_list();
  handle_inactive_convoy_event_list();
  rules.calculate_naval_connection_map(true);
  // The unit facing below measures land distances by region: the land map
  // is made here too, not left Void until the first computer turn.
  rules.calculate_land_connection_map(false);
  rules.calculate_axis_resource_strength();
  rules.calculate_allied_resource_strength();
  rules.calculate_axis_supply();
  rules.calculate_allied_supply();
  rules.set_unsupplied_naval_units_to_partial_supply();
  // Only the side whose turn it is gets its entrenchment worked out here, unlike supply and action
  // points, which are done for both sides.
  if (campaign.axis_turn()) {
    rules.calculate_axis_entrenchment();
  } else {
    rules.calculate_allied_entrenchment();
  }
  rules.calculate_allied_action_points();
  rules.calculate_axis_action_points();
  rules.calculate_initial_unit_morale();
}

// Drops what the previous game left behind. It empties the same four summary lists that a save
// fills, so it has to run before the saved entries are copied in.
void MAIN_WINDOW::reset_per_game_lists() {
  // The last selected position becomes a real one at (0, 0), so code that reads it before the
  // first selection does not meet a null.
  auto origin = std::make_shared<MAP_POSITION>();
  origin->make(0, 0);
  last_unit_position_selected = origin;
  unit_movement_list->wipe_out();
  unit_controlled_movement_list->wipe_out();
  unit_unload_list->wipe_out();
  unit_operate_list->wipe_out();
  unit_flash_timer_ = GLIM_TIMER{};
  reset_lists_and_flags();
  losses_summary_list_.clear();
  activity_summary_list_.clear();
  research_summary_list_.clear();
  victory_summary_list_.clear();
  missed_splash_list_.clear();
  // A new list replaces the old one instead of being emptied, so another holder of the old list
  // keeps its contents.
  replay_list_ = std::make_shared<REPLAY_LIST>();
}

// Sets the 56 menu items, seven pages of eight. An item's number is page offset * 8 + slot: offset
// 2 and slot 3 give 19. State 4 makes the click and key handlers pass over an item. The options
// are read here, so they must be final.
void MAIN_WINDOW::set_up_game_menu(START variant) {
  GAME& rules = must(game());
  const CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  // Both offsets go back to the first page, because choose_game_menu_page returns to the last
  // offset when no special situation applies.
  game_menu_buttons_offset_ = 0;
  last_game_menu_buttons_offset_ = 0;
  ARRAY<std::int32_t>& states = *game_menu_button_states_;
  // All items start from 0, otherwise one turned off in an earlier game would stay off in this
  // one.
  for (std::int32_t item = 1; item <= 56; ++item) states.put(0, item);
  const auto inactive = [&states](std::int32_t item) { states.put(4, item); };
  if (!campaign.purchases()) inactive(2);
  if (!rules.new_units_available()) inactive(3);
  if (!options.research()) inactive(5);
  if (!options.diplomacy()) inactive(6);
  if (variant == START::campaign || !options.network()) inactive(12);
  if (variant == START::multiplayer_campaign && options.email()) inactive(14);
  if (variant == START::saved_game && campaign.game_over()) {
    inactive(1);
    inactive(3);
  }
  // Of items 17 to 40, the pages for special situations, this leaves only 17, 19, 27 and 34
  // usable: two at offset 2 and one each at offsets 3 and 4.
  for (std::int32_t item : {18, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 39, 40})
    inactive(item);
  if (variant == START::multiplayer_campaign && options.network()) {
    // Items 44, 47 and 55 stay usable. They are the same three that game_screen_left_button_down
    // accepts while the other player is awaited, so the two lists must change together.
    for (std::int32_t item : {41, 42, 43, 45, 46, 48, 49, 50, 51, 52, 53, 54, 56}) inactive(item);
  }
  set_game_menu_tool_tips();
  reset_war_map_surface();
  release_main_screen_resources();
  draw_map_layers_on_map_surface();
  stop_main_screen_sound_timer();
}

// Brings the settings file into line with a loaded game, the opposite direction to
// read_campaign_options.
void MAIN_WINDOW::write_options_into_settings(const OPTIONS& options) {
  const std::string settings_file = execution_path() + "qv7.ini";
  const std::pair<const char*, bool> switches[] = {
      {"#FOG_OF_WAR=", options.fog_of_war()},         {"#WEATHER=", options.weather()},
      {"#UNDO_MOVES=", options.undo_moves()},         {"#ALLOW_CHANGES=", options.allow_changes()},
      {"#PRODUCTION_DELAY=", options.production_delay()}, {"#SOFT_BUILD_LIMITS=", options.soft_build_limits()}};
  for (const auto& [key, on] : switches) {
    const std::string k = key;
    // Looks for the opposite value and turns it over: with fog of war on, "#FOG_OF_WAR= 0" becomes
    // "#FOG_OF_WAR= 1". A line that already has the right value does not match and stays. The
    // match includes the single space after the equals sign.
    replace_text_in_file(k + (on ? " 0" : " 1"), k + (on ? " 1" : " 0"), settings_file);
  }
}

// The game and its campaign must be set before the call. The saved game may be null; then the
// summary lists stay empty.
void MAIN_WINDOW::run_game_start_sequence(START variant, const SAVED_GAME* saved, const std::string& file_name) {
  GAME& rules = must(game());
  const CAMPAIGN& campaign = must(rules.campaign());
  const std::string settings_file = execution_path() + "qv7.ini";

  // The file has to be rewritten before the next line loads it, or the settings list would hold
  // the switches of the previous game.
  if (variant == START::saved_game) write_options_into_settings(must(rules.options()));
  read_display_switches();
  if (variant != START::saved_game) read_campaign_options(variant == START::multiplayer_campaign);
  border_style = static_cast<std::int32_t>(std::trunc(setting_value("#BORDER_STYLE=")));
  land_counter_style = static_cast<std::int32_t>(std::trunc(setting_value("#LAND_COUNTER_STYLE=")));
  naval_counter_style = static_cast<std::int32_t>(std::trunc(setting_value("#NAVAL_COUNTER_STYLE=")));

  // The mouse handlers test the main screen before the game screen, so both flags change together;
  // with the first still set, clicks would never reach the game.
  show_main_screen_ = false;
  show_game_ = true;
  draw_small_message_popup_to_screen(localized_text("#LOADING="));

  // Initialises the buffers before asking whether sound is enabled. If it is not, the switch in
  // the file is turned from 1 to 0.
  const auto check_sound = [&] {
    if (sound_) sound_->initialize_all_buffers();
    if (!sound_enabled() && std::trunc(setting_value("#SOUND_EFFECTS=")) == 1) {
      replace_text_in_file("#SOUND_EFFECTS= 1", "#SOUND_EFFECTS= 0", settings_file);
    }
    // The file may just have changed, so the list is loaded again before the switch is read for
    // sound_effects_.
    set_settings_list(settings_file);
    sound_effects_ = std::trunc(setting_value("#SOUND_EFFECTS=")) == 1 && sound_enabled();
  };
  if (variant != START::multiplayer_campaign) check_sound();

  set_map_size(campaign.tile_map()->width(), campaign.tile_map()->height());
  calculate_window_layout();
  calculate_map_rect();
  initialized_ = true;
  initialize_filled_tile_dc();
  initialize_mini_map_dc();
  initialize_mini_tile_dc();
  initialize_game_menu_buttons_dc();
  initialize_medal_sprite_dc();
  initialize_flag_sprite_dc();
  initialize_interceptor_escort_dc();
  initialize_industry_dc();
  initialize_background_bitmap();
  initialize_info_bar_dc();
  initialize_unit_box_bitmap();
  initialize_resource_box_bitmap();
  initialize_date_mini_map_box_bitmap();
  initialize_flag_mpp_box_bitmap();
  initialize_primary_surface();
  initialize_buffer_surface();
  initialize_map_buffer_surface();
  initialize_map_surface();
  initialize_war_map_buffer_surface();
  refresh_surfaces();
  if (variant == START::multiplayer_campaign) check_sound();
  draw_map_on_mini_map_dc();
  map_offset_x_ = 0;
  map_offset_y_ = 0;
  reset_last_map_position();

  if (variant == START::saved_game) {
    draw_small_message_popup_to_screen(localized_text("#CALCULATING_SUPPLY="));
    calculate_loaded_rules_state();
  } else {
    calculate_full_rules_state();
  }
  last_campaign_.reset();

  verify_mirror_status_of_unit_map();
  center_map_on_map_position(must(campaign.center_position()), false);
  reset_per_game_lists();
  // The lists were emptied just above. Each stored string is split into a summary entry, and the
  // order of the entries is kept.
  if (saved) {
    const auto copied = [](const ref<GAME_LIST<std::string>>& stored) {
      SUMMARY_LIST list;
      for (const std::string& entry : must(stored).items()) list.push_back(split_summary_entry(entry));
      return list;
    };
    losses_summary_list_ = copied(saved->losses_summary_list());
    activity_summary_list_ = copied(saved->activity_summary_list());
    research_summary_list_ = copied(saved->research_summary_list());
    victory_summary_list_ = copied(saved->victory_summary_list());
    // Only the autosave sets this flag, which also keeps clicks away from the map while it is set.
    splash_summary_dialog_popup_ = file_name == localized_text("#AUTOSAVE=");
  }
  set_up_game_menu(variant);

  if (sound_effects_ && sound_) {
    if (sound_->is_intro_playing()) sound_->fade_out_intro();
    if (sound_->is_theme_playing()) sound_->fade_out_theme();
    // The check keeps a later game start from releasing the intro buffer a second time.
    if (!sound_->is_intro_released()) sound_->release_intro_buffer();
  }
}

// Without focus or out of sight the command is not run; the flag records that the dialog is still
// owed.
void MAIN_WINDOW::new_units_now_or_later() {
  if (visible_with_focus()) {
    run_command(new_units_command_id);
  } else {
    new_units_dialog_skipped_ = true;
  }
}

void MAIN_WINDOW::start_first_turn(START variant) {
  GAME& rules = must(game());
  const CAMPAIGN& campaign = must(rules.campaign());
  const OPTIONS& options = must(rules.options());
  start_unit_flashing();
  start_map_animation_timer();
  start_tray_icon_timer();
  reloads_count_ = 0;
  reset_reloads_count_ = false;
  master_play_time_ = zero_time();
  play_time_ = zero_time();
  // The computer opponent holds the side whose turn it is; nobody moves in a
  // saved game that is over.
  const bool saved = variant == START::saved_game;
  // With Axis to move and axis_ai set, true == true gives the computer the turn. With Allies to
  // move and axis_ai not set, false == false does so too, as the computer then plays the Allies.
  ai_turn = campaign.axis_turn() == options.axis_ai() && !(saved && campaign.game_over());
  // The input handlers hold back most actions while this is set, so the player cannot move units
  // during the computer's turn.
  playing_replay = ai_turn;
  if (ai_turn) {
    rules.calculate_fog_of_war(true);
    rules.calculate_ai_fog_of_war(true);
    draw_map_layers_on_map_surface();
  }
  // Paints the finished map first, since the computer's whole turn may run before this method
  // returns.
  repaint_now();
  if (ai_turn) {
    if (saved) handle_naval_loop_arrivals(true);
    animate_and_handle_artificial_intelligence();
    handle_end_turn();
  } else if (saved && campaign.game_over()) {
    handle_splash_summaries();
  } else {
    if (saved) {
      // The summaries come before the naval arrivals, and the new units after both.
      handle_splash_summaries();
      handle_naval_loop_arrivals(true);
    }
    new_units_now_or_later();
  }
  change_cursor_to_default();
}

void MAIN_WINDOW::start_campaign_game() {
  // Cleared before the sequence, so nothing of an earlier game's original campaign is carried into
  // this one.
  original_campaign_.reset();
  run_game_start_sequence(START::campaign);
  start_first_turn(START::campaign);
}

}  // namespace qv7::game
