/*
 * Defines the defaulted constructor and destructor of the rules object out of line.
 */
#include "common/game_rules/game.hpp"

namespace qv7 {

GAME::GAME() = default;
GAME::~GAME() = default;

}  // namespace qv7
