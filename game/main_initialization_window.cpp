/*
 * Supplies the version string that overrides the base window's.
 */
#include "game/main_initialization_window.hpp"

namespace qv7::game {

std::string MAIN_INITIALIZATION_WINDOW::version() const { return "v1.07"; }

}  // namespace qv7::game
