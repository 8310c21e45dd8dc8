#include "game/main_window.hpp"

namespace qv7::game {

void MAIN_WINDOW::on_destroy() {
  // The display, drawing resources and tray icon join here as the window
  // gains them; the base clean-up always ends it.
  MAIN_INITIALIZATION_WINDOW::on_destroy();
}

}  // namespace qv7::game
