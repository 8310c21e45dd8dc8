/*
 * Creates the dialog under the country data dialog and then records that parent; a failure is
 * passed to the rescue of the parent's own parent window.
 */
#include "editor/dialogs/combat_target_dialog.hpp"

#include "editor/dialogs/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

void COMBAT_TARGET_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  try {
    make_dialog(&parent, 120, "Combat Target Data", 300, 200, "combat_target_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.parent_window()->rescue("combat_target_dialog: make");
  }
}

}  // namespace qv7::editor
