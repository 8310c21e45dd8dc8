/*
 * Searches and rewrites text files, mostly by loading a whole file into a string and working on it
 * in memory. The file forms of the key lookups read the text and hand it to the text forms, which
 * look for the key in the whole text or through an index of it, and go line by line for keys this
 * cannot serve. That line search uses one shared searcher, prepared with the key first. Line edits
 * go through replaced_lines, which works out the complete new text before anything is written.
 */
#include "common/data/text_directory_file_support.hpp"

#include <algorithm>

#include "common/core/str.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

// Whole lines are compared, so "#X= 1" does not match a line "#X= 10".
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
  // An empty string is found at every position without moving at forward, so the loop below would
  // never end.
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
      // The search resumes behind the old text and never looks at inserted text, so replacing "a"
      // by "aa" turns "aba" into "aabaa" and ends.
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

namespace {

// A key holds no line end, so the first line that contains it is the line
// around its first occurrence in the whole text: one search instead of one
// per line (the localization runs this once per key, hundreds of times).
bool searchable_whole(const std::string& key) {
  // An empty key is left to the line loop, since text.find would report it at 0 even in an empty
  // text.
  return !key.empty() && key.find_first_of("\r\n") == std::string::npos;
}

// The line (without its line end) around position at of text.
std::string_view line_around(std::string_view text, std::size_t at) {
  // In "#A= 1\r\n#B= 2\r\n" the key "#B=" is found at 7: the line feed before it is at 6, so start
  // is 7; the next one is at 13, and the carriage return moves end back to 12, giving "#B= 2".
  const std::size_t before = text.rfind('\n', at);
  const std::size_t start = before == std::string::npos ? 0 : before + 1;
  std::size_t end = text.find('\n', at);
  if (end == std::string::npos) end = text.size();
  if (end > start && text[end - 1] == '\r') --end;
  return text.substr(start, end - start);
}

}  // namespace

bool TEXT_DIRECTORY_FILE_SUPPORT::file_has_key(const std::string& key, const std::string& file_name) const {
  return text_has_key(key, plat::read_file(file_name));
}

std::optional<std::string> TEXT_DIRECTORY_FILE_SUPPORT::key_value(const std::string& key,
                                                                  const std::string& file_name) const {
  return text_key_value(key, plat::read_file(file_name));
}

std::optional<std::string> TEXT_DIRECTORY_FILE_SUPPORT::trimmed_key_value(const std::string& key,
                                                                          const std::string& file_name) const {
  return trimmed_text_key_value(key, plat::read_file(file_name));
}

bool TEXT_DIRECTORY_FILE_SUPPORT::text_has_key(const std::string& key, const std::string& text,
                                               const TEXT_KEY_INDEX* index) const {
  // Prepared before the line loop, so that substring_index sees its own pattern in the searcher
  // and need not build another one for each line.
  STRING_SEARCHER& searcher = string_searcher();
  searcher.prepare(key);
  if (searchable_whole(key)) return (index ? index->find(key) : text.find(key)) != std::string::npos;
  plat::TextLines lines(text);
  std::string line;
  while (lines.next(line))
    if (has_substring(line, key, searcher)) return true;
  return false;
}

std::optional<std::string> TEXT_DIRECTORY_FILE_SUPPORT::text_key_value(const std::string& key,
                                                                       const std::string& text,
                                                                       const TEXT_KEY_INDEX* index) const {
  STRING_SEARCHER& searcher = string_searcher();
  searcher.prepare(key);
  if (searchable_whole(key)) {
    const std::size_t found = index ? index->find(key) : text.find(key);
    if (found == std::string::npos) return std::nullopt;
    // line_around returns a view into text, which may be a temporary of key_value, so the value is
    // copied out before returning. The line contains the key, so it is never shorter than the cut:
    // "#B= 2" without 3 characters gives " 2", blank included.
    return std::string(line_around(text, found).substr(key.size()));
  }
  // Reached only for an empty key or one with a carriage return or line feed; an empty key matches
  // the first line read and yields all of it.
  plat::TextLines lines(text);
  std::string line;
  while (lines.next(line))
    if (has_substring(line, key, searcher)) return line.substr(key.size());
  return std::nullopt;
}

std::optional<std::string> TEXT_DIRECTORY_FILE_SUPPORT::trimmed_text_key_value(const std::string& key,
                                                                               const std::string& text,
                                                                               const TEXT_KEY_INDEX* index) const {
  std::optional<std::string> value = text_key_value(key, text, index);
  // Only a value that was found is trimmed, so a missing key stays distinct from a key with
  // nothing but blanks after it.
  if (value) *value = str::trimmed(*value);
  return value;
}

