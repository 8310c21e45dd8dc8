#pragma once
// The computer opponent's attacks.

#include "common/ai/ai_planning_calculations.hpp"

namespace qv7 {

class AI_COMBAT_CALCULATIONS : public AI_PLANNING_CALCULATIONS {
 public:
};

}  // namespace qv7
