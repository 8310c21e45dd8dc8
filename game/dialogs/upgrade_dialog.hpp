#pragma once
// The game's upgrade dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class UPGRADE_DIALOG : public GAME_DIALOG {
 public:
  // The upgrade of the unit or resource; returns when closed.
  void activate_dialog(const ref<ANY>& item);
};

}  // namespace qv7::game
