#pragma once
// Action points, morale, readiness, entrenchment and reinforcement of units.

#include "common/rules/unit_movement_calculations.hpp"

namespace qv7 {

class UNIT_ATTRIBUTE_CALCULATIONS : public UNIT_MOVEMENT_CALCULATIONS {
 public:
};

}  // namespace qv7
