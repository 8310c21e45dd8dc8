#pragma once
// Checks of the generated program folder: the file lists, the localization
// text, the settings files and the script templates. Shared by the text
// generator (which refuses to write a bad file) and the folder validator.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace qv7::tools {

using Problems = std::vector<std::string>;

// Non-empty lines of a list file, without line ends.
std::vector<std::string> read_list(const std::filesystem::path& file);
// Whole file as text; empty when it cannot be read.
std::string read_text(const std::filesystem::path& file);
std::vector<std::string> split_lines(const std::string& text);
std::string trimmed(const std::string& text);

// A list path ("Snf\unit.snf") as a host path below the folder.
std::filesystem::path host_path(const std::filesystem::path& folder, const std::string& list_entry);

// The settings number form: blanks, sign, digits with an optional fraction,
// an optional exponent, blanks.
bool is_settings_number(const std::string& text);
// Whole-number form of the script values: blanks, sign, digits, blanks.
bool is_script_integer(const std::string& text);
// A name that every file system takes as a folder or file name.
bool is_safe_folder_name(const std::string& text);

// The seven texts that name folders and the autosave file.
const std::vector<std::string>& folder_name_keys();

// Each key's text is read from the first line holding the key; every key must
// stand at the start of exactly one line, with a non-empty text free of "#".
// A key of may_lack may be absent (the programs carry its text built in); when
// present it is checked like the others.
Problems check_localization(const std::string& text, const std::vector<std::string>& keys,
                            const std::set<std::string>& may_lack = {});
// Every key present on exactly one line with a number after it.
Problems check_settings(const std::string& text, const std::vector<std::string>& keys);
// A template must read as a script without blocks: no line that trims to a
// lone brace.
Problems check_template(const std::string& text);
// Every entry of the list exists as a file below the folder.
Problems check_files_exist(const std::filesystem::path& folder, const std::vector<std::string>& entries);

}  // namespace qv7::tools
