#include "platform/fs/program_files.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "platform/fs/fs.hpp"

namespace plat {

namespace {

// The code points Windows-1252 gives the bytes 0x80..0x9F (five bytes have
// none).
constexpr std::uint32_t high_control_points[] = {
    0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
    0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};

bool in_windows_1252(std::uint32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return true;
  for (std::uint32_t c : high_control_points)
    if (c == cp) return true;
  return false;
}

std::filesystem::path resolved(const std::string& program_path) {
  std::error_code ignored;
  return std::filesystem::weakly_canonical(std::filesystem::path(host_path(program_path)), ignored)
      .lexically_normal();
}

}  // namespace

std::optional<std::int64_t> modification_time_ns(const std::string& path) {
  struct stat info{};
  if (::stat(host_path(path).c_str(), &info) != 0) return std::nullopt;
  return static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

bool converts_to_program_text(const std::string& name) {
  for (std::size_t i = 0; i < name.size();) {
    const auto b = static_cast<unsigned char>(name[i]);
    std::size_t n;
    std::uint32_t cp;
    if (b < 0x80) {
      n = 1, cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      n = 2, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      n = 3, cp = b & 0x0F;
    } else {
      return false;  // four-byte forms lie outside Windows-1252 anyway
    }
    if (i + n > name.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      const auto c = static_cast<unsigned char>(name[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms would let two byte sequences name one character.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800)) return false;
    if (cp == 0 || !in_windows_1252(cp)) return false;
    i += n;
  }
  return true;
}

std::vector<std::string> list_folder_convertible(const std::string& path) {
  std::vector<std::string> kept;
  for (std::string& name : list_folder(path))
    if (converts_to_program_text(name)) kept.push_back(std::move(name));
  return kept;
}

bool is_inside_folder(const std::string& path, const std::string& folder) {
  const std::filesystem::path inner = resolved(path);
  const std::filesystem::path outer = resolved(folder);
  auto i = inner.begin();
  for (const std::filesystem::path& part : outer) {
    if (part.empty()) continue;  // the trailing separator of a folder
    if (i == inner.end() || *i != part) return false;
    ++i;
  }
  for (; i != inner.end(); ++i)
    if (!i->empty()) return true;
  return false;
}

void remove_file_inside(const std::string& folder, const std::string& path) {
  if (!is_inside_folder(path, folder)) throw FileError("Cannot remove " + path + ": outside the program folder");
  remove_file(path);
}

}  // namespace plat
