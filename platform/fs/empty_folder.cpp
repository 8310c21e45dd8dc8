/*
 * Removes a folder only when list_folder names nothing in it, and answers false instead of
 * throwing when the removal fails.
 */
#include "platform/fs/empty_folder.hpp"

#include <filesystem>
#include <system_error>

#include "platform/fs/fs.hpp"

namespace plat {

bool folder_is_empty(const std::string& path) { return is_folder(path) && list_folder(path).empty(); }

bool remove_empty_folder(const std::string& path) {
  if (!folder_is_empty(path)) return false;
  std::error_code error;
  // A folder holding entries that list_folder leaves out is not removed.
  return std::filesystem::remove(host_path(path), error) && !error;
}

}  // namespace plat
