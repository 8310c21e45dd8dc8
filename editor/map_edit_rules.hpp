#pragma once
// Small rules the editor's map edits share: a country at war, the map's
// edge tiles, and positions compared by value.

#include <cstdint>

#include "common/model/country.hpp"
#include "common/model/map_position.hpp"

namespace qv7::editor {

inline bool country_at_war(const COUNTRY& country) { return country.activation() == 100; }

// The outer columns, and the top and bottom rows of the even columns (odd
// columns are set half a tile lower and keep their end tiles).
inline bool map_edge_position(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return x == 0 || x == width - 1 || (x % 2 == 0 && (y == 0 || y == height - 1));
}

inline bool same_map_position(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

}  // namespace qv7::editor
