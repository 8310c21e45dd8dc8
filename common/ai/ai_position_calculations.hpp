#pragma once
// The computer opponent's position and threat calculations.

#include "common/rules/combat_calculations.hpp"

namespace qv7 {

class AI_POSITION_CALCULATIONS : public COMBAT_CALCULATIONS {
 public:
};

}  // namespace qv7
