#pragma once
// The second level of the game window, which holds nearly every attribute
// of the chain: the program's texts, settings and support-file paths, the
// running game, the drawing surfaces and back buffers, the window layout,
// the chat lines, the selection and screen state shared by the handlers, the
// cached dialogs, the window timers and the copy of the latest autosave that
// the error reports leave in the "ERROR" folder.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/data/application_settings_text.hpp"
#include "common/data/application_support_file_info.hpp"
#include "common/data/application_text.hpp"
#include "common/data/glim_timer.hpp"
#include "common/model/map_position.hpp"
#include "common/model/replay_struct.hpp"
#include "game/initialization/chat_struct.hpp"
#include "game/initialization/draw_text_routines.hpp"
#include "game/initialization/font_colors.hpp"
#include "game/initialization/fonts.hpp"
#include "game/initialization/strategy_game_window.hpp"
#include "game/initialization/summary_entry.hpp"
#include "game/multiplayer/held_frames.hpp"
#include "game/multiplayer/join_proof.hpp"
#include "platform/shell/tray_icon.hpp"

namespace qv7 {
class CAMPAIGN;
class GAME;
class REPLAY_STRUCT;
class SAVED_GAME;
}

namespace qv7 {
class TIME;
}

namespace qv7::window {
class SPRITE;
class SPRITE_ARRAY;
}

namespace plat {
class DirectDraw;
class Bitmap;
class Menu;
class Poller;
class TcpSocket;
class ToolTip;
}  // namespace plat

