#pragma once
// The game's settings dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class SETTINGS_DIALOG : public GAME_DIALOG {
 public:
  // Shows the settings, which write the window size, full-screen and sound
  // switches into "qv7.ini".
  void activate_dialog(plat::Window* parent);
};

}  // namespace qv7::game
