#pragma once
// One line of an end-of-turn summary: the text shown and the country whose
// flag goes with it (0 or 7: no flag). The stored form of saved games joins
// the two into one text ending in the id's digits.

#include <cstdint>
#include <string>

namespace qv7::game {

struct SUMMARY_ENTRY {
  std::string text;
  std::int32_t country_id = 0;

  bool operator==(const SUMMARY_ENTRY&) const = default;
};

// The stored form: the text followed by the id in decimal.
std::string joined_summary_entry(const SUMMARY_ENTRY& entry);
// From the stored form: the last two characters when both are ASCII digits,
// else the last one when it is, are the id and are cut off; otherwise the id
// is 7 and the text whole. Blanks and signs stay text: a saved or received
// game never gives a negative id, and a text ending in a blank comes back
// whole.
SUMMARY_ENTRY split_summary_entry(const std::string& stored);

}  // namespace qv7::game
