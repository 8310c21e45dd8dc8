// Enemy units and resources that a unit spots from its new tile appear on
// the fog-of-war map; what stands next to a friendly unit comes into full
// view.
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "game/animation/animation_engine.hpp"

namespace qv7::game {

namespace {
using FOG = FOG_OF_WAR_CONSTANTS;

// The four calls differ only in their number pair, which runs through the combinations of 1 and 2.
// The first hit ends the search, so false means that all four calls found nothing.
bool next_to_friendly_unit(GAME& rules, const ref<MAP_POSITION>& p) {
  static constexpr std::int32_t pairs[4][2] = {{1, 1}, {2, 2}, {1, 2}, {2, 1}};
  for (const auto& pair : pairs)
    if (rules.adjacent_units(1, p, pair[0], pair[1], false, false)) return true;
  return false;
}

}  // namespace

// Gives each spotted position one of two fog values: fog_revealed beside a friendly unit,
// otherwise fog_spotted. The map and screen are redrawn once, after the loop, so that all changes
// appear together.
void ANIMATION_ENGINE::animate_spotted_enemy_units(const MAP_POSITION& position) {
  try {
    GAME& rules = must(game_);
    const ref<POSITION_LIST> spotted = rules.calculate_spotted_unit_list(new_map_position(position.x(), position.y()), true);
    MAP<std::int32_t>& fog = must(rules.campaign()->fog_of_war_map());
    for (const ref<MAP_POSITION>& p : spotted->items()) {
      if (next_to_friendly_unit(rules, p)) {
        fog.put_at(FOG::fog_revealed, p->x(), p->y());
        continue;
      }
      // A tile already in full view must not drop back to the weaker fog_spotted.
      if (fog.item_at(p->x(), p->y()) == FOG::fog_revealed) continue;
      // Engineers at work on a fortification and paratroops ready to drop
      // are not made out from a distance.
      const UNIT* unit = rules.campaign()->unit_map()->item_at(p->x(), p->y()).get();
      // The unit pointer may be null here. Both casts then give null as well, and the tile is
      // still marked as spotted.
      const auto* engineers = dynamic_cast<const ENGINEERS*>(unit);
      const auto* paratroops = dynamic_cast<const PARATROOPS*>(unit);
      if ((engineers && engineers->fortification_start_date()) || (paratroops && paratroops->prepared())) continue;
      fog.put_at(FOG::fog_spotted, p->x(), p->y());
    }
    // Only an empty list saves the redraw. A list whose positions were all skipped above still
    // causes one.
    if (spotted->is_empty()) return;
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
  } catch (...) {
    rescue("animate_spotted_enemy_units");
  }
}

// Unlike units, resources have no fog_spotted step: one that is seen from a distance, with no
// friendly unit beside it, leaves the fog value as it was.
void ANIMATION_ENGINE::animate_spotted_enemy_resources(const MAP_POSITION& position) {
  try {
    GAME& rules = must(game_);
    const ref<POSITION_LIST> spotted =
        rules.calculate_spotted_resource_list(new_map_position(position.x(), position.y()), true);
    MAP<std::int32_t>& fog = must(rules.campaign()->fog_of_war_map());
    for (const ref<MAP_POSITION>& p : spotted->items())
      if (next_to_friendly_unit(rules, p)) fog.put_at(FOG::fog_revealed, p->x(), p->y());
    if (spotted->is_empty()) return;
    draw_map_layers_on_map_surface();
    draw_map_to_screen();
  } catch (...) {
    rescue("animate_spotted_enemy_resources");
  }
}

}  // namespace qv7::game
