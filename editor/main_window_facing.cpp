// The facing of every unit: with 3D pictures each unit turns towards its
// nearest enemy, then follows the facing most of its friendly neighbours
// show; the military pictures all face right.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "editor/main_window.hpp"

namespace qv7::editor {

namespace {
using TYPE = TYPE_ID_CONSTANTS;

// Two flags within edge_id, which also carries other bits; a facing is changed through set_facing
// so that the two are never both left set.
constexpr std::int32_t faces_right = 8;
constexpr std::int32_t faces_left = 32;
// The single-precision square root of two: the diagonal neighbours' reach.
constexpr float diagonal_reach = 1.4142135f;

void set_facing(UNIT& unit, bool right) {
  // Both flags are cleared first, so exactly one is set afterwards and the other bits stay.
  // Turning right, 41 (32 + 8 + 1) becomes 9.
  const std::int32_t bits = unit.edge_id() & ~(faces_right | faces_left);
  unit.set_edge_id(bits | (right ? faces_right : faces_left));
}

// A unit with neither flag counts as facing left here.
bool facing_right(const UNIT& unit) { return (unit.edge_id() & faces_right) != 0; }

}  // namespace

// The two passes must stay apart: in a single one a unit would count neighbours that have not yet
// turned to their enemies. The second pass writes in place, so a unit turned there counts with its
// new facing for the units after it.
void MAIN_WINDOW::verify_mirror_status_of_unit_map() {
  try {
    GAME& rules = must(game());
    const bool three_d = menu_checked(40050);
    if (three_d) {
      rules.calculate_land_connection_map_special();
      rules.calculate_naval_connection_map(false);
    }
    const ref<POSITION_LIST> positions = rules.unit_position_list();
    // The searches walk the list with its own cursor; the walk here does
    // not use it.
    for (const ref<MAP_POSITION>& p : positions->items()) face_unit(p, positions, three_d);
    // Without 3D pictures all units face right by now, and there is no majority to follow.
    if (!three_d) return;
    for (const ref<MAP_POSITION>& p : positions->items()) follow_neighbours(p);
  } catch (...) {
    rescue("verify_mirror_status_of_unit_map");
  }
}

// Sets a default facing, looks for one target and turns the unit only if the target calls for the
// other side. A unit that is neither a land nor a water unit gets no target and keeps the default.
void MAIN_WINDOW::face_unit(const ref<MAP_POSITION>& position, const ref<POSITION_LIST>& all_units, bool three_d) {
  GAME& rules = must(game());
  const CAMPAIGN& campaign = must(rules.campaign());
  UNIT& unit = must(must(campaign.unit_map()).item_at(position->x(), position->y()));
  if (!three_d) {
    set_facing(unit, true);
    return;
  }
  const std::int32_t x = position->x();
  const std::int32_t owner = unit.country_id();
  auto weighted = [&](float reach) {
    return rules.weighted_enemy_unit_direction(position, owner, all_units, reach);
  };
  // The first diagonal enemy on the side most enemies within reach stand.
  auto diagonal_target = [&](std::int32_t kind) -> ref<MAP_POSITION> {
    // Direction 6 goes with a smaller x and 2 with a greater one. If no diagonal enemy stands on
    // that side the result is null and the unit keeps its default facing; the search for the
    // nearest enemy is not tried then.
    const std::int32_t direction = weighted(diagonal_reach);
    const ref<POSITION_LIST> diagonal = rules.adjacent_diagonal_unit_position_list(1, position, kind, owner, true);
    for (const ref<MAP_POSITION>& q : *diagonal) {
      if ((q->x() < x && direction == 6) || (q->x() > x && direction == 2)) return q;
    }
    return nullptr;
  };
  ref<MAP_POSITION> target;
  if (unit.type_id() == TYPE::land_type_id) {
    // Land units look at the diagonal neighbours before the straight ones, water units the other
    // way round. The wider search runs only when neither test finds an enemy.
    if (rules.adjacent_diagonal_unit(1, position, 1, owner, true)) {
      target = diagonal_target(1);
    } else if (rules.adjacent_true_unit(1, position, 1, owner, true)) {
      target = rules.adjacent_true_unit_position_list(1, position, 1, owner, true)->first();
    } else {
      target = rules.calculate_nearest_land_unit_position(position, owner, all_units, true, true,
                                                          false, true, false, false, 5);
      if (!target) {
        target = rules.calculate_nearest_land_unit_position(position, owner, all_units, false, true,
                                                            false, true, false, false, 5);
      }
    }
  } else if (unit.type_id() == TYPE::water_type_id) {
    if (rules.adjacent_true_unit(1, position, 2, owner, true)) {
      target = rules.adjacent_true_unit_position_list(1, position, 2, owner, true)->first();
    } else if (rules.adjacent_diagonal_unit(1, position, 2, owner, true)) {
      target = diagonal_target(2);
    } else {
      target = rules.calculate_nearest_naval_unit_position(position, owner, all_units, true, true,
                                                           true, true, 8);
      if (!target) {
        target = rules.calculate_nearest_naval_unit_position(position, owner, all_units, false, true,
                                                             true, true, 8);
      }
    }
  }

  const COUNTRY& own = campaign.country(owner);
  const TILE& tile = must(must(campaign.tile_map()).item_at(x, position->y()));
  const COUNTRY& land = campaign.country(tile.country_id());
  // The unit's own country decides, or, on a land tile, the tile's country if it is mirrored and
  // has the same alignment.
  const bool mirrored = own.mirrored_units() || (tile.type_id() == TYPE::land_type_id && land.mirrored_units() &&
                                                 land.alignment() == own.alignment());
  // Must be set before the return for a missing target, and the turn below starts from it.
  set_facing(unit, !mirrored);
  if (!target) return;

  // A target in the same column: the unit looks away from its capital when
  // an enemy stands next to it or most enemies near it stand that way. A
  // country without capitals has no such side.
  const auto& capitals = own.capitals_list();
  const bool has_capital = capitals && !capitals->is_empty();
  const std::int32_t capital_x = has_capital ? must(capitals->first()).x() : x;
  auto pressed = [&](std::int32_t direction) {
    return rules.adjacent_true_unit(1, position, 1, owner, true) || weighted(5.0f) == direction;
  };
  const std::int32_t tx = target->x();
  if (facing_right(unit)) {
    // A unit at x 10 with its target at x 7 turns left. With the target at x 10 too and the
    // capital at x 14 it turns left only if pressed(6) holds; with the capital at x 6 it goes on
    // facing right.
    if (tx < x || (tx == x && has_capital && x < capital_x && pressed(6))) set_facing(unit, false);
  } else {
    if (tx > x || (tx == x && has_capital && capital_x < x && pressed(2))) set_facing(unit, true);
  }
}

void MAIN_WINDOW::follow_neighbours(const ref<MAP_POSITION>& position) {
  GAME& rules = must(game());
  const CAMPAIGN& campaign = must(rules.campaign());
  const MAP<ref<UNIT>>& units = must(campaign.unit_map());
  UNIT& unit = must(units.item_at(position->x(), position->y()));
  const std::int32_t kind = unit.type_id();
  if (kind != TYPE::land_type_id && kind != TYPE::water_type_id) return;
  const std::int32_t owner = unit.country_id();
  const bool diagonal_one = rules.adjacent_diagonal_unit(1, position, kind, owner, false);
  const bool straight_one = rules.adjacent_true_unit(1, position, kind, owner, false);
  // One friendly neighbour is not enough: it takes two on the diagonals, two on the straight
  // sides, or one of each.
  const bool enough = rules.adjacent_diagonal_unit(2, position, kind, owner, false) ||
                      rules.adjacent_true_unit(2, position, kind, owner, false) || (diagonal_one && straight_one);
  if (!enough) return;
  std::int32_t right = 0;
  std::int32_t left = 0;
  auto count = [&](const POSITION_LIST& neighbours) {
    for (const ref<MAP_POSITION>& q : neighbours) {
      const UNIT& friendly = must(units.item_at(q->x(), q->y()));
      // The flags are tested separately, so a neighbour with neither of them adds to no side.
      if ((friendly.edge_id() & faces_right) != 0) ++right;
      if ((friendly.edge_id() & faces_left) != 0) ++left;
    }
  };
  if (diagonal_one) count(*rules.adjacent_diagonal_unit_position_list(1, position, kind, owner, false));
  if (straight_one) count(*rules.adjacent_true_unit_position_list(1, position, kind, owner, false));
  // A strict majority is needed: 3 right and 1 left turn the unit right, while 2 and 2 leave the
  // facing from the first pass.
  if (right > left && !facing_right(unit)) set_facing(unit, true);
  if (left > right && facing_right(unit)) set_facing(unit, false);
}

}  // namespace qv7::editor
