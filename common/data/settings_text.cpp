#include "common/data/settings_text.hpp"

#include "common/core/failure.hpp"
#include "platform/core/c_number.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

std::size_t SETTINGS_TEXT::key_position(const std::string& key) const {
  const std::vector<std::string>& keys = settings_keys();
  if (positions_.empty())
    for (std::size_t i = keys.size(); i-- > 0;) positions_[keys[i]] = i;
  const auto found = positions_.find(key);
  if (found == positions_.end()) throw FAILURE("Unknown settings key " + key);
  return found->second;
}

float SETTINGS_TEXT::setting_value(const std::string& key) const {
  const std::size_t i = key_position(key);
  if (i >= settings_list_.size()) throw FAILURE("Settings not loaded: " + key);
  return settings_list_[i];
}

// Each loop reads the file once and looks every key up in an index of its
// text: the same answers as a read and a search per key.
void SETTINGS_TEXT::set_settings_list(const std::string& file_name) {
  const std::vector<std::string>& keys = settings_keys();
  std::vector<float> list;
  const std::string content = keys.empty() ? std::string() : plat::read_file(file_name);
  const TEXT_KEY_INDEX index(content);
  for (const std::string& key : keys) {
    const std::optional<std::string> text = text_key_value(key, content, &index);
    if (!text) throw FAILURE(bare_file_name(file_name) + ":  Could not find " + key);
    const std::optional<double> value = plat::parse_c_decimal(*text);
    if (!value)
      throw FAILURE(bare_file_name(file_name) + ":  " + key.substr(0, key.size() - 1) + " is not a valid number");
    list.push_back(static_cast<float>(*value));
  }
  settings_list_ = std::move(list);
}

bool SETTINGS_TEXT::settings_text_verified(const std::string& file_name) {
  const std::vector<std::string>& keys = settings_keys();
  if (keys.empty()) return true;
  const std::string content = plat::read_file(file_name);
  const TEXT_KEY_INDEX index(content);
  for (const std::string& key : keys) {
    if (!text_has_key(key, content, &index)) {
      last_settings_text_error_string_ = bare_file_name(file_name) + ":  Could not find " + key;
      return false;
    }
  }
  for (const std::string& key : keys) {
    const std::optional<std::string> text = text_key_value(key, content, &index);
    if (!text || !plat::parse_c_decimal(*text)) {
      // The key without its final "=".
      last_settings_text_error_string_ =
          bare_file_name(file_name) + ":  " + key.substr(0, key.size() - 1) + " is not a valid number";
      return false;
    }
  }
  return true;
}

namespace {

// Replaces old_text by new_text where it stands as a whole value: followed by
// the end of its line, the end of the file or white space. A plain substring
// replacement would also hit "#X= 10" inside "#X= 10.5" and corrupt it.
// Returns the number of replacements; the file is only rewritten when >0.
int replace_whole_value(const std::string& old_text, const std::string& new_text, const std::string& file_name) {
  const std::string content = plat::read_file(file_name);
  std::string result;
  int count = 0;
  std::size_t at = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t found = content.find(old_text, from);
    if (found == std::string::npos) break;
    const std::size_t end = found + old_text.size();
    const char next = end < content.size() ? content[end] : '\n';
    if (next == '\n' || next == '\r' || next == ' ' || next == '\t') {
      result.append(content, at, found - at);
      result += new_text;
      at = end;
      ++count;
    }
    from = end;
  }
  if (count == 0) return 0;
  result.append(content, at, std::string::npos);
  plat::write_file_atomic(file_name, result);
  return count;
}

}  // namespace

void SETTINGS_TEXT::change_setting(const std::string& key, float value, const std::string& file_name) {
  const std::string old_text = key + " " + plat::format_c_g(setting_value(key));
  const std::string new_text = key + " " + plat::format_c_g(value);
  if (replace_whole_value(old_text, new_text, file_name) == 0)
    throw FAILURE(bare_file_name(file_name) + ":  " + old_text + " not found; the setting was not changed");
  set_settings_list(file_name);
}

void SETTINGS_TEXT::change_switch(const std::string& key, bool on, const std::string& file_name) {
  const std::string wanted = key + (on ? " 1" : " 0");
  const std::string other = key + (on ? " 0" : " 1");
  if (file_has_line(other, file_name)) {
    replace_whole_value(other, wanted, file_name);
  } else if (!file_has_line(wanted, file_name)) {
    throw FAILURE(bare_file_name(file_name) + ":  " + other + " not found; the setting was not changed");
  }
  set_settings_list(file_name);
}

}  // namespace qv7
