/*
 * Both methods throw a FAILURE carrying their own name, so no window opens or closes through them.
 */
#include "game/dialogs/convoy_map_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void CONVOY_MAP_DIALOG::activate_dialog(plat::Window*) { throw FAILURE("not built: CONVOY_MAP_DIALOG.activate_dialog"); }

void CONVOY_MAP_DIALOG::close_dialog() { throw FAILURE("not built: CONVOY_MAP_DIALOG.close_dialog"); }

}  // namespace qv7::game
