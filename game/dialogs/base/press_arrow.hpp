#pragma once
// A press on one of the small up and down arrows of the strategic dialogs.

#include <memory>

#include "platform/gfx/rect.hpp"

namespace plat {
class Bitmap;
class Dc;
}  // namespace plat

namespace qv7::game {

class GAME_INITIALIZATION_WINDOW;

// The arrow's pressed picture goes straight onto the screen at the arrow's
// top-left corner, the arrow is marked down for the release to act on, and
// the menu selection sound plays.
void press_arrow(plat::Dc& screen, const std::shared_ptr<plat::Bitmap>& pressed_picture, const plat::Rect& arrow,
                 bool& down, GAME_INITIALIZATION_WINDOW& window);

}  // namespace qv7::game
