#pragma once
// The start-up level of the game window.

#include "game/game_initialization_window.hpp"

namespace qv7::game {

class MAIN_INITIALIZATION_WINDOW : public GAME_INITIALIZATION_WINDOW {
 public:
  // "v1.07": shown on the main screen, in the title and in every log line.
  std::string version() const override;
};

}  // namespace qv7::game
