#pragma once
// The value forms of the script files: whole numbers, reals, dates,
// positions and bracket groups, with the tests of the checks and the
// conversions of compiling. Nothing here raises on any text: a conversion of
// a text that its test refuses still gives a value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/fwd.hpp"
#include "common/model/country_id_constants.hpp"

namespace qv7 {

class SCRIPT_VALUES {
 public:
  // Without white space (blank, tab, CR, LF, VT, FF) at both ends.
  static std::string trimmed(const std::string& text);
  static std::int32_t occurrences(const std::string& text, char c);

  // Blanks, an optional "+" or "-", one or more digits, blanks; nothing else
  // (a tab fails) and within the 32-bit range.
  static bool is_integer(const std::string& text);
  // Leading blanks, an optional sign, then digits up to the first other
  // character ("12,50" gives 12); no digits give 0; beyond the 32-bit range
  // the nearest bound.
  static std::int32_t integer(const std::string& text);

  // Blanks, an optional sign, digits with an optional decimal point and an
  // optional exponent, blanks.
  static bool is_real(const std::string& text);
  // The value of an is_real text (infinite when too large); 0 for others.
  static double real(const std::string& text);

  // "yyyy/mm/dd" after trimming: four digits, a month of one or two digits,
  // a day of one or two digits, naming a day of the calendar.
  static bool is_date(const std::string& text);
  // The date of an is_date text, else Void.
  static ref<DATE> date(const std::string& text);

  // The pieces of a value cut at the delimiters of a form, each searched
  // from the one before: the form ",[,]" cuts "3,4 [1, 2]" into "3", "4 ",
  // "1", " 2" and "" (the text before the first delimiter, between each two,
  // and after the last). Void when a delimiter is missing.
  static std::optional<std::vector<std::string>> pieces(const std::string& value, const std::string& form);
  // The count pieces of a value that passed its format test; a value that did
  // not gives empty pieces, which convert to 0.
  static std::vector<std::string> pieces_or_empty(const std::string& value, const std::string& form, std::size_t count);

  // A position "x,y" with one comma and whole numbers on both sides.
  static bool is_position(const std::string& value);
  // x before the first comma, y after it (converted as integer does).
  static ref<MAP_POSITION> position(const std::string& value);

  // On the campaign's tile map; odd columns hold one tile fewer.
  static bool on_map(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
  // Off the map's frame, as the plans' goals must be: not in the first or
  // last column, not in the last row, not in the first row of an even column.
  static bool inside_map(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);

  // The objects of the campaign's layers at an on-map position; null where
  // the layer holds none.
  static const TILE* tile_at(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
  static const RESOURCE* resource_at(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
  static const TERRAIN* terrain_at(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);

  // "#FLAG=" gives "#FLAG".
  static std::string key_name(const std::string& key);
  // "Invalid #FLAG value".
  static std::string out_of_range(const std::string& key);
  static bool is_country(std::int32_t id) {
    return COUNTRY_ID_CONSTANTS::is_major_country_id(id) || COUNTRY_ID_CONSTANTS::is_minor_country_id(id);
  }
};

}  // namespace qv7
