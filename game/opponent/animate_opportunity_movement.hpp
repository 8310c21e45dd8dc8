#pragma once
// One phase of the computer opponent's turn on the screen: opportunity movement.

#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_OPPORTUNITY_MOVEMENT : public virtual AI_PHASE_TOOLKIT {
 public:
  // Free land units take empty enemy cities and resources within reach,
  // and attack from where they arrive.
  void animate_opportunity_movement();

 private:
  void opportunity_move_from(const ref<MAP_POSITION>& position);
};

}  // namespace qv7::game
