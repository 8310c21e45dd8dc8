#pragma once
// The game's network server dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class NETWORK_SERVER_DIALOG : public GAME_DIALOG {
};

}  // namespace qv7::game
