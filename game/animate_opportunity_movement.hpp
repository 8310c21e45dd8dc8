#pragma once
// One phase of the computer opponent's turn on the screen: opportunity movement.

#include "game/ai_phase_toolkit.hpp"

namespace qv7::game {

class ANIMATE_OPPORTUNITY_MOVEMENT : public virtual AI_PHASE_TOOLKIT {};

}  // namespace qv7::game
