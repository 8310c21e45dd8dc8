#include "common/ai/ai_planning_calculations.hpp"

namespace qv7 {}  // namespace qv7
