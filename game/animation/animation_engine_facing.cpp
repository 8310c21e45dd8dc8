// Which way each unit picture faces: toward its target enemy, by default by
// its country's setting, and then closing ranks with its neighbours.
#include <cmath>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "game/animation/animation_engine.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;

// Facing is kept as two bits of edge_id(), beside other bits that must survive a turn.
constexpr std::int32_t faces_east_bit = 8;   // South East
constexpr std::int32_t faces_west_bit = 32;  // South West
// These are compared with the answers of weighted_enemy_unit_direction. Any other answer counts as
// neither side.
constexpr std::int32_t east_direction = 2;
constexpr std::int32_t west_direction = 6;

bool faces_west(const UNIT& unit) { return (unit.edge_id() & faces_west_bit) != 0; }
bool faces_east(const UNIT& unit) { return (unit.edge_id() & faces_east_bit) != 0; }

// Clears both bits before setting one, so a unit never faces both ways. From 41 (32 + 8 + 1) the
// kept part is 1, giving 33 for west and 9 for east.
void face(UNIT& unit, bool west) {
  const std::int32_t kept = unit.edge_id() & ~(faces_east_bit | faces_west_bit);
  unit.set_edge_id(kept | (west ? faces_west_bit : faces_east_bit));
}

}  // namespace

