#pragma once
// The turn engine level of the game window.

#include "game/animation_window.hpp"

namespace qv7::game {

class GAME_WINDOW : public ANIMATION_WINDOW {
 public:
  // The end-of-turn sequence, then the opponent's turn or the hand-over.
  void handle_end_turn();
  // Finishes the pending move.
  void commit_last_unit_moved();
  // Clears the map selection and the placement, operate and unload modes.
  void reset_lists_and_flags();
  // Shows the pending end-of-turn summaries.
  void handle_splash_summaries();
  // Moves naval units that finished a naval loop to their exit.
  void handle_naval_loop_arrivals(bool game_starts);
  void handle_active_convoy_event_list();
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
};

}  // namespace qv7::game
