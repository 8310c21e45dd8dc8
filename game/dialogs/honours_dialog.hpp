#pragma once
// The honours of a unit, opened from the properties dialog.

#include "game/dialogs/game_dialog.hpp"

namespace qv7::game {

class HONOURS_DIALOG : public GAME_DIALOG {
 public:
  // Shows the honours; returns when they have closed.
  void activate_dialog(plat::Window* main_window);

 protected:
  std::string class_label() const override { return "honours_dialog"; }
};

}  // namespace qv7::game
