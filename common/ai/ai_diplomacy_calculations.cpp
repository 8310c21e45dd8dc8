#include "common/ai/ai_diplomacy_calculations.hpp"

namespace qv7 {}  // namespace qv7
