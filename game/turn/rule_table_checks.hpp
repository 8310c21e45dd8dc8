#pragma once
// The values a retrieved campaign's rules look up without testing them: each
// rule table at the length the rules index it, every terrain, resource, tile
// and weather kind within its table, every unit of the class and domain its
// type names and in one of its modes (the units held off the map in
// production queues, on naval loops and among the initial units as sound
// as those on it), every country id a country names,
// every position a country lists on the map, and every scripted event's
// fields; and the values the editor gives within its ranges (movement,
// tile and terrain costs, terrain defence bonuses, resource values,
// strengths and levels, combat tables and a unit's own combat values, its
// entrenchment, headquarters rating and cost, a country's modifiers,
// flags, research, diplomacy, prices, build limits and production delays,
// the weather chances, convoy shares:
// VALUE_RANGES), so that no step costs less
// than nothing and no product leaves the integer range. A saved game or a peer's snapshot that passes plays its turns
// without a failed index.

#include <cstdint>
#include <functional>
#include <string>

#include "common/core/any.hpp"
#include "common/rules/value_ranges.hpp"

namespace qv7 {
class CAMPAIGN;
class UNIT;
class WEATHER;
}  // namespace qv7

namespace qv7::game {

// The cells of the standard unit picture sheet.
constexpr std::int32_t unit_picture_count = VALUE_RANGES::unit_pictures;

// The first fault in plain words ("the movement-cost table has 5 entries,
// 7 expected"), empty when every looked-up value is in range.
std::string rule_table_fault(const CAMPAIGN& campaign);

// rule_table_fault in its order is the first of: the part before the map
// (the rule tables and the scripted events' fields), the map's cells (with
// the units on them), and the part after it (the units held off the map,
// the unit events' units and the countries). A check that judges one
// campaign after each of many replay lists judges the parts no record
// changes once.
struct RULE_TABLE_PARTS {
  std::string before_map;
  std::string after_map;
};
RULE_TABLE_PARTS rule_table_parts(const CAMPAIGN& campaign);
// The fault of the unit standing at (x, y) as the map's check names it.
using MAP_RULE_JUDGE = std::function<std::string(const CAMPAIGN& campaign)>;
using UNIT_RULE_JUDGE = std::function<std::string(const UNIT& unit, std::int32_t x, std::int32_t y)>;
std::string map_rule_fault(const CAMPAIGN& campaign, const UNIT_RULE_JUDGE& judge);
// The cell's own part of it, the map's cells met row by row.
std::string map_cell_rule_fault(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, const UNIT_RULE_JUDGE& judge);
std::string unit_on_map_rule_fault(const CAMPAIGN& campaign, const UNIT& unit, std::int32_t x, std::int32_t y);

// The first fault of a unit as the rules read it: its type, the class and
// domain the type names, its mode, its levels, its headquarters on the map
// and its cargo; name is how the fault calls it ("the unit at (3, 4)").
std::string unit_rule_fault(const CAMPAIGN& campaign, const UNIT& unit, const std::string& name);

// The first fault of the weather zone numbered from 1: empty, or a climate,
// ground or sea condition outside the conditions the game names.
std::string weather_zone_fault(const ref<WEATHER>& zone, std::int32_t number);

// "<what> is <value>, <first> to <last> expected", or empty when in range.
std::string out_of_range(const std::string& what, std::int32_t value, std::int32_t first, std::int32_t last);

// " at (x, y)", as the faults name a map position.
std::string at_position(std::int32_t x, std::int32_t y);

}  // namespace qv7::game
