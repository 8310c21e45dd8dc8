#pragma once
// Validation of a generated program folder: every support file of both
// programs, every localization key of both (a translation may lack those
// that the programs carry built in, as they do at start-up), the settings
// files, the script templates, the stored prototype lists and default
// tables, and the campaigns.

#include <filesystem>
#include <string>

#include "tools/validate/support_check.hpp"

namespace qv7::tools {

struct FolderReport {
  Problems problems;     // faults of the text and data files
  Problems missing_art;  // pictures and sounds not there (yet)
};

// data_folder holds the key and file lists ("lists/*.txt"). Either folder
// missing, or a list that cannot be read or holds no entry, is a problem:
// the checks it feeds could not be made.
FolderReport validate_program_folder(const std::filesystem::path& folder, const std::filesystem::path& data_folder);

// The report's closing line, counted in words: "1 problem, 2 pictures or
// sounds missing".
std::string summary_line(const FolderReport& report);

// Each stored file under Snf and Inf reads back as the class its reader
// expects, with the entry counts the programs rely on.
Problems check_stored_files(const std::filesystem::path& folder);

// Each campaign under Campaigns reads back with a tile everywhere, a capital
// for every land-owning country, its units on tiles that bear them and in
// their countries' initial units, and the script files of its folder the
// ones its stamps were taken from.
Problems check_campaigns(const std::filesystem::path& folder);

}  // namespace qv7::tools
