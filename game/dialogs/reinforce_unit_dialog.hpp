#pragma once
// The game's reinforce unit dialog.

#include <cstdint>
#include <string>

#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class REINFORCE_UNIT_DIALOG : public GAME_DIALOG {
 public:
  // Reinforcement of the selected unit, normal or elite; returns when closed.
  void activate_dialog(plat::Window* parent, bool elite);
};

}  // namespace qv7::game
