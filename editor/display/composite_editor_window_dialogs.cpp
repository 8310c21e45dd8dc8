// The dialog holders: each dialog object is made on first use and kept for
// the run, so what a dialog keeps in its fields survives between openings.

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "editor/dialogs/files/about_dialog.hpp"
#include "editor/dialogs/map/add_unit_dialog.hpp"
#include "editor/dialogs/scripts/ai_script_dialog.hpp"
#include "editor/dialogs/campaign/campaign_data_dialog.hpp"
#include "editor/dialogs/country/country_data_dialog.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "editor/dialogs/scripts/event_script_dialog.hpp"
#include "editor/dialogs/files/export_data_dialog.hpp"
#include "editor/dialogs/files/import_data_dialog.hpp"
#include "editor/dialogs/map/properties_dialog.hpp"
#include "editor/dialogs/map/rename_dialog.hpp"
#include "editor/dialogs/map/set_owner_controller_dialog.hpp"
#include "editor/dialogs/files/video_mode_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

// The dialogs that bind their own template and controls.
#define QV7_OWN_DIALOG(holder, type)           \
  type& COMPOSITE_EDITOR_WINDOW::holder() {    \
    static ONCE<std::shared_ptr<type>> once;   \
    auto dialog = once.get([this] {            \
      auto made = std::make_shared<type>();    \
      made->make(*this);                       \
      return made;                             \
    });                                        \
    if (!dialog) throw FAILURE("Void target"); \
    return *dialog;                            \
  }

// A dialog of this kind gets the whole editor window by reference in make, while the typed ones
// below get a template number, caption, size and name from the table line. Neither macro catches
// anything: if making the dialog throws, the new object is dropped and the exception leaves the
// holder for its caller. The two script dialogs share template 131, caption and size, and differ
// just in type and name.
QV7_OWN_DIALOG(video_mode_dialog, VIDEO_MODE_DIALOG)
QV7_OWN_DIALOG(country_data_dialog, COUNTRY_DATA_DIALOG)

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
QV7_TYPED_DIALOG(ai_script_dialog, AI_SCRIPT_DIALOG, 131, "Scripts", 478, 258, "ai_script_dialog")
QV7_TYPED_DIALOG(event_script_dialog, EVENT_SCRIPT_DIALOG, 131, "Scripts", 478, 258, "event_script_dialog")
QV7_OWN_DIALOG(import_data_dialog, IMPORT_DATA_DIALOG)
QV7_OWN_DIALOG(export_data_dialog, EXPORT_DATA_DIALOG)

#undef QV7_TYPED_DIALOG

QV7_OWN_DIALOG(about_dialog, ABOUT_DIALOG)
QV7_OWN_DIALOG(properties_dialog, PROPERTIES_DIALOG)
QV7_OWN_DIALOG(rename_dialog, RENAME_DIALOG)
QV7_OWN_DIALOG(set_owner_controller_dialog, SET_OWNER_CONTROLLER_DIALOG)

#undef QV7_OWN_DIALOG

ADD_UNIT_DIALOG& COMPOSITE_EDITOR_WINDOW::add_unit_dialog() {
  // Written out by hand instead of through the macro because this holder must also record the
  // dialog's address for add_unit_dialog_shown.
  static ONCE<std::shared_ptr<ADD_UNIT_DIALOG>> once;
  auto dialog = once.get([this] {
    auto made = std::make_shared<ADD_UNIT_DIALOG>();
    // The window is made before the pointer is returned, so a dialog whose make throws never
    // reaches the field below.
    made->make(*this);
    return made;
  });
  // The check comes before the field is set, so an empty pointer neither replaces the recorded
  // address nor gets dereferenced.
  if (!dialog) throw FAILURE("Void target");
  // Recorded on each call, though the address stays the same after the first. The field is a plain
  // view of the dialog; the shared pointer kept in the static holds it alive.
  add_unit_dialog_ = dialog.get();
  return *dialog;
}

// Reads the recorded pointer instead of calling the holder, so asking whether the dialog is open
// does not make it. While the pointer is null the answer is false.
bool COMPOSITE_EDITOR_WINDOW::add_unit_dialog_shown() const {
  return add_unit_dialog_ && add_unit_dialog_->is_visible();
}

}  // namespace qv7::editor
