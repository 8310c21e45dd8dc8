#pragma once
// The crossing rules on a tile's sixteen edge bits. A step from one tile to a
// neighbouring one is blocked when one of the rule's bit pairs for the step's
// direction is fully set in the mask read (and, for the land rule, none of
// the direction's exempt sets is fully set). Bits above 15 are never read.

#include <cstdint>

namespace qv7::edge_crossing {

// The rules' tables; every rule needs two bits set, so a mask without any
// of the sixteen bits (most tiles) is answered before them.
bool land_table_blocked(std::int32_t mask, std::int32_t direction);
bool naval_table_blocked(std::int32_t mask, std::int32_t direction);
bool amphibious_table_blocked(std::int32_t mask, std::int32_t direction);

// Steps on land, read on the tile left.
inline bool land_blocked(std::int32_t mask, std::int32_t direction) {
  return (mask & 0xFFFF) != 0 && land_table_blocked(mask, direction);
}
// Steps at sea, read on the tile entered.
inline bool naval_blocked(std::int32_t mask, std::int32_t direction) {
  return (mask & 0xFFFF) != 0 && naval_table_blocked(mask, direction);
}
// A land mover onto a water or coastal tile, read on the tile entered.
inline bool amphibious_blocked(std::int32_t mask, std::int32_t direction) {
  return (mask & 0xFFFF) != 0 && amphibious_table_blocked(mask, direction);
}
// The land rule between two positions: whether a search standing on (x, y),
// whose tile has these edge flags, may not step to (next_x, next_y). A
// position that is not one of the eight neighbours is never blocked.
bool edge_crossing_blocked(std::int32_t x, std::int32_t y, std::int32_t next_x, std::int32_t next_y,
                           std::int32_t edge_flags);

}  // namespace qv7::edge_crossing
