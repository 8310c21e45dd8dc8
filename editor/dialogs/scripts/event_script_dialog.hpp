#pragma once
// The sixteen event scripts of the open campaign (Campaign menu, "Edit
// Event Scripts").

#include "editor/dialogs/scripts/script_dialog.hpp"

namespace qv7::editor {

class EVENT_SCRIPT_DIALOG : public SCRIPT_DIALOG {
 public:
  EVENT_SCRIPT_DIALOG() : SCRIPT_DIALOG(SCRIPT_KIND::event) {}
};

}  // namespace qv7::editor
