// River crossings of an attack and the size of a strike area.

#include "common/ai/ai_combat_calculations.hpp"

#include <cstdint>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/terrain.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

AI_COMBAT_CALCULATIONS::AI_COMBAT_CALCULATIONS() = default;
AI_COMBAT_CALCULATIONS::~AI_COMBAT_CALCULATIONS() = default;

namespace {
using U = UNIT_ID_CONSTANTS;

// Whether the river piece on (x, y) runs along its side facing (ox, oy);
// false without a piece or when the tiles are not neighbours.
bool river_side_towards(const CAMPAIGN& campaign, std::int32_t x, std::int32_t y, std::int32_t ox, std::int32_t oy) {
  const TERRAIN* river = campaign.river_map()->item_at(x, y).get();
  if (river == nullptr) return false;
  const std::int32_t d = hex::direction_of(x, y, ox, oy);
  return d >= 0 && (river->edge_id() & (1 << d)) != 0;
}

}  // namespace

// Carriers strike over a river on the target's tile but not from one on
// their own; air fleets, bombers and rockets cross no river at all.
bool AI_COMBAT_CALCULATIONS::is_attack_across_a_river(const ref<MAP_POSITION>& attacker_position,
                                                      const ref<MAP_POSITION>& target_position,
                                                      const ref<UNIT>& attacker) try {
  const MAP_POSITION& a = must(attacker_position);
  const MAP_POSITION& t = must(target_position);
  const std::int32_t type = must(attacker).id();
  const bool flier = U::is_air_unit_id(type) || type == U::rockets_id;
  const bool target_side =
      !flier && type != U::carrier_id && river_side_towards(*campaign(), t.x(), t.y(), a.x(), a.y());
  const bool attacker_side = !flier && river_side_towards(*campaign(), a.x(), a.y(), t.x(), t.y());
  return target_side || attacker_side;
} catch (...) {
  rescue("is_attack_across_a_river");
}

std::int32_t AI_COMBAT_CALCULATIONS::tile_strike_range_multiple(std::int32_t range) try {
  if (range < 1) return 0;
  // In 64 bits: a count of tiles that no map holds answers as the largest.
  const std::int64_t tiles = 4 * std::int64_t{range} * (std::int64_t{range} + 1);
  return clamp_to_int(tiles);
} catch (...) {
  rescue("tile_strike_range_multiple");
}

}  // namespace qv7
