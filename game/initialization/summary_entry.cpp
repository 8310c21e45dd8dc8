/*
 * Packs a summary line's text and country id into one string and takes them apart again by the
 * digits at its end.
 */
#include "game/initialization/summary_entry.hpp"

namespace qv7::game {

namespace {

bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string joined_summary_entry(const SUMMARY_ENTRY& entry) {
  return entry.text + std::to_string(entry.country_id);
}

SUMMARY_ENTRY split_summary_entry(const std::string& stored) {
  const std::size_t c = stored.size();
  // Two digits are tried before one: "Paris12" gives 12, "Paris5" gives 5.
  if (c >= 2 && ascii_digit(stored[c - 2]) && ascii_digit(stored[c - 1]))
    return {stored.substr(0, c - 2), (stored[c - 2] - '0') * 10 + (stored[c - 1] - '0')};
  if (c >= 1 && ascii_digit(stored[c - 1])) return {stored.substr(0, c - 1), stored[c - 1] - '0'};
  return {stored, 7};
}

}  // namespace qv7::game
