#pragma once
// CAMPAIGN_CONSISTENCY: the invariants that the game's start, its drawing and
// the computer's turn rely on, checked over a whole campaign. Self-play runs
// it after every side's turn under "--check", and the tests after every turn
// they play, so that a rule that leaves a campaign broken is caught in the
// turn that broke it rather than turns later as a failed array index.

#include <cstdint>
#include <string>
#include <vector>

namespace qv7 {

class CAMPAIGN;
class UNIT;

class CAMPAIGN_CONSISTENCY {
 public:
  // The first broken invariant as "check: object", or empty when the
  // campaign is sound. Never throws: a missing record is itself a fault.
  static std::string first_fault(const CAMPAIGN& campaign);
  // The values of one unit as first_fault checks those on the map: for the
  // units a campaign holds off the map until they are placed.
  static std::string unit_fault(const UNIT& unit, const std::string& name);
  // What first_fault checks at the cell (x, y) of a campaign whose maps and
  // countries it can walk, but for a unit that also stands elsewhere: its
  // tile, and its unit with the cargo and the headquarters' attachments.
  static bool cell_sound(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y);
  // first_fault of a campaign whose every cell is sound and whose units and
  // cargo stand once each; owns_tiles[id] tells whether a tile is country
  // id's (0 the sea).
  static std::string first_fault_of_sound_cells(const CAMPAIGN& campaign, std::vector<bool> owns_tiles);
  static constexpr std::int32_t last_owner = 45;
};

}  // namespace qv7
