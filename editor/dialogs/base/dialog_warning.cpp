/*
 * Joins the localized warning text and shows it in the editor window's own message box, with the
 * calling dialog as the owner of the box.
 */
#include "editor/dialogs/base/dialog_warning.hpp"

#include "editor/display/composite_editor_window.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

void show_dialog_warning(const plat::Window& owner, COMPOSITE_EDITOR_WINDOW& window, const std::string& warning_key) {
  window.message_box().show(
      window.localized_text("#WARNING=") + ":  " + window.localized_text(warning_key) + "\t",
      window.localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, &owner);
}

}  // namespace qv7::editor
