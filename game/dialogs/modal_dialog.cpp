/*
 * Keeps the template's number for resource_id() before the platform dialog is made.
 */
#include "game/dialogs/modal_dialog.hpp"

namespace qv7::game {

void MODAL_DIALOG::make(plat::Window* parent, std::int32_t resource_id) {
  resource_id_ = resource_id;
  plat::Dialog::make(parent, resource_id);
}

}  // namespace qv7::game
