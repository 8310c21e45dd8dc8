#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {}  // namespace qv7
