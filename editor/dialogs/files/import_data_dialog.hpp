#pragma once
// The Import command's dialog: one box per data file of the chosen folder.
// A file that is missing, unreadable, of another type or not sound leaves
// its box disabled and starred; a map layer of another size than the open
// map is refused when it is ticked. OK checks every ticked file again and
// only then applies them, in a fixed order with the repairs each needs; a
// file refused then changes nothing, and after a failure midway the Import
// command gives back the campaign it started from.

#include <map>
#include <string>

#include "editor/dialogs/files/data_file_dialog.hpp"

namespace qv7 {
class MAP_POSITION;
}

namespace qv7::editor {

class IMPORT_DATA_DIALOG : public DATA_FILE_DIALOG {
 public:
  void make(COMPOSITE_EDITOR_WINDOW& parent);
  void setup_dialog() override;
  void notify(plat::Window& control, int code) override;
  void on_ok() override;
  // Disables and stars the box of every file that cannot be imported.
  void verify_integrity_of_import_data();

  const std::string& import_path() const { return import_path_; }
  // The campaign's centre object as it was when the dialog opened.
  const ref<MAP_POSITION>& old_center_position() const { return old_center_position_; }
  // Whether OK refused the import (a file no longer sound, or a failure
  // midway): the campaign is then to be given back as it was.
  bool refused() const { return refused_; }

 private:
  CAMPAIGN* campaign_ = nullptr;
  std::string import_path_;
  ref<MAP_POSITION> old_center_position_;
  bool refused_ = false;

  // The file's object when it is sound, its values are in their ranges
  // and, for a map, it has the open map's size; Void with the reason
  // otherwise.
  ref<ANY> read_checked(int index, std::string& fault) const;
  // Unticks and disables a map-layer box whose file no longer fits; the
  // size message when show_size_message and the size is the fault.
  void refuse_map_if_unfit(int index, bool show_size_message);
  void show_size_message(std::int32_t width, std::int32_t height);
  void mark_unavailable(int index);
  // The import itself, on files already read and checked (by position).
  void apply(const std::map<int, ref<ANY>>& files);
};

}  // namespace qv7::editor
