#pragma once
// The computer opponent's research.

#include "common/ai/ai_purchasing_calculations.hpp"

namespace qv7 {

class AI_RESEARCH_CALCULATIONS : public AI_PURCHASING_CALCULATIONS {
 public:
};

}  // namespace qv7
