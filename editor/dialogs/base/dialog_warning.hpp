#pragma once
// The editor dialogs' warning box: "#WARNING=", ":  ", the dialog's warning
// text and a tab, captioned "#EDITOR_TITLE=", with the exclamation icon and
// an OK button, owned by the dialog.

#include <string>

namespace plat {
class Window;
}

namespace qv7::editor {

class COMPOSITE_EDITOR_WINDOW;

void show_dialog_warning(const plat::Window& owner, COMPOSITE_EDITOR_WINDOW& window, const std::string& warning_key);

}  // namespace qv7::editor
