#pragma once
// The convoy map: the convoy routes of the campaign, opened from the map
// dialog.

#include "game/dialogs/game_dialog.hpp"

namespace qv7::game {

class CONVOY_MAP_DIALOG : public GAME_DIALOG {
 public:
  // Shows the convoy map over the main window; returns when it has closed.
  void activate_dialog(plat::Window* main_window);
  // Closes it from outside.
  void close_dialog();

 protected:
  std::string class_label() const override { return "convoy_map_dialog"; }
};

}  // namespace qv7::game
