#include "game/game_window.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void GAME_WINDOW::handle_end_turn() {
  throw FAILURE("not built: handle_end_turn");
}

void GAME_WINDOW::commit_last_unit_moved() {
  throw FAILURE("not built: commit_last_unit_moved");
}

void GAME_WINDOW::reset_lists_and_flags() {
  throw FAILURE("not built: reset_lists_and_flags");
}

void GAME_WINDOW::handle_splash_summaries() {
  throw FAILURE("not built: handle_splash_summaries");
}

void GAME_WINDOW::handle_active_convoy_event_list() {
  throw FAILURE("not built: handle_active_convoy_event_list");
}

void GAME_WINDOW::handle_inactive_convoy_event_list() {
  throw FAILURE("not built: handle_inactive_convoy_event_list");
}

void GAME_WINDOW::send_network_message(const ref<ANY>&, plat::Color, bool) {
  throw FAILURE("not built: send_network_message");
}

void GAME_WINDOW::handle_weather() {
  throw FAILURE("not built: handle_weather");
}

void GAME_WINDOW::send_replay_list_and_autosave() {
  throw FAILURE("not built: send_replay_list_and_autosave");
}

void GAME_WINDOW::toggle_grid() {
  throw FAILURE("not built: toggle_grid");
}

void GAME_WINDOW::hide_show_units() {
  throw FAILURE("not built: hide_show_units");
}

void GAME_WINDOW::select_next_active_unit() {
  throw FAILURE("not built: select_next_active_unit");
}

void GAME_WINDOW::commit_last_unit_on_second_move() {
  throw FAILURE("not built: commit_last_unit_on_second_move");
}

void GAME_WINDOW::close_open_dialogs() { throw FAILURE("not built: close_open_dialogs"); }

void GAME_WINDOW::handle_network_messages(plat::Window*) { throw FAILURE("not built: handle_network_messages"); }

void GAME_WINDOW::send_turn_completed() { throw FAILURE("not built: send_turn_completed"); }

}  // namespace qv7::game
