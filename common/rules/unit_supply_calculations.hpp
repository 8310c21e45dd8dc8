#pragma once
// Supply of units, headquarters ratings and attachment.

#include <cstdint>

#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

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
};

}  // namespace qv7
