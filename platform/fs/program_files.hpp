#pragma once
// What the saved-game files need beyond fs.hpp: modification times finer
// than a second (saves made in one second still sort by age), listings that
// leave out names the program cannot show or type, and the guard that keeps
// writes and deletes inside the program's own folder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Nanoseconds since 1970 of the last change, or nothing when the entry is
// missing.
std::optional<std::int64_t> modification_time_ns(const std::string& path);

// Whether a host name has a form in the program's character set: valid
// UTF-8 whose every character exists in Windows-1252.
bool converts_to_program_text(const std::string& name);

// list_folder without the names that do not convert to the program's
// character set; the names kept are the host's, unchanged.
std::vector<std::string> list_folder_convertible(const std::string& path);

// Whether path lies strictly inside folder once "." and ".." and the
// symbolic links of its existing part are resolved (both program paths).
bool is_inside_folder(const std::string& path, const std::string& folder);

// remove_file, refusing (FileError) a path that is not inside the folder.
void remove_file_inside(const std::string& folder, const std::string& path);

}  // namespace plat
