// The unit layer and the one fog-of-war value that follows a unit put on or
// taken off a position, without a full fog-of-war calculation.
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "game/game_draw_window.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::add_unit_and_update_fog_of_war_map(const ref<UNIT>& unit, const MAP_POSITION& position) {
  try {
    GAME& rules = must(game_);
    const ref<MAP_POSITION> at = new_map_position(position.x(), position.y());
    rules.add_unit(unit, at);
    std::int32_t value = 3;
    if (!rules.friendly_unit(unit)) {
      // An enemy unit is seen only beside a friendly one, over an adjacency
      // valid for one of the pairs of movement types, asked in this order.
      static constexpr std::int32_t pairs[4][2] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};
      value = 1;
      for (const auto& pair : pairs)
        if (rules.adjacent_units(1, at, pair[0], pair[1], false, false)) {
          value = 3;
          break;
        }
    }
    rules.campaign()->fog_of_war_map()->put_at(value, position.x(), position.y());
  } catch (...) {
    rescue("add_unit_and_update_fog_of_war_map");
  }
}

void GAME_DRAW_WINDOW::remove_unit_and_update_fog_of_war_map(const MAP_POSITION& position) {
  try {
    GAME& rules = must(game_);
    rules.remove_unit(new_map_position(position.x(), position.y()));
    rules.campaign()->fog_of_war_map()->put_at(0, position.x(), position.y());
  } catch (...) {
    rescue("remove_unit_and_update_fog_of_war_map");
  }
}

}  // namespace qv7::game
