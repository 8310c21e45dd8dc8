/*
 * Holds only the defaulted constructor and destructor; counters and stamps start from their
 * in-class initializers.
 */
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

PATH_AND_RANGE_CALCULATIONS::PATH_AND_RANGE_CALCULATIONS() = default;
PATH_AND_RANGE_CALCULATIONS::~PATH_AND_RANGE_CALCULATIONS() = default;

}  // namespace qv7
