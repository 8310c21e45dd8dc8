/*
 * Answers the call with a FAILURE naming the method and changes no state.
 */
#include "game/animation_window.hpp"

#include "common/core/failure.hpp"

namespace qv7::game {

void ANIMATION_WINDOW::animate_and_handle_artificial_intelligence() {
  throw FAILURE("not built: animate_and_handle_artificial_intelligence");
}

}  // namespace qv7::game
