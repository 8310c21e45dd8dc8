#pragma once
// Supply of units, headquarters ratings and attachment.

#include <cstdint>

#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

class TERRAIN;
class TILE;

class UNIT_SUPPLY_CALCULATIONS : public UNIT_ATTRIBUTE_CALCULATIONS {
 public:
  // One candidate step of the supply and resource fills.
  struct TILE_STEP {
    std::int32_t x;
    std::int32_t y;
    std::int32_t direction;  // 0 north to 7 north-west, clockwise
  };

  // The neighbours of (x, y) on a map of the given size that the supply and
  // resource fills try, in their order: north, east, south, west, then
  // north-east, south-east, south-west, north-west. Writes them to steps and
  // answers their number. Odd columns have no tile in the last row, so the
  // fills never step there.
  static std::int32_t supply_steps(std::int32_t map_width, std::int32_t map_height,
                                   std::int32_t x, std::int32_t y, TILE_STEP (&steps)[8]);

  // Whether the edge bits of the origin tile close a land step in the
  // direction: a blocking pair of bits is set and no opening set is complete.
  static bool land_passage_blocked(std::int32_t origin_edge_bits, std::int32_t direction);
  // Whether the edge bits of the destination tile close a step at sea in the
  // direction.
  static bool naval_passage_blocked(std::int32_t destination_edge_bits, std::int32_t direction);

  // Whether land supply anchored at a source or headquarters may flow from
  // the tile `from` (reached at cost_from) into the tile `to` (in the given
  // direction) with the step's cost: `to` is passable land or coast held by
  // the side, open to the anchor (both countries fully active or the same
  // controller), within reach, not closed by the edges of `from`, and either
  // new to the fill or now reached more cheaply. A position without a tile
  // is never entered.
  static bool land_supply_step_open(const TILE* from, const TILE* to, const TERRAIN* to_terrain,
                                    bool to_held_by_side, bool both_fully_active,
                                    std::int32_t anchor_control_id, std::int32_t cost_from,
                                    std::int32_t step_cost, std::int32_t reach,
                                    std::int32_t direction, bool to_queued,
                                    std::int32_t cost_to);
};

}  // namespace qv7
