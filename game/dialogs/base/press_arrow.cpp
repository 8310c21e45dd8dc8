/*
 * Shows an arrow as pressed and records the press.
 */
#include "game/dialogs/base/press_arrow.hpp"

#include "game/dialogs/base/dialog_drawing.hpp"
#include "game/initialization/game_initialization_window.hpp"

namespace qv7::game {

void press_arrow(plat::Dc& screen, const std::shared_ptr<plat::Bitmap>& pressed_picture, const plat::Rect& arrow,
                 bool& down, GAME_INITIALIZATION_WINDOW& window) {
  draw_picture(screen, pressed_picture, arrow.left, arrow.top);
  // Written through the caller's reference, so the flag stays with the caller for its release
  // handling.
  down = true;
  if (window.sound_effects()) window.sound_play_menu_selection_sound();
}

}  // namespace qv7::game
