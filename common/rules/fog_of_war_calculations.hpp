#pragma once
// What each side sees of the map.

#include "common/rules/resource_calculations.hpp"

namespace qv7 {

class FOG_OF_WAR_CALCULATIONS : public RESOURCE_CALCULATIONS {
 public:
};

}  // namespace qv7
