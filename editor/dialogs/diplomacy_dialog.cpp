/*
 * Binds the diplomacy dialog to resource 128 under the country data dialog, then keeps that dialog
 * as its parent window.
 */
#include "editor/dialogs/diplomacy_dialog.hpp"

#include "editor/dialogs/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

void DIPLOMACY_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  try {
    make_dialog(&parent, 128, "Diplomacy", 300, 200, "diplomacy_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.parent_window()->rescue("diplomacy_dialog: make");
  }
}

}  // namespace qv7::editor
