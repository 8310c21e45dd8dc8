#pragma once
// Small shared pieces of the map drawing: the visible block that every
// layer scans, position comparisons by column and row, and list tests.

#include <algorithm>
#include <cstdint>

#include "common/core/linked_list.hpp"
#include "common/model/map_position.hpp"
#include "game/initialization/directx_surface_dc.hpp"
#include "game/map_drawing/game_draw_window.hpp"

namespace qv7 {
class UNIT;
}

namespace qv7::game {

// The columns x0..x1 and rows y0..y1 of the map that the view shows.
struct VISIBLE_BLOCK {
  std::int32_t x0, x1, y0, y1;
  // An odd column has no cell in the block's last row.
  bool holds_cell(std::int32_t x, std::int32_t y) const { return !(x % 2 != 0 && y == y1); }
};

// Narrowed while the war map draws a band that shows fewer cells.
inline VISIBLE_BLOCK visible_block(GAME_DRAW_WINDOW& window) {
  const std::int32_t x0 = window.map_offset_x();
  const std::int32_t y0 = window.map_offset_y();
  const std::int32_t columns = window.scan_columns() > 0 ? window.scan_columns() : window.max_visible_horizontal_tiles();
  const std::int32_t rows = window.scan_rows() > 0 ? window.scan_rows() : window.max_visible_vertical_tiles();
  return VISIBLE_BLOCK{x0, std::min({x0 + columns - 1, x0 + window.max_visible_horizontal_tiles() - 1,
                                     window.map_width() - 1}),
                       y0, std::min({y0 + rows - 1, y0 + window.max_visible_vertical_tiles() - 1,
                                     window.map_height() - 1})};
}

inline bool same_position(const ref<MAP_POSITION>& position, std::int32_t x, std::int32_t y) {
  return position && position->x() == x && position->y() == y;
}

// Whether the list holds a position of that column and row; Void is empty.
inline bool list_holds(const ref<LINKED_LIST<ref<MAP_POSITION>>>& list, std::int32_t x, std::int32_t y) {
  if (!list) return false;
  for (const ref<MAP_POSITION>& p : list->items())
    if (same_position(p, x, y)) return true;
  return false;
}

inline bool list_holds(const ref<LINKED_LIST<ref<MAP_POSITION>>>& list, const ref<MAP_POSITION>& position) {
  return position && list_holds(list, position->x(), position->y());
}

// A unit that can still act this turn: action points left, a prepared
// paratroop unit, or engineers building a fortification.
bool unit_can_act(const UNIT& unit);

}  // namespace qv7::game
