/*
 * Showing an item throws a FAILURE naming the method, and unit_ stays unchanged.
 */
#include "game/dialogs/properties_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void PROPERTIES_DIALOG::activate_dialog(const ref<ANY>&) {
  throw FAILURE("not built: PROPERTIES_DIALOG.activate_dialog");
}

}  // namespace qv7::game
