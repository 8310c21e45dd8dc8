#pragma once
// Folders that hold nothing: the test, and their removal.

#include <string>

namespace plat {

// Whether the folder exists and holds no entry.
bool folder_is_empty(const std::string& path);
// Removes the folder when it is empty; answers whether it was removed.
bool remove_empty_folder(const std::string& path);

}  // namespace plat
