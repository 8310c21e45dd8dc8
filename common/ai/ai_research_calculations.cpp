#include "common/ai/ai_research_calculations.hpp"

namespace qv7 {}  // namespace qv7
