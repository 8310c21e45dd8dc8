// Scripted steps of the end of turn that are not built yet.
#include "common/core/failure.hpp"
#include "game/game_window.hpp"

namespace qv7::game {

void GAME_WINDOW::handle_plan_removals() { throw FAILURE("not built: handle_plan_removals"); }
void GAME_WINDOW::set_planning_log_header() { throw FAILURE("not built: set_planning_log_header"); }
void GAME_WINDOW::handle_plan_declarations_of_war() { throw FAILURE("not built: handle_plan_declarations_of_war"); }

}  // namespace qv7::game
