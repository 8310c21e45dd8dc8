// Every call the window makes on the sound object. The sound object itself
// belongs to the sound subsystem; until make_sound creates it the game is
// silent: nothing plays, no buffer is held, and every buffer counts as
// released.
#include "common/core/failure.hpp"
#include "game/game_initialization_window.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::make_sound() {}

bool GAME_INITIALIZATION_WINDOW::sound_enabled() const { return sound_ != nullptr; }

void GAME_INITIALIZATION_WINDOW::change_sound_mode() { throw FAILURE("not built: change_sound_mode"); }
void GAME_INITIALIZATION_WINDOW::sound_initialize_interface_buffers() {}
void GAME_INITIALIZATION_WINDOW::sound_play_intro_sound() {}
void GAME_INITIALIZATION_WINDOW::sound_release_intro_buffer() {}
bool GAME_INITIALIZATION_WINDOW::sound_is_intro_released() const { return true; }
bool GAME_INITIALIZATION_WINDOW::sound_is_intro_playing() const { return false; }
void GAME_INITIALIZATION_WINDOW::sound_play_theme_sound() {}
bool GAME_INITIALIZATION_WINDOW::sound_is_theme_playing() const { return false; }
bool GAME_INITIALIZATION_WINDOW::sound_is_theme_released() const { return true; }
void GAME_INITIALIZATION_WINDOW::sound_release_theme_buffer() {}
void GAME_INITIALIZATION_WINDOW::sound_initialize_credits_buffer() {}
void GAME_INITIALIZATION_WINDOW::sound_play_credits_sound() {}
void GAME_INITIALIZATION_WINDOW::sound_release_credits_buffer() {}
void GAME_INITIALIZATION_WINDOW::sound_play_button_click_sound() {}
void GAME_INITIALIZATION_WINDOW::sound_stop_all_sounds() {}

}  // namespace qv7::game
