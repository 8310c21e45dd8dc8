/*
 * Gives the program file access by its own path names, with '\\' separators and ASCII case
 * ignored, on a host whose names are case-sensitive. Calls that take a program path turn it into a
 * host path through host_path, and names going back are translated by program_path or
 * program_name_of. host_path looks at the disk each time, so its answer can change as files come
 * and go. Reading, writing and creating throw FileError on failure, while the queries answer
 * false, nothing or an empty list.
 */
#include "platform/fs/fs.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string_view>

#include "platform/fs/host_name.hpp"

namespace plat {

// PATH_MAX counts the closing null byte and longest_path does not.
static_assert(longest_path + 1 == PATH_MAX);

namespace {

// Folds ASCII letters only and without the locale, so the bytes of other characters must match
// exactly.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equal_folded(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

// Orders by folded bytes, then shorter first, then by the exact bytes. The last step puts "A.txt"
// before "a.txt" and calls only identical names equal, which list_folder needs to find duplicates
// side by side.
bool less_folded(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(fold(a[i]));
    const auto y = static_cast<unsigned char>(fold(b[i]));
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Takes the error number as an argument because a later call such as close may overwrite errno.
[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
  throw FileError(what + " " + path + ": " + std::strerror(error));
}

// lstat looks at the name itself, so a link whose target is gone counts as present here, while
// exists() answers false for it.
bool host_exists(const std::string& host) {
  struct stat info{};
  return ::lstat(host.c_str(), &info) == 0;
}

bool host_is_folder(const std::string& host) {
  struct stat info{};
  return ::stat(host.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> host_entries(const std::string& host_folder) {
  std::vector<std::string> names;
  // host_path passes an empty folder for the first component of a relative path, which means the
  // working folder. A folder that cannot be opened gives an empty list, the same as one without
  // entries.
  DIR* dir = ::opendir(host_folder.empty() ? "." : host_folder.c_str());
  if (!dir) return names;
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

// Writes all of content to fd.
bool write_all(int fd, const std::string& content) {
  std::size_t done = 0;
  // write may take fewer bytes than asked, so each round goes on from what is done; a call
  // interrupted by a signal is repeated.
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The template of the temporary file beside a file: the file's name and
// ".tmpXXXXXX", the name cut, at the start of a character, as far as the
// longest name and path the system takes need.
std::string temporary_template(const std::string& host) {
  constexpr std::string_view suffix = ".tmpXXXXXX";
  const std::size_t slash = host.rfind('/');
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  // The sizes are unsigned, so the comparison comes first: subtracting from a folder part that is
  // already too long would wrap to a huge number.
  const std::size_t path_room = longest_path > name_at + suffix.size() ? longest_path - name_at - suffix.size() : 0;
  std::size_t keep = std::min({host.size() - name_at, longest_file_name - suffix.size(), path_room});
  // Bytes of the form 10xxxxxx continue a UTF-8 character. A cut between the bytes C3 A9 moves
  // back to before C3.
  while (keep > 0 && name_at + keep < host.size() && (static_cast<unsigned char>(host[name_at + keep]) & 0xC0) == 0x80)
    --keep;
  return host.substr(0, name_at + keep) + std::string(suffix);
}

}  // namespace

std::string to_host_separators(const std::string& program_path) {
  std::string result = program_path;
  std::replace(result.begin(), result.end(), '\\', '/');
  return result;
}

std::string program_path(const std::string& host_path) {
  std::string result;
  std::size_t at = 0;
  // The <= gives a path ending in '/' one last, empty component; at then passes the size and the
  // loop ends.
  while (at <= host_path.size()) {
    std::size_t next = host_path.find('/', at);
    if (next == std::string::npos) next = host_path.size();
    const std::string component = host_path.substr(at, next - at);
    // A component without a program form is kept in its own bytes, and host_path accepts it again
    // when it names a folder.
    result += program_name_of(component).value_or(component);
    if (next < host_path.size()) result += '\\';
    at = next + 1;
  }
  return result;
}

std::string host_path(const std::string& program_path) {
  const std::string plain = to_host_separators(program_path);
  const std::string named = host_name_of(plain);  // '/' stays itself
  // The common case: the translated name exists as written, and no folder has to be read.
  if (named.empty() || host_exists(named)) return named;

  // Walk the components; keep the exact one where it exists, else a folded match.
  std::string result;
  std::size_t at = 0;
  if (plain[0] == '/') {
    result = "/";
    at = 1;
  }
  bool missing = false;  // once a component is missing, the rest cannot exist
  while (at <= plain.size()) {
    std::size_t next = plain.find('/', at);
    if (next == std::string::npos) next = plain.size();
    const std::string component = plain.substr(at, next - at);
    std::string host_component = host_name_of(component);
    // Empty components, "." and ".." are taken as they stand and never searched for.
    if (!component.empty() && component != "." && component != ".." && !missing &&
        !host_exists(result + host_component)) {
      const std::optional<std::string> own = program_name_of(component);
      // If the bytes read back as a different program name, neither case holds and the search for
      // a case variant follows.
      if (own == component ? host_exists(result + component) : !own && host_is_folder(result + component)) {
        // The name's own bytes: a name an earlier build wrote so (not UTF-8,
        // read back as the same program name), or a folder the host named
        // that has no program form (see program_path). A file of the same
        // bytes but no program form is never taken for one.
        host_component = component;
      } else {
        // A case variant: UTF-8 names before names in the program's bytes,
        // then the byte-wise smallest.
        std::string best;
        bool best_raw = false;
        for (const std::string& name : host_entries(result)) {
          const std::optional<std::string> name_own = program_name_of(name);
          if (!name_own || !equal_folded(*name_own, component)) continue;
          const bool raw = *name_own == name && host_name_of(name) != name;
          // The choice does not depend on the order the folder is read in: for "readme", with both
          // "Readme" and "README" present, "README" wins because 'E' sorts before 'e'.
          if (best.empty() || (!raw && best_raw) || (raw == best_raw && name < best)) {
            best = name;
            best_raw = raw;
          }
        }
        // The translated name stays in place when nothing matches, so a new file gets the name the
        // program gave it, inside folders already matched to the host's spelling.
        if (best.empty()) missing = true;
        else host_component = best;
      }
    }
    result += host_component;
    if (next < plain.size()) result += '/';
    at = next + 1;
  }
  return result;
}

bool exists(const std::string& path) {
  struct stat info{};
  return ::stat(host_path(path).c_str(), &info) == 0;
}

bool is_file(const std::string& path) {
  struct stat info{};
  return ::stat(host_path(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool is_folder(const std::string& path) {
  struct stat info{};
  return ::stat(host_path(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool is_readable(const std::string& path) { return ::access(host_path(path).c_str(), R_OK) == 0; }

bool is_writable(const std::string& path) {
  const std::string host = host_path(path);
  struct stat info{};
  // A file with no write bit at all is reported as read-only even to the superuser, for whom
  // access alone would allow writing.
  if (::stat(host.c_str(), &info) != 0 || (info.st_mode & 0222) == 0) return false;
  return ::access(host.c_str(), W_OK) == 0;
}

std::string read_file(const std::string& path) {
  const std::string host = host_path(path);
  const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) fail("Cannot open", path, errno);
  std::string content;
  // Sized once from the file: settings and text files are read whole many
  // times at a start, and growing the text would copy it again and again.
  struct stat st {};
  // The size is only a hint for the reservation; the loop below reads until the end, even when the
  // file reports 0 or grows meanwhile.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) content.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      fail("Cannot read", path, error);
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

// Writes a temporary file beside the target and renames it over the target, so a reader finds
// either the old content or the whole new one. Being in the same folder keeps both on one file
// system, which rename needs.
void write_file_atomic(const std::string& path, const std::string& content) {
  const std::string host = host_path(path);
  std::string temp = temporary_template(host);
  // mkstemp replaces the X's in temp itself, so from here on temp holds the real name.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) fail("Cannot write", path, errno);
  struct stat old{};
  // The mask can only be read by setting it, and it belongs to the whole process, so it is put
  // back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // A replaced file keeps its permission bits; a new one gets 0644 less the mask, for example 0640
  // with a mask of 027.
  const mode_t mode = ::stat(host.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0644 & ~mask);
  // The data is flushed before the rename, so that after a crash the name does not lead to content
  // that never reached the disk.
  bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, content) && ::fsync(fd) == 0;
  int error = errno;
  // close can report a late write error; it counts only when no earlier error is already held.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), host.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    fail("Cannot write", path, error);
  }
}

// Creates the file when it is missing. Unlike write_file_atomic it writes in place, so a failure
// can leave part of the content behind.
void append_file(const std::string& path, const std::string& content) {
  const std::string host = host_path(path);
  const int fd = ::open(host.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) fail("Cannot append to", path, errno);
  const bool ok = write_all(fd, content);
  const int error = errno;
  ::close(fd);
  if (!ok) fail("Cannot append to", path, error);
}

// Holds the whole file in memory. The source's permissions are not carried over.
void copy_file(const std::string& source, const std::string& target) {
  write_file_atomic(target, read_file(source));
}

void remove_file(const std::string& path) {
  if (::unlink(host_path(path).c_str()) != 0) fail("Cannot remove", path, errno);
}

void create_folders(const std::string& path) {
  const std::string host = host_path(path);
  std::string partial;
  std::size_t at = 0;
  while (at <= host.size()) {
    std::size_t next = host.find('/', at);
    if (next == std::string::npos) next = host.size();
    partial = host.substr(0, next);
    if (!partial.empty() && partial != "/") {
      // Makes each leading part in turn, for "a/b/c" first "a", then "a/b", then the whole; parts
      // that exist already are passed over.
      if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) fail("Cannot create folder", path, errno);
    }
    at = next + 1;
  }
  // EEXIST is also what mkdir answers for a plain file of that name, so the end result is checked
  // to be a folder.
  struct stat info{};
  if (::stat(host.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) fail("Cannot create folder", path, ENOTDIR);
}

std::vector<std::string> list_folder(const std::string& path) {
  std::vector<std::string> names;
  // Entries without a program form are left out, as the program could not name them.
  for (const std::string& entry : host_entries(host_path(path)))
    if (std::optional<std::string> own = program_name_of(entry)) names.push_back(std::move(*own));
  std::sort(names.begin(), names.end(), less_folded);
  // A name present both in UTF-8 and in its own bytes is one program name
  // (host_path takes the UTF-8 file).
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

// Compares the exact spelling, so unlike exists() it tells "Save" from "save".
bool folder_has_entry(const std::string& folder, const std::string& name) {
  const std::vector<std::string> names = list_folder(folder);
  return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<std::int64_t> modification_time(const std::string& path) {
  struct stat info{};
  if (::stat(host_path(path).c_str(), &info) != 0) return std::nullopt;
  return static_cast<std::int64_t>(info.st_mtim.tv_sec);
}

std::optional<std::uint64_t> file_size(const std::string& path) {
  struct stat info{};
  if (::stat(host_path(path).c_str(), &info) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::string current_folder() {
  std::string buffer(4096, '\0');
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size())) {
      // Cuts the buffer at the null byte, or the unused rest would become part of the path.
      buffer.resize(std::strlen(buffer.c_str()));
      return program_path(buffer);
    }
    if (errno != ERANGE) throw FileError(std::string("Cannot read the working folder: ") + std::strerror(errno));
    buffer.resize(buffer.size() * 2);
  }
}

// Steps through the text one line at a time: "a\\r\\nb" gives "a" and "b", and a final line break
// adds no empty line after it.
bool TextLines::next(std::string& line) {
  if (at_ >= text_.size()) return false;
  std::size_t end = text_.find('\n', at_);
  std::size_t after = end == std::string::npos ? text_.size() : end + 1;
  if (end == std::string::npos) end = text_.size();
  std::size_t stop = end;
  // Drops a single '\\r' at most, and the check against at_ keeps an empty line from looking back
  // into the one before.
  if (stop > at_ && text_[stop - 1] == '\r') --stop;
  line.assign(text_, at_, stop - at_);
  at_ = after;
  return true;
}

std::vector<std::string> read_lines(const std::string& path) {
  TextLines lines(read_file(path));
  std::vector<std::string> result;
  std::string line;
  while (lines.next(line)) result.push_back(line);
  return result;
}

}  // namespace plat
