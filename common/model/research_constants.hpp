/*
 * Numbers the research categories from 0 to 16 and lists their localization keys in the same
 * order. RESEARCH inherits the struct and uses its first and last category as the bounds of its
 * five tables, for creating them, for adding up chit costs and for checking loaded data. A
 * category number is therefore at once a table index and a key index.
 */
#pragma once
// The seventeen research categories, the indexes of every research table,
// and the localization keys that name them.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct RESEARCH_CONSTANTS {
  // Tables are read by position, so inserting a category in the middle would shift the later ones:
  // levels saved for jets, index 2, would then count for another category.
  static constexpr std::int32_t infantry_weapons = 0;
  static constexpr std::int32_t heavy_tanks = 1;
  static constexpr std::int32_t jets = 2;
  static constexpr std::int32_t heavy_bombers = 3;
  static constexpr std::int32_t gun_laying_radar = 4;
  static constexpr std::int32_t long_range_aircraft = 5;
  static constexpr std::int32_t advanced_subs = 6;
  // For example, 7 is the index of "#ROCKETS=" below and of the rockets entry in each RESEARCH
  // table.
  static constexpr std::int32_t rockets = 7;
  static constexpr std::int32_t anti_tank_weapons = 8;
  static constexpr std::int32_t motorization = 9;
  static constexpr std::int32_t anti_submarine_warfare = 10;
  static constexpr std::int32_t anti_aircraft_radar = 11;
  static constexpr std::int32_t amphibious_warfare = 12;
  static constexpr std::int32_t intelligence = 13;
  static constexpr std::int32_t infrastructure = 14;
  static constexpr std::int32_t production_technology = 15;
  static constexpr std::int32_t industrial_technology = 16;
  static constexpr std::int32_t first_research_category = 0;
  // Inclusive, which makes 16 - 0 + 1 = 17 entries. A new category at the end needs this value,
  // the size of the key array and the key list changed together; tables saved before that still
  // end at 16, while loading would check them against the new bound.
  static constexpr std::int32_t last_research_category = 16;

  // Indexed by category.
  static constexpr std::array<std::string_view, 17> research_keys = {"#INFANTRY_WEAPONS=",
                                                                     "#HEAVY_TANKS=",
                                                                     "#JETS=",
                                                                     "#HEAVY_BOMBERS=",
                                                                     "#GUN_LAYING_RADAR=",
                                                                     "#LONG_RANGE_AIRCRAFT=",
                                                                     "#ADVANCED_SUBS=",
                                                                     "#ROCKETS=",
                                                                     "#ANTI_TANK_WEAPONS=",
                                                                     "#MOTORIZATION=",
                                                                     "#ANTI_SUBMARINE_WARFARE=",
                                                                     "#ANTI_AIRCRAFT_RADAR=",
                                                                     "#AMPHIBIOUS_WARFARE=",
                                                                     "#INTELLIGENCE=",
                                                                     "#INFRASTRUCTURE=",
                                                                     "#PRODUCTION_TECHNOLOGY=",
                                                                     "#INDUSTRIAL_TECHNOLOGY="};

  // RESEARCH has a defaulted == that also compares its bases, and it would be deleted without this
  // one.
  bool operator==(const RESEARCH_CONSTANTS&) const = default;
};

}  // namespace qv7
