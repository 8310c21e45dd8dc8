#pragma once
// Movement ranges of units and the walks read back from them.

#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

class UNIT_MOVEMENT_CALCULATIONS : public PATH_AND_RANGE_CALCULATIONS {
 public:
};

}  // namespace qv7
