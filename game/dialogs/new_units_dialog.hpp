#pragma once
// The game's new units dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class NEW_UNITS_DIALOG : public GAME_DIALOG {
};

}  // namespace qv7::game
