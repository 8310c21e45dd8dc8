/*
 * Writes the ticked parts of the edited campaign to files. setup_dialog() fetches the campaign and
 * the folder at each opening, notify() handles Select All, and on_ok() stores one file after
 * another until all are done or one fails. Both endings close the dialog with 1, so that result
 * does not tell them apart.
 */
#include "editor/dialogs/files/export_data_dialog.hpp"

#include "common/store/object_store.hpp"
#include "editor/main_window.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/static_text.hpp"

namespace qv7::editor {

void EXPORT_DATA_DIALOG::make(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    DATA_FILE_DIALOG::make(parent, "export_data_dialog");
  } catch (...) {
    fail("make");
  }
}

void EXPORT_DATA_DIALOG::setup_dialog() {
  try {
    create_controls("#EXPORT=");
    center_on_screen();
    campaign_ = &edited_campaign();
    export_path_ = main_window().import_export_path();
    unavailable_note().hide();
  } catch (...) {
    fail("make");
  }
}

void EXPORT_DATA_DIALOG::notify(plat::Window& control, int) {
  try {
    // Notifications from other controls need nothing here.
    if (&control != &select_all()) return;
    for (int box = 1; box <= DATA_FILE_SET::file_count; ++box) check(box).set_check(true);
  } catch (...) {
    fail("make");
  }
}

void EXPORT_DATA_DIALOG::on_ok() {
  try {
    change_cursor_to_wait();
    for (int index = 0; index < DATA_FILE_SET::file_count; ++index) {
      if (!file_check(index).is_checked()) continue;
      const std::string path = file_path(export_path_, index);
      // Starts as a failure with a reason, so a store() that throws still counts as failed, and
      // one that only returns another outcome has a text to log.
      store_outcome outcome = store_outcome::not_writable;
      std::string reason = "write permission failure";
      try {
        outcome = store(DATA_FILE_SET::root_of(*campaign_, index), path);
      } catch (const std::exception& e) {
        reason = e.what();
      }
      if (outcome != store_outcome::stored) {
        // The author may pick another folder; the campaign is untouched.
        change_cursor_to_default();
        editor_window().log_error(name() + ": store", reason + " (" + path + ")");
        end_dialog(1);
        return;
      }
    }
    change_cursor_to_default();
    end_dialog(1);
  } catch (...) {
    fail("make");
  }
}

}  // namespace qv7::editor
