/*
 * Showing the dialog throws a FAILURE naming the method, for normal and elite alike.
 */
#include "game/dialogs/reinforce_unit_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void REINFORCE_UNIT_DIALOG::activate_dialog(plat::Window*, bool) {
  throw FAILURE("not built: REINFORCE_UNIT_DIALOG.activate_dialog");
}

}  // namespace qv7::game
