#pragma once
// The first occurrence in a text of each key of the form "#NAME=", found in
// one pass over the text. The localization looks up some 1,600 such keys in
// one file; a search of the whole text per key read the file that many times.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/data/first_position_table.hpp"

namespace qv7 {

class TEXT_KEY_INDEX {
 public:
  // The text must outlive the index and stay unchanged.
  explicit TEXT_KEY_INDEX(const std::string& text);

  // Exactly text.find(key): from the index for a key of the indexed form,
  // by a search of the text for any other key.
  std::size_t find(const std::string& key) const;

 private:
  // "#", then no "#", "=" or line end, then "=": an occurrence of such a key
  // starts at a "#" of the text and ends at the first "=" after it.
  static bool indexed_form(std::string_view key);

  const std::string& text_;
  FIRST_POSITION_TABLE first_;
};

}  // namespace qv7
