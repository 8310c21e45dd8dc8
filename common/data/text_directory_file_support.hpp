#pragma once
// Line and key operations on plain text files, inherited by the localization,
// the settings and the window chain. Every call opens the file, reads it from
// the start and closes it; nothing is cached. Lines are read without their
// line end (a carriage return before it is dropped). Comparisons are exact.
// A file that cannot be read raises a failure for the caller to report.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/data/string_searcher.hpp"
#include "common/data/text_key_index.hpp"

namespace qv7 {

class TEXT_DIRECTORY_FILE_SUPPORT {
 public:
  virtual ~TEXT_DIRECTORY_FILE_SUPPORT() = default;

  // Some line of the file equals line.
  bool file_has_line(const std::string& line, const std::string& file_name) const;
  // Replaces every occurrence of old_text in the whole file (not only whole
  // lines) by new_text. The new content replaces the file atomically, so a
  // crash or a full disk leaves the old file, never a truncated one.
  void replace_text_in_file(const std::string& old_text, const std::string& new_text,
                            const std::string& file_name) const;
  // The folder holds an entry of exactly that name.
  bool directory_has_file(const std::string& folder_name, const std::string& file_name) const;
  // True when text and pattern are the same object; else whether the
  // prepared searcher finds the pattern in the text.
  bool has_substring(const std::string& text, const std::string& pattern, const STRING_SEARCHER& searcher) const;
  // Some line of the file contains the key.
  bool file_has_key(const std::string& key, const std::string& file_name) const;
  // The first line containing the key without its first count(key)
  // characters (nothing trimmed); Void when no line contains the key.
  std::optional<std::string> key_value(const std::string& key, const std::string& file_name) const;
  // key_value without leading and trailing white space.
  std::optional<std::string> trimmed_key_value(const std::string& key, const std::string& file_name) const;
  // The same three on a file's text already read, for a caller that looks
  // up many keys in one file (the localization looks up hundreds); such a
  // caller passes an index of that text, which gives the same answers.
  bool text_has_key(const std::string& key, const std::string& text,
                    const TEXT_KEY_INDEX* index = nullptr) const;
  std::optional<std::string> text_key_value(const std::string& key, const std::string& text,
                                            const TEXT_KEY_INDEX* index = nullptr) const;
  std::optional<std::string> trimmed_text_key_value(const std::string& key, const std::string& text,
                                                    const TEXT_KEY_INDEX* index = nullptr) const;
  // First occurrence of the pattern in text from start on, 0 when none.
  std::int32_t substring_index(const std::string& text, const std::string& pattern,
                               const STRING_SEARCHER& searcher, std::int32_t start) const;
  // The searcher shared by every call, made on first use.
  STRING_SEARCHER& string_searcher() const;

  // Creates the file, or empties an existing one, and writes the text.
  void write_text_file(const std::string& text, const std::string& file_name) const;
  // Appends the text to the file, creating it when missing.
  void create_text_file(const std::string& text, const std::string& file_name) const;

  // One line to rewrite: line number (from 1), its text as read and its new
  // text, both without their line end.
  struct LINE_REPLACEMENT {
    std::int32_t line_number = 0;
    std::string old_line;
    std::string new_line;
  };
  // Replaces line line_number: the first count(old_line) characters of the
  // line (at most the whole line, never its line end) become new_line. Every
  // line keeps its own line end (LF, CR LF or none), so files of either kind
  // stay intact. The file is replaced atomically, and not written at all
  // when its text does not change; a line number past the end changes
  // nothing.
  void replace_line_in_file(const std::string& old_line, const std::string& new_line, const std::string& file_name,
                            std::int32_t line_number) const;
  // The same for several lines at once, with one atomic write: a failure
  // leaves the file as it was, never half rewritten.
  void replace_lines_in_file(const std::vector<LINE_REPLACEMENT>& replacements, const std::string& file_name) const;
  // The replacements applied to a text in memory, by the same rule.
  static std::string replaced_lines(const std::string& content, const std::vector<LINE_REPLACEMENT>& replacements);

 protected:
  // The part of a path after its last "\", or the whole path.
  static std::string bare_file_name(const std::string& file_name);
  // The same part, as a view into the path (no copy).
  static std::string_view bare_file_name_view(std::string_view file_name);
};

}  // namespace qv7
