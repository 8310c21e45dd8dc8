#pragma once
// One phase of the computer opponent's turn on the screen: fleet.

#include "game/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_FLEET : public virtual AI_PHASE_TOOLKIT {};

}  // namespace qv7::game
