#pragma once
// One phase of the computer opponent's turn on the screen: reorganization.

#include "game/animation_engine.hpp"

namespace qv7::game {

class ANIMATE_REORGANIZATION : public virtual ANIMATION_ENGINE {};

}  // namespace qv7::game
