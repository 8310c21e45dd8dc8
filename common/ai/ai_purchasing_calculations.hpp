#pragma once
// The computer opponent's purchases.

#include "common/ai/ai_combat_calculations.hpp"

namespace qv7 {

class AI_PURCHASING_CALCULATIONS : public AI_COMBAT_CALCULATIONS {
 public:
};

}  // namespace qv7
