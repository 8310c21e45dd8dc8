/*
 * Defines the defaulted constructor and destructor outside the class definition.
 */
#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

UNIT_ATTRIBUTE_CALCULATIONS::UNIT_ATTRIBUTE_CALCULATIONS() = default;
UNIT_ATTRIBUTE_CALCULATIONS::~UNIT_ATTRIBUTE_CALCULATIONS() = default;

}  // namespace qv7
