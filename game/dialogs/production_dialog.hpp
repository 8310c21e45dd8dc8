#pragma once
// The production queue of the major power selected in the purchase dialog,
// opened from it.

#include "game/dialogs/game_dialog.hpp"

namespace qv7::game {

class PRODUCTION_DIALOG : public GAME_DIALOG {
 public:
  // Shows the production queue; returns when it has closed.
  void activate_dialog(plat::Window* main_window);
  // Closes it through its cancelling command.
  void close_dialog();

 protected:
  std::string class_label() const override { return "production_dialog"; }
};

}  // namespace qv7::game
