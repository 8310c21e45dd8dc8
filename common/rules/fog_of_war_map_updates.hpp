#pragma once
// The fog-of-war value of one position kept in step when a unit is put on
// or taken off the unit layer during play, without the full calculation
// (which later recomputes the whole layer). Changes the model only, so the
// turn engine, the opponent and the animation call it with or without a
// screen.

#include "common/fwd.hpp"

namespace qv7 {

class GAME_ENGINE;

class FOG_OF_WAR_MAP_UPDATES {
 public:
  // Puts the unit at the position; the position becomes fully seen (3)
  // for a unit of the side to move or next to one of its land or naval
  // units, else hidden (1).
  static void add_unit_and_update_fog_of_war_map(GAME_ENGINE& game, const ref<UNIT>& unit,
                                                 const ref<MAP_POSITION>& position);
  // Takes the unit off; the position gets no fog entry (0), so the emptied
  // tile does not show as hidden.
  static void remove_unit_and_update_fog_of_war_map(GAME_ENGINE& game, const ref<MAP_POSITION>& position);
};

}  // namespace qv7
