#include "common/ai/ai_purchasing_calculations.hpp"

namespace qv7 {}  // namespace qv7
