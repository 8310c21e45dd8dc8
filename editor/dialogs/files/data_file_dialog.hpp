#pragma once
// What the import and export dialogs share: dialog template 132 with one
// check box per data file in three group frames, the "* Unavailable" note,
// Select All and OK, and the texts they show.

#include <array>
#include <memory>
#include <string>

#include "editor/data/data_file_set.hpp"
#include "editor/dialogs/base/data_dialog.hpp"

namespace plat {
class CheckBox;
class GroupBox;
class PushButton;
class StaticText;
}  // namespace plat

namespace qv7::editor {

class DATA_FILE_DIALOG : public DATA_DIALOG {
 public:
  DATA_FILE_DIALOG();
  ~DATA_FILE_DIALOG() override;

  // Binds the dialog to template 132 with the editor window as parent; name
  // is the class name in lower case.
  void make(COMPOSITE_EDITOR_WINDOW& parent, const std::string& name);

  // import_export_data_check<box>, box 1 to 26.
  plat::CheckBox& check(int box) { return *checks_.at(static_cast<std::size_t>(box - 1)); }
  // The box of the file at a position of DATA_FILE_SET::files().
  plat::CheckBox& file_check(int index) { return check(DATA_FILE_SET::files()[static_cast<std::size_t>(index)].box); }
  plat::PushButton& select_all() { return *select_all_; }
  plat::StaticText& unavailable_note() { return *static4_; }

 protected:
  // Creates the controls from the template and sets the caption and the
  // texts from their keys, in the template's order.
  void create_controls(const std::string& caption_key);
  // The path of a data file: the folder text, a backslash and the name.
  static std::string file_path(const std::string& folder, int index);

 private:
  std::array<std::unique_ptr<plat::CheckBox>, DATA_FILE_SET::file_count> checks_;
  std::array<std::unique_ptr<plat::GroupBox>, 3> groups_;
  std::unique_ptr<plat::StaticText> static4_;
  std::unique_ptr<plat::PushButton> select_all_, id_ok_;
};

}  // namespace qv7::editor
