#include "common/rules/game.hpp"

namespace qv7 {}  // namespace qv7
