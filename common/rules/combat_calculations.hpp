#pragma once
// Combat results and losses.

#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

class COMBAT_CALCULATIONS : public MILITARY_AND_COUNTRY_CALCULATIONS {
 public:
};

}  // namespace qv7
