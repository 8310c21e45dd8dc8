/*
 * Tests names meant as single path components and renames files through host_path.
 */
#include "platform/fs/path_component.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/fs/fs.hpp"

namespace plat {

bool is_one_path_component(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 4 keeps the NUL in the set, which would otherwise end after the colon.
  return name.find_first_of(std::string("\\/:\0", 4)) == std::string::npos;
}

void rename_file(const std::string& from, const std::string& to) {
  if (std::rename(host_path(from).c_str(), host_path(to).c_str()) != 0)
    throw FileError("Cannot rename " + from + " to " + to + ": " + std::strerror(errno));
}

}  // namespace plat
