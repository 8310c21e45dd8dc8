#pragma once
// The 34 pictures of each nation row of the unit sheets: the unit type each
// slot shows (unit id: 0 HQ, 1 corps, 2 army, 3 engineers, 4 paratroops,
// 5 rockets, 6 tank group, 7 air fleet, 8 bombers, 9 battleship, 10 cruiser,
// 11 carrier, 12 submarine, 13 partisans, 14 transport, 15 amphibious
// transport) and the research level a level slot stands for. Rows: 1-6 the
// majors by id, 7 Allied minors, 8 Axis minors; blocks of 8 rows: clear,
// snow, desert. A unit's picture index is 34 * (row - 1) + slot.
#include <array>
#include <string>

namespace qv7::catalogue {

inline constexpr int unit_slots = 34;
inline constexpr int unit_rows = 8;

struct UnitSlot {
  int unit_id;  // -1: a transport picture (motorised or airborne) of several types
  int level;    // research level shown, -1 when the slot has none
};

inline constexpr std::array<UnitSlot, unit_slots + 1> unit_slot_table = [] {
  std::array<UnitSlot, unit_slots + 1> t{};
  for (int s = 1; s <= 6; ++s) t[s] = {s - 1, -1};
  for (int l = 0; l <= 5; ++l) t[7 + l] = {6, l}, t[13 + l] = {7, l}, t[19 + l] = {8, l};
  for (int s = 25; s <= 31; ++s) t[s] = {s - 16, -1};
  t[32] = {-1, -1};  // motorised corps, engineers or rockets
  t[33] = {-1, -1};  // motorised army
  t[34] = {-1, -1};  // paratroops in flight
  return t;
}();

// Battleships, cruisers, carriers, submarines and both transports.
inline constexpr bool naval_unit(int unit_id) { return (unit_id >= 9 && unit_id <= 12) || unit_id >= 14; }

// "1st", "2nd", "3rd", "4th" ... "11th", "12th", "13th", "21st": the numbers
// unit names begin with. The game shows a unit's type after its name, so a
// name never holds the type itself.
inline std::string ordinal(int n) {
  const int tens = n % 100;
  const char* suffix = (tens >= 11 && tens <= 13) ? "th" : n % 10 == 1 ? "st" : n % 10 == 2 ? "nd" : n % 10 == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

}  // namespace qv7::catalogue
