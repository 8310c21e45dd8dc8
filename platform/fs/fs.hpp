#pragma once
// Files and folders for paths in the program's own form: Windows-shaped, with
// "\" between components ("ERROR\errorlog.txt", "\home\player\qv7\Sound\war2.wav").
// Only these functions turn them into host paths. A component that does not
// exist in exactly that case is looked up case-insensitively, as the
// program's data folders were made on a case-insensitive file system.
//
// Program names are Windows-1252 and host names UTF-8 (host_name.hpp): the
// host form of each component is made here, and listings give program names.
// A host name that is not UTF-8 is the program name of the same bytes (an
// earlier build wrote names so): it is listed, and found and written back
// under those bytes; where both forms of one name exist the UTF-8 one is
// the file.
// Paths that come from the host (the working folder, a path a tool is given)
// enter through program_path, so they are never converted twice; a folder
// of theirs whose name has no program form (a character Windows-1252
// lacks) stays as the host gave it, and host_path takes it back unchanged.
//
// Failures to read or write raise plat::FileError with the path and the
// system's reason; queries (exists, listing, modification time) never raise.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat {

class FileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// '\' -> '/' and nothing else; no look-up.
std::string to_host_separators(const std::string& program_path);
// The program form of a path the host gave: '/' -> '\', and each component
// in its program form where it has one, else as it is.
std::string program_path(const std::string& host_path);

// The host path of a program path: each component's host name taken in its
// exact case when present (its UTF-8 form, else its own bytes), else the
// first case-insensitive match in its folder (program names compared
// byte-wise after ASCII case folding; several matches: UTF-8 names first,
// then the byte-wise smallest host name). Components that do not exist get
// their UTF-8 host names, so a file to be created lands beside the existing
// case variants of its folders.
std::string host_path(const std::string& program_path);

bool exists(const std::string& path);
bool is_file(const std::string& path);
bool is_folder(const std::string& path);
// Readable as the current user would open it. Writable: the user may write
// it and it is not read-only (no write permission bit set at all), which
// holds even for a user whom the system lets write anything.
bool is_readable(const std::string& path);
bool is_writable(const std::string& path);

// The whole content, byte for byte.
std::string read_file(const std::string& path);
// Replaces the file's content without ever leaving a partial file: the
// content goes to a temporary file beside it (named after it, the name cut
// where the longest name or path would be passed), is flushed to disk and
// then renamed over the old file. A new file gets mode 0644 (less the
// umask); an existing file keeps its mode.
void write_file_atomic(const std::string& path, const std::string& content);
// The longest name of one file or folder the file systems hold, and the
// longest host path the system takes, in bytes.
inline constexpr std::size_t longest_file_name = 255;
inline constexpr std::size_t longest_path = 4095;
// Appends to the file, creating it when missing.
void append_file(const std::string& path, const std::string& content);
// Copies source to target (target replaced atomically).
void copy_file(const std::string& source, const std::string& target);
void remove_file(const std::string& path);

// Creates the folder and any missing parents; an existing folder is fine.
void create_folders(const std::string& path);

// The entry names of a folder in their program form (no "." or "..", and
// none whose host name has no program form: the program could not name the
// file back), each once, sorted case-insensitively (ASCII folding, ties
// byte-wise), so no host listing order leaks out.
// An unreadable or missing folder gives an empty list.
std::vector<std::string> list_folder(const std::string& path);
// Whether the folder holds an entry of exactly this name (case-sensitive).
bool folder_has_entry(const std::string& folder, const std::string& name);

// Seconds since 1970 of the last change, or nothing when the entry is missing.
std::optional<std::int64_t> modification_time(const std::string& path);
// The size in bytes, or nothing when the entry is missing.
std::optional<std::uint64_t> file_size(const std::string& path);

// The process's working folder in the program's form, without a trailing "\".
std::string current_folder();

// Lines of a text, one at a time, without their line end; a carriage return
// before the line feed (or at the very end) is dropped, so files written with
// either line end read alike. A final line without a line end is still a line;
// an empty text has no lines.
class TextLines {
 public:
  explicit TextLines(std::string text) : text_(std::move(text)) {}
  bool next(std::string& line);

 private:
  std::string text_;
  std::size_t at_ = 0;
};

// All lines of a file as TextLines reads them.
std::vector<std::string> read_lines(const std::string& path);

}  // namespace plat
