#include "common/ai/ai_combat_calculations.hpp"

namespace qv7 {}  // namespace qv7
