#include "editor/dialogs/country_data_dialog.hpp"

#include <memory>

#include "common/core/failure.hpp"
#include "common/core/once.hpp"

namespace qv7::editor {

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
QV7_COUNTRY_DIALOG(research_dialog, 125, "Research", 300, 200)
QV7_COUNTRY_DIALOG(combat_target_dialog, 120, "Combat Target Data", 300, 200)

#undef QV7_COUNTRY_DIALOG

}  // namespace qv7::editor
