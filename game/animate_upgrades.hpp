#pragma once
// One phase of the computer opponent's turn on the screen: upgrades.

#include "game/animation_engine.hpp"

namespace qv7::game {

class ANIMATE_UPGRADES : public virtual ANIMATION_ENGINE {
 public:
  // The unit's costs after each of its three possible rises (0 where a rise
  // is closed or too dear), indexed 1 to 3; the unit is not changed.
  ref<ARRAY<std::int32_t>> upgrade_helper(const ref<UNIT>& unit);
  // What the country pays for an upgrade from the present cost to the new
  // one: the difference, never below 0 (a production discount larger than
  // the step's price is no refund).
  static std::int32_t upgrade_charge(std::int32_t new_cost, std::int32_t present_cost);
};

}  // namespace qv7::game
