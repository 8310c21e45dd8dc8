/*
 * Gives the class its constructor and virtual destructor, both defaulted.
 */
#include "common/rules/combat_calculations.hpp"

namespace qv7 {

COMBAT_CALCULATIONS::COMBAT_CALCULATIONS() = default;
COMBAT_CALCULATIONS::~COMBAT_CALCULATIONS() = default;

}  // namespace qv7
