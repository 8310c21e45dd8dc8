#pragma once
// The sixteen event script files, by the index of their date stamp in the
// campaign's event_script_stamp_array.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct EVENT_SCRIPT_ID_CONSTANTS {
  static constexpr std::int32_t convoy_script_id = 0;
  static constexpr std::int32_t resource_script_id = 1;
  static constexpr std::int32_t supply_script_id = 2;
  static constexpr std::int32_t unit_script_id = 3;
  static constexpr std::int32_t free_unit_script_id = 4;
  static constexpr std::int32_t partisan_script_id = 5;
  static constexpr std::int32_t territory_script_id = 6;
  static constexpr std::int32_t annexation_script_id = 7;
  static constexpr std::int32_t surrender_script_id = 8;
  static constexpr std::int32_t war_entry_script_id = 9;
  static constexpr std::int32_t activation_1_script_id = 10;
  static constexpr std::int32_t activation_2_script_id = 11;
  static constexpr std::int32_t activation_3_script_id = 12;
  static constexpr std::int32_t naval_loop_script_id = 13;
  static constexpr std::int32_t victory_script_id = 14;
  static constexpr std::int32_t popup_script_id = 15;
  static constexpr std::int32_t first_event_script_id = 0;
  static constexpr std::int32_t last_event_script_id = 15;

  // File names under "Scripts\Events\", by script id.
  static constexpr std::array<std::string_view, 16> event_script_file_names = {
      "convoy.txt",       "resource.txt",   "supply.txt",    "unit.txt",      "free_unit.txt",    "partisan.txt",
      "territory.txt",    "annexation.txt", "surrender.txt", "war_entry.txt", "activation_1.txt", "activation_2.txt",
      "activation_3.txt", "naval_loop.txt", "victory.txt",   "popup.txt"};

  bool operator==(const EVENT_SCRIPT_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
