#include "common/rules/combat_calculations.hpp"

namespace qv7 {}  // namespace qv7
