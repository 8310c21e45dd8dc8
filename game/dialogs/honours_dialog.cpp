/*
 * Showing the honours throws a FAILURE naming the method; no window opens.
 */
#include "game/dialogs/honours_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void HONOURS_DIALOG::activate_dialog(plat::Window*) { throw FAILURE("not built: HONOURS_DIALOG.activate_dialog"); }

}  // namespace qv7::game
