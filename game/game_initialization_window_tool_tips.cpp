// The game menu's tool tips follow "#TOOL_TIPS=".
#include <cmath>

#include "common/core/failure.hpp"
#include "game/game_initialization_window.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::set_game_menu_tool_tips() {
  set_settings_list(execution_path() + "qv7.ini");
  tool_tips_ = std::trunc(setting_value("#TOOL_TIPS=")) == 1;
  // Without the game screen there are no game menu buttons to give tips.
  if (initialized_) throw FAILURE("not built: set_game_menu_tool_tips on the game screen");
}

}  // namespace qv7::game
