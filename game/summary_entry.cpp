/*
 * Joins a summary text and its country id into one string by appending the decimal id, and splits
 * it again by trying the last two characters as an integer, then a single last digit, then id 7
 * with the whole text kept.
 */
#include "game/summary_entry.hpp"

#include <cctype>

namespace qv7::game {

namespace {

// The text's integer test: optional leading blanks, an optional sign,
// digits, optional trailing blanks.
bool reads_as_integer(const std::string& s, std::int32_t& value) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const std::size_t first_digit = i;
  // The caller passes two characters, so n stays at 99 or below.
  std::int32_t n = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) n = n * 10 + (s[i++] - '0');
  if (i == first_digit) return false;
  while (i < s.size() && s[i] == ' ') ++i;
  if (i != s.size()) return false;
  value = negative ? -n : n;
  return true;
}

}  // namespace

std::string joined_summary_entry(const SUMMARY_ENTRY& entry) {
  return entry.text + std::to_string(entry.country_id);
}

SUMMARY_ENTRY split_summary_entry(const std::string& stored) {
  const std::size_t c = stored.size();
  std::int32_t id = 0;
  if (c >= 2 && reads_as_integer(stored.substr(c - 2), id)) return {stored.substr(0, c - 2), id};
  // For "Paris.3" the pair ".3" is no integer, so the 3 alone becomes the id.
  if (c >= 1 && std::isdigit(static_cast<unsigned char>(stored[c - 1]))) {
    return {stored.substr(0, c - 1), stored[c - 1] - '0'};
  }
  return {stored, 7};
}

}  // namespace qv7::game
