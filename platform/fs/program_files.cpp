/*
 * Reads modification times in nanoseconds and removes files only after comparing resolved paths
 * shows them inside a given folder.
 */
#include "platform/fs/program_files.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/fs/fs.hpp"

namespace plat {

namespace {

std::filesystem::path resolved(const std::string& program_path) {
  std::error_code ignored;
  return std::filesystem::weakly_canonical(std::filesystem::path(host_path(program_path)), ignored)
      .lexically_normal();
}

}  // namespace

std::optional<std::int64_t> modification_time_ns(const std::string& path) {
  struct stat info{};
  if (::stat(host_path(path).c_str(), &info) != 0) return std::nullopt;
  // Seconds are widened before the multiplication, so a narrower time_t cannot overflow: 2 s and 5
  // ns give 2000000005.
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool is_inside_folder(const std::string& path, const std::string& folder) {
  const std::filesystem::path inner = resolved(path);
  const std::filesystem::path outer = resolved(folder);
  auto i = inner.begin();
  for (const std::filesystem::path& part : outer) {
    if (part.empty()) continue;  // the trailing separator of a folder
    // Whole components are compared, not characters, so \data2 is not taken to lie inside \data.
    if (i == inner.end() || *i != part) return false;
    ++i;
  }
  // Something must remain after the folder's own components, so a folder is not inside itself.
  for (; i != inner.end(); ++i)
    if (!i->empty()) return true;
  return false;
}

void remove_file_inside(const std::string& folder, const std::string& path) {
  if (!is_inside_folder(path, folder)) throw FileError("Cannot remove " + path + ": outside the program folder");
  remove_file(path);
}

}  // namespace plat
