#include "common/rules/resource_calculations.hpp"

namespace qv7 {}  // namespace qv7
