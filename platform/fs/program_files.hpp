#pragma once
// What the saved-game files need beyond fs.hpp: modification times finer
// than a second (saves made in one second still sort by age), and the guard
// that keeps writes and deletes inside the program's own folder.

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// Nanoseconds since 1970 of the last change, or nothing when the entry is
// missing.
std::optional<std::int64_t> modification_time_ns(const std::string& path);

// Whether path lies strictly inside folder once "." and ".." and the
// symbolic links of its existing part are resolved (both program paths).
bool is_inside_folder(const std::string& path, const std::string& folder);

// remove_file, refusing (FileError) a path that is not inside the folder.
void remove_file_inside(const std::string& folder, const std::string& path);

}  // namespace plat
