/*
 * Binds the delay dialog to resource 124 under the country data dialog, then keeps that dialog as
 * its parent window.
 */
#include "editor/dialogs/delay_dialog.hpp"

#include "editor/dialogs/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

void DELAY_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  try {
    make_dialog(&parent, 124, "Production Delay Data", 300, 200, "delay_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.parent_window()->rescue("delay_dialog: make");
  }
}

}  // namespace qv7::editor
