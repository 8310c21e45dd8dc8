/*
 * Checks and compiles blocks that split a country's spending over the share keys a subclass
 * supplies. The check goes from form to value: share_form tests whole lines, and share_value
 * judges the numbers only after that and the other form passes succeed. Compiling uses shares,
 * which parses the same text again and reports nothing itself, so malformed text has to be caught
 * by the check.
 */
#include "common/scripts/allocation_script.hpp"

#include <algorithm>

#include "common/scripts/position_condition_checks.hpp"
#include "common/scripts/script_values.hpp"

namespace qv7 {

namespace {

using V = SCRIPT_VALUES;

// "percentage [maximum]": the pieces before, inside and after the group.
const char* const kShareForm = "[]";

}  // namespace

// The order counts: verify walks keyword_list from front to back and returns the first fault it
// meets. In a subclass that hands this list back, a country fault is therefore reported ahead of a
// bad share value.
std::vector<std::string> ALLOCATION_SCRIPT::allocation_keys(const std::vector<std::string>& share_keys) {
  std::vector<std::string> keys{"#NAME=", "#POPUP=", "#FLAG=", "#TYPE=", "#COUNTRY_ID=", "#TRIGGER=", "#LEVEL="};
  keys.insert(keys.end(), share_keys.begin(), share_keys.end());
  keys.push_back("#DATE=");
  const std::vector<std::string>& conditions = POSITION_CONDITION_CHECKS::keys();
  keys.insert(keys.end(), conditions.begin(), conditions.end());
  return keys;
}

std::vector<SCRIPT_FILE::POSITION_KEY> ALLOCATION_SCRIPT::position_keys() const {
  return condition_position_keys();
}

bool ALLOCATION_SCRIPT::verify(SCRIPT_CHECK& check) {
  const CAMPAIGN& campaign = check.campaign();
  // A pass runs only if the ones before it succeeded, so the value rules at the end can read
  // integers and bracketed pairs without repeating the form tests.
  return check.structure() && check.presence(keyword_list()) &&
         check.integers({"#FLAG=", "#TYPE=", "#COUNTRY_ID=", "#TRIGGER=", "#LEVEL="}) &&
         check.each_block([&](const SCRIPT_BLOCK& b) { return share_form(b); }) && check.date("#DATE=") &&
         POSITION_CONDITION_CHECKS::syntax_passes(check) &&
         check.each_block([&](const SCRIPT_BLOCK& b) -> SCRIPT_CHECK::FAULT {
           const std::vector<std::string>& shares = share_keys();
           for (const std::string& key : keyword_list()) {
             SCRIPT_CHECK::FAULT fault;
             if (key == "#COUNTRY_ID=")
               fault = country_fault(b);
             else if (std::find(shares.begin(), shares.end(), key) != shares.end())
               fault = share_value(b, key);
             else
               fault = standard_value(b, key);
             // Skipped once a fault is set, so the message of the earlier rule is kept.
             if (!fault) fault = POSITION_CONDITION_CHECKS::value_lines(campaign, b, key);
             if (fault) return fault;
           }
           return std::nullopt;
         });
}

// Every line of the block that holds a share key (the last in list order
// when it holds several) is "percentage [maximum]", both whole numbers.
SCRIPT_CHECK::FAULT ALLOCATION_SCRIPT::share_form(const SCRIPT_BLOCK& block) const {
  const std::vector<std::string>& shares = share_keys();
  for (std::int32_t n = block.first(); n <= block.last(); ++n) {
    const std::string& line = block.line(n);
    const std::string* key = nullptr;
    for (const std::string& share : shares)
      if (line.find(share) != std::string::npos) key = &share;
    if (!key) continue;
    // The cut is made by key length from the start of the line, so the key is taken to open it. It
    // can't run past the end, because the line contains the key.
    const std::string value = V::trimmed(line.substr(key->size()));
    const auto pieces = V::pieces(value, kShareForm);
    // The brackets are counted as well as split, so a second group is refused: "40 [3]" passes
    // with 40 and 3, "40 [3] [5]" does not.
    if (V::occurrences(value, '[') == 1 && V::occurrences(value, ']') == 1 && pieces && V::is_integer((*pieces)[0]) &&
        V::is_integer((*pieces)[1]))
      continue;
    return "Invalid " + *key + " " + value + "\nExpected format " + *key + " % [" + maximum_name() + "]";
  }
  return std::nullopt;
}

// The first line of the key: a percentage 0..100 and a maximum of 0 or more.
SCRIPT_CHECK::FAULT ALLOCATION_SCRIPT::share_value(const SCRIPT_BLOCK& block, const std::string& key) const {
  const std::string value = block.trimmed(key);
  std::vector<std::string> pieces = V::pieces(value, kShareForm).value_or(std::vector<std::string>());
  // Makes the indexes read below exist even when the split gave nothing.
  pieces.resize(3);
  const std::string head = "Invalid " + V::key_name(key) + " " + value;
  const std::int32_t percentage = V::integer(pieces[0]);
  if (percentage < 0 || percentage > 100) return head + " % value;  expected range [0, 100]";
  if (V::integer(pieces[1]) < 0) return head + " [" + maximum_name() + "];  expected >= 0";
  return std::nullopt;
}

ref<ARRAY<ref<ARRAY<std::int32_t>>>> ALLOCATION_SCRIPT::shares(const SCRIPT_BLOCK& block) const {
  const std::vector<std::string>& keys = share_keys();
  const auto count = static_cast<std::int32_t>(keys.size());
  auto result = std::make_shared<ARRAY<ref<ARRAY<std::int32_t>>>>(0, count - 1);
  for (std::int32_t i = 0; i < count; ++i) {
    std::vector<std::string> pieces =
        V::pieces(block.trimmed(keys[static_cast<std::size_t>(i)]), kShareForm).value_or(std::vector<std::string>());
    pieces.resize(3);
    // A new inner array for each share, so entries never alias one another. The two puts need a
    // width of at least 2; with a width of 4, "40 [3]" becomes 40, 3, 0, 0.
    auto share = std::make_shared<ARRAY<std::int32_t>>(0, share_width() - 1);
    share->put(V::integer(pieces[0]), 0);
    share->put(V::integer(pieces[1]), 1);
    result->put(share, i);
  }
  return result;
}

}  // namespace qv7
