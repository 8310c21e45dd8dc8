/*
 * Tests and converts the texts found in script files, and looks up positions on the campaign's map
 * layers. Most forms come as a pair: a strict test for the check of a script and a tolerant
 * conversion for its compiling, which does not report bad text. Dates, positions and bracket
 * groups are cut into pieces first and rest on the whole number functions. The functions keep no
 * state, so they can be called in any order, but a conversion gives the intended value only for
 * text that its test accepts.
 */
#include "common/scripts/script_values.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/core/date.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"

namespace qv7 {

namespace {

bool is_white(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits from at on, as a value clamped to a little above the 32-bit range.
std::int64_t digits_value(const std::string& text, std::size_t& at) {
  // Growth stops once the value has passed the 32-bit maximum, but the digits are still consumed
  // so that at ends behind them. "99999999999" stays at 9999999999 after ten digits: too large for
  // 32 bits, far from overflowing 64.
  std::int64_t value = 0;
  while (at < text.size() && is_digit(text[at])) {
    if (value <= std::numeric_limits<std::int32_t>::max()) value = value * 10 + (text[at] - '0');
    ++at;
  }
  return value;
}

}  // namespace

// Text of white space only gives an empty string: first runs up to last, and the second loop then
// has nothing to do.
std::string SCRIPT_VALUES::trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_white(text[first])) ++first;
  while (last > first && is_white(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::int32_t SCRIPT_VALUES::occurrences(const std::string& text, char c) {
  std::int32_t n = 0;
  for (char x : text) n += x == c ? 1 : 0;
  return n;
}

// Parses by hand so that the whole text must match, not just its start: "12x" stops at the x and
// is refused.
bool SCRIPT_VALUES::is_integer(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  const std::size_t digits_start = at;
  const std::int64_t value = digits_value(text, at);
  // A sign alone, or an empty text, moves at no further than digits_start.
  if (at == digits_start) return false;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at != text.size()) return false;
  // The negative side reaches one further: "-2147483648" passes while "2147483648" does not.
  const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                                      : std::numeric_limits<std::int32_t>::max();
  return value <= limit;
}

// Follows the same steps as is_integer but does not look at what comes after the digits. The sign
// is applied before the clamp, so a long negative number ends at the minimum and not at the
// maximum.
std::int32_t SCRIPT_VALUES::integer(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  std::int64_t value = digits_value(text, at);
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

bool SCRIPT_VALUES::is_real(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  // Counts digits on both sides of the point together, so "5." and ".5" pass and "." alone is
  // refused.
  std::size_t digits = 0;
  while (at < text.size() && is_digit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && is_digit(text[at])) ++at, ++digits;
  }
  if (digits == 0) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    std::size_t exponent_digits = 0;
    while (at < text.size() && is_digit(text[at])) ++at, ++exponent_digits;
    // An exponent mark needs digits of its own: "1e5" passes, "1e" and "1e+" do not.
    if (exponent_digits == 0) return false;
  }
  while (at < text.size() && text[at] == ' ') ++at;
  return at == text.size();
}

double SCRIPT_VALUES::real(const std::string& text) {
  // strtod also reads forms such as "inf" or hexadecimal numbers; this test keeps them out.
  if (!is_real(text)) return 0.0;
  // The form above is a subset of what strtod reads; out of range gives
  // HUGE_VAL or 0, both harmless here.
  errno = 0;
  return std::strtod(text.c_str(), nullptr);
}

bool SCRIPT_VALUES::is_date(const std::string& text) {
  const std::string value = trimmed(text);
  std::size_t at = 0;
  // Reads a run of least to most digits at the current place and moves at past it. A digit left
  // over after most fails the run, so "19400/1/1" is refused at its fifth digit.
  auto number = [&](std::size_t least, std::size_t most, std::int32_t& out) {
    const std::size_t start = at;
    out = 0;
    while (at < value.size() && is_digit(value[at]) && at - start < most) out = out * 10 + (value[at++] - '0');
    return at - start >= least && (at >= value.size() || !is_digit(value[at]));
  };
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  // The order of the tests matters: the bound is tested before the character is read, and the
  // slash is stepped over in the same expression.
  if (!number(4, 4, year) || at >= value.size() || value[at++] != '/') return false;
  if (!number(1, 2, month) || at >= value.size() || value[at++] != '/') return false;
  if (!number(1, 2, day) || at != value.size()) return false;
  // The shape alone would let a month of 13 through; the calendar test decides.
  return DATE::is_valid(year, month, day);
}

ref<DATE> SCRIPT_VALUES::date(const std::string& text) {
  // Once this passes, both slashes exist and the cuts below need no test. For "1939/9/1" they are
  // at 4 and 6, which gives "1939", "9" and "1".
  if (!is_date(text)) return nullptr;
  const std::string value = trimmed(text);
  const std::size_t first = value.find('/');
  const std::size_t second = value.find('/', first + 1);
  auto result = std::make_shared<DATE>();
  result->make(integer(value.substr(0, first)), integer(value.substr(first + 1, second - first - 1)),
               integer(value.substr(second + 1)));
  return result;
}

// A successful cut has one piece more than the form has characters. Extra delimiters are not
// noticed: the form "," cuts "1,2,3" into "1" and "2,3". Callers that need an exact number count
// them with occurrences first.
std::optional<std::vector<std::string>> SCRIPT_VALUES::pieces(const std::string& value, const std::string& form) {
  std::vector<std::string> result;
  std::size_t at = 0;
  for (char delimiter : form) {
    const std::size_t found = value.find(delimiter, at);
    if (found == std::string::npos) return std::nullopt;
    result.push_back(value.substr(at, found - at));
    at = found + 1;
  }
  result.push_back(value.substr(at));
  return result;
}

std::vector<std::string> SCRIPT_VALUES::pieces_or_empty(const std::string& value, const std::string& form,
                                                        std::size_t count) {
  std::optional<std::vector<std::string>> found = pieces(value, form);
  if (!found) found = std::vector<std::string>();
  // Pads or cuts to count, so a caller may index up to count - 1 whether or not the cut succeeded.
  found->resize(count);
  return *found;
}

bool SCRIPT_VALUES::is_position(const std::string& value) {
  if (occurrences(value, ',') != 1) return false;
  const std::size_t comma = value.find(',');
  return is_integer(value.substr(0, comma)) && is_integer(value.substr(comma + 1));
}

// Without a comma the whole text is read as x and y becomes 0, so the result is not null for any
// text.
ref<MAP_POSITION> SCRIPT_VALUES::position(const std::string& value) {
  const std::size_t comma = value.find(',');
  auto result = std::make_shared<MAP_POSITION>();
  if (comma == std::string::npos)
    result->make(integer(value), 0);
  else
    result->make(integer(value.substr(0, comma)), integer(value.substr(comma + 1)));
  return result;
}

bool SCRIPT_VALUES::on_map(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  const MAP<ref<TILE>>& tiles = *campaign.tile_map();
  if (x < 0 || x >= tiles.width() || y < 0 || y >= tiles.height()) return false;
  // On a map 10 rows high, row 9 exists in column 2 but not in column 3.
  return !(x % 2 != 0 && y == tiles.height() - 1);
}

bool SCRIPT_VALUES::inside_map(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  const MAP<ref<TILE>>& tiles = *campaign.tile_map();
  // On a map 20 wide and 10 high this leaves columns 1 to 18 and rows 0 to 8; the line below then
  // takes row 0 from the even columns.
  if (x < 1 || x > tiles.width() - 2 || y < 0 || y > tiles.height() - 2) return false;
  return !(x % 2 == 0 && y == 0);
}

namespace {

template <class T>
const T* layer_item(const ref<MAP<ref<T>>>& layer, std::int32_t x, std::int32_t y) {
  // Tests only the rectangle of the layer, not the shorter odd columns; on_map knows that rule. A
  // missing layer gives null as well. The pointer returned does not own the object, so it must not
  // outlive the layer's hold on it.
  if (!layer || x < 0 || y < 0 || x >= layer->width() || y >= layer->height()) return nullptr;
  return layer->item_at(x, y).get();
}

}  // namespace

const TILE* SCRIPT_VALUES::tile_at(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  return layer_item(campaign.tile_map(), x, y);
}

const RESOURCE* SCRIPT_VALUES::resource_at(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  return layer_item(campaign.resource_map(), x, y);
}

const TERRAIN* SCRIPT_VALUES::terrain_at(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y) {
  return layer_item(campaign.terrain_map(), x, y);
}

std::string SCRIPT_VALUES::key_name(const std::string& key) {
  // Removes a single "=" at the end and leaves a key without one as it is.
  return !key.empty() && key.back() == '=' ? key.substr(0, key.size() - 1) : key;
}

std::string SCRIPT_VALUES::out_of_range(const std::string& key) { return "Invalid " + key_name(key) + " value"; }

}  // namespace qv7
