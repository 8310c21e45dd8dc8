#pragma once
// The game's network send message dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class NETWORK_SEND_MESSAGE_DIALOG : public GAME_DIALOG {
};

}  // namespace qv7::game
