/*
 * Shared base for dialogs opened from the country data dialog: it creates the window, remembers
 * the parent and reaches the editor window through it for texts. make_subdialog has to succeed
 * before main_window or text can be used.
 */
#include "editor/dialogs/country/country_data_subdialog.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/controls.hpp"

namespace qv7::editor {

void COUNTRY_DATA_SUBDIALOG::make_subdialog(COUNTRY_DATA_DIALOG& parent, int resource, const std::string& caption,
                                            std::int32_t width_units, std::int32_t height_units,
                                            const std::string& name) {
  try {
    make_dialog(&parent, resource, caption, width_units, height_units, name);
    parent_window_ = &parent;
  } catch (...) {
    // Reports through the parent argument, because parent_window_ is still unset if make_dialog
    // throws.
    parent.parent_window()->rescue(name + ": make");
  }
}

COMPOSITE_EDITOR_WINDOW& COUNTRY_DATA_SUBDIALOG::main_window() const {
  // Either link may be null; both cases end in the same FAILURE.
  COMPOSITE_EDITOR_WINDOW* window = parent_window_ ? parent_window_->parent_window() : nullptr;
  if (!window) throw FAILURE("Void target");
  return *window;
}

std::string COUNTRY_DATA_SUBDIALOG::text(const std::string& key) const { return main_window().localized_text(key); }

void COUNTRY_DATA_SUBDIALOG::fill_country_list(plat::ListBox& list, const ARRAY<std::string>& names) {
  for (std::int32_t id = 1; id <= 45; ++id) {
    // Leaving out id 7 shifts the later rows: row 5 is id 6, but row 6 is id 8.
    if (id != 7) list.insert_string(list.count(), names.item(id));
  }
}

void COUNTRY_DATA_SUBDIALOG::end_or_press(int id) {
  if (id == 1 || id == 2) {
    end_dialog(id);
  } else if (plat::Window* button = control(id)) {
    notify(*button, plat::BN_CLICKED);
  }
}

}  // namespace qv7::editor
