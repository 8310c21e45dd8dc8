/*
 * The two readers and the removal throw a FAILURE naming the method called, so a caller gets no
 * list or row number and no unit is removed.
 */
#include "game/dialogs/new_units_dialog.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

const ref<LINKED_LIST<ref<UNIT>>>& NEW_UNITS_DIALOG::production_list() const {
  throw FAILURE("not built: NEW_UNITS_DIALOG.production_list");
}

std::int32_t NEW_UNITS_DIALOG::last_item_selected() const {
  throw FAILURE("not built: NEW_UNITS_DIALOG.last_item_selected");
}

void NEW_UNITS_DIALOG::remove_placed_unit_from_production_list() {
  throw FAILURE("not built: NEW_UNITS_DIALOG.remove_placed_unit_from_production_list");
}

}  // namespace qv7::game
