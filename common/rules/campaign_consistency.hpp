#pragma once
// CAMPAIGN_CONSISTENCY: the invariants that the game's start, its drawing and
// the computer's turn rely on, checked over a whole campaign. Self-play runs
// it after every side's turn under "--check", and the tests after every turn
// they play, so that a rule that leaves a campaign broken is caught in the
// turn that broke it rather than turns later as a failed array index.

#include <string>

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
};

}  // namespace qv7
