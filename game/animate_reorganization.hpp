#pragma once
// One phase of the computer opponent's turn on the screen: reorganization.

#include "game/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_REORGANIZATION : public virtual AI_PHASE_TOOLKIT {
 public:
  // --- the reorganization phases the turn driver calls ---
  void handle_land_unit_reorganization();
  void handle_air_unit_reorganization();
  void handle_naval_unit_reorganization();
};

}  // namespace qv7::game
