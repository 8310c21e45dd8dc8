#include "common/data/localization_text.hpp"

#include "common/core/failure.hpp"

namespace qv7 {

std::size_t LOCALIZATION_TEXT::key_position(const std::string& key) const {
  const std::vector<std::string>& keys = localization_keys();
  if (positions_.empty())
    for (std::size_t i = keys.size(); i-- > 0;) positions_[keys[i]] = i;  // the first of twins wins
  const auto found = positions_.find(key);
  if (found == positions_.end()) throw FAILURE("Unknown localization key " + key);
  return found->second;
}

const std::string& LOCALIZATION_TEXT::localized_text(const std::string& key) const {
  const std::size_t i = key_position(key);
  if (i >= localized_text_list_.size() || !localized_text_list_[i])
    throw FAILURE("No localized text for " + key);
  return *localized_text_list_[i];
}

void LOCALIZATION_TEXT::set_localized_text_list(const std::string& file_name) {
  std::vector<std::optional<std::string>> list;
  for (const std::string& key : localization_keys()) list.push_back(trimmed_key_value(key, file_name));
  localized_text_list_ = std::move(list);
}

bool LOCALIZATION_TEXT::localization_text_verified(const std::string& file_name) {
  for (const std::string& key : localization_keys()) {
    if (!file_has_key(key, file_name)) {
      last_localization_text_error_string_ = bare_file_name(file_name) + ":  Could not find " + key;
      return false;
    }
  }
  return true;
}

void LOCALIZATION_TEXT::update_localized_text_list(const std::string& file_name) {
  const std::vector<std::string>& keys = localization_keys();
  localized_text_list_.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (file_has_key(keys[i], file_name)) localized_text_list_[i] = trimmed_key_value(keys[i], file_name);
}

void LOCALIZATION_TEXT::set_localized_text(const std::string& key, const std::string& text) {
  const std::vector<std::string>& keys = localization_keys();
  localized_text_list_.resize(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].find(key) != std::string::npos) localized_text_list_[i] = text;
}

}  // namespace qv7
