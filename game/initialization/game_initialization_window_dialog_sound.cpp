// The selection sound of the dialogs' lists, switches and arrows.
#include "game/initialization/game_initialization_window.hpp"
#include "game/sound/sound.hpp"

namespace qv7::game {

void GAME_INITIALIZATION_WINDOW::sound_play_menu_selection_sound() {
  if (sound_) sound_->play_menu_selection_sound();
}

}  // namespace qv7::game