std::int32_t TEXT_DIRECTORY_FILE_SUPPORT::substring_index(const std::string& text, const std::string& pattern,
                                                          const STRING_SEARCHER& searcher,
                                                          std::int32_t start) const {
  // A searcher prepared for another pattern is left as it is and a local one does the search, so
  // the answer always belongs to the pattern passed in.
  if (searcher.pattern() != pattern) {
    STRING_SEARCHER own;
    own.prepare(pattern);
    return own.index(text, start);
  }
  return searcher.index(text, start);
}

STRING_SEARCHER& TEXT_DIRECTORY_FILE_SUPPORT::string_searcher() const {
  // One object serves every instance of the class, so each prepare replaces the pattern for all
  // holders of this reference.
  static STRING_SEARCHER searcher;
  return searcher;
}

void TEXT_DIRECTORY_FILE_SUPPORT::write_text_file(const std::string& text, const std::string& file_name) const {
  plat::write_file_atomic(file_name, text);
}

void TEXT_DIRECTORY_FILE_SUPPORT::create_text_file(const std::string& text, const std::string& file_name) const {
  plat::append_file(file_name, text);
}

void TEXT_DIRECTORY_FILE_SUPPORT::replace_line_in_file(const std::string& old_line, const std::string& new_line,
                                                       const std::string& file_name,
                                                       std::int32_t line_number) const {
  replace_lines_in_file({LINE_REPLACEMENT{line_number, old_line, new_line}}, file_name);
}

void TEXT_DIRECTORY_FILE_SUPPORT::replace_lines_in_file(const std::vector<LINE_REPLACEMENT>& replacements,
                                                        const std::string& file_name) const {
  // Returns before the read, so an empty list raises no failure even when the file cannot be read.
  if (replacements.empty()) return;
  const std::string content = plat::read_file(file_name);
  const std::string result = replaced_lines(content, replacements);
  if (result != content) plat::write_file_atomic(file_name, result);
}

std::string TEXT_DIRECTORY_FILE_SUPPORT::replaced_lines(const std::string& content,
                                                        const std::vector<LINE_REPLACEMENT>& replacements) {
  // Cut the text into lines that keep their own line ends, as TextLines
  // reads them: a line feed ends a line, a carriage return before it (or at
  // the very end) belongs to the line end.
  struct LINE {
    std::string text;
    std::string end;
  };
  std::vector<LINE> lines;
  std::size_t at = 0;
  // "a\r\nb" is cut into "a" with end "\r\n" and "b" with an empty end. A line feed at the very
  // end opens no further empty line, and an empty text has no lines.
  while (at < content.size()) {
    std::size_t feed = content.find('\n', at);
    const std::size_t after = feed == std::string::npos ? content.size() : feed + 1;
    std::size_t stop = feed == std::string::npos ? content.size() : feed;
    if (stop > at && content[stop - 1] == '\r') --stop;
    lines.push_back(LINE{content.substr(at, stop - at), content.substr(stop, after - stop)});
    at = after;
  }
  // Replacements are applied in list order, so a second one for the same line works on the text
  // the first one left. Line numbers stay valid throughout, because the cut into lines is not
  // repeated.
  for (const LINE_REPLACEMENT& r : replacements) {
    if (r.line_number < 1 || static_cast<std::size_t>(r.line_number) > lines.size()) continue;
    std::string& text = lines[static_cast<std::size_t>(r.line_number - 1)].text;
    // Only the length of old_line is used, its characters are not compared. With an old_line of 3
    // characters and new_line "#Y=", the line "#X= 5" becomes "#Y= 5".
    text.replace(0, std::min(r.old_line.size(), text.size()), r.new_line);
  }
  std::string result;
  result.reserve(content.size());
  for (const LINE& line : lines) {
    result += line.text;
    result += line.end;
  }
  return result;
}

std::string TEXT_DIRECTORY_FILE_SUPPORT::bare_file_name(const std::string& file_name) {
  return std::string(bare_file_name_view(file_name));
}

std::string_view TEXT_DIRECTORY_FILE_SUPPORT::bare_file_name_view(std::string_view file_name) {
  // Only a backslash separates folders here: "Data\a.txt" gives "a.txt", and a path ending in a
  // backslash gives an empty name.
  const std::size_t at = file_name.rfind('\\');
  return at == std::string_view::npos ? file_name : file_name.substr(at + 1);
}

}  // namespace qv7
