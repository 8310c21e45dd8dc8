#pragma once
// The war map: the whole map with the countries' alignments, opened from
// the map dialog; its declare-war command asks and declares war.

#include "game/dialogs/game_dialog.hpp"

namespace qv7::game {

class WAR_MAP_DIALOG : public GAME_DIALOG {
 public:
  // Shows the war map over the main window; returns when it has closed.
  void activate_dialog(plat::Window* main_window);
  // Closes it (and its open message dialogs) from outside.
  void close_dialog();
  // The declare-war command asks, records and declares war.
  void on_menu_command(int id) override;

 protected:
  std::string class_label() const override { return "war_map_dialog"; }
};

}  // namespace qv7::game
