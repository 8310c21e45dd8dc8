/*
 * Runs the checks of a program folder in a fixed order and gathers their results in one report.
 * The lists of the data folder say which files, text keys and settings to look for; the files
 * found are then handed to the text checks, and the stored files and campaigns come last. Absent
 * pictures and sounds are kept apart from the other problems, so the caller can weigh them
 * differently.
 */
#include "tools/validate/folder_validator.hpp"

#include <fstream>
#include <set>

#include "common/data/application_text.hpp"
#include "editor/data/application_text.hpp"

namespace qv7::tools {

namespace fs = std::filesystem;

namespace {

// Compares the start of a list entry, with the backslash the lists use, so it must see the entry
// before host_path turns it into a host path.
bool is_art(const std::string& entry) {
  for (const char* folder : {"Bitmaps\\", "Interface\\", "Sound\\"})
    if (entry.rfind(folder, 0) == 0) return true;
  return false;
}

void add(Problems& to, const std::string& file, const Problems& from) {
  for (const auto& p : from) to.push_back(file + ": " + p);
}

// The lists of the data folder that the checks read. One that cannot be
// read, or holds no entry, would let every check it feeds pass, so it is a
// problem of its own.
class DataLists {
 public:
  // Keeps a reference to the caller's problem list, which must outlive this object.
  DataLists(const fs::path& data_folder, Problems& problems) : lists_(data_folder / "lists"), problems_(problems) {}
  std::vector<std::string> read(const std::string& name) {
    const fs::path file = lists_ / name;
    std::vector<std::string> entries = read_list(file);
    if (entries.empty()) {
      // read_list gives an empty result both for a file it cannot open and for one with blank
      // lines alone, so the file is opened again to choose the message.
      const bool readable = fs::is_regular_file(file) && std::ifstream(file).good();
      problems_.push_back("data list " + file.string() + (readable ? " holds no entry" : " cannot be read"));
    }
    return entries;
  }

 private:
  fs::path lists_;
  Problems& problems_;
};

// The keys of both lists, each once, and those of them that a translation may
// lack: a key that every program listing it carries built in.
struct LocalizationKeys {
  // In the order first met, the game's list before the editor's.
  std::vector<std::string> keys;
  std::set<std::string> may_lack;
};

// A key listed by both programs but built in to just one of them is still needed: the other
// program would have no text for it.
LocalizationKeys translation_keys(DataLists& lists) {
  const APPLICATION_TEXT game;
  const editor::APPLICATION_TEXT editor;
  const std::pair<const char*, const LOCALIZATION_TEXT*> programs[] = {{"game_keys.txt", &game},
                                                                       {"editor_keys.txt", &editor}};
  LocalizationKeys result;
  std::set<std::string> seen, needed;
  for (const auto& [list, text] : programs) {
    std::set<std::string> built_in;
    for (const LOCALIZATION_TEXT::BUILT_IN_TEXT& entry : text->built_in_texts()) built_in.insert(entry.key);
    for (const auto& key : lists.read(list)) {
      if (seen.insert(key).second) result.keys.push_back(key);
      if (!built_in.count(key)) needed.insert(key);
    }
  }
  // Done after both lists are read, since the second list can still make a key of the first one
  // needed.
  for (const auto& key : result.keys)
    if (!needed.count(key)) result.may_lack.insert(key);
  return result;
}

}  // namespace

FolderReport validate_program_folder(const fs::path& folder, const fs::path& data_folder) {
  FolderReport report;
  // Without either folder nothing can be checked: said once, not as every
  // file of the lists missing.
  for (const auto& [what, path] : {std::pair{"program", folder}, std::pair{"data", data_folder}})
    if (!fs::is_directory(path))
      report.problems.push_back(std::string("the ") + what + " folder " + path.string() + " cannot be read");
  if (!report.problems.empty()) return report;
  DataLists lists(data_folder, report.problems);

  std::vector<std::string> files;
  std::set<std::string> seen;
  // An entry on both file lists is kept once, so its absence is reported once.
  for (const char* list : {"game_files.txt", "editor_files.txt"})
    for (const auto& entry : lists.read(list))
      if (seen.insert(entry).second) files.push_back(entry);
  for (const auto& entry : files) {
    auto& to = is_art(entry) ? report.missing_art : report.problems;
    for (const auto& p : check_files_exist(folder, {entry})) to.push_back(p);
  }

  const LocalizationKeys keys = translation_keys(lists);
  // A missing file is passed over here; the file lists decide whether its absence is a problem.
  // The same holds for the settings files and templates below.
  if (fs::is_regular_file(folder / "localization.txt"))
    add(report.problems, "localization.txt",
        check_localization(read_text(folder / "localization.txt"), keys.keys, keys.may_lack));

  const std::pair<const char*, const char*> settings[] = {{"qv7.ini", "game_settings_keys.txt"},
                                                          {"editor.ini", "editor_settings_keys.txt"}};
  for (const auto& [file, list] : settings) {
    // Read before the settings file is looked for, so that an empty key list is reported even when
    // that file is absent.
    const std::vector<std::string> setting_keys = lists.read(list);
    if (fs::is_regular_file(folder / file))
      add(report.problems, file, check_settings(read_text(folder / file), setting_keys));
  }

  for (const auto& entry : files)
    if (entry.rfind("Templates\\", 0) == 0 && fs::is_regular_file(host_path(folder, entry)))
      add(report.problems, entry, check_template(read_text(host_path(folder, entry))));

  for (const auto& p : check_stored_files(folder)) report.problems.push_back(p);
  for (const auto& p : check_campaigns(folder)) report.problems.push_back(p);
  return report;
}

// The singular stands for exactly 1, so an empty report reads "0 problems, 0 pictures or sounds
// missing".
std::string summary_line(const FolderReport& report) {
  const std::size_t problems = report.problems.size();
  const std::size_t missing = report.missing_art.size();
  return std::to_string(problems) + (problems == 1 ? " problem, " : " problems, ") + std::to_string(missing) +
         (missing == 1 ? " picture or sound missing" : " pictures or sounds missing");
}

}  // namespace qv7::tools
