/*
 * Creates the cost dialog under the country data dialog and keeps the parent pointer only once
 * make_dialog has succeeded.
 */
#include "editor/dialogs/cost_dialog.hpp"

#include "editor/dialogs/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

void COST_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  try {
    make_dialog(&parent, 123, "Unit Cost Data", 300, 200, "cost_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.parent_window()->rescue("cost_dialog: make");
  }
}

}  // namespace qv7::editor
