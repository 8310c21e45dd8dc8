/*
 * Creates the dialog under its country data parent, remembers that parent once creation succeeds,
 * and hands a failure to the parent's own window.
 */
#include "editor/dialogs/unit_build_dialog.hpp"

#include "editor/dialogs/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

void UNIT_BUILD_DIALOG::make(COUNTRY_DATA_DIALOG& parent) {
  try {
    make_dialog(&parent, 112, "Unit Build Data", 508, 335, "unit_build_dialog");
    parent_window_ = &parent;
  } catch (...) {
    parent.parent_window()->rescue("unit_build_dialog: make");
  }
}

}  // namespace qv7::editor
