#pragma once
// Small rules the editor's map edits share: a country at war, the map's
// edge tiles, positions compared by value, list cursors kept by repairs and
// the owner of a painted tile, and a country of the campaign to edit.

#include <algorithm>
#include <cstdint>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"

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

// The land a painted land or coast tile of a brush without owner belongs
// to: the owner and controller of the land it replaces, else of the first
// owned tile around it (the four sides, then above, right, below, left),
// else neutral. The prototypes belong to nobody, and a land tile of
// nobody's (the sea's owner) makes the game fail when it draws the map.
inline void give_painted_tile_an_owner(const MAP<ref<TILE>>& tiles, TILE& painted, const TILE* replaced, std::int32_t x, std::int32_t y) {
  if (painted.type_id() == TYPE_ID_CONSTANTS::water_type_id || painted.country_id() != COUNTRY_ID_CONSTANTS::sea_id)
    return;
  const TILE* from = replaced && replaced->country_id() != COUNTRY_ID_CONSTANTS::sea_id ? replaced : nullptr;
  const bool odd = x % 2 != 0;
  const std::int32_t around[8][2] = {{x + 1, odd ? y : y - 1}, {x + 1, odd ? y + 1 : y}, {x - 1, odd ? y + 1 : y},
                                     {x - 1, odd ? y : y - 1}, {x, y - 1}, {x + 2, y}, {x, y + 1}, {x - 2, y}};
  for (const auto& [nx, ny] : around) {
    if (from) break;
    if (!tiles.valid_position(nx, ny)) continue;
    const TILE* neighbour = tiles.item_at(nx, ny).get();
    if (neighbour && neighbour->country_id() != COUNTRY_ID_CONSTANTS::sea_id) from = neighbour;
  }
  painted.set_country_id(from ? from->country_id() : COUNTRY_ID_CONSTANTS::neutral_id);
  painted.set_control_id(from ? from->control_id() : COUNTRY_ID_CONSTANTS::neutral_id);
}

}  // namespace qv7::editor
