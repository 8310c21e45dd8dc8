/*
 * Keeps one optional text per key, at the key's own index in the list from localization_keys. A
 * look-up turns the key into its index through a table built on first use, then reads the text
 * there, so the key list must keep its order once used. Loading replaces all texts, while updating
 * lays a file's texts over those present, so an update belongs after a load.
 */
#include "common/data/localization_text.hpp"

#include "common/core/failure.hpp"
#include "platform/fs/fs.hpp"

namespace qv7 {

std::size_t LOCALIZATION_TEXT::key_position(const std::string& key) const {
  const std::vector<std::string>& keys = localization_keys();
  // An empty table means it was not built yet; the second test skips the building when there are
  // no keys.
  if (positions_.empty() && !keys.empty()) {
    positions_.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) positions_.add(keys[i], i);
    positions_.seal();  // the first of twins wins
  }
  const std::size_t found = positions_.find(key);
  if (found == std::string::npos) throw FAILURE("Unknown localization key " + key);
  return found;
}

const std::vector<LOCALIZATION_TEXT::BUILT_IN_TEXT>& LOCALIZATION_TEXT::built_in_texts() const {
  static const std::vector<BUILT_IN_TEXT> none;
  return none;
}

const char* LOCALIZATION_TEXT::built_in_text(const std::string& key) const {
  for (const BUILT_IN_TEXT& entry : built_in_texts())
    if (key == entry.key) return entry.text;
  return nullptr;
}

const std::string& LOCALIZATION_TEXT::localized_text(const std::string& key) const {
  const std::size_t i = key_position(key);
  // The list is shorter than the key list until a load, an update or a set has sized it, so the
  // index is tested before the entry.
  if (i >= localized_text_list_.size() || !localized_text_list_[i])
    throw FAILURE("No localized text for " + key);
  return *localized_text_list_[i];
}

// Each loop reads the file once and looks every key up in an index of its
// text: the same answers as a read and a search per key.
void LOCALIZATION_TEXT::set_localized_text_list(const std::string& file_name) {
  const std::vector<std::string>& keys = localization_keys();
  // Filled apart from the member and moved in at the end, so an exception on the way leaves the
  // earlier texts in place.
  std::vector<std::optional<std::string>> list;
  if (!keys.empty()) {
    const std::string text = plat::read_file(file_name);
    const TEXT_KEY_INDEX index(text);
    for (const std::string& key : keys) {
      list.push_back(trimmed_text_key_value(key, text, &index));
      if (!list.back()) {
        if (const char* built_in = built_in_text(key)) list.back() = built_in;
      }
    }
  }
  localized_text_list_ = std::move(list);
}

bool LOCALIZATION_TEXT::localization_text_verified(const std::string& file_name) {
  const std::vector<std::string>& keys = localization_keys();
  if (keys.empty()) return true;
  const std::string text = plat::read_file(file_name);
  const TEXT_KEY_INDEX index(text);
  for (const std::string& key : keys) {
    // The built-in text is tried only for a key the file lacks, and one such key without it ends
    // the check.
    if (!text_has_key(key, text, &index) && !built_in_text(key)) {
      last_localization_text_error_string_ = bare_file_name(file_name) + ":  Could not find " + key;
      return false;
    }
  }
  return true;
}

void LOCALIZATION_TEXT::update_localized_text_list(const std::string& file_name) {
  const std::vector<std::string>& keys = localization_keys();
  // Resizing keeps the texts already there and adds entries without text for the rest.
  localized_text_list_.resize(keys.size());
  if (keys.empty()) return;
  const std::string text = plat::read_file(file_name);
  const TEXT_KEY_INDEX index(text);
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (text_has_key(keys[i], text, &index)) localized_text_list_[i] = trimmed_text_key_value(keys[i], text, &index);
}

void LOCALIZATION_TEXT::set_localized_text(const std::string& key, const std::string& text) {
  const std::vector<std::string>& keys = localization_keys();
  localized_text_list_.resize(keys.size());
  // Matches by containment, so "ROCKETS" also reaches "#ROCKETS=", and a key that stands twice
  // gets the text at both places.
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].find(key) != std::string::npos) localized_text_list_[i] = text;
}

}  // namespace qv7
