/*
 * The position helpers subtract 1 before asking std::string and add 1 to what it finds, which
 * leaves 0 free to mean not found. The number readers pair a test with a conversion: to_integer
 * and to_double first run is_integer and is_real and throw on a refusal, so the conversion that
 * follows sees only accepted text.
 */
#include "common/core/str.hpp"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>

#include "common/core/failure.hpp"

namespace qv7::str {

namespace {
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::int32_t count(const std::string& s) { return static_cast<std::int32_t>(s.size()); }

char item(const std::string& s, std::int32_t i) {
  if (i < 1 || i > count(s)) throw FAILURE("Character position " + std::to_string(i) + " outside the text");
  return s[static_cast<std::size_t>(i - 1)];
}

std::string substring(const std::string& s, std::int32_t a, std::int32_t b) {
  // Tested before the bounds, so a reversed range is empty wherever it lies: 9..3 of a
  // four-character text does not throw.
  if (b < a) return {};
  if (a < 1 || b > count(s)) throw FAILURE("Substring " + std::to_string(a) + ".." + std::to_string(b) + " outside the text");
  return s.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
}

std::int32_t index_of(const std::string& s, char c, std::int32_t start) {
  if (start < 1) start = 1;
  if (start > count(s)) return 0;
  const auto at = s.find(c, static_cast<std::size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<std::int32_t>(at) + 1;
}

std::int32_t substring_index(const std::string& s, const std::string& pattern, std::int32_t start) {
  if (start < 1) start = 1;
  // One past the end is still searched, because an empty pattern matches there: in "abc" from 4 it
  // gives 4.
  if (start > count(s) + 1) return 0;
  const auto at = s.find(pattern, static_cast<std::size_t>(start - 1));
  return at == std::string::npos ? 0 : static_cast<std::int32_t>(at) + 1;
}

bool has_substring(const std::string& s, const std::string& pattern) { return s.find(pattern) != std::string::npos; }

std::string to_upper(std::string s) {
  // The cast matters for bytes above 127: a negative char passed to toupper is undefined
  // behaviour.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string to_lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trimmed(const std::string& s) {
  std::size_t first = 0, last = s.size();
  while (first < last && is_blank(s[first])) ++first;
  while (last > first && is_blank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

bool is_integer(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  // Refuses an empty text and a lone sign; s[0] below therefore exists.
  if (i == s.size()) return false;
  std::int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    value = value * 10 + (s[i] - '0');
    // Checked after every digit, so a long text cannot overflow value. 2147483648 gets through
    // here because it is valid after a minus; the final return refuses it otherwise.
    if (value > 2147483648LL) return false;
  }
  return s[0] == '-' || value <= 2147483647LL;
}

std::int32_t to_integer(const std::string& s) {
  if (!is_integer(s)) throw FAILURE("Not an integer: " + s);
  return static_cast<std::int32_t>(std::strtoll(s.c_str(), nullptr, 10));
}

bool is_real(const std::string& s) {
  // strtod skips leading blanks itself, so " 5" would otherwise pass the end test.
  if (s.empty() || is_blank(s.front())) return false;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
  // number.
  errno = 0;
  char* end = nullptr;
  std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && errno != ERANGE;
}

double to_double(const std::string& s) {
  if (!is_real(s)) throw FAILURE("Not a number: " + s);
  return std::strtod(s.c_str(), nullptr);
}

}  // namespace qv7::str
