// A campaign's own bitmaps and texts laid over the editor's, as the
// switches of its "campaign.ini" say. Nothing is written.

#include "common/data/campaign_settings_text.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {

// A switch is on when its value's whole part is 1 (1 and 1.7 are on; 0.5
// and 2 are off).
bool switched_on(float value) { return value >= 1.0f && value < 2.0f; }

}  // namespace

void MAIN_WINDOW::set_customizations(const std::string& folder) {
  try {
    CAMPAIGN_SETTINGS_TEXT settings;
    const std::string settings_file = folder + "campaign.ini";
    if (!settings.settings_text_verified(settings_file)) {
      message_box().show(localized_text("#WARNING=") + ":  " + settings.last_settings_text_error_string() + "\t\n\n" +
                             localized_text("#NO_CUSTOMIZATION=") + "\t",
                         localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONWARNING, this);
      return;
    }
    settings.set_settings_list(settings_file);
    const std::string bitmaps = folder + "Bitmaps";
    if (switched_on(settings.setting_value("#CUSTOM_BITMAPS=")) && plat::is_folder(bitmaps)) {
      // The campaign's own folder below the program folder: the campaigns
      // folder's own name, then the folder's last component ("\_<name>\").
      const std::size_t last = folder.size() >= 2 ? folder.rfind('\\', folder.size() - 2) : std::string::npos;
      const std::string own = last == std::string::npos ? std::string() : folder.substr(last);
      const std::string component = own.size() > 2 ? own.substr(1, own.size() - 2) : std::string();
      if (!plat::is_one_path_component(component) || own.back() != '\\') {
        show_folder_name_error(component);
        return;
      }
      std::vector<std::string> paths = bitmap_path_list();
      for (const std::string& name : plat::list_folder(bitmaps)) {
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".bmp") != 0) continue;
        for (std::string& path : paths) {
          const std::size_t slash = path.rfind('\\');
          if (path.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, name) == 0)
            path = campaigns_folder_name() + own + "Bitmaps\\" + name;
        }
      }
      set_bitmap_path_list(paths);
    }
    const std::string texts = folder + "localization.txt";
    if (switched_on(settings.setting_value("#CUSTOM_LOCALIZATION=")) && plat::is_file(texts))
      update_localized_text_list(texts);
  } catch (...) {
    rescue("set_customizations");
  }
}

}  // namespace qv7::editor
