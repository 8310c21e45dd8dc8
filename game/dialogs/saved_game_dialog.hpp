#pragma once
// The game's saved game dialog.

#include <cstdint>
#include <string>

#include "common/model/saved_game.hpp"
#include "game/dialogs/game_dialog.hpp"
#include "platform/gfx/color.hpp"

namespace qv7::game {

class SAVED_GAME_DIALOG : public GAME_DIALOG {
 public:
  // In load mode with result_id 1: the saved game read and its name
  // without ".sav".
  const ref<SAVED_GAME>& saved_game() const;
  const std::string& file_name() const;
};

}  // namespace qv7::game
