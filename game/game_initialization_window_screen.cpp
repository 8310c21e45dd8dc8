// The game screen's frame: declared here, built with the game screen.
#include "common/core/failure.hpp"
#include "common/core/time.hpp"
#include "game/game_initialization_window.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::change_cursor_to_no() { throw FAILURE("not built: change_cursor_to_no"); }
std::int32_t GAME_INITIALIZATION_WINDOW::game_menu_button_command(std::int32_t) {
  throw FAILURE("not built: game_menu_button_command");
}
ref<TIME> GAME_INITIALIZATION_WINDOW::network_time_remaining() { throw FAILURE("not built: network_time_remaining"); }

}  // namespace qv7::game
