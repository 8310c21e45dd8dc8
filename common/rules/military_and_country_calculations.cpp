#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {}  // namespace qv7
