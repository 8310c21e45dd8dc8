/*
 * Keeps the dialog's cursor, passes failures up to the game window and closes the dialog.
 */
#include "game/dialogs/base/modal_dialog.hpp"

#include "game/initialization/strategy_game_window.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

void MODAL_DIALOG::make(plat::Window* parent, std::int32_t resource_id) {
  resource_id_ = resource_id;
  plat::Dialog::make(parent, resource_id);
}

void MODAL_DIALOG::change_cursor_to_wait() { change_cursor_to(plat::IDC_WAIT); }

void MODAL_DIALOG::change_cursor_to_default() { change_cursor_to(plat::IDC_ARROW); }

void MODAL_DIALOG::change_cursor_to(int identifier) {
  cursor_.reset();
  cursor_ = plat::Cursor::load_system(identifier);
  plat::set_cursor(cursor_);
}

STRATEGY_GAME_WINDOW* MODAL_DIALOG::root_game_window() const {
  for (plat::Window* w = dialog_parent(); w;) {
    // A parent that is neither a game window nor a dialog ends the walk with null.
    if (auto* game_window = dynamic_cast<STRATEGY_GAME_WINDOW*>(w)) return game_window;
    auto* dialog = dynamic_cast<plat::Dialog*>(w);
    w = dialog ? dialog->dialog_parent() : nullptr;
  }
  return nullptr;
}

void MODAL_DIALOG::rescue(const std::string& label) {
  if (STRATEGY_GAME_WINDOW* game_window = root_game_window()) game_window->rescue(label);
  // Reached when there is no game window or its rescue returns; the exception in hand goes on to
  // the caller.
  throw;
}

void MODAL_DIALOG::close_with_result(std::int32_t result) {
  move(0, 0, 1, 1, false);
  // Resources are released before end_dialog, which comes last.
  on_destroy();
  end_dialog(result);
}

}  // namespace qv7::game
