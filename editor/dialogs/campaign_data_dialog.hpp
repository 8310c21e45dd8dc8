#pragma once
// The campaign data dialog and the advanced dialog it opens, made once with
// this dialog as parent. Its own contents come with the campaign dialogs.

#include "editor/dialogs/editor_dialog.hpp"

namespace qv7::editor {

class CAMPAIGN_DATA_DIALOG : public EDITOR_DIALOG {
 public:
  EDITOR_DIALOG& advanced_dialog();
};

}  // namespace qv7::editor
