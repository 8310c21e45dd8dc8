/*
 * Showing and closing the queue both throw a FAILURE that names the method, leaving no window
 * changed.
 */
#include "game/dialogs/production_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void PRODUCTION_DIALOG::activate_dialog(plat::Window*) { throw FAILURE("not built: PRODUCTION_DIALOG.activate_dialog"); }

void PRODUCTION_DIALOG::close_dialog() { throw FAILURE("not built: PRODUCTION_DIALOG.close_dialog"); }

}  // namespace qv7::game
