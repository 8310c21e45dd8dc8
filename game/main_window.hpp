#pragma once
// The leaf of the game's window chain, the object the message dispatch
// talks to.

#include "game/main_initialization_window.hpp"

namespace qv7::game {

class MAIN_WINDOW : public MAIN_INITIALIZATION_WINDOW {
 public:
  // The game's clean-up: gives the display back, releases the drawing
  // resources and the notification-area icon, then the base clean-up.
  void on_destroy() override;
};

}  // namespace qv7::game
