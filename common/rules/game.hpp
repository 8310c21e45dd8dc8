#pragma once
// The rules object of a game: the end of the rules chain and the only rules
// class that is ever instantiated.

#include "common/ai/ai_diplomacy_calculations.hpp"

namespace qv7 {

class GAME : public AI_DIPLOMACY_CALCULATIONS {
 public:
};

}  // namespace qv7
