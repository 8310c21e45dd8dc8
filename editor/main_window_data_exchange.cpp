// Import and Export of a campaign's data files: the folder is chosen and
// checked here and handed to the import or export dialog; an import is one
// undo step, a refused one none, and it runs in a window, not full screen.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/store/object_store.hpp"
#include "editor/data/data_file_set.hpp"
#include "editor/dialogs/files/export_data_dialog.hpp"
#include "editor/dialogs/files/import_data_dialog.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/empty_folder.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/ui/file_dialog.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {

bool holds_data(const std::string& folder) {
  for (const DATA_FILE& file : DATA_FILE_SET::files()) {
    if (plat::folder_has_entry(folder, file.name)) return true;
  }
  return false;
}

// Folder texts naming one folder, with or without a closing backslash.
bool same_folder(std::string a, std::string b) {
  while (!a.empty() && a.back() == '\\') a.pop_back();
  while (!b.empty() && b.back() == '\\') b.pop_back();
  return a == b;
}

}  // namespace

void MAIN_WINDOW::import_data() {
  const std::int32_t answer =
      message_box().show(localized_text("#WARNING=") + ":  " + localized_text("#IMPORT_WARNING=") + "\t",
                         localized_text("#EDITOR_TITLE="), plat::MB_YESNO | plat::MB_ICONWARNING, this);
  if (answer != plat::IDYES) return;
  const std::string data_folder = execution_path() + "Data";
  if (!plat::is_folder(data_folder)) plat::create_folders(data_folder);
  change_cursor_to_wait();
  set_settings_list(settings_file());
  // The folder and import dialogs are shown in a window; the mode is kept
  // in memory only, so the settings file never holds the interim value.
  const bool was_full_screen = setting_value("#FULL_SCREEN=") == 1;
  if (was_full_screen) {
    change_cooperative_level(false);
  }
  change_cursor_to_default();
  plat::FileDialogRequest request;
  request.kind = plat::FileDialogRequest::Kind::FOLDER;
  request.title = localized_text("#CHOOSE_IMPORT_FOLDER=");
  request.initial_folder = data_folder;
  request.owner = this;
  if (const std::optional<std::string> chosen = plat::show_file_dialog(request)) {
    if (holds_data(*chosen)) {
      erase_selection_list_on_map_surface();
      close_open_step();
      // The campaign before the import: the undo point of the step, or what
      // a refused import gives back.
      const ref<ANY> before = deep_twin(std::static_pointer_cast<ANY>(must(game()).campaign()));
      import_export_path_ = *chosen;
      IMPORT_DATA_DIALOG& dialog = import_data_dialog();
      dialog.run_modal();
      if (dialog.refused()) {
        // Nothing of it stays, and it is no step of the undo history.
        restore_snapshot(before);
      } else {
        // The view follows only a centre that the import replaced.
        const ref<MAP_POSITION>& centre = must(must(game()).campaign()).center_position();
        const ref<MAP_POSITION>& old_centre = dialog.old_center_position();
        if (centre && !(old_centre && centre->x() == old_centre->x() && centre->y() == old_centre->y()))
          center_map_on_map_position(*centre, true);
        reset_map_surface_data();
        record_edit(before);
      }
    } else {
      show_warning("#IMPORT_DIRECTORY_WARNING=");
    }
  }
  change_cursor_to_wait();
  if (was_full_screen) {
    change_cooperative_level(true);
  }
  change_cursor_to_default();
}

void MAIN_WINDOW::export_data() {
  if (file_name_.empty()) {
    show_warning("#CAMPAIGN_NAME_WARNING=");
    return;
  }
  const std::string name = file_name_.substr(file_name_.rfind('\\') + 1);
  const std::string title = name.size() > 4 ? name.substr(0, name.size() - 4) : "";
  // The proposed folder lies inside "Data": the title must not lead out.
  if (!plat::is_one_path_component(title)) {
    show_folder_name_error(title);
    return;
  }
  const std::string data_folder = execution_path() + "Data";
  const std::string default_folder = data_folder + "\\" + title;
  if (!plat::is_folder(data_folder)) plat::create_folders(data_folder);
  if (!plat::is_folder(default_folder)) plat::create_folders(default_folder);
  plat::FileDialogRequest request;
  request.kind = plat::FileDialogRequest::Kind::FOLDER;
  request.title = localized_text("#CHOOSE_EXPORT_FOLDER=");
  request.initial_folder = default_folder;
  request.new_folder_button = true;
  request.owner = this;
  const std::optional<std::string> chosen = plat::show_file_dialog(request);
  if (chosen) {
    import_export_path_ = *chosen;
    export_data_dialog().run_modal();
  }
  // An empty proposed folder goes again, unless it is the one picked.
  if (!chosen || !same_folder(*chosen, default_folder)) plat::remove_empty_folder(default_folder);
}

}  // namespace qv7::editor
