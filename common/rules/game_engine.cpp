#include "common/rules/game_engine.hpp"

#include "common/rules/game.hpp"

namespace qv7 {

GAME& GAME_ENGINE::game_self() { return static_cast<GAME&>(*this); }

}  // namespace qv7
