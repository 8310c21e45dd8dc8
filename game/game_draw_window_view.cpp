// Centring the map view on a position.
#include "common/model/map_position.hpp"
#include "game/game_draw_window.hpp"

namespace qv7::game {

ref<MAP_POSITION> GAME_DRAW_WINDOW::scaled_map_offsets(const MAP_POSITION& position) {
  try {
    const std::int32_t w = map_width();
    const std::int32_t h = map_height();
    const std::int32_t vw = max_visible_horizontal_tiles();
    const std::int32_t vh = max_visible_vertical_tiles();
    std::int32_t column = position.x() - vw / 2;
    if (w - vw < column) column = w - vw;
    else if (column < 0) column = 0;
    // The view always begins with an unshifted (even) column.
    if (column % 2 != 0) column = column < w - 1 ? column + 1 : column - 1;
    std::int32_t row = position.y() - vh / 2;
    if (h - vh < row) row = h - vh;
    else if (row < 0) row = 0;
    return new_map_position(column, row);
  } catch (...) {
    rescue("scaled_map_offsets");
  }
}

void GAME_DRAW_WINDOW::center_map_on_map_position(const MAP_POSITION& position, bool redraw) {
  try {
    const ref<MAP_POSITION> offsets = scaled_map_offsets(position);
    map_offset_x_ = offsets->x();
    map_offset_y_ = offsets->y();
    if (!redraw) return;
    // An odd column has no tile in the last row: nothing to show there.
    if (position.x() % 2 != 0 && position.y() == map_height() - 1) return;
    draw_map_layers_on_map_surface();
    if (!has_focus()) return;
    draw_map_to_screen();
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(offsets->x(), offsets->y());
  } catch (...) {
    rescue("center_map_on_map_position");
  }
}

}  // namespace qv7::game
