#pragma once
// The Export command's dialog: the author ticks data files and OK writes
// them into the folder chosen just before, in the file set's order. It only
// reads the campaign; each opening starts with every box unticked.

#include <string>

#include "editor/dialogs/files/data_file_dialog.hpp"

namespace qv7::editor {

class EXPORT_DATA_DIALOG : public DATA_FILE_DIALOG {
 public:
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  // Writes every ticked file; a file that cannot be written is reported in
  // a box and stops the export, the files written before it stay.
  void on_ok() override;

  const std::string& export_path() const { return export_path_; }

 private:
  const CAMPAIGN* campaign_ = nullptr;
  std::string export_path_;
};

}  // namespace qv7::editor
