#pragma once
// Opened from the country data dialog on the country it shows.

#include "editor/dialogs/editor_dialog.hpp"

namespace qv7::editor {

class COUNTRY_DATA_DIALOG;

class COST_DIALOG : public EDITOR_DIALOG {
 public:
  void make(COUNTRY_DATA_DIALOG& parent);
  COUNTRY_DATA_DIALOG* parent_window() const { return parent_window_; }

 private:
  COUNTRY_DATA_DIALOG* parent_window_ = nullptr;
};

}  // namespace qv7::editor
