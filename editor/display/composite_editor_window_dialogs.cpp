// The dialog holders: each dialog object is made on first use and kept for
// the run, so what a dialog keeps in its fields survives between openings.

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "editor/dialogs/campaign_data_dialog.hpp"
#include "editor/dialogs/country_data_dialog.hpp"
#include "editor/dialogs/editor_dialog.hpp"
#include "editor/dialogs/video_mode_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

VIDEO_MODE_DIALOG& COMPOSITE_EDITOR_WINDOW::video_mode_dialog() {
  static ONCE<std::shared_ptr<VIDEO_MODE_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<VIDEO_MODE_DIALOG>();
    made->make(*this);
    return made;
  });
  if (!dialog) throw FAILURE("Void target");
  return *dialog;
}

COUNTRY_DATA_DIALOG& COMPOSITE_EDITOR_WINDOW::country_data_dialog() {
  static ONCE<std::shared_ptr<COUNTRY_DATA_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<COUNTRY_DATA_DIALOG>();
    made->make(*this);
    return made;
  });
  if (!dialog) throw FAILURE("Void target");
  return *dialog;
}

#define QV7_TYPED_DIALOG(holder, type, resource, caption, width, height, name)       \
  type& COMPOSITE_EDITOR_WINDOW::holder() {                                         \
    static ONCE<std::shared_ptr<type>> once;                                        \
    auto dialog = once.get([this] {                                                 \
      auto made = std::make_shared<type>();                                         \
      made->make_dialog(this, resource, caption, width, height, name);              \
      return made;                                                                  \
    });                                                                             \
    if (!dialog) throw FAILURE("Void target");                                      \
    return *dialog;                                                                 \
  }
#define QV7_DIALOG(holder, resource, caption, width, height, name) \
  QV7_TYPED_DIALOG(holder, EDITOR_DIALOG, resource, caption, width, height, name)

QV7_DIALOG(about_dialog, 107, "About", 200, 120, "about_dialog")
QV7_DIALOG(ai_script_dialog, 131, "Scripts", 300, 200, "ai_script_dialog")
QV7_DIALOG(properties_dialog, 118, "Properties", 300, 250, "properties_dialog")
QV7_DIALOG(rename_dialog, 119, "Rename", 200, 80, "rename_dialog")
QV7_DIALOG(event_script_dialog, 131, "Scripts", 300, 200, "event_script_dialog")
QV7_DIALOG(import_data_dialog, 132, "Import/Export Data", 300, 250, "import_data_dialog")
QV7_DIALOG(export_data_dialog, 132, "Import/Export Data", 300, 250, "export_data_dialog")
QV7_DIALOG(set_owner_controller_dialog, 111, "Set Owner/Occupier", 250, 160, "set_owner_controller_dialog")

#undef QV7_DIALOG
#undef QV7_TYPED_DIALOG

EDITOR_DIALOG& COMPOSITE_EDITOR_WINDOW::add_unit_dialog() {
  static ONCE<std::shared_ptr<EDITOR_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<EDITOR_DIALOG>();
    made->make_dialog(this, 122, "Add Unit", 200, 150, "add_unit_dialog");
    return made;
  });
  if (!dialog) throw FAILURE("Void target");
  add_unit_dialog_ = dialog.get();
  return *dialog;
}

bool COMPOSITE_EDITOR_WINDOW::add_unit_dialog_shown() const {
  return add_unit_dialog_ && add_unit_dialog_->is_visible();
}

}  // namespace qv7::editor
