/*
 * Defines the constructor and destructor out of line, both with default behaviour.
 */
#include "common/rules/resource_calculations.hpp"

namespace qv7 {

RESOURCE_CALCULATIONS::RESOURCE_CALCULATIONS() = default;
RESOURCE_CALCULATIONS::~RESOURCE_CALCULATIONS() = default;

}  // namespace qv7
