// A campaign's folder beside the campaigns: its settings file, its 27
// script files and the protected names that Save refuses to overwrite.

#include <array>

#include "common/core/failure.hpp"
#include "common/core/str.hpp"
#include "editor/campaign_file_names.hpp"
#include "editor/main_window.hpp"
#include "platform/fs/fs.hpp"
#include "platform/fs/path_component.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::editor {

namespace {

// A name less its last four characters (its extension); empty when it has
// no more than four.
std::string without_extension(const std::string& name) {
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

// The script indexes in the order a new folder receives its copies.
constexpr std::array<std::int32_t, 11> ai_copy_order{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
constexpr std::array<std::int32_t, 16> event_copy_order{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace

void MAIN_WINDOW::set_campaign_ini_file(const std::string& folder) {
  try {
    const std::string path = folder + "campaign.ini";
    // An author's switches survive a later Save As into the same folder.
    if (plat::exists(path)) return;
    for (const char* line :
         {"#CUSTOM_BITMAPS= 0\n", "#CUSTOM_INTERFACE= 0\n", "#CUSTOM_SOUND= 0\n", "#CUSTOM_LOCALIZATION= 0\n"}) {
      create_text_file(line, path);
    }
  } catch (...) {
    rescue("set_campaign_ini_file");
  }
}

bool MAIN_WINDOW::protected_name(const std::string& file_name) {
  try {
    const std::string key = "#PROTECTED=";
    const std::string name = str::to_lower(bare_name(file_name));
    for (const std::string& line : plat::read_lines(execution_path() + "editor.ini")) {
      if (line.find(key) == std::string::npos) continue;
      // The key is expected at the start of the line: its length is cut.
      const std::string listed = str::trimmed(line.size() > key.size() ? line.substr(key.size()) : std::string());
      if (str::to_lower(listed) == name) return true;
    }
    return false;
  } catch (...) {
    rescue("protected_name");
  }
}

std::string MAIN_WINDOW::campaigns_folder_name() {
  const std::string own_texts = execution_path() + "localization.txt";
  const std::optional<std::string> name = trimmed_key_value("#CAMPAIGNS=", own_texts);
  if (!name) throw FAILURE(own_texts + ":  Could not find #CAMPAIGNS=");
  return *name;
}

void MAIN_WINDOW::show_folder_name_error(const std::string& name) {
  message_box().show(localized_text("#ERROR=") + ":  '" + name + "' cannot name a folder of the campaigns\t",
                     localized_text("#EDITOR_TITLE="), plat::MB_OK | plat::MB_ICONERROR, this);
}

std::optional<std::string> MAIN_WINDOW::campaign_folder(const std::string& campaign_file_name) {
  return campaign_folder_named(without_extension(bare_name(campaign_file_name)));
}

std::optional<std::string> MAIN_WINDOW::campaign_folder_named(const std::string& name) {
  const std::string campaigns = campaigns_folder_name();
  for (const std::string& component : {campaigns, name}) {
    if (!plat::is_one_path_component(component)) {
      show_folder_name_error(component);
      return std::nullopt;
    }
  }
  return execution_path() + campaigns + "\\_" + name;
}

void MAIN_WINDOW::set_campaign_file_directory_structure(const std::string& file_title, const std::string& source) {
  try {
    // The title is a bare name already: a separator in it is refused, not cut.
    const std::optional<std::string> folder = campaign_folder_named(without_extension(file_title));
    if (!folder) return;
    std::string source_scripts;
    if (source != "Templates") {
      const std::optional<std::string> source_folder = campaign_folder(source);
      if (!source_folder) return;
      source_scripts = *source_folder + "\\Scripts";
    }
    const std::string campaigns = execution_path() + campaigns_folder_name();
    if (!plat::is_folder(campaigns)) throw FAILURE("No campaigns folder " + campaigns);
    const std::string templates = execution_path() + "Templates";
    auto copy_family = [&](SCRIPT_KIND kind, const std::string& family, const auto& order) {
      const std::string target = *folder + "\\Scripts\\" + family;
      plat::create_folders(target);
      for (const std::int32_t index : order) {
        const std::string file = SCRIPT_FOLDER::file_name(kind, index);
        // The file system's own look-up: letter case is ignored here.
        const bool own = !source_scripts.empty() && plat::is_file(source_scripts + "\\" + family + "\\" + file);
        const std::string from = (own ? source_scripts : templates) + "\\" + family + "\\" + file;
        // Written whole beside the target and renamed over it: a failure
        // never leaves a half-written script.
        write_text_file(plat::read_file(from), target + "\\" + file);
      }
    };
    plat::create_folders(*folder);
    set_campaign_ini_file(*folder + "\\");
    copy_family(SCRIPT_KIND::ai, "AI", ai_copy_order);
    copy_family(SCRIPT_KIND::event, "Events", event_copy_order);
  } catch (...) {
    rescue("set_campaign_file_directory_structure");
  }
}

std::string MAIN_WINDOW::script_folder(const std::string& campaign_file_name, SCRIPT_KIND kind) {
  if (!campaign_folder(campaign_file_name)) return std::string();
  return SCRIPT_FOLDER::script_path(execution_path(), campaigns_folder_name(), campaign_file_name, kind);
}

}  // namespace qv7::editor
