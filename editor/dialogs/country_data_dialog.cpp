/*
 * Makes the dialogs that the country data dialog opens, each at the first call of its accessor and
 * with this dialog as parent. The plain ones are EDITOR_DIALOG objects that get their resource
 * number, caption and size here; research and production queue have their own types, whose make()
 * takes the country data dialog. Two macros write the accessors, and a Void dialog or a parent of
 * the wrong kind ends in FAILURE.
 */
#include "editor/dialogs/country_data_dialog.hpp"

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"
#include "editor/dialogs/production_queue_dialog.hpp"
#include "editor/dialogs/research_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"

namespace qv7::editor {

// The once is a static of the accessor, so later calls return the dialog made by the first.
// #holder makes the accessor's name the dialog's name, as in "cost_dialog".
#define QV7_COUNTRY_DIALOG(holder, resource, caption, width, height)       \
  EDITOR_DIALOG& COUNTRY_DATA_DIALOG::holder() {                          \
    static ONCE<std::shared_ptr<EDITOR_DIALOG>> once;                     \
    auto dialog = once.get([this] {                                       \
      auto made = std::make_shared<EDITOR_DIALOG>();                      \
      made->make_dialog(this, resource, caption, width, height, #holder); \
      return made;                                                        \
    });                                                                   \
    if (!dialog) throw FAILURE("Void target");                            \
    return *dialog;                                                       \
  }

QV7_COUNTRY_DIALOG(cost_dialog, 123, "Unit Cost Data", 300, 200)
QV7_COUNTRY_DIALOG(delay_dialog, 124, "Production Delay Data", 300, 200)
QV7_COUNTRY_DIALOG(diplomacy_dialog, 128, "Diplomacy", 300, 200)
QV7_COUNTRY_DIALOG(combat_target_dialog, 120, "Combat Target Data", 300, 200)

#undef QV7_COUNTRY_DIALOG

#define QV7_TYPED_COUNTRY_DIALOG(holder, type)  \
  type& COUNTRY_DATA_DIALOG::holder() {         \
    static ONCE<std::shared_ptr<type>> once;    \
    auto dialog = once.get([this] {             \
      auto made = std::make_shared<type>();     \
      made->make(*this);                        \
      return made;                              \
    });                                         \
    if (!dialog) throw FAILURE("Void target");  \
    return *dialog;                             \
  }

QV7_TYPED_COUNTRY_DIALOG(research_dialog, RESEARCH_DIALOG)
QV7_TYPED_COUNTRY_DIALOG(production_queue_dialog, PRODUCTION_QUEUE_DIALOG)

#undef QV7_TYPED_COUNTRY_DIALOG

COMPOSITE_EDITOR_WINDOW& COUNTRY_DATA_DIALOG::parent_window() const {
  // The cast gives null both for another kind of window and for no parent.
  auto* window = dynamic_cast<COMPOSITE_EDITOR_WINDOW*>(dialog_parent());
  if (!window) throw FAILURE("Void target");
  return *window;
}

}  // namespace qv7::editor
