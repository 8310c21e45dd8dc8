/*
 * Changes the unit layer first and then writes the fog value of that single position; neighbouring
 * positions keep theirs. Both routines overwrite the old value, so unlike the full calculation
 * they can lower it.
 */
#include "common/rules/fog_of_war_map_updates.hpp"

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/rules/game_engine.hpp"

namespace qv7 {

namespace {
using FOG = FOG_OF_WAR_CONSTANTS;
}  // namespace

void FOG_OF_WAR_MAP_UPDATES::add_unit_and_update_fog_of_war_map(GAME_ENGINE& game, const ref<UNIT>& unit,
                                                                const ref<MAP_POSITION>& position) {
  game.add_unit(unit, position);
  std::int32_t value = FOG::fog_revealed;
  if (!game.friendly_unit(unit)) {
    value = FOG::fog_hidden;
    // Land next to land, sea next to sea, then the mixed pairs; the first
    // friendly neighbour found settles it.
    static constexpr std::int32_t pairs[4][2] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};
    // Reached only for a unit that is not friendly. One friendly neighbour is enough, whether or
    // not it is fully active.
    for (const auto& pair : pairs)
      if (game.adjacent_units(1, position, pair[0], pair[1], false, false)) {
        value = FOG::fog_revealed;
        break;
      }
  }
  must(must(game.campaign()).fog_of_war_map()).put_at(value, must(position).x(), position->y());
}

// Writes the unmarked value whatever stood there before, even if the position had been revealed.
void FOG_OF_WAR_MAP_UPDATES::remove_unit_and_update_fog_of_war_map(GAME_ENGINE& game,
                                                                   const ref<MAP_POSITION>& position) {
  game.remove_unit(position);
  must(must(game.campaign()).fog_of_war_map()).put_at(FOG::fog_unmarked, must(position).x(), position->y());
}

}  // namespace qv7
