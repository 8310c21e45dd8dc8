#pragma once
// The computer opponent's plans.

#include "common/ai/ai_position_calculations.hpp"

namespace qv7 {

class AI_PLANNING_CALCULATIONS : public AI_POSITION_CALCULATIONS {
 public:
};

}  // namespace qv7
