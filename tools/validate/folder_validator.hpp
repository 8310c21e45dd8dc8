#pragma once
// Validation of a generated program folder: every support file of both
// programs, every localization key of both, the settings files, the script
// templates and the stored prototype lists and default tables.

#include <filesystem>

#include "tools/validate/support_check.hpp"

namespace qv7::tools {

struct FolderReport {
  Problems problems;     // faults of the text and data files
  Problems missing_art;  // pictures and sounds not there (yet)
};

// data_folder holds the key and file lists ("lists/*.txt").
FolderReport validate_program_folder(const std::filesystem::path& folder, const std::filesystem::path& data_folder);

// Each stored file under Snf and Inf reads back as the class its reader
// expects, with the entry counts the programs rely on.
Problems check_stored_files(const std::filesystem::path& folder);

}  // namespace qv7::tools
