#pragma once
// A settings file: one setting per line, the key, a blank and a decimal
// number ("#GRID= 0"). Every value is held as a REAL in the order of the
// heir's key list; a switch is on when its value is 1.

#include <string>
#include <unordered_map>
#include <vector>

#include "common/data/text_directory_file_support.hpp"

namespace qv7 {

class SETTINGS_TEXT : public virtual TEXT_DIRECTORY_FILE_SUPPORT {
 public:
  virtual const std::vector<std::string>& settings_keys() const = 0;

  // The value of the key; a key outside the list is a programming error.
  float setting_value(const std::string& key) const;
  // Reads every key's value. A missing key or a value that is not a number
  // raises a failure naming the file and the key.
  void set_settings_list(const std::string& file_name);
  // Whether the file holds every key, each with a number; when not, the
  // reason is in last_settings_text_error_string.
  bool settings_text_verified(const std::string& file_name);

  // Changes a number in the file: replaces key + " " + the current value (in
  // its "%g" form) by key + " " + the new value wherever it stands as a whole
  // value (up to the line end or white space), then reloads the list. When
  // the file does not hold the current value in that form ("1024.0" for
  // 1024), nothing is written and a failure says so.
  void change_setting(const std::string& key, float value, const std::string& file_name);
  // Sets a switch: the line key + " 0" or key + " 1" is replaced by the other
  // (nothing to do when it is already so), then the list is reloaded; a file
  // that holds neither line raises a failure.
  void change_switch(const std::string& key, bool on, const std::string& file_name);

  const std::vector<float>& settings_list() const { return settings_list_; }
  const std::string& last_settings_text_error_string() const { return last_settings_text_error_string_; }

 private:
  std::size_t key_position(const std::string& key) const;

  std::vector<float> settings_list_;
  std::string last_settings_text_error_string_;
  mutable std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace qv7
