/*
 * Lets the author choose which data files of a folder replace parts of the edited campaign.
 * Opening the dialog tries every file and disables the boxes of those that cannot be used, ticking
 * a map layer compares its size with the open map, and on_ok() reads the ticked files again and
 * hands them to apply(). Files are read afresh at each stage because they can change while the
 * dialog is open. Afterwards refused() tells the caller whether the import was given up.
 */
#include "editor/dialogs/files/import_data_dialog.hpp"

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

void IMPORT_DATA_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    DATA_FILE_DIALOG::make(parent, "import_data_dialog");
  } catch (...) {
    fail("make");
  }
}

void IMPORT_DATA_DIALOG::setup_dialog() {
  try {
    create_controls("#IMPORT=");
    center_on_screen();
    campaign_ = &edited_campaign();
    // The dialog can be opened again, so an earlier refusal must not linger.
    refused_ = false;
    old_center_position_ = campaign_->center_position();
    import_path_ = main_window().import_export_path();
    unavailable_note().hide();
  } catch (...) {
    fail("make");
  }
  // Needs the boxes, the campaign and the path that are set above.
  verify_integrity_of_import_data();
}

void IMPORT_DATA_DIALOG::verify_integrity_of_import_data() {
  try {
    if (!plat::is_folder(import_path_)) {
      // One level only: a folder whose parent is gone stays missing.
      const std::size_t slash = import_path_.find_last_of('\\');
      // A path without a backslash has no parent to test and is created directly.
      if (slash == std::string::npos || plat::is_folder(import_path_.substr(0, slash)))
        plat::create_folders(import_path_);
    }
    // One backslash at the end is cut off for the lookup, so the folder is asked for by the same
    // name with or without it.
    const std::string folder = !import_path_.empty() && import_path_.back() == '\\'
                                   ? import_path_.substr(0, import_path_.size() - 1)
                                   : import_path_;
    for (int index = 0; index < DATA_FILE_SET::file_count; ++index) {
      const bool there = plat::folder_has_entry(folder, DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name);
      // The name is looked up first, so a missing file is not read at all.
      if (!there || !DATA_FILE_SET::read(file_path(import_path_, index), index, *campaign_)) mark_unavailable(index);
    }
  } catch (...) {
    fail("verify_integrity_of_import_data");
  }
}

void IMPORT_DATA_DIALOG::mark_unavailable(int index) {
  plat::CheckBox& box = file_check(index);
  box.set_check(false);
  // A box that is already disabled keeps its text, so a second call cannot add a second star.
  if (!box.is_enabled()) return;
  box.enable(false);
  box.set_text(box.text() + "*");
  unavailable_note().show();
}

ref<ANY> IMPORT_DATA_DIALOG::read_checked(int index, std::string& fault) const {
  ref<ANY> object = DATA_FILE_SET::read(file_path(import_path_, index), index, *campaign_, &fault);
  if (!object) return nullptr;
  // A file without a map size goes straight on to the value check.
  if (const auto size = DATA_FILE_SET::map_size(object)) {
    const COMPOSITE_EDITOR_WINDOW& window = editor_window();
    if (size->first != window.map_width() || size->second != window.map_height()) {
      fault = "does not have the size of the open map";
      return nullptr;
    }
  }
  if (const auto out_of_range = DATA_FILE_SET::value_fault_of(object, index, *campaign_)) {
    fault = *out_of_range;
    return nullptr;
  }
  return object;
}

// The box stays ticked only if the file can be read and both width and height match: a 60 by 30
// layer on a 60 by 40 map is unticked and disabled. It gets a star only when the file cannot be
// read.
void IMPORT_DATA_DIALOG::refuse_map_if_unfit(int index, bool show_message) {
  const ref<ANY> object = DATA_FILE_SET::read(file_path(import_path_, index), index, *campaign_);
  if (!object) {
    // The file vanished or changed since the dialog opened.
    mark_unavailable(index);
    return;
  }
  const auto size = DATA_FILE_SET::map_size(object);
  const COMPOSITE_EDITOR_WINDOW& window = editor_window();
  if (size && size->first == window.map_width() && size->second == window.map_height()) return;
  if (show_message && size) show_size_message(size->first, size->second);
  plat::CheckBox& box = file_check(index);
  box.set_check(false);
  box.enable(false);
}

void IMPORT_DATA_DIALOG::show_size_message(std::int32_t width, std::int32_t height) {
  const COMPOSITE_EDITOR_WINDOW& window = editor_window();
  editor_window().message_box().show(
      text("#ERROR=") + ":  " + text("#IMPORT_EXPORT_ERROR_PART_1=") + " [" + std::to_string(width) + "," +
          std::to_string(height) + "] " + text("#IMPORT_EXPORT_ERROR_PART_2=") + " [" +
          std::to_string(window.map_width()) + "," + std::to_string(window.map_height()) + "].  " +
          text("#IMPORT_EXPORT_ERROR_PART_3=") + "\t",
      text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONERROR, this);
}

// The last loop runs whichever control sent the notification. After Select All it reads the ticked
// map layers once more; those refused above have lost their tick by then and are passed over, so
// their message does not appear twice.
void IMPORT_DATA_DIALOG::notify(plat::Window& control, int) {
  try {
    if (&control == &select_all()) {
      for (int index = 0; index < DATA_FILE_SET::map_file_count; ++index) {
        plat::CheckBox& box = file_check(index);
        if (!box.is_enabled()) continue;
        box.set_check(true);
        // Only the tile map's refusal is shown; the other layers follow it.
        refuse_map_if_unfit(index, index == 0);
      }
      for (int box = 7; box <= DATA_FILE_SET::file_count; ++box)
        if (check(box).is_enabled()) check(box).set_check(true);
    }
    // Every ticked layer is compared, not only the first: no layer of
    // another size may reach the import.
    for (int index = 0; index < DATA_FILE_SET::map_file_count; ++index)
      if (file_check(index).is_checked()) refuse_map_if_unfit(index, true);
  } catch (...) {
    fail("make");
  }
}

void IMPORT_DATA_DIALOG::on_ok() {
  try {
    change_cursor_to_wait();
    // Every ticked file is read and checked before anything is applied.
    std::map<int, ref<ANY>> files;
    for (int index = 0; index < DATA_FILE_SET::file_count; ++index) {
      if (!file_check(index).is_checked()) continue;
      std::string fault;
      ref<ANY> object = read_checked(index, fault);
      if (!object) {
        // The dialog ends with 1 on success and on refusal alike, so this flag is what the caller
        // can tell them apart by.
        refused_ = true;
        change_cursor_to_default();
        editor_window().message_box().show(text("#ERROR=") + ":  \"" +
                                               DATA_FILE_SET::files()[static_cast<std::size_t>(index)].name + "\" " +
                                               fault + "\t\n\n" + text("#FILE_READ_ERROR=") + "\t",
                                           text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONERROR, this);
        end_dialog(1);
        return;
      }
      // Kept under the file's position, by which apply() finds it.
      files.emplace(index, std::move(object));
    }
    // The inner try takes a std::exception from apply() before the outer handler can: it is
    // logged, the import counts as refused and the dialog closes.
    try {
      apply(files);
    } catch (const std::exception& e) {
      // Refused midway: the Import command gives the campaign back whole;
      // the editor stays.
      refused_ = true;
      change_cursor_to_default();
      editor_window().log_error(name() + ": on_ok", e.what());
      end_dialog(1);
      return;
    }
    change_cursor_to_default();
    end_dialog(1);
  } catch (...) {
    fail("make");
  }
}

}  // namespace qv7::editor
