/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "common/rules/unit_movement_calculations.hpp"

namespace qv7 {

UNIT_MOVEMENT_CALCULATIONS::UNIT_MOVEMENT_CALCULATIONS() = default;
UNIT_MOVEMENT_CALCULATIONS::~UNIT_MOVEMENT_CALCULATIONS() = default;

}  // namespace qv7
