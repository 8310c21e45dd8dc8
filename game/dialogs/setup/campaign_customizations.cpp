// The campaign folder's customizations, shared by the campaign selection
// and the saved game dialog.
#include "game/dialogs/setup/campaign_customizations.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "common/data/campaign_settings_text.hpp"
#include "common/data/campaign_support_file_info.hpp"
#include "game/dialogs/base/text_helpers.hpp"
#include "game/main_window/main_window.hpp"
#include "platform/core/c_number.hpp"
#include "platform/fs/fs.hpp"

namespace qv7::game {

namespace {

// Texts that name folders and files of saved games and campaigns: a
// campaign's own texts never change them.
const char* const protected_keys[] = {"#SAVE=",
                                      "#AUTOSAVE=",
                                      "#MULTIPLAYER=",
                                      "#CAMPAIGNS=",
                                      "#SAVED_GAME_TEXT_2=",
                                      "#SAVED_GAME_TEXT_3=",
                                      "#SAVED_GAME_TEXT_4="};

// The first switch whose value is not a whole finite number, as the
// settings check words it; empty when every value is one.
std::string whole_number_error(const CAMPAIGN_SETTINGS_TEXT& settings, const std::string& file) {
  // A key without a value counts as faulty too. "1" passes and "1.5" does not; the message drops
  // the key's closing "=", giving "campaign.ini:  #CUSTOM_SOUND is not a valid number".
  for (const std::string& key : settings.settings_keys()) {
    const std::optional<std::string> text = settings.key_value(key, file);
    const std::optional<double> value = text ? plat::parse_c_decimal(*text) : std::nullopt;
    // The finiteness test is needed besides the truncation test, because infinity equals its own
    // truncation and would pass as whole.
    if (!value || !std::isfinite(*value) || std::trunc(*value) != *value) {
      return "campaign.ini:  " + key.substr(0, key.size() - 1) + " is not a valid number";
    }
  }
  return "";
}

}  // namespace

bool apply_campaign_customizations(MAIN_WINDOW& window, const std::string& folder,
                                   const std::function<void(const std::string&)>& warn) {
  // The checks down to the whole-number test come before the first write to the window, so a
  // refused folder leaves paths and texts as they were.
  bool customized = false;
  CAMPAIGN_SUPPORT_FILE_INFO files;
  files.make();
  if (!files.support_files_exist(folder)) {
    warn(files.last_support_file_error_string());
    return false;
  }
  CAMPAIGN_SETTINGS_TEXT settings;
  settings.make();
  const std::string ini = folder + "campaign.ini";
  if (!settings.settings_text_verified(ini)) {
    warn(settings.last_settings_text_error_string());
    return false;
  }
  const std::string not_whole = whole_number_error(settings, ini);
  if (!not_whole.empty()) {
    warn(not_whole);
    return false;
  }
  settings.set_settings_list(ini);

  // T: the campaign folder's own name between its backslashes.
  const std::string trimmed = folder.substr(0, folder.size() - 1);
  // For a folder "C:\Game\Campaigns\North\" the trimmed path ends in "North", which becomes own,
  // and with the text "Campaigns" the prefix is "Campaigns\North\". Without the trailing backslash
  // the name would lose its last letter.
  const std::string own = trimmed.substr(trimmed.rfind('\\') + 1);
  const std::string prefix = window.localized_text("#CAMPAIGNS=") + "\\" + own + "\\";
  struct KIND {
    const char* key;
    const char* sub_folder;
    const char* extension;
    std::vector<std::string>& list;
  };
  // The lists are held by reference, so writing an entry below changes the window's own list.
  const KIND kinds[] = {{"#CUSTOM_BITMAPS=", "Bitmaps", ".bmp", window.customizable_bitmap_path_list()},
                        {"#CUSTOM_INTERFACE=", "Interface", ".bmp", window.customizable_interface_path_list()},
                        {"#CUSTOM_SOUND=", "Sound", ".wav", window.customizable_sound_path_list()}};
  for (const KIND& kind : kinds) {
    if (std::trunc(settings.setting_value(kind.key)) != 1) continue;
    const std::string sub_folder = folder + kind.sub_folder;
    if (!plat::is_folder(sub_folder)) continue;
    for (const std::string& file : plat::list_folder(sub_folder)) {
      if (!ends_with(file, kind.extension)) continue;
      for (std::string& entry : kind.list) {
        // Entries are matched by the name after their last backslash, so a campaign can replace a
        // listed file but not add a new one. The replaced entry keeps its file name and can
        // therefore be matched again by a later campaign.
        if (entry.substr(entry.rfind('\\') + 1) == file) {
          entry = prefix + kind.sub_folder + "\\" + file;
          customized = true;
        }
      }
    }
  }
  if (std::trunc(settings.setting_value("#CUSTOM_LOCALIZATION=")) == 1) {
    std::vector<std::string> kept;
    // The protected texts are taken before the campaign's file can overwrite them and put back
    // afterwards under the same index. The prefix above also relies on the "#CAMPAIGNS=" text from
    // before the update.
    for (const char* key : protected_keys) kept.push_back(window.localized_text(key));
    const std::string texts = folder + "localization.txt";
    if (plat::is_file(texts)) {
      window.update_localized_text_list(texts);
      customized = true;
    }
    for (std::size_t i = 0; i < kept.size(); ++i) window.set_localized_text(protected_keys[i], kept[i]);
  }
  return customized;
}

}  // namespace qv7::game
