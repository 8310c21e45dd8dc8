#pragma once
// Supply of units and their attachment to headquarters.

#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

class UNIT_SUPPLY_CALCULATIONS : public UNIT_ATTRIBUTE_CALCULATIONS {
 public:
};

}  // namespace qv7
