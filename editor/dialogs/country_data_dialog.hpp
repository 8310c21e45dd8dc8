#pragma once
// The country data dialog and the five dialogs it opens from its buttons,
// each made once with this dialog as parent. Its own contents come with the
// country dialogs.

#include "editor/dialogs/editor_dialog.hpp"

namespace qv7::editor {

class COUNTRY_DATA_DIALOG : public EDITOR_DIALOG {
 public:
  EDITOR_DIALOG& cost_dialog();
  EDITOR_DIALOG& delay_dialog();
  EDITOR_DIALOG& diplomacy_dialog();
  EDITOR_DIALOG& research_dialog();
  EDITOR_DIALOG& combat_target_dialog();
};

}  // namespace qv7::editor
