#pragma once
// Text helpers with 1-based character positions, so that positions read the
// same as in the rules that use them. Characters are single bytes.

#include <cstdint>
#include <string>

namespace qv7::str {

// Character at position i (1..count); outside is a FAILURE.
char item(const std::string& s, std::int32_t i);
// Characters a..b inclusive; empty when b < a. Positions must lie in 1..count
// (b may be a - 1).
std::string substring(const std::string& s, std::int32_t a, std::int32_t b);
// Position of the first c at or after start, 0 when there is none.
std::int32_t index_of(const std::string& s, char c, std::int32_t start = 1);
// Position of the first occurrence of pattern at or after start, 0 when none.
std::int32_t substring_index(const std::string& s, const std::string& pattern, std::int32_t start = 1);
bool has_substring(const std::string& s, const std::string& pattern);
std::int32_t count(const std::string& s);

std::string to_upper(std::string s);
std::string to_lower(std::string s);
// Without leading and trailing blanks, tabs, carriage returns and line feeds.
std::string trimmed(const std::string& s);

// An optional sign and decimal digits only, within the INTEGER range.
bool is_integer(const std::string& s);
// The value of an is_integer text; anything else is a FAILURE.
std::int32_t to_integer(const std::string& s);
// A decimal number in the C locale (as strtod reads it) filling the whole text.
bool is_real(const std::string& s);
double to_double(const std::string& s);

}  // namespace qv7::str