namespace qv7::game {

class CONNECTION;
class SOUND;
class PURCHASE_UNIT_DIALOG;
class GAME_PRODUCTION_DIALOG;
class NEW_UNITS_DIALOG;
class MAP_DIALOG;
class RESEARCH_DIALOG;
class DIPLOMACY_DIALOG;
class REPORTS_DIALOG;
class UPGRADE_DIALOG;
class PROPERTIES_DIALOG;
class RENAME_DIALOG;
class FORTIFY_DIALOG;
class REINFORCE_UNIT_DIALOG;
class QUESTION_MESSAGE_MAIN_DIALOG;
class INFORMATION_MESSAGE_MAIN_DIALOG;
class SPLASH_MESSAGE_DIALOG;
class SPLASH_SUMMARY_DIALOG;
class SPLASH_RAIDER_SUMMARY_DIALOG;
class SPLASH_CONVOY_MPP_SUMMARY_DIALOG;
class SPLASH_VICTORY_SUMMARY_DIALOG;

class GAME_INITIALIZATION_WINDOW : public STRATEGY_GAME_WINDOW,
                                   public APPLICATION_TEXT,
                                   public APPLICATION_SETTINGS_TEXT,
                                   public APPLICATION_SUPPORT_FILE_INFO,
                                   public FONTS,
                                   public FONT_COLORS,
                                   public DRAW_TEXT_ROUTINES {
 public:
  GAME_INITIALIZATION_WINDOW();
  ~GAME_INITIALIZATION_WINDOW() override;

  // --- the running game ---
  // The rules object of the running game; Void before a game is set up.
  const ref<GAME>& game() const { return game_; }
  void set_game(const ref<GAME>& g) { game_ = g; }
  bool initialized() const { return initialized_; }
  bool runable() const { return runable_; }
  const std::optional<std::string>& profile_name() const { return profile_name_; }

  // Copies the autosave of the running game's play mode to "ERROR\ERROR.sav".
  // Anything missing on the way (no game, no mode, no folder, no file, an
  // unreadable file or another kind of object) ends it without a message.
  void store_error_saved_game() override;

  // The play mode whose autosave the copy takes.
  enum class AUTOSAVE_MODE { none, ai, hotseat, email, network };
  // The computer plays both sides: the end of turn hands every side to it
  // and returns, and the self-play loop plays the next side's turn.
  bool self_play = false;
  // The folder of a play mode's saved games. Self-play keeps its own
  // ("SelfPlay"), which no saved-game list shows, so that it never writes
  // over a player's automatic save.
  std::string autosave_folder(AUTOSAVE_MODE mode);

  // --- support-file paths ---
  // Builds the bitmap, interface and sound path lists from the support-file
  // list (entries that contain "Bitmaps\", "Interface\" or "Sound\" and end
  // exactly in ".bmp", ".bmp" or ".wav"), then loads the texts again.
  void set_support_file_paths();
  // The first entry of the list whose part after the last "\" is the name
  // (exact case); Void when none. Callers prefix execution_path.
  std::optional<std::string> bitmap_file_path(const std::string& name) const;
  std::optional<std::string> interface_file_path(const std::string& name) const;
  std::optional<std::string> sound_file_path(const std::string& name) const;
  const std::vector<std::string>& bitmap_path_list() const { return bitmap_path_list_; }
  const std::vector<std::string>& interface_path_list() const { return interface_path_list_; }
  const std::vector<std::string>& sound_path_list() const { return sound_path_list_; }
  // The lists a campaign's customizations rewrite in place (entries named
  // after a campaign's own files point into its folder until the next
  // set_support_file_paths).
  std::vector<std::string>& customizable_bitmap_path_list() { return bitmap_path_list_; }
  std::vector<std::string>& customizable_interface_path_list() { return interface_path_list_; }
  std::vector<std::string>& customizable_sound_path_list() { return sound_path_list_; }

  // --- layout and surfaces ---
  // The map map size; 32 x 32 until a campaign is loaded.
  std::int32_t map_width() const override { return map_width_; }
  std::int32_t map_height() const override { return map_height_; }
  // Sets width_padding, height_padding and game_rect from the window size
  // and the visible columns (an even count, centred).
  void calculate_window_layout();
  // The map view inside the game rectangle, narrower when the map is.
  void calculate_map_rect();
  void initialize_primary_surface();
  void initialize_buffer_surface();
  void initialize_map_surface();
  void initialize_map_buffer_surface();
  void initialize_war_map_buffer_surface();
  // The back buffer of the whole client area, main_window_width x height.
  void initialize_client_buffer_dc();
  // Releases every surface that exists and sets it to Void.
  void release_surfaces();
  const std::shared_ptr<plat::DirectDraw>& dd() const { return dd_; }
  const std::shared_ptr<plat::Dc>& client_buffer_dc() const { return client_buffer_dc_; }
  const std::shared_ptr<plat::Bitmap>& client_buffer_bitmap() const { return client_buffer_bitmap_; }
  const std::shared_ptr<plat::Surface>& buffer_surface() const { return buffer_surface_; }
  const std::shared_ptr<plat::Surface>& map_buffer_surface() const { return map_buffer_surface_; }
  const std::shared_ptr<plat::Surface>& war_map_buffer_surface() const { return war_map_buffer_surface_; }
  // The mini map inside the date/mini-map box below the game screen (276 x 76).
  plat::Rect mini_map_rect();

  // --- the flag sheet "flag_sprites.bmp": flag k (35 x 22) of country id k ---
  void initialize_flag_sprite_dc();
  const std::shared_ptr<plat::Dc>& flag_sprite_dc() const { return flag_sprite_dc_; }
  const ref<window::SPRITE_ARRAY>& flag_sprite_array() const { return flag_sprite_array_; }

  // --- the sheets the production dialogs copy unit cells from ---
  const std::shared_ptr<plat::Surface>& unit_surface() const { return unit_surface_; }
  const std::shared_ptr<plat::Surface>& three_d_flag_surface() const { return three_d_flag_surface_; }
  const std::shared_ptr<plat::Surface>& military_flag_surface() const { return military_flag_surface_; }
  const std::shared_ptr<plat::Surface>& unit_level_surface() const { return unit_level_surface_; }
  const std::shared_ptr<plat::Surface>& counter_surface() const { return counter_surface_; }

  // --- the sheets the unit dialogs copy cells from ---
  const std::shared_ptr<plat::Surface>& strength_surface() const { return strength_surface_; }
  const std::shared_ptr<plat::Surface>& tile_surface() const { return tile_surface_; }
  const std::shared_ptr<plat::Surface>& national_tile_surface() const { return national_tile_surface_; }
  const std::shared_ptr<plat::Surface>& river_surface() const { return river_surface_; }
  const std::shared_ptr<plat::Surface>& terrain_surface() const { return terrain_surface_; }
  const std::shared_ptr<plat::Surface>& resource_surface() const { return resource_surface_; }
  // --- the small flag sheet of the strategic dialogs ---
  const std::shared_ptr<plat::Surface>& activation_surface() const { return activation_surface_; }
  const std::shared_ptr<plat::Dc>& medal_sprite_dc() const { return medal_sprite_dc_; }
  const ref<window::SPRITE_ARRAY>& medal_sprite_array() const { return medal_sprite_array_; }
  // --- the sheet the properties and upgrade dialogs copy resource level marks from ---
  const std::shared_ptr<plat::Surface>& resource_level_surface() const { return resource_level_surface_; }
  // Set when the purchase dialog closes or new units are placed: the main
  // window then offers the new units; cleared by the new units' Cancel.
  bool new_units_dialog_popup() const { return new_units_dialog_popup_; }
  void set_new_units_dialog_popup(bool b) { new_units_dialog_popup_ = b; }

  // --- enumeration names, indexed by the raw ids ---
  ref<ARRAY<std::string>> country_names();
  ref<ARRAY<std::string>> terrain_names();
  ref<ARRAY<std::string>> resource_names();
  ref<ARRAY<std::string>> unit_names();
  ref<ARRAY<std::string>> movement_type_names();
  ref<ARRAY<std::string>> target_type_names();
  ref<ARRAY<std::string>> political_alignment_names();
  ref<ARRAY<std::string>> ground_condition_names();
  ref<ARRAY<std::string>> sea_condition_names();
  ref<ARRAY<std::string>> weather_zone_names();
  ref<ARRAY<std::string>> research_names();
  ref<ARRAY<std::string>> month_names();
  ref<ARRAY<std::string>> season_names();

  // --- cached dialogs: one object per program run, made on first use ---
  ref<PURCHASE_UNIT_DIALOG> purchase_unit_dialog();
  ref<GAME_PRODUCTION_DIALOG> game_production_dialog();
  ref<NEW_UNITS_DIALOG> new_units_dialog();
  ref<MAP_DIALOG> map_dialog();
  ref<RESEARCH_DIALOG> research_dialog();
  ref<DIPLOMACY_DIALOG> diplomacy_dialog();
  ref<REPORTS_DIALOG> reports_dialog();
  ref<UPGRADE_DIALOG> upgrade_dialog();
  ref<PROPERTIES_DIALOG> properties_dialog();
  ref<RENAME_DIALOG> rename_dialog();
  ref<FORTIFY_DIALOG> fortify_dialog();
  ref<REINFORCE_UNIT_DIALOG> reinforce_unit_dialog();
  ref<QUESTION_MESSAGE_MAIN_DIALOG> question_message_main_dialog();
  ref<INFORMATION_MESSAGE_MAIN_DIALOG> information_message_main_dialog();
  ref<SPLASH_MESSAGE_DIALOG> splash_message_dialog();
  ref<SPLASH_SUMMARY_DIALOG> splash_summary_dialog();
  ref<SPLASH_RAIDER_SUMMARY_DIALOG> splash_raider_summary_dialog();
  ref<SPLASH_CONVOY_MPP_SUMMARY_DIALOG> splash_convoy_mpp_summary_dialog();
  ref<SPLASH_VICTORY_SUMMARY_DIALOG> splash_victory_summary_dialog();

  // --- window timers and the unit flash tick ---
  void start_map_animation_timer();
  void start_network_timer();
  void stop_network_timer();
  void start_chat_timer();
  void stop_chat_timer();
  void start_tray_icon_timer();
  void stop_tray_icon_timer();
  // Starts the 500 ms flash tick unless it runs.
  void start_unit_flashing();
  // Stops a running flash tick and redraws the map without flashed counters.
  void stop_unit_flashing();
  GLIM_TIMER& unit_flash_timer() { return unit_flash_timer_; }
  bool active_units_flashing() const { return active_units_flashing_; }

  // Drawing of the map level, called from here and filled there.
  virtual void draw_map_layers_on_map_surface() = 0;

  // --- network control tags ---
  const std::string& completed_tag();
  const std::string& transfer_tag();
  const std::string& terminate_tag();
  const std::string& pause_request_tag();
  const std::string& pause_rejected_tag();
  const std::string& pause_accepted_tag();

  // --- the game screen (built with the game screen) ---
  // The no-entry cursor over places the pointer cannot act on.
  void change_cursor_to_no();
  // Follows the sound switch of the settings.
  void change_sound_mode();
  // The command of a game-menu button item (page x 8 + slot), 0 for none.
  std::int32_t game_menu_button_command(std::int32_t item);
  // States of the game-menu button items 1..56 (4 = inactive).
  const ref<ARRAY<std::int32_t>>& game_menu_button_states() const { return game_menu_button_states_; }
  void set_game_menu_tool_tips();
  plat::Rect info_bar_left_text_rect();
  // The size of the war map picture.
  plat::Rect war_map_rect() const { return plat::Rect{0, 0, 1002, 584}; }
  void initialize_info_bar_dc();
  void initialize_unit_box_bitmap();
  void initialize_resource_box_bitmap();
  void initialize_date_mini_map_box_bitmap();
  void initialize_flag_mpp_box_bitmap();
  // The time left on the local player's network play clock.
  virtual ref<TIME> network_time_remaining();

  // --- the game screen's pictures, text places and state read by its drawing ---
  // The sheets and pictures of the game screen, made when a game starts.
  void initialize_filled_tile_dc();
  void initialize_mini_map_dc();
  void initialize_mini_tile_dc();
  void initialize_game_menu_buttons_dc();
  void initialize_medal_sprite_dc();
  void initialize_interceptor_escort_dc();
  void initialize_industry_dc();
  void initialize_background_bitmap();
  // The map size of the campaign being played.
  void set_map_size(std::int32_t width, std::int32_t height);
  // The chat sound, through the sound object like every other sound.
  void sound_play_chat_sound();
  // The text places of the frame, recomputed from the pictures on each call.
  plat::Rect info_bar_middle_text_rect();
  plat::Rect info_bar_right_text_rect();
  plat::Rect industry_icon_rect();
  // Line 1..8 of the unit box and of the defender box, line 1..4 of the resource box.
  plat::Rect unit_text_rect(std::int32_t line);
  plat::Rect defender_text_rect(std::int32_t line);
  plat::Rect resource_text_rect(std::int32_t line);
  plat::Rect working_text_rect();
  plat::Rect date_text_rect();
  // Items 1..56: page p's button k at item 8p + k, every page on the same places.
  ref<ARRAY<plat::Rect>> game_menu_button_rects();
  plat::Rect game_menu_button_rect(std::int32_t k);
  // Items 1..6 below the game menu.
  ref<ARRAY<plat::Rect>> mpp_flag_rects();
  // The place of the info bar picture: its top-left corner and size.
  plat::Rect info_bar_place();

  const std::shared_ptr<plat::Dc>& filled_tile_dc() const { return filled_tile_dc_; }
  const std::shared_ptr<plat::Dc>& mini_map_dc() const { return mini_map_dc_; }
  const std::shared_ptr<plat::Dc>& mini_tile_dc() const { return mini_tile_dc_; }
  const ref<window::SPRITE_ARRAY>& mini_tile_sprite_array() const { return mini_tile_sprite_array_; }
  const std::shared_ptr<plat::Dc>& game_menu_buttons_dc() const { return game_menu_buttons_dc_; }
  const std::shared_ptr<plat::Bitmap>& info_bar_bitmap() const { return info_bar_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& unit_box_bitmap() const { return unit_box_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& resource_box_bitmap() const { return resource_box_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& date_mini_map_box_bitmap() const { return date_mini_map_box_bitmap_; }
  const std::shared_ptr<plat::Bitmap>& flag_mpp_box_bitmap() const { return flag_mpp_box_bitmap_; }

  // Switches and state of the game screen besides those of the map drawing.
  bool unit_experience_medals() const { return unit_experience_medals_; }
  void set_unit_experience_medals(bool b) { unit_experience_medals_ = b; }
  bool debug_combat() const { return debug_combat_; }
  void set_debug_combat(bool b) { debug_combat_ = b; }
  std::int32_t game_menu_buttons_offset() const { return game_menu_buttons_offset_; }
  void set_game_menu_buttons_offset(std::int32_t page) { game_menu_buttons_offset_ = page; }
  bool network_started() const { return network_started_; }
  void set_network_started(bool b) { network_started_ = b; }
  // The play clock of a timed network game: both Void while none runs.
  const ref<TIME>& master_clock() const { return master_clock_; }
  const ref<TIME>& play_clock() const { return play_clock_; }
  // Setting a clock also notes the monotonic tick, from which the play
  // clock measures the time that has passed.
  void set_master_clock(const ref<TIME>& t);
  void set_play_clock(const ref<TIME>& t);

  // --- the network connection's sockets ---
  void set_client_socket(const std::shared_ptr<plat::TcpSocket>& socket) { client_socket_ = socket; }
  void set_server_in_socket(const std::shared_ptr<plat::TcpSocket>& socket) { server_in_socket_ = socket; }
  void set_server_out_socket(const std::shared_ptr<plat::TcpSocket>& socket) { server_out_socket_ = socket; }
  const std::shared_ptr<plat::TcpSocket>& client_socket() const { return client_socket_; }
  const std::shared_ptr<plat::TcpSocket>& server_in_socket() const { return server_in_socket_; }
  const std::shared_ptr<plat::TcpSocket>& server_out_socket() const { return server_out_socket_; }

  // --- network play: the connection, its poller and what is held ---
  const std::shared_ptr<CONNECTION>& connection() const { return connection_; }
  // The received snapshot waiting for the take-over, and the received
  // records held while the window was hidden or without the focus.
  const ref<SAVED_GAME>& network_game() const { return network_game_; }
  const ref<GAME_LIST<ref<REPLAY_STRUCT>>>& network_replay_list() const { return network_replay_list_; }
  // What the peer sent while its list played, but its chat and control
  // lines: taken in the order it came once the playback has ended.
  const HELD_FRAMES& frames_held_in_playback() const { return frames_held_in_playback_; }
  bool network_timer_buffer_was_playing() const { return network_timer_buffer_was_playing_; }
  // This side asked for a pause and has no answer yet.
  bool pause_request_outstanding() const { return pause_request_outstanding_; }
  // This side's turn ended while its pause request had no answer: the
  // answer may still come, before the other side's snapshot.
  bool pause_answer_after_hand_over() const { return pause_answer_after_hand_over_; }
  // What the host asked of the joining side's password, until its verdict
  // has proven it (or the game is left).
  void set_network_challenge(const std::optional<JOIN_PROOF::ASKED>& asked) { network_challenge_ = asked; }
  // The joined game awaits the host's proof of this side's password: until
  // then nothing of it is shown.
  bool join_awaits_proof() const { return network_challenge_.has_value(); }

  // --- small services ---
  void set_dialog_popped_up(bool b) { dialog_popped_up_ = b; }
  bool dialog_popped_up() const { return dialog_popped_up_; }
  const ref<LINKED_LIST<ref<CHAT_STRUCT>>>& chat_list() const { return chat_list_; }
  bool tool_tips() const { return tool_tips_; }
  bool sound_effects() const { return sound_effects_; }
  const plat::TrayIcon& tray_icon() const { return tray_icon_; }
  // Icon resources of the notification-area entry: the program's icon and
  // the second one of the flashing notification.
  static constexpr std::int32_t class_icon = 101;
  static constexpr std::int32_t class_icon_green = 105;
  std::int32_t last_button_down() const { return last_button_down_; }
  std::int32_t last_button_highlighted() const { return last_button_highlighted_; }
  bool debug_save() const { return debug_save_; }
  bool debug_logs() const { return debug_logs_; }
  bool debug_animation() const { return debug_animation_; }

  // A playback runs now.
  bool animating_replay() const { return animating_replay_; }
  void set_debug_animation(bool b) { debug_animation_ = b; }
  void set_sound_effects(bool b) { sound_effects_ = b; }

  // --- the sound object ---
  // Every call the window makes on the sound object goes through these
  // features. The sound object is made by make_sound at start-up; while it
  // is Void (no sound object) the game is silent and nothing plays.
  const ref<SOUND>& sound() const { return sound_; }
  void make_sound();
  bool sound_enabled() const;
  void sound_initialize_interface_buffers();
  void sound_play_intro_sound();
  void sound_release_intro_buffer();
  bool sound_is_intro_released() const;
  bool sound_is_intro_playing() const;
  void sound_play_theme_sound();
  bool sound_is_theme_playing() const;
  bool sound_is_theme_released() const;
  void sound_release_theme_buffer();
  void sound_initialize_credits_buffer();
  void sound_play_credits_sound();
  void sound_release_credits_buffer();
  void sound_play_button_click_sound();
  void sound_play_menu_selection_sound();
  void sound_stop_all_sounds();

  // --- the turn's state: selection, summaries, replay records, hand-over ---
  using SUMMARY_LIST = std::vector<SUMMARY_ENTRY>;
  using REPLAY_LIST = GAME_LIST<ref<REPLAY_STRUCT>>;
  // Per major power 1..6, the production points raiders took from each of
  // its convoys this turn (see handle_convoy_scripts).
  using CONVOY_LOSS_ARRAY = ARRAY<std::vector<std::int32_t>>;
  SUMMARY_LIST& losses_summary_list() { return losses_summary_list_; }
  SUMMARY_LIST& activity_summary_list() { return activity_summary_list_; }
  SUMMARY_LIST& research_summary_list() { return research_summary_list_; }
  SUMMARY_LIST& victory_summary_list() { return victory_summary_list_; }
  // A message the window could not show (hidden or without the focus) waits
  // here.
  SUMMARY_LIST& missed_splash_list() { return missed_splash_list_; }
  const ref<REPLAY_LIST>& replay_list() const { return replay_list_; }
  void set_replay_list(const ref<REPLAY_LIST>& list) { replay_list_ = list; }
  const CONVOY_LOSS_ARRAY& lost_convoy_mpp_array() const { return lost_convoy_mpp_array_; }
  bool new_units_dialog_skipped() const { return new_units_dialog_skipped_; }
  bool hotseat_password_dialog_skipped() const { return hotseat_password_dialog_skipped_; }
  bool email_save_game_dialog_skipped() const { return email_save_game_dialog_skipped_; }
  std::int32_t last_game_menu_buttons_offset() const { return last_game_menu_buttons_offset_; }
  bool last_turn_summary() const { return last_turn_summary_; }
  void set_last_turn_summary(bool b) { last_turn_summary_ = b; }
  bool splash_summary_dialog_popup() const { return splash_summary_dialog_popup_; }
  std::int32_t reloads_count() const { return reloads_count_; }
  bool reset_reloads_count() const { return reset_reloads_count_; }
  const ref<TIME>& master_play_time() const { return master_play_time_; }
  void set_master_play_time(const ref<TIME>& time) { master_play_time_ = time; }
  // True while an end of turn (with the computer's turns it starts) runs.
  bool turn_in_progress() const { return turn_in_progress_; }

  // --- leaving a game, the campaign copies of games between two people ---
  // Gives back what the running game held: timers, icon, device contexts,
  // bitmaps, surfaces, selections, chat lines, sockets and clocks. It may
  // run with no game started, and twice.
  void release_resources();
  // The untouched campaign of an e-mail or network game, and the one at the
  // start of the sender's turn (e-mail); Void otherwise.
  const ref<CAMPAIGN>& original_campaign() const { return original_campaign_; }
  const ref<CAMPAIGN>& last_campaign() const { return last_campaign_; }
  void set_original_campaign(const ref<CAMPAIGN>& c) { original_campaign_ = c; }
  void set_last_campaign(const ref<CAMPAIGN>& c) { last_campaign_ = c; }
  // The one tool-tip control of the game menu; Void before the first tips.
  plat::ToolTip* tool_tip() const { return tool_tip_.get(); }
  const ref<TIME>& play_time() const { return play_time_; }
  void set_play_time(const ref<TIME>& time) { play_time_ = time; }
  // --- map input: the command pop-up menus and the state of the mouse handlers ---
  // Made on first use, kept for the program's run. The unit command menu
  // and the upgrade and properties sub-menus are refilled on every right
  // click; the others keep their fixed items.
  plat::Menu& unit_command_menu();
  plat::Menu& upgrade_command_menu();
  plat::Menu& properties_command_menu();
  plat::Menu& air_fleet_mode_menu();
  plat::Menu& hq_mode_menu();
  plat::Menu& sub_mode_menu();
  plat::Menu& prepare_command_menu();
  plat::Menu& fortify_command_menu();
  plat::Menu& attach_command_menu();
  plat::Menu& detach_command_menu();
  plat::Menu& cancel_command_menu();
  // The unit command pop-up (or an attachment pop-up) is showing.
  bool track_menu_popped_up() const { return track_menu_popped_up_; }
  void set_track_menu_popped_up(bool shown) { track_menu_popped_up_ = shown; }
  // The tiles the selected unit can strike; Void before any selection.
  const ref<LINKED_LIST<ref<MAP_POSITION>>>& unit_strike_range_list() const { return unit_strike_range_list_; }
  // The unit clicked for attaching to or detaching from the selected HQ.
  const ref<MAP_POSITION>& unit_attach_detach_position() const { return unit_attach_detach_position_; }

 protected:
  // The first of the running game's option switches ai, hotseat, email and
  // network that is on; none without a game or its options.
  virtual AUTOSAVE_MODE autosave_mode() const;
  // Whether a retrieved object is a saved game (the copy takes nothing else).
  virtual bool is_saved_game(const ref<ANY>& object) const;

  // The names of an enumeration from its keys, the first at index lower.
  ref<ARRAY<std::string>> names_of(std::int32_t lower, const std::vector<const char*>& keys);
  std::optional<std::string> file_path_in(const std::vector<std::string>& list, const std::string& name) const;

  ref<GAME> game_;
  bool runable_ = false;
  bool initialized_ = false;
  std::optional<std::string> profile_name_;
  std::shared_ptr<plat::DirectDraw> dd_;
  bool tool_tips_ = false;
  plat::TrayIcon tray_icon_;
  ref<SOUND> sound_;
  bool sound_effects_ = false;
  // The layout needs a map size before any campaign is loaded.
  std::int32_t map_width_ = 32;
  std::int32_t map_height_ = 32;
  ref<LINKED_LIST<ref<CHAT_STRUCT>>> chat_list_;
  std::int32_t last_button_down_ = -1;
  std::int32_t last_button_highlighted_ = -1;
  bool dialog_popped_up_ = false;
  bool new_units_dialog_popup_ = false;
  bool debug_save_ = false;
  bool debug_logs_ = false;
  bool debug_animation_ = false;
  GLIM_TIMER unit_flash_timer_;
  ref<ARRAY<std::int32_t>> game_menu_button_states_;
  std::shared_ptr<plat::TcpSocket> client_socket_;
  std::shared_ptr<plat::TcpSocket> server_in_socket_;
  std::shared_ptr<plat::TcpSocket> server_out_socket_;
  bool active_units_flashing_ = false;
  bool animating_replay_ = false;
  // Network play (see the public block).
  std::shared_ptr<CONNECTION> connection_;
  std::shared_ptr<plat::Poller> poll_;
  int max_to_poll_ = 0;
  ref<SAVED_GAME> network_game_;
  ref<GAME_LIST<ref<REPLAY_STRUCT>>> network_replay_list_;
  HELD_FRAMES frames_held_in_playback_;
  bool network_timer_buffer_was_playing_ = false;
  bool pause_request_outstanding_ = false;
  bool pause_answer_after_hand_over_ = false;
  std::optional<JOIN_PROOF::ASKED> network_challenge_;

  // The turn's state (see the accessors above).
  SUMMARY_LIST losses_summary_list_;
  SUMMARY_LIST activity_summary_list_;
  SUMMARY_LIST research_summary_list_;
  SUMMARY_LIST victory_summary_list_;
  SUMMARY_LIST missed_splash_list_;
  ref<REPLAY_LIST> replay_list_ = std::make_shared<REPLAY_LIST>();
  CONVOY_LOSS_ARRAY lost_convoy_mpp_array_{1, 6};
  std::int32_t last_game_menu_buttons_offset_ = 0;
  bool new_units_dialog_skipped_ = false;
  bool hotseat_password_dialog_skipped_ = false;
  bool email_save_game_dialog_skipped_ = false;
  bool last_turn_summary_ = true;
  bool splash_summary_dialog_popup_ = false;
  std::int32_t reloads_count_ = 0;
  bool reset_reloads_count_ = false;
  ref<TIME> master_play_time_;
  // Saved games (see the accessors above).
  ref<CAMPAIGN> original_campaign_;
  ref<CAMPAIGN> last_campaign_;
  ref<TIME> play_time_;
  bool turn_in_progress_ = false;

  // Map input (see the public block).
  bool track_menu_popped_up_ = false;
  ref<LINKED_LIST<ref<MAP_POSITION>>> unit_strike_range_list_;
  ref<MAP_POSITION> unit_attach_detach_position_;
  std::shared_ptr<plat::Menu> unit_command_menu_, upgrade_command_menu_, properties_command_menu_,
      air_fleet_mode_menu_, hq_mode_menu_, sub_mode_menu_, prepare_command_menu_, fortify_command_menu_,
      attach_command_menu_, detach_command_menu_, cancel_command_menu_;

  std::vector<std::string> bitmap_path_list_;
  std::vector<std::string> interface_path_list_;
  std::vector<std::string> sound_path_list_;

  std::shared_ptr<plat::Surface> buffer_surface_;
  std::shared_ptr<plat::Surface> map_buffer_surface_;
  std::shared_ptr<plat::Surface> war_map_buffer_surface_;
  std::shared_ptr<plat::Dc> client_buffer_dc_;
  std::shared_ptr<plat::Bitmap> client_buffer_bitmap_;
  std::shared_ptr<plat::Dc> flag_sprite_dc_;
  std::shared_ptr<plat::Bitmap> flag_sprite_bitmap_;
  ref<window::SPRITE_ARRAY> flag_sprite_array_;
  // The sprite-sheet surfaces, loaded when a game starts.
  std::shared_ptr<plat::Surface> explosion_surface_, selection_surface_, counter_surface_,
      unit_silhouettes_mirrored_surface_, unit_silhouettes_surface_, resource_silhouettes_surface_,
      activation_surface_, mode_surface_, unit_level_surface_, resource_level_surface_, strength_surface_,
      resource_strength_surface_, military_flag_surface_, three_d_flag_mirrored_surface_, three_d_flag_surface_,
      resource_flag_surface_, border_surface_, storm_surface_, light_weather_border_surface_,
      weather_border_surface_, light_resource_surface_, light_terrain_surface_, light_river_surface_,
      light_tile_surface_, resource_surface_, terrain_surface_, river_surface_, unit_mirrored_surface_,
      unit_surface_, national_tile_surface_, tile_surface_, tile_outline_surface_;
  // The box pictures below the game screen, made when a game starts.
  std::shared_ptr<plat::Bitmap> unit_box_bitmap_, resource_box_bitmap_, date_mini_map_box_bitmap_;

  // The game screen's pictures and state (see the public block).
  std::shared_ptr<plat::Dc> filled_tile_dc_, mini_map_dc_, mini_tile_dc_, game_menu_buttons_dc_, medal_sprite_dc_,
      interceptor_escort_dc_, industry_dc_;
  std::shared_ptr<plat::Bitmap> filled_tile_bitmap_, mini_map_bitmap_, mini_tile_bitmap_, game_menu_buttons_bitmap_,
      medal_sprite_bitmap_, interceptor_escort_bitmap_, industry_bitmap_, background_bitmap_, info_bar_bitmap_,
      flag_mpp_box_bitmap_;
  ref<window::SPRITE_ARRAY> mini_tile_sprite_array_, game_menu_buttons_sprite_array_, medal_sprite_array_;
  ref<window::SPRITE> interceptor_escort_sprite_, industry_sprite_;
  bool unit_experience_medals_ = false;
  bool debug_combat_ = false;
  std::int32_t game_menu_buttons_offset_ = 0;
  bool network_started_ = false;
  ref<TIME> master_clock_;
  ref<TIME> play_clock_;
  // Monotonic ticks at which the two clocks were last set.
  std::uint64_t master_clock_ticks_ = 0;
  std::uint64_t play_clock_ticks_ = 0;
  std::unique_ptr<plat::ToolTip> tool_tip_;

  // The selection and mode state held below this level, cleared when a
  // game is left.
  virtual void release_selection_state() {}

 private:
  std::shared_ptr<plat::Surface> create_surface(const char* feature, std::uint32_t flags, std::uint32_t caps,
                                                std::int32_t width, std::int32_t height, bool keyed);
};

}  // namespace qv7::game
