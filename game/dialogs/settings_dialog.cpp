/*
 * Raises a FAILURE when the dialog is activated, leaving the passed parent window untouched.
 */
#include "game/dialogs/settings_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void SETTINGS_DIALOG::activate_dialog(plat::Window* parent) {
  (void)parent;
  throw FAILURE("not built: SETTINGS_DIALOG.activate_dialog");
}

}  // namespace qv7::game
