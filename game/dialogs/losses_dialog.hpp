#pragma once
// The losses of the major powers, opened over the reports dialog.

#include "game/dialogs/game_dialog.hpp"

namespace qv7::game {

class LOSSES_DIALOG : public GAME_DIALOG {
 public:
  // Shows the losses over the reports dialog; returns when it has closed.
  void activate_dialog(plat::Window* main_window);
  // Closes it with its close command.
  void close_dialog();

 protected:
  std::string class_label() const override { return "losses_dialog"; }
};

}  // namespace qv7::game
