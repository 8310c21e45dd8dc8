/*
 * Gives the computer-opponent scripts fixed indices and a table of file names that is read with
 * the same indices.
 */
#pragma once
// The eleven computer-opponent script files, by the index of their date
// stamp in the campaign's ai_script_stamp_array.

#include <array>
#include <cstdint>
#include <string_view>

namespace qv7 {

struct AI_SCRIPT_ID_CONSTANTS {
  // The ids run from 0 without a gap and match the positions in ai_script_file_names:
  // diplomacy_script_id is 9 and picks the tenth entry, diplomacy.txt.
  static constexpr std::int32_t garrison_script_id = 0;
  static constexpr std::int32_t fortification_script_id = 1;
  static constexpr std::int32_t offensive_script_id = 2;
  static constexpr std::int32_t amphibious_script_id = 3;
  static constexpr std::int32_t transport_script_id = 4;
  static constexpr std::int32_t amphibious_minor_script_id = 5;
  static constexpr std::int32_t transport_minor_script_id = 6;
  static constexpr std::int32_t fleet_script_id = 7;
  static constexpr std::int32_t purchase_script_id = 8;
  static constexpr std::int32_t diplomacy_script_id = 9;
  static constexpr std::int32_t research_script_id = 10;
  // CAMPAIGN::make sizes its stamp array from these two bounds, so a new script has to move the
  // last id along with the name table.
  static constexpr std::int32_t first_ai_script_id = 0;
  static constexpr std::int32_t last_ai_script_id = 10;

  // File names under "Scripts\AI\", by script id.
  static constexpr std::array<std::string_view, 11> ai_script_file_names = {
      "garrison.txt",  "fortification.txt",    "offensive.txt",       "amphibious.txt",
      "transport.txt", "amphibious_minor.txt", "transport_minor.txt", "fleet.txt",
      "purchase.txt",  "diplomacy.txt",        "research.txt"};

  // With no data members two objects are equal in any case; the operator lets a deriving class
  // default its own comparison.
  bool operator==(const AI_SCRIPT_ID_CONSTANTS&) const = default;
};

}  // namespace qv7
