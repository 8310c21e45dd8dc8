#pragma once
// The game's diplomacy dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class DIPLOMACY_DIALOG : public GAME_DIALOG {
};

}  // namespace qv7::game
