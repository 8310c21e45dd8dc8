#include "game/dialogs/war_map_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void WAR_MAP_DIALOG::activate_dialog(plat::Window*) { throw FAILURE("not built: WAR_MAP_DIALOG.activate_dialog"); }

void WAR_MAP_DIALOG::close_dialog() { throw FAILURE("not built: WAR_MAP_DIALOG.close_dialog"); }

void WAR_MAP_DIALOG::on_menu_command(int) { throw FAILURE("not built: WAR_MAP_DIALOG.on_menu_command"); }

}  // namespace qv7::game
