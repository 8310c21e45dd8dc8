#include "common/game_rules/game.hpp"

namespace qv7 {}  // namespace qv7
