#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {}  // namespace qv7
