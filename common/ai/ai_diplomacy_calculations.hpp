#pragma once
// The computer opponent's diplomacy.

#include "common/ai/ai_research_calculations.hpp"

namespace qv7 {

class AI_DIPLOMACY_CALCULATIONS : public AI_RESEARCH_CALCULATIONS {
 public:
};

}  // namespace qv7
