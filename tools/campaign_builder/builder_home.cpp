#include "tools/campaign_builder/builder_home.hpp"

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace qv7::campaign_build {

namespace fs = std::filesystem;

namespace {

// The absolute form without a trailing separator, whose name is its last
// component.
fs::path plain(const fs::path& folder) {
  const fs::path normal = fs::absolute(folder).lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// The settings without their protected names: the shipped campaigns that
// Save refuses to overwrite for an author are the ones the builder writes.
void copy_settings(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("#PROTECTED=", 0) != 0) out << line << '\n';
  if (!out) throw std::runtime_error("cannot write " + to.string());
}

}  // namespace

BuilderHome::BuilderHome(const fs::path& program_folder, const fs::path& source_folder) {
  const fs::path program = plain(program_folder);
  folder_ = program.parent_path() / "campaign_builder_homes" / plain(source_folder).filename();
  fs::remove_all(folder_);
  fs::create_directories(folder_);
  fs::create_directories(program / "Campaigns");
  for (const auto& entry : fs::directory_iterator(program)) {
    const fs::path name = entry.path().filename();
    if (name == "editor.ini") {
      copy_settings(entry.path(), folder_ / name);
    } else {
      fs::create_symlink(entry.path(), folder_ / name);
    }
  }
}

BuilderHome::~BuilderHome() {
  // The links go, never what they point to.
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

}  // namespace qv7::campaign_build
