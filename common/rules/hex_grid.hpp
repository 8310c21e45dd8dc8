#pragma once
// The rules' map geometry. Columns are x, rows y; odd columns lie half a
// tile lower, so the diagonal neighbours depend on the parity of x. The
// eight directions are numbered 0 North to 7 North West, clockwise.

#include <cstdint>

namespace qv7::hex {

struct OFFSET {
  std::int32_t dx;
  std::int32_t dy;
};

// Neighbour offsets by direction, from an even and from an odd column.
inline constexpr OFFSET even_offsets[8] = {{0, -1}, {1, -1}, {2, 0}, {1, 0}, {0, 1}, {-1, 0}, {-2, 0}, {-1, -1}};
inline constexpr OFFSET odd_offsets[8] = {{0, -1}, {1, 0}, {2, 0}, {1, 1}, {0, 1}, {-1, 1}, {-2, 0}, {-1, 0}};

// Every neighbour scan of the rules visits the diagonals first (North East,
// South East, South West, North West), then North, East, South, West. The
// order decides which candidate a query answers and the order of lists.
inline constexpr std::int32_t scan_order[8] = {1, 3, 5, 7, 0, 2, 4, 6};

inline constexpr std::int32_t north = 0;
inline constexpr std::int32_t north_east = 1;
inline constexpr std::int32_t east = 2;
inline constexpr std::int32_t south_east = 3;
inline constexpr std::int32_t south = 4;
inline constexpr std::int32_t south_west = 5;
inline constexpr std::int32_t west = 6;
inline constexpr std::int32_t north_west = 7;

inline constexpr std::int32_t opposite(std::int32_t d) { return (d + 4) % 8; }

inline constexpr const OFFSET& offset(std::int32_t x, std::int32_t d) {
  return (x % 2 == 0) ? even_offsets[d] : odd_offsets[d];
}

// The direction in which (tx, ty) lies from (x, y); -1 when it is none of
// the eight neighbours (the same position included).
inline std::int32_t direction_of(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) {
  const OFFSET* table = (x % 2 == 0) ? even_offsets : odd_offsets;
  const std::int32_t dx = tx - x;
  const std::int32_t dy = ty - y;
  for (std::int32_t d = 0; d < 8; ++d)
    if (table[d].dx == dx && table[d].dy == dy) return d;
  return -1;
}

// Bound test of the fills, searches and tile queries: from a tile off the
// map's frame it admits exactly the neighbours off the frame. Only the
// bounds that the direction's step can break are tested, as listed.
inline bool interior_bound(std::int32_t d, bool odd_column, std::int32_t nx, std::int32_t ny, std::int32_t w,
                           std::int32_t h) {
  switch (d) {
    case north_east: return nx <= w - 2 && (odd_column ? ny >= 1 : ny >= 0);
    case south_east: return nx <= w - 2 && (!odd_column || ny <= h - 2);
    case south_west: return nx >= 1 && (!odd_column || ny <= h - 2);
    case north_west: return nx >= 1 && (odd_column ? ny >= 1 : ny >= 0);
    case north: return odd_column ? ny >= 0 : ny >= 1;
    case east: return nx <= w - 2;
    case south: return ny <= h - 2;
    default: return nx >= 1;  // west
  }
}

// Whether (x, y) lies in the w by h grid.
inline bool on_map(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  return x >= 0 && x < w && y >= 0 && y < h;
}

// Calls visit(nx, ny) for each neighbour of (x, y) inside the w by h grid,
// in scan order.
template <class VISIT>
inline void scan_neighbours_on_map(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, VISIT&& visit) {
  const OFFSET* offsets = x % 2 == 0 ? even_offsets : odd_offsets;
  for (std::int32_t d : scan_order) {
    const std::int32_t nx = x + offsets[d].dx;
    const std::int32_t ny = y + offsets[d].dy;
    if (on_map(nx, ny, w, h)) visit(nx, ny);
  }
}

// The same, calling visit(nx, ny, d) with the direction d of the neighbour.
template <class VISIT>
inline void scan_neighbour_directions_on_map(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                                             VISIT&& visit) {
  const OFFSET* offsets = x % 2 == 0 ? even_offsets : odd_offsets;
  for (std::int32_t d : scan_order) {
    const std::int32_t nx = x + offsets[d].dx;
    const std::int32_t ny = y + offsets[d].dy;
    if (on_map(nx, ny, w, h)) visit(nx, ny, d);
  }
}

// The straight walk of the step distance: from (x, y) one step towards
// (tx, ty). Returns the direction taken.
inline std::int32_t walk_direction(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) {
  const bool even = x % 2 == 0;
  if (x < tx) {
    if (y < ty) return south_east;
    if (y > ty) return north_east;
    if (tx - x > 1) return east;
    return even ? south_east : north_east;
  }
  if (x > tx) {
    if (y < ty) return south_west;
    if (y > ty) return north_west;
    if (x - tx > 1) return west;
    return even ? south_west : north_west;
  }
  return y < ty ? south : north;
}

// Number of walk steps from (x, y) to (tx, ty), counted without walking.
// The walk moves diagonally towards the target row while columns remain,
// then along the row (two columns a step, the last odd column by a
// diagonal that keeps the row) or along the column. A diagonal step changes
// the row only from every other column: southwards (y + 1) from an odd
// column, northwards (y - 1) from an even one. With dx columns and dy
// rows to go, and "first" telling whether the first diagonal changes the
// row, the target row is reached after 2 dy - first diagonals.
inline std::int32_t walk_steps(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) {
  const std::int32_t dx = x < tx ? tx - x : x - tx;
  if (dx == 0) return y < ty ? ty - y : y - ty;
  if (y == ty) return (dx + 1) / 2;
  const bool odd = x % 2 != 0;
  const std::int32_t dy = y < ty ? ty - y : y - ty;
  const std::int32_t first = (y < ty) == odd ? 1 : 0;
  const std::int32_t diagonals = 2 * dy - first;
  if (diagonals <= dx) return diagonals + (dx - diagonals + 1) / 2;
  return dx + dy - (dx + first) / 2;
}

}  // namespace qv7::hex
