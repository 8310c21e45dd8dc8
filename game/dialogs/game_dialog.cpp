/*
 * Makes the dialog on dialog_template, so callers pass just the parent.
 */
#include "game/dialogs/game_dialog.hpp"

namespace qv7::game {

void GAME_DIALOG::make(plat::Window* parent) { MODAL_DIALOG::make(parent, dialog_template); }

}  // namespace qv7::game