// Two passes over one position list. The first sets each facing anew, independent of the previous
// one; the second compares neighbours, so it can start only when the first has finished.
void ANIMATION_ENGINE::verify_mirror_status_of_unit_map() {
  try {
    GAME& rules = must(game_);
    const CAMPAIGN& campaign = must(rules.campaign());
    const MAP<ref<UNIT>>& units = must(campaign.unit_map());
    const ref<POSITION_LIST> all = rules.unit_position_list();
    const bool fog = must(rules.options()).fog_of_war();
    const MAP<std::int32_t>& fog_map = must(playing_replay ? campaign.ai_fog_of_war_map() : campaign.fog_of_war_map());
    // A nearest-unit search's answer that the viewer cannot see is dropped.
    auto seen = [&](const ref<MAP_POSITION>& p) {
      // A null answer stays null, so a failed search and a hidden enemy look alike to the code
      // below. Adjacent enemies do not go through this test.
      return p && !(fog && fog_map.item_at(p->x(), p->y()) == FOG::fog_hidden) ? p : ref<MAP_POSITION>();
    };
    // About 1.414, the distance to a diagonal neighbour; a tile two columns away is already
    // farther.
    const float touching = static_cast<float>(std::sqrt(2.0));

    for (const ref<MAP_POSITION>& p : all->items()) {
      UNIT& unit = must(units.item_at(p->x(), p->y()));
      if (!three_d_units) {
        // Flat pictures all face east and need no target.
        face(unit, false);
        continue;
      }
      const std::int32_t country_id = unit.country_id();
      // The enemy diagonal neighbour on the side where the enemies lead;
      // when it is on neither side there is no target at all.
      auto diagonal_target = [&](std::int32_t kind) {
        const std::int32_t direction = rules.weighted_enemy_unit_direction(p, country_id, all, touching);
        const ref<POSITION_LIST> diagonal = rules.adjacent_diagonal_unit_position_list(1, p, kind, country_id, true);
        // With the unit in column 10 and the direction west, an enemy in column 9 is taken and one
        // in column 11 is not. Diagonal neighbours are never in the same column, so the strict
        // comparisons miss none.
        for (const ref<MAP_POSITION>& q : diagonal->items())
          if ((direction == west_direction && q->x() < p->x()) || (direction == east_direction && q->x() > p->x()))
            return q;
        return ref<MAP_POSITION>();
      };
      // Stays null for a unit that is neither land nor water, which then keeps its default facing.
      ref<MAP_POSITION> target;
      if (unit.type_id() == TYPE::land_type_id) {
        // Land units look at diagonal enemies first, water units at straight ones. Once a branch
        // is entered the later ones are not tried, even if diagonal_target finds nothing.
        if (rules.adjacent_diagonal_unit(1, p, 1, country_id, true)) {
          target = diagonal_target(1);
        } else if (rules.adjacent_true_unit(1, p, 1, country_id, true)) {
          // The list cannot be empty here, because the test just above asked the same question.
          target = rules.adjacent_true_unit_position_list(1, p, 1, country_id, true)->first();
        } else {
          target = seen(rules.calculate_nearest_land_unit_position_on_map(p, country_id, true, true, false, true,
                                                                          false, false, 5));
          // The second search differs in one flag and runs when the first found nothing or found
          // an enemy hidden by fog.
          if (!target)
            target = seen(rules.calculate_nearest_land_unit_position_on_map(p, country_id, false, true, false, true,
                                                                            false, false, 5));
        }
      } else if (unit.type_id() == TYPE::water_type_id) {
        if (rules.adjacent_true_unit(1, p, 2, country_id, true)) {
          target = rules.adjacent_true_unit_position_list(1, p, 2, country_id, true)->first();
        } else if (rules.adjacent_diagonal_unit(1, p, 2, country_id, true)) {
          target = diagonal_target(2);
        } else {
          target = seen(rules.calculate_nearest_naval_unit_position_on_map(p, country_id, true, true, true, true, 8));
          if (!target)
            target =
                seen(rules.calculate_nearest_naval_unit_position_on_map(p, country_id, false, true, true, true, 8));
        }
      }

      const COUNTRY& own = campaign.country(country_id);
      const TILE& tile = must(campaign.tile_map()->item_at(p->x(), p->y()));
      // Sea tiles belong to no country: only a land tile's owner counts.
      const auto land_owner_mirrored = [&] {
        if (tile.type_id() != TYPE::land_type_id || tile.country_id() == IDS::sea_id) return false;
        const COUNTRY& owner = campaign.country(tile.country_id());
        return owner.mirrored_units() && owner.alignment() == own.alignment();
      };
      // A unit of an unmirrored country still faces west by default on the land of a mirrored
      // country of its own alignment.
      const bool west = own.mirrored_units() || land_owner_mirrored();
      // Written before the target test, so a unit without a target leaves the loop with a valid
      // facing.
      face(unit, west);
      if (!target) continue;

      // In the same column the unit turns only to face away from its capital
      // toward an enemy beside it or the enemies nearby.
      const ref<POSITION_LIST>& capitals = own.capitals_list();
      const ref<MAP_POSITION> capital = capitals && !capitals->is_empty() ? capitals->first() : nullptr;
      auto enemies_lean = [&](std::int32_t direction) {
        // A straight neighbour counts whichever side it is on; otherwise the weighted direction
        // within 5.0 has to match the turn asked about.
        return rules.adjacent_true_unit(1, p, 1, country_id, true) ||
               rules.weighted_enemy_unit_direction(p, country_id, all, 5.0f) == direction;
      };
      if (!west) {
        // With unit and target in column 10 and the capital in column 14, a lean to the west turns
        // the unit west, its back to the capital. Without a capital a target in the same column
        // changes nothing.
        if (target->x() < p->x() ||
            (target->x() == p->x() && capital && p->x() < capital->x() && enemies_lean(west_direction)))
          face(unit, true);
      } else {
        // Mirror image of the case above: the capital has to lie to the west and the enemies to
        // the east.
        if (target->x() > p->x() ||
            (target->x() == p->x() && capital && capital->x() < p->x() && enemies_lean(east_direction)))
          face(unit, false);
      }
    }

    // Flat pictures already face the same way, so the second pass would change none of them.
    if (!three_d_units) return;
    for (const ref<MAP_POSITION>& p : all->items()) {
      UNIT& unit = must(units.item_at(p->x(), p->y()));
      const std::int32_t kind = unit.type_id();
      if (kind != TYPE::land_type_id && kind != TYPE::water_type_id) continue;
      // The last argument is false here, where the first pass used true to find enemies: these are
      // the friendly neighbours of the unit's own type.
      const ref<POSITION_LIST> diagonal = rules.adjacent_diagonal_unit_position_list(1, p, kind, unit.country_id(), false);
      const ref<POSITION_LIST> straight = rules.adjacent_true_unit_position_list(1, p, kind, unit.country_id(), false);
      const std::int32_t d = diagonal->count();
      const std::int32_t t = straight->count();
      // Amounts to at least two friendly neighbours; a single one does not turn the unit.
      if (!(d >= 2 || t >= 2 || (d >= 1 && t >= 1))) continue;
      std::int32_t east = 0;
      std::int32_t west = 0;
      for (const auto* list : {diagonal.get(), straight.get()})
        for (const ref<MAP_POSITION>& q : list->items()) {
          const UNIT& friend_unit = must(units.item_at(q->x(), q->y()));
          if (faces_east(friend_unit)) ++east;
          if (faces_west(friend_unit)) ++west;
        }
      // Only a strict majority turns the unit: with 3 east and 1 west a west-facing unit turns
      // east, with 2 and 2 it stays. The turn is made in place, so units later in the list count
      // it.
      if (west < east && faces_west(unit)) face(unit, false);
      else if (east < west && faces_east(unit)) face(unit, true);
    }
  } catch (...) {
    rescue("verify_mirror_status_of_unit_map");
  }
}

}  // namespace qv7::game
