/*
 * Ends each attempt to open the upgrade dialog with a FAILURE.
 */
#include "game/dialogs/upgrade_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void UPGRADE_DIALOG::activate_dialog(const ref<ANY>&) { throw FAILURE("not built: UPGRADE_DIALOG.activate_dialog"); }

}  // namespace qv7::game
