#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {}  // namespace qv7
