#pragma once
// One phase of the computer opponent's turn on the screen: fleet.

#include "game/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_FLEET : public virtual AI_PHASE_TOOLKIT {
 public:
  // --- the fleet phases the turn driver calls ---
  void animate_fleet_staging();
  void animate_fleet_movement();
};

}  // namespace qv7::game
