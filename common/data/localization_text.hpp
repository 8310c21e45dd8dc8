#pragma once
// The user-visible texts, looked up by key ("#MPP=") from "localization.txt".
// Heirs supply the program's key list; the n-th text belongs to the n-th key.
// A key the program added after the list a translation is written from has a
// built-in text, so that a file which lacks it still starts the program.

#include <optional>
#include <string>
#include <vector>

#include "common/data/first_position_table.hpp"
#include "common/data/text_directory_file_support.hpp"

namespace qv7 {

class LOCALIZATION_TEXT : public virtual TEXT_DIRECTORY_FILE_SUPPORT {
 public:
  // The program's keys in list order; a key may stand twice (look-ups find
  // the first).
  virtual const std::vector<std::string>& localization_keys() const = 0;

  // The text that serves for a key the file lacks.
  struct BUILT_IN_TEXT {
    const char* key;
    const char* text;
  };
  // The program's keys that a file may lack, with their texts; none here.
  virtual const std::vector<BUILT_IN_TEXT>& built_in_texts() const;

  // The text of the key. A key outside the list is a programming error and a
  // key whose text was not found has none: both raise a failure.
  const std::string& localized_text(const std::string& key) const;
  // One text per key, from the first line of the file that contains the key
  // (trimmed); the built-in text, or else Void, where the file lacks the key.
  void set_localized_text_list(const std::string& file_name);
  // Whether the file holds every key that has no built-in text; when not,
  // names the first missing key in last_localization_text_error_string.
  bool localization_text_verified(const std::string& file_name);
  // Replaces the texts of the keys that the file holds; others keep theirs.
  void update_localized_text_list(const std::string& file_name);
  // Sets the text of every key of the list that contains key.
  void set_localized_text(const std::string& key, const std::string& text);

  const std::vector<std::optional<std::string>>& localized_text_list() const { return localized_text_list_; }
  const std::string& last_localization_text_error_string() const { return last_localization_text_error_string_; }

 private:
  std::size_t key_position(const std::string& key) const;
  // The key's built-in text, or null.
  const char* built_in_text(const std::string& key) const;

  std::vector<std::optional<std::string>> localized_text_list_;
  std::string last_localization_text_error_string_;
  // First position of each key, built on first look-up. It views the key
  // list, which outlives the object.
  mutable FIRST_POSITION_TABLE positions_;
};

}  // namespace qv7
