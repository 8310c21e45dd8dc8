/*
 * Defines the constructor and destructor out of line, both defaulted.
 */
#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {

FOG_OF_WAR_CALCULATIONS::FOG_OF_WAR_CALCULATIONS() = default;
FOG_OF_WAR_CALCULATIONS::~FOG_OF_WAR_CALCULATIONS() = default;

}  // namespace qv7
