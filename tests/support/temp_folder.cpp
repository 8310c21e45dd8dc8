#include "tests/support/temp_folder.hpp"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qv7::test {

TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/qv7_test_XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  host_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // Removing an entry needs only its folder's permissions: the folders a test
  // made read-only are opened up, and files and links (which would pass the
  // change on to the program folder's sheets) are left alone.
  std::filesystem::permissions(host_, std::filesystem::perms::owner_all, ignored);
  for (auto& entry : std::filesystem::recursive_directory_iterator(host_, ignored))
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(host_, ignored);
}

std::string TempFolder::program() const {
  std::string result = host_;
  for (char& c : result)
    if (c == '/') c = '\\';
  return result + "\\";
}

void TempFolder::write(const std::string& relative, const std::string& content) const {
  const std::filesystem::path path = std::filesystem::path(host_) / relative;
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::remove(path);
  std::ofstream out(path, std::ios::binary);
  out << content;
}

void TempFolder::fill_with_program_folder(const std::string& program_folder) const {
  namespace fs = std::filesystem;
  fs::path source = fs::absolute(program_folder).lexically_normal();
  if (source.filename().empty()) source = source.parent_path();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
    // Lexical: the entries lie under source by construction, and fs::relative
    // would resolve every component of both paths for each of the hundreds of files.
    const fs::path relative = entry.path().lexically_relative(source);
    const fs::path target = fs::path(host_) / relative;
    if (entry.is_directory()) {
      fs::create_directories(target);
      continue;
    }
    const std::string top = relative.begin()->string();
    fs::remove(target);
    if (top == "Bitmaps" || top == "Interface" || top == "Sound") fs::create_symlink(entry.path(), target);
    else fs::copy_file(entry.path(), target);
  }
}

std::string TempFolder::read(const std::string& relative) const {
  std::ifstream in(std::filesystem::path(host_) / relative, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TempFolder::exists(const std::string& relative) const {
  return std::filesystem::exists(std::filesystem::path(host_) / relative);
}

}  // namespace qv7::test
