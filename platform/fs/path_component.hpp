#pragma once
// Names that become one component of a path (a campaign's name, the
// campaigns folder's name): they must not climb out of their folder, name a
// root or a drive, or hold a separator of either kind.

#include <string>

namespace plat {

// Not empty, not "." or "..", and without "\", "/", ":" or a NUL character.
bool is_one_path_component(const std::string& name);

// Renames the file in one step, replacing a file of the new name.
void rename_file(const std::string& from, const std::string& to);

}  // namespace plat
