/*
 * Each of the four network steps defined here throws a FAILURE carrying its own name, so the
 * statements after such a call run only if the caller catches it.
 */
#include "game/game_window.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void GAME_WINDOW::send_network_message(const ref<ANY>&, plat::Color, bool) {
  throw FAILURE("not built: send_network_message");
}

void GAME_WINDOW::send_replay_list_and_autosave() {
  throw FAILURE("not built: send_replay_list_and_autosave");
}

void GAME_WINDOW::handle_network_messages(plat::Window*) { throw FAILURE("not built: handle_network_messages"); }

void GAME_WINDOW::send_turn_completed() { throw FAILURE("not built: send_turn_completed"); }

}  // namespace qv7::game
