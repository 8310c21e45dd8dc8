// Command 10 and the start of a game from a saved game: the game plays on
// the campaign and options read from the file, without copies, and goes on
// where it was saved.
#include "common/game_rules/game.hpp"
#include "common/model/saved_game.hpp"
#include "game/dialogs/setup/saved_game_dialog.hpp"
#include "game/main_window/main_window.hpp"

namespace qv7::game {

void MAIN_WINDOW::load_saved_game_command() {
  change_cursot_to_wait();
  const ref<SAVED_GAME_DIALOG> dialog = saved_game_dialog();
  dialog->run_modal();
  if (dialog->result_id() != 1) {
    change_cursor_to_default();
    return;
  }
  start_saved_game(dialog->saved_game(), dialog->file_name());
  start_first_turn(START::saved_game);
}

void MAIN_WINDOW::start_saved_game(const ref<SAVED_GAME>& saved, const std::string& file_name) {
  initialize_main_menu_buttons_dc();
  initialize_main_screen_bitmap();
  repaint_now();
  original_campaign_.reset();
  auto rules = std::make_shared<GAME>();
  rules->make(must(saved).campaign(), saved->options(), execution_path());
  set_game(rules);
  run_game_start_sequence(START::saved_game, saved.get(), file_name);
}

}  // namespace qv7::game
