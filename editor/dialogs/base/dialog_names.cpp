/*
 * Builds arrays of localized names in which the place of a key in its list decides the number of
 * the name, so keys must not be reordered. Both public functions only supply a key list and a
 * first index to one helper, which looks up each text at the call.
 */
#include "editor/dialogs/base/dialog_names.hpp"

#include <memory>
#include <vector>

#include "common/data/localization_text.hpp"

namespace qv7::editor {

namespace {

ref<ARRAY<std::string>> numbered_names(const LOCALIZATION_TEXT& text, std::int32_t lower,
                                       const std::vector<const char*>& keys) {
  // The upper bound is inclusive: 12 keys from 1 give 1 to 12, and 17 keys from 0 give 0 to 16.
  auto array = std::make_shared<ARRAY<std::string>>(lower, lower + static_cast<std::int32_t>(keys.size()) - 1);
  for (std::size_t i = 0; i < keys.size(); ++i) array->put(text.localized_text(keys[i]), lower + static_cast<std::int32_t>(i));
  return array;
}

}  // namespace

ref<ARRAY<std::string>> month_names(const LOCALIZATION_TEXT& text) {
  return numbered_names(text, 1,
                        {"#JANUARY=", "#FEBRUARY=", "#MARCH=", "#APRIL=", "#MAY=", "#JUNE=", "#JULY=", "#AUGUST=",
                         "#SEPTEMBER=", "#OCTOBER=", "#NOVEMBER=", "#DECEMBER="});
}

// Production technology has to stay at index 15, the number UNIT_LEVEL_RULES uses for it.
ref<ARRAY<std::string>> research_names(const LOCALIZATION_TEXT& text) {
  return numbered_names(text, 0,
                        {"#INFANTRY_WEAPONS=", "#HEAVY_TANKS=", "#JETS=", "#HEAVY_BOMBERS=", "#GUN_LAYING_RADAR=",
                         "#LONG_RANGE_AIRCRAFT=", "#ADVANCED_SUBS=", "#ROCKETS=", "#ANTI_TANK_WEAPONS=",
                         "#MOTORIZATION=", "#ANTI_SUBMARINE_WARFARE=", "#ANTI_AIRCRAFT_RADAR=", "#AMPHIBIOUS_WARFARE=",
                         "#INTELLIGENCE=", "#INFRASTRUCTURE=", "#PRODUCTION_TECHNOLOGY=", "#INDUSTRIAL_TECHNOLOGY="});
}

}  // namespace qv7::editor
