#pragma once
// Military strength and country figures.

#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {

class MILITARY_AND_COUNTRY_CALCULATIONS : public FOG_OF_WAR_CALCULATIONS {
 public:
};

}  // namespace qv7
