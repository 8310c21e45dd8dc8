/*
 * Names the country ids and sorts them into groups by number range. The numbers also serve as
 * positions in the key table, so an id cannot be renumbered without reordering that table and
 * checking the range tests. The struct has no data; other classes inherit it for its names and
 * tests.
 */
#pragma once
// COUNTRY_ID_CONSTANTS: the country ids. 0 is the sea (no country), 1 to 6
// the major powers, 7 the neutral placeholder, 8 to 45 the minor countries.

#include <cstdint>
#include <string>

namespace qv7 {

struct COUNTRY_ID_CONSTANTS {
  static constexpr std::int32_t sea_id = 0;
  static constexpr std::int32_t uk_id = 1;
  static constexpr std::int32_t france_id = 2;
  static constexpr std::int32_t usa_id = 3;
  static constexpr std::int32_t ussr_id = 4;
  static constexpr std::int32_t germany_id = 5;
  static constexpr std::int32_t italy_id = 6;
  // Lies between the two groups and belongs to neither the major nor the minor countries.
  static constexpr std::int32_t neutral_id = 7;
  static constexpr std::int32_t albania_id = 8;
  static constexpr std::int32_t algeria_id = 9;
  static constexpr std::int32_t austria_id = 10;
  static constexpr std::int32_t baltic_states_id = 11;
  static constexpr std::int32_t benelux_id = 12;
  static constexpr std::int32_t bulgaria_id = 13;
  static constexpr std::int32_t canada_id = 14;
  static constexpr std::int32_t czechoslovakia_id = 15;
  static constexpr std::int32_t denmark_id = 16;
  static constexpr std::int32_t egypt_id = 17;
  static constexpr std::int32_t estonia_id = 18;
  static constexpr std::int32_t finland_id = 19;
  static constexpr std::int32_t greece_id = 20;
  static constexpr std::int32_t hungary_id = 21;
  static constexpr std::int32_t iceland_id = 22;
  static constexpr std::int32_t iran_id = 23;
  static constexpr std::int32_t iraq_id = 24;
  static constexpr std::int32_t ireland_id = 25;
  static constexpr std::int32_t jordan_id = 26;
  static constexpr std::int32_t libya_id = 27;
  static constexpr std::int32_t lithuania_id = 28;
  static constexpr std::int32_t luxembourg_id = 29;
  static constexpr std::int32_t morocco_id = 30;
  static constexpr std::int32_t netherlands_id = 31;
  static constexpr std::int32_t norway_id = 32;
  static constexpr std::int32_t poland_id = 33;
  static constexpr std::int32_t portugal_id = 34;
  static constexpr std::int32_t republican_spain_id = 35;
  static constexpr std::int32_t romania_id = 36;
  static constexpr std::int32_t saudi_arabia_id = 37;
  static constexpr std::int32_t spain_id = 38;
  static constexpr std::int32_t sweden_id = 39;
  static constexpr std::int32_t switzerland_id = 40;
  static constexpr std::int32_t syria_id = 41;
  static constexpr std::int32_t tunisia_id = 42;
  static constexpr std::int32_t turkey_id = 43;
  static constexpr std::int32_t vichy_france_id = 44;
  // A further country would need a higher last_country_id, a wider is_minor_country_id and one
  // more key, as the table's size is checked at 46.
  static constexpr std::int32_t yugoslavia_id = 45;

  // A loop from first to last leaves out the sea but does visit 7, the neutral placeholder.
  static constexpr std::int32_t first_country_id = 1;
  static constexpr std::int32_t last_country_id = 45;

  // False for 0 and 7, and so is the minor test; "not major" therefore does not mean "minor".
  static bool is_major_country_id(std::int32_t id) { return id >= 1 && id <= 6; }
  static bool is_minor_country_id(std::int32_t id) { return id >= 8 && id <= 45; }
  // Includes the sea despite the name: 0 and 7 give true, 8 gives false.
  static bool is_major_or_neutral_country_id(std::int32_t id) { return id >= 0 && id <= 7; }

  // Localization key of a country id, 0 ("#SEA=") to 45.
  static std::string country_id_key(std::int32_t id);

  // With no data to compare, two objects are equal. Derived classes such as COUNTRY need it for
  // their own defaulted comparison.
  bool operator==(const COUNTRY_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
