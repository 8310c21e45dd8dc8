// The window timers of the game screen, the unit flash tick and the tags
// that mark network control messages.
#include "game/initialization/game_initialization_window.hpp"

namespace qv7::game {

// Re-arming timer 1 replaces its 100 ms start-up period.
void GAME_INITIALIZATION_WINDOW::start_map_animation_timer() { set_timer(1, 50); }
void GAME_INITIALIZATION_WINDOW::start_network_timer() { set_timer(2, 200); }
void GAME_INITIALIZATION_WINDOW::stop_network_timer() { kill_timer(2); }
// 8000 ms, so the chat tick comes once in eight seconds, against five network ticks a second.
void GAME_INITIALIZATION_WINDOW::start_chat_timer() { set_timer(3, 8000); }
void GAME_INITIALIZATION_WINDOW::stop_chat_timer() { kill_timer(3); }
void GAME_INITIALIZATION_WINDOW::start_tray_icon_timer() { set_timer(4, 500); }
void GAME_INITIALIZATION_WINDOW::stop_tray_icon_timer() { kill_timer(4); }

void GAME_INITIALIZATION_WINDOW::start_unit_flashing() {
  // A repeated call leaves the running timer alone, so the flash rhythm does not start over.
  if (unit_flash_timer_.started()) return;
  unit_flash_timer_.set_delay(500);
  unit_flash_timer_.start();
}

void GAME_INITIALIZATION_WINDOW::stop_unit_flashing() {
  // With no flashing under way there is nothing to undo, and the map is not redrawn.
  if (!unit_flash_timer_.started()) return;
  unit_flash_timer_.stop();
  // Cleared before the redraw, so that drawing already finds the flashing ended.
  active_units_flashing_ = false;
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
}

// Defines a member that returns a reference to a function-local static: the string is built at the
// first call and lives until the program ends, so callers may keep the reference.
#define QV7_TAG(feature, text)                                     \
  const std::string& GAME_INITIALIZATION_WINDOW::feature() {       \
    static const std::string tag = text;                           \
    return tag;                                                    \
  }

QV7_TAG(completed_tag, "{!COMPLETED!}")
QV7_TAG(transfer_tag, "{!TRANSFER!}")
QV7_TAG(terminate_tag, "{!TERMINATE!}")
QV7_TAG(pause_request_tag, "{!PAUSE_REQUEST!}")
QV7_TAG(pause_rejected_tag, "{!PAUSE_REJECTED!}")
QV7_TAG(pause_accepted_tag, "{!PAUSE_ACCEPTED!}")

#undef QV7_TAG

}  // namespace qv7::game
