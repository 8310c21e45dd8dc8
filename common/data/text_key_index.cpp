#include "common/data/text_key_index.hpp"

namespace qv7 {

bool TEXT_KEY_INDEX::indexed_form(std::string_view key) {
  return key.size() >= 2 && key.front() == '#' && key.back() == '=' &&
         key.substr(1, key.size() - 2).find_first_of("#=\r\n") == std::string_view::npos;
}

TEXT_KEY_INDEX::TEXT_KEY_INDEX(const std::string& text) : text_(text) {
  // Each "#" opens a candidate that the next "#", "=" or line end closes, so
  // every character is looked at once, whatever the text holds.
  const std::string_view all(text);
  std::size_t at = all.find('#');
  while (at != std::string_view::npos) {
    const std::size_t end = all.find_first_of("#=\r\n", at + 1);
    if (end == std::string_view::npos) break;
    if (all[end] == '=') first_.add(all.substr(at, end + 1 - at), at);
    at = all[end] == '#' ? end : all.find('#', end + 1);
  }
  first_.seal();  // the earliest occurrence stays
}

std::size_t TEXT_KEY_INDEX::find(const std::string& key) const {
  if (!indexed_form(key)) return text_.find(key);
  return first_.find(key);
}

}  // namespace qv7
