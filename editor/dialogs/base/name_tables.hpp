#pragma once
// The localized name tables of the data dialogs: for each enumeration a new
// array of its names in index order, every key looked up again at each call
// so that the texts follow the localization loaded at that moment.

#include <string>

#include "common/core/any.hpp"
#include "common/core/array.hpp"

namespace qv7 {
class LOCALIZATION_TEXT;
}

namespace qv7::editor {

enum class NAME_TABLE {
  countries,             // 0..45, by country id
  units,                 // 0..15, by unit type
  political_alignments,  // 0..2
  ai_scripts,            // 0..10
  months,                // 1..12
  terrains,              // 0..4, clear terrain left out
  resources,             // 0..6
  research,              // 0..16
  weather_zones,         // 0..2
  seasons,               // 0..8
  build_flags,           // 0..1
  scorched_earth_flags,  // 0..3
  event_scripts,         // 0..15
};

ref<ARRAY<std::string>> name_table(const LOCALIZATION_TEXT& texts, NAME_TABLE kind);

}  // namespace qv7::editor
