/*
 * Asks whether the window exists before asking whether it is visible.
 */
#include "game/dialogs/base/shown_over.hpp"

#include "platform/win/window.hpp"

namespace qv7::game {

bool shown_over(plat::Window& dialog) { return dialog.exists() && dialog.is_visible(); }

}  // namespace qv7::game
