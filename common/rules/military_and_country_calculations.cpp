/*
 * Holds only the defaulted constructor and destructor, which do no work of their own.
 */
#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

MILITARY_AND_COUNTRY_CALCULATIONS::MILITARY_AND_COUNTRY_CALCULATIONS() = default;
MILITARY_AND_COUNTRY_CALCULATIONS::~MILITARY_AND_COUNTRY_CALCULATIONS() = default;

}  // namespace qv7
