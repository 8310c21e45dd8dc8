/*
 * Holds the text side of the validation: reading files into lines, small tests for numbers and
 * names, and the checks of localization, settings, templates and file lists built on them. The
 * checks take text already in memory and return their faults as a list, empty when there are none,
 * so they work before a file is written as well as after. Keys are searched for anywhere in a
 * line, and a key that does not begin its line is then reported.
 */
#include "support_check.hpp"

#include <fstream>
#include <sstream>

namespace qv7::tools {

namespace {

// A fixed set of characters, so the result does not change with the locale.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(const std::string& s, std::size_t i) {
  while (i < s.size() && is_digit(s[i])) ++i;
  return i;
}

// Counts lines, not occurrences: a key twice on one line counts once. The leading "#" matters, as
// "#SAVE=" is not found inside "#AUTOSAVE=".
std::size_t count_lines_with(const std::vector<std::string>& lines, const std::string& key) {
  std::size_t n = 0;
  for (const auto& line : lines)
    if (line.find(key) != std::string::npos) ++n;
  return n;
}

// The pointer leads into the caller's vector and is valid while that vector is unchanged; null
// when no line holds the key.
const std::string* first_line_with(const std::vector<std::string>& lines, const std::string& key) {
  for (const auto& line : lines)
    if (line.find(key) != std::string::npos) return &line;
  return nullptr;
}

}  // namespace

std::string read_text(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are. The stored object files are read through here too,
  // and a line-end conversion would damage them.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in(text);
  while (std::getline(in, line)) {
    // Accepts both line-end forms: "a\r\nb\n" gives "a" and "b". The final line end adds no empty
    // line, and an empty text gives no lines at all.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> read_list(const std::filesystem::path& file) {
  std::vector<std::string> entries;
  // Blank lines are dropped, but the others keep their outer blanks, which then belong to the key
  // or path.
  for (auto& line : split_lines(read_text(file)))
    if (!trimmed(line).empty()) entries.push_back(line);
  return entries;
}

std::string trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && is_space(text[b])) ++b;
  while (e > b && is_space(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::filesystem::path host_path(const std::filesystem::path& folder, const std::string& list_entry) {
  std::filesystem::path p = folder;
  std::string part;
  for (char c : list_entry) {
    if (c == '\\') {
      p /= part;
      part.clear();
    } else {
      part += c;
    }
  }
  return p / part;
}

bool is_settings_number(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t int_start = i;
  i = skip_digits(s, i);
  // Digits on one side of the point are enough: "5." and ".5" pass, "." does not.
  bool digits = i > int_start;
  if (i < s.size() && s[i] == '.') {
    const std::size_t frac_start = ++i;
    i = skip_digits(s, i);
    digits = digits || i > frac_start;
  }
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t exp_start = i;
    i = skip_digits(s, i);
    // An exponent mark needs digits after it: "1e3" and "1e-3" pass, "1e" and "1e+" do not.
    if (i == exp_start) return false;
  }
  while (i < s.size() && s[i] == ' ') ++i;
  // Anything left over fails the test, as in "5 6" or "5x". A tab fails too, since just the blank
  // is skipped.
  return i == s.size();
}

bool is_script_integer(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t start = i;
  i = skip_digits(s, i);
  if (i == start) return false;
  while (i < s.size() && s[i] == ' ') ++i;
  return i == s.size();
}

bool is_safe_folder_name(const std::string& text) {
  // At most 64 characters; the first may not be a blank, point or minus, the last not a blank or
  // point.
  if (text.empty() || text.size() > 64) return false;
  if (text.front() == ' ' || text.front() == '.' || text.front() == '-') return false;
  if (text.back() == ' ' || text.back() == '.') return false;
  for (char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || is_digit(c) || c == ' ' || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

const std::vector<std::string>& folder_name_keys() {
  static const std::vector<std::string> keys{"#SAVE=",     "#AUTOSAVE=",          "#MULTIPLAYER=",
                                             "#CAMPAIGNS=", "#SAVED_GAME_TEXT_2=", "#SAVED_GAME_TEXT_3=",
                                             "#SAVED_GAME_TEXT_4="};
  return keys;
}

Problems check_localization(const std::string& text, const std::vector<std::string>& keys,
                            const std::set<std::string>& may_lack) {
  Problems problems;
  const auto lines = split_lines(text);
  for (const auto& key : keys) {
    const std::size_t n = count_lines_with(lines, key);
    if (n == 0) {
      if (!may_lack.count(key)) problems.push_back("missing key " + key);
      continue;
    }
    if (n > 1) problems.push_back("key " + key + " stands on " + std::to_string(n) + " lines");
    // The pointer cannot be null here, since at least one line was counted.
    const std::string& line = *first_line_with(lines, key);
    if (line.compare(0, key.size(), key) != 0) problems.push_back("key " + key + " does not begin its line");
    const std::string value = trimmed(line.substr(std::min(line.size(), key.size())));
    if (value.empty()) problems.push_back("key " + key + " has no text");
    if (value.find('#') != std::string::npos) problems.push_back("text of " + key + " holds a number sign");
  }
  // These keys are tested whether or not the caller listed them. An absent one is passed over, as
  // its absence is a matter for the loop above.
  for (const auto& key : folder_name_keys()) {
    const std::string* line = first_line_with(lines, key);
    if (line && !is_safe_folder_name(trimmed(line->substr(key.size()))))
      problems.push_back("text of " + key + " is not a safe folder name");
  }
  return problems;
}

Problems check_settings(const std::string& text, const std::vector<std::string>& keys) {
  Problems problems;
  const auto lines = split_lines(text);
  for (const auto& key : keys) {
    const std::size_t n = count_lines_with(lines, key);
    if (n == 0) {
      problems.push_back("missing setting " + key);
      continue;
    }
    if (n > 1) problems.push_back("setting " + key + " stands on " + std::to_string(n) + " lines");
    const std::string& line = *first_line_with(lines, key);
    // Writers find a setting by "key, one blank, value": keep that form.
    if (line.compare(0, key.size(), key) != 0 || line.size() < key.size() + 2 || line[key.size()] != ' ' ||
        line[key.size() + 1] == ' ')
      problems.push_back("setting " + key + " is not written as key, blank, value");
    // The rest of the line includes the blank after the key, which the number test skips. Two
    // blanks before a 5 pass here but fail the form test above.
    if (!is_settings_number(line.substr(std::min(line.size(), key.size()))))
      problems.push_back("setting " + key + " is not a number");
  }
  return problems;
}

Problems check_template(const std::string& text) {
  Problems problems;
  const auto lines = split_lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string t = trimmed(lines[i]);
    // Just a brace alone on its line counts; one that follows other text is not reported. Line
    // numbers in the message start at 1.
    if (t == "{" || t == "}") problems.push_back("line " + std::to_string(i + 1) + " is a block brace");
  }
  if (lines.empty()) problems.push_back("template is empty");
  return problems;
}

Problems check_files_exist(const std::filesystem::path& folder, const std::vector<std::string>& entries) {
  Problems problems;
  // With an error code the lookup does not throw: a path that cannot be examined counts as
  // missing.
  std::error_code ec;
  for (const auto& entry : entries)
    if (!std::filesystem::is_regular_file(host_path(folder, entry), ec)) problems.push_back("missing file " + entry);
  return problems;
}

}  // namespace qv7::tools
