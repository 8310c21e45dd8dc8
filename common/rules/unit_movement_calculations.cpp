#include "common/rules/unit_movement_calculations.hpp"

namespace qv7 {}  // namespace qv7
