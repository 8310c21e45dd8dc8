#include "common/data/text_directory_file_support.hpp"

#include "common/core/str.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

bool TEXT_DIRECTORY_FILE_SUPPORT::file_has_line(const std::string& line, const std::string& file_name) const {
  plat::TextLines lines(plat::read_file(file_name));
  std::string current;
  while (lines.next(current))
    if (current == line) return true;
  return false;
}

void TEXT_DIRECTORY_FILE_SUPPORT::replace_text_in_file(const std::string& old_text, const std::string& new_text,
                                                       const std::string& file_name) const {
  const std::string content = plat::read_file(file_name);
  std::string result;
  if (old_text.empty()) {
    result = content;  // nothing to find: the file is rewritten unchanged
  } else {
    result.reserve(content.size());
    std::size_t at = 0;
    for (;;) {
      const std::size_t found = content.find(old_text, at);
      if (found == std::string::npos) break;
      result.append(content, at, found - at);
      result += new_text;
      at = found + old_text.size();
    }
    result.append(content, at, std::string::npos);
  }
  plat::write_file_atomic(file_name, result);
}

bool TEXT_DIRECTORY_FILE_SUPPORT::directory_has_file(const std::string& folder_name,
                                                     const std::string& file_name) const {
  return plat::folder_has_entry(folder_name, file_name);
}

bool TEXT_DIRECTORY_FILE_SUPPORT::has_substring(const std::string& text, const std::string& pattern,
                                                const STRING_SEARCHER& searcher) const {
  if (&text == &pattern) return true;
  if (text.size() < pattern.size()) return false;
  return substring_index(text, pattern, searcher, 1) > 0;
}

bool TEXT_DIRECTORY_FILE_SUPPORT::file_has_key(const std::string& key, const std::string& file_name) const {
  STRING_SEARCHER& searcher = string_searcher();
  searcher.prepare(key);
  plat::TextLines lines(plat::read_file(file_name));
  std::string line;
  while (lines.next(line))
    if (has_substring(line, key, searcher)) return true;
  return false;
}

std::optional<std::string> TEXT_DIRECTORY_FILE_SUPPORT::key_value(const std::string& key,
                                                                  const std::string& file_name) const {
  STRING_SEARCHER& searcher = string_searcher();
  searcher.prepare(key);
  plat::TextLines lines(plat::read_file(file_name));
  std::string line;
  while (lines.next(line))
    if (has_substring(line, key, searcher)) return line.substr(key.size());
  return std::nullopt;
}

std::optional<std::string> TEXT_DIRECTORY_FILE_SUPPORT::trimmed_key_value(const std::string& key,
                                                                          const std::string& file_name) const {
  std::optional<std::string> value = key_value(key, file_name);
  if (value) *value = str::trimmed(*value);
  return value;
}

std::int32_t TEXT_DIRECTORY_FILE_SUPPORT::substring_index(const std::string& text, const std::string& pattern,
                                                          const STRING_SEARCHER& searcher,
                                                          std::int32_t start) const {
  if (searcher.pattern() != pattern) {
    STRING_SEARCHER own;
    own.prepare(pattern);
    return own.index(text, start);
  }
  return searcher.index(text, start);
}

STRING_SEARCHER& TEXT_DIRECTORY_FILE_SUPPORT::string_searcher() const {
  static STRING_SEARCHER searcher;
  return searcher;
}

std::string TEXT_DIRECTORY_FILE_SUPPORT::bare_file_name(const std::string& file_name) {
  const std::size_t at = file_name.rfind('\\');
  return at == std::string::npos ? file_name : file_name.substr(at + 1);
}

}  // namespace qv7
