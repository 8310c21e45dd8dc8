#pragma once
// The eleven computer opponent scripts of the open campaign (Campaign menu,
// "Edit AI Scripts", and Save when their check failed).

#include "editor/dialogs/scripts/script_dialog.hpp"

namespace qv7::editor {

class AI_SCRIPT_DIALOG : public SCRIPT_DIALOG {
 public:
  AI_SCRIPT_DIALOG() : SCRIPT_DIALOG(SCRIPT_KIND::ai) {}
};

}  // namespace qv7::editor
