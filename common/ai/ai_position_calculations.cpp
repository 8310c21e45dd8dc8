#include "common/ai/ai_position_calculations.hpp"

namespace qv7 {}  // namespace qv7
