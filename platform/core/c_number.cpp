/*
 * Parsing walks the text by hand against a strict decimal grammar and passes just the number
 * itself to std::from_chars, so the user's locale plays no part and "inf" or "nan" never reaches
 * it. Formatting uses std::to_chars for the same independence.
 */
#include "platform/core/c_number.hpp"

#include <charconv>
#include <cstdio>

namespace plat {

namespace {
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
}  // namespace

std::optional<double> parse_c_decimal(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && is_blank(text[i])) ++i;
  const std::size_t start = i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < n && is_digit(text[i])) ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && is_digit(text[i])) ++i, ++digits;
  }
  // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+" end
  // here.
  if (digits == 0) return std::nullopt;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    // The look-ahead index leaves i alone until a digit is found; "1e" and "1e+" reject the whole
    // text.
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && is_digit(text[j])) {
      while (j < n && is_digit(text[j])) ++j;
      i = j;
    } else {
      return std::nullopt;
    }
  }
  const std::size_t end = i;
  while (i < n && is_blank(text[i])) ++i;
  // Anything but blanks after the number rejects it: "12 px" gives nothing.
  if (i != n) return std::nullopt;
  // from_chars takes no leading '+'.
  std::size_t from = start;
  if (text[from] == '+') ++from;
  double value = 0;
  const auto result = std::from_chars(text.data() + from, text.data() + end, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: give what strtod would.
    return std::nullopt;
  }
  if (result.ec != std::errc{} || result.ptr != text.data() + end) return std::nullopt;
  return value;
}

std::string format_c_g(double value) {
  // std::to_chars is locale-independent; "%g" through to_chars with precision 6.
  char buffer[64];
  // The longest results, such as "-1.23457e-308", are far shorter than the buffer, so no error
  // check is needed.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

}  // namespace plat
