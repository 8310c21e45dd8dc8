/*
 * Showing and closing both throw a FAILURE with the method's name, and no window is touched.
 */
#include "game/dialogs/losses_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void LOSSES_DIALOG::activate_dialog(plat::Window*) { throw FAILURE("not built: LOSSES_DIALOG.activate_dialog"); }

void LOSSES_DIALOG::close_dialog() { throw FAILURE("not built: LOSSES_DIALOG.close_dialog"); }

}  // namespace qv7::game
