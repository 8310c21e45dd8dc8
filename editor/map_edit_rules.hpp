#pragma once
// Small rules the editor's map edits share: a country at war, the map's
// edge tiles, positions compared by value, list cursors kept by repairs,
// and a country of the campaign to edit.

#include <algorithm>
#include <cstdint>

#include "common/core/failure.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"

namespace qv7::editor {

// The country of an id, to edit: the campaign's array entry, which must exist.
inline COUNTRY& country_of(const CAMPAIGN& campaign, std::int32_t id) {
  return must(must(campaign.country_array()).item(id));
}

inline bool country_at_war(const COUNTRY& country) {
  return country.activation() == POLITICAL_ALIGNMENT_CONSTANTS::full_activation;
}

// The outer columns, and the top and bottom rows of the even columns (odd
// columns are set half a tile lower and keep their end tiles).
inline bool map_edge_position(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  return x == 0 || x == width - 1 || (x % 2 == 0 && (y == 0 || y == height - 1));
}

// Puts a list's cursor back where a repair's walk found it (after the list
// when the list got shorter): walking a list is no edit, and the campaign is
// compared with its saved state cursors and all.
template <class List>
void restore_cursor(List& list, std::int32_t cursor) {
  list.go_i_th(std::min(std::max(cursor, 0), list.count() + 1));
}

inline bool same_map_position(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

}  // namespace qv7::editor
