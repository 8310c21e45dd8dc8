// Unit moves that keep the fog-of-war value of their position in step.
#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/map_position.hpp"
#include "common/rules/fog_of_war_map_updates.hpp"
#include "game/map_drawing/game_draw_window.hpp"

namespace qv7::game {

// Hands both the placing and the fog update to the shared rules in one call, with a new position
// object built from the coordinates. A separate add_unit call would bypass the fog update.
void GAME_DRAW_WINDOW::add_unit_and_update_fog_of_war_map(const ref<UNIT>& unit, const MAP_POSITION& position) {
  try {
    FOG_OF_WAR_MAP_UPDATES::add_unit_and_update_fog_of_war_map(must(game_), unit,
                                                               new_map_position(position.x(), position.y()));
  } catch (...) {
    rescue("add_unit_and_update_fog_of_war_map");
  }
}

// The counterpart for removal needs only the position, as the unit is whichever one stands there.
void GAME_DRAW_WINDOW::remove_unit_and_update_fog_of_war_map(const MAP_POSITION& position) {
  try {
    FOG_OF_WAR_MAP_UPDATES::remove_unit_and_update_fog_of_war_map(must(game_),
                                                                  new_map_position(position.x(), position.y()));
  } catch (...) {
    rescue("remove_unit_and_update_fog_of_war_map");
  }
}

}  // namespace qv7::game
