#include "common/rules/fog_of_war_calculations.hpp"

namespace qv7 {}  // namespace qv7
