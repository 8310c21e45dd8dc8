#pragma once
// The turn engine level of the game window.

#include <string>

#include "game/animation_window.hpp"

namespace qv7 {
class SAVED_GAME;
class CONVOY_EVENT;
}  // namespace qv7

namespace qv7::game {

class GAME_WINDOW : public ANIMATION_WINDOW {
 public:
  // The end-of-turn sequence, then the opponent's turn or the hand-over.
  // It never runs inside itself: a call while a turn ends is ignored, and
  // the computer's turns and the ends of turn that follow them run as a loop.
  void handle_end_turn();
  // Finishes the pending move.
  void commit_last_unit_moved();
  // Clears the map selection and the placement, operate and unload modes.
  void reset_lists_and_flags();
  // Shows the pending end-of-turn summaries.
  void handle_splash_summaries();
  // Moves naval units that finished a naval loop to their exit.
  void handle_naval_loop_arrivals(bool game_starts);
  // Rebuilds the convoys that run this turn and their sea paths. Called on
  // a game's start, load or receipt, it keeps every convoy event in the
  // campaign; only the end of a turn retires the one-shot events.
  void handle_active_convoy_event_list();
  // Rebuilds the convoys that are set up but blocked; after the active one.
  void handle_inactive_convoy_event_list();
  // Sends a message over the connection, as a chat line too when show.
  void send_network_message(const ref<ANY>& message, plat::Color color, bool show);
  void handle_weather();
  void send_replay_list_and_autosave();
  void toggle_grid();
  void hide_show_units();
  void select_next_active_unit();
  void commit_last_unit_on_second_move();
  // Debug displays of the computer opponent's plans and threats.
  void display_unit_plan_info();
  void display_artificial_intelligence_info();
  // Closes every cached game dialog that is shown.
  void close_open_dialogs();
  void handle_declaration_of_war(std::int32_t country_id);
  // Takes in what the network connection received (polled from timer 2).
  void handle_network_messages(plat::Window* window);
  // The end-of-turn hand-over of a network game.
  void send_turn_completed();

  // --- the turn engine's own steps ---
  // Gives empty tiles and unguarded ports beside enemy-held resources back
  // to the resource's controller.
  void handle_control_update_of_empty_tiles_around_resources();
  // The holder of a surrendered country's capital becomes its occupier.
  void handle_surrender_status_update();
  // Collects the moving side's production points and pays the convoys.
  void handle_mpp_collection();
  // Ends the game when a victory event's positions are held and it fires.
  void handle_victory_scripts();
  // Makes sure "DEBUGLOGS\weather.log" exists with its header.
  void set_weather_log_header();
  bool active_convoy_event_list_has_convoy(std::int32_t country_id);
  bool inactive_convoy_event_list_has_convoy(std::int32_t country_id);
  // Lets the other side's hunting submarines raid the active convoys.
  void handle_convoy_scripts();
  // Storms damage and sink the moving side's ships at sea.
  void handle_naval_damages_at_sea();
  // The date's advance in days at the end of a turn.
  std::int32_t turn_length();
  // The automatic save of the play mode, and the network one.
  std::string autosave_path(AUTOSAVE_MODE mode);
  // The snapshot of the finished turn.
  ref<SAVED_GAME> turn_snapshot(const ref<TIME>& play_time);

  // Scripted steps of the end of turn
  void handle_country_liberation(const ref<LINKED_LIST<std::int32_t>>& country_list);
  void handle_country_surrender(const ref<LINKED_LIST<std::int32_t>>& country_list);
  void handle_activation_scripts();
  void handle_war_entry_scripts();
  void handle_annexation_scripts();
  void handle_territory_scripts();
  void handle_resource_scripts();
  void handle_unit_scripts();
  void handle_partisan_scripts();
  void handle_naval_loop_scripts();
  void handle_fortification_completions();
  void handle_supply_scripts();
  void handle_diplomacy();
  void handle_popup_scripts();
  void handle_research_development_levels();

 protected:
  // Whether the main window is shown and holds the keyboard focus.
  bool visible_with_focus() const;
  // Writes the snapshot, creating the folders; a file that cannot be
  // written is reported without stopping the turn.
  void write_saved_game(const ref<SAVED_GAME>& snapshot, const std::string& folder, const std::string& name);

 private:
  // One end of turn; true when the computer's turn ran and its own end of
  // turn follows.
  bool end_one_turn();
  void advance_date();
  void run_end_of_turn_steps();
  void end_campaign_by_date();
  // The shared step of the hand-overs: flip the side and recalculate.
  void prepare_next_side(const std::string& key, bool draw);
  bool hand_over_to_computer_game_side();
  void hand_over_hot_seat();
  void hand_over_email();
  void hand_over_network();
  void end_of_game();
  // The weather log: its header when the file is new, then the entries. A
  // log that cannot be written leaves a line in the error log and the
  // weather goes on.
  void ensure_weather_log_header();
  void write_weather_log(const std::string& entries);
  void report_unwritable_debug_log(const std::string& feature, const std::string& text);
  void redraw_screen_boxes();
  void black_out_with_text(const std::string& text, bool large);
  // The active rebuild; retire drops the one-shot events it examines.
  void rebuild_active_convoy_event_list(bool retire);
  ref<LINKED_LIST<ref<MAP_POSITION>>> convoy_path(const CONVOY_EVENT& convoy);
  // The amount a convoy carries this turn (see handle_convoy_scripts).
  std::int32_t convoy_amount(const CONVOY_EVENT& convoy, std::int32_t controller_id,
                             const ARRAY<std::int32_t>& received);
  std::int32_t convoy_controller_id(std::int32_t country_id);
};

}  // namespace qv7::game
