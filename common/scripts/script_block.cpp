/*
 * Looks up keys in one block by scanning its lines from first_ to last_ at each call; nothing is
 * cached. The single-value readers all go through value and so see the first matching line, while
 * values and the position lists gather every match. The block keeps just a pointer to the text,
 * which must outlive it.
 */
#include "common/scripts/script_block.hpp"

#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/map_position.hpp"
#include "common/scripts/script_text.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

const std::string& SCRIPT_BLOCK::line(std::int32_t n) const { return text_->line(n); }

bool SCRIPT_BLOCK::has(const std::string& key) const { return value(key).has_value(); }

std::optional<std::string> SCRIPT_BLOCK::value(const std::string& key) const {
  for (std::int32_t n = first_; n <= last_; ++n) {
    const std::string& line = text_->line(n);
    // "#TYPE= 2" gives " 2", blank included. substr cannot run past the end, because a line that
    // holds the key is at least as long as the key.
    if (line.find(key) != std::string::npos) return line.substr(key.size());
  }
  return std::nullopt;
}

std::string SCRIPT_BLOCK::trimmed(const std::string& key) const {
  return SCRIPT_VALUES::trimmed(value(key).value_or(std::string()));
}

// A missing key is converted as an empty string, so a caller who must tell the two apart needs has
// or value.
std::int32_t SCRIPT_BLOCK::integer(const std::string& key) const {
  return SCRIPT_VALUES::integer(value(key).value_or(std::string()));
}

// Any number other than 1, such as 2, counts as false.
bool SCRIPT_BLOCK::flag(const std::string& key) const { return integer(key) == 1; }

ref<DATE> SCRIPT_BLOCK::date(const std::string& key) const { return SCRIPT_VALUES::date(trimmed(key)); }

std::vector<std::string> SCRIPT_BLOCK::values(const std::string& key) const {
  std::vector<std::string> result;
  for (std::int32_t n = first_; n <= last_; ++n) {
    const std::string& line = text_->line(n);
    if (line.find(key) != std::string::npos) result.push_back(SCRIPT_VALUES::trimmed(line.substr(key.size())));
  }
  return result;
}

ref<GAME_LIST<ref<MAP_POSITION>>> SCRIPT_BLOCK::positions(const std::string& key, bool skip_empty) const {
  auto list = std::make_shared<GAME_LIST<ref<MAP_POSITION>>>();
  // Without skip_empty an empty value is still passed to the conversion and its result added.
  for (const std::string& value : values(key))
    if (!skip_empty || !value.empty()) list->extend(SCRIPT_VALUES::position(value));
  return list;
}

ref<GAME_LIST<ref<ANY>>> SCRIPT_BLOCK::position_values(const std::string& key) const {
  auto list = std::make_shared<GAME_LIST<ref<ANY>>>();
  for (const std::string& value : values(key)) list->extend(SCRIPT_VALUES::position(value));
  return list;
}

}  // namespace qv7
