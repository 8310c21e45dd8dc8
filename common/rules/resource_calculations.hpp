#pragma once
// Strength and production of resources.

#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

class RESOURCE_CALCULATIONS : public UNIT_SUPPLY_CALCULATIONS {
 public:
};

}  // namespace qv7
