#pragma once
// One phase of the computer opponent's turn on the screen: upgrades.

#include "game/animation_engine.hpp"

namespace qv7::game {

class ANIMATE_UPGRADES : public virtual ANIMATION_ENGINE {
 public:
  // The unit's costs after each of its three possible rises (0 where a rise
  // is closed or too dear), indexed 1 to 3; the unit is not changed.
  ref<ARRAY<std::int32_t>> upgrade_helper(const ref<UNIT>& unit);
};

}  // namespace qv7::game
