// Where the map view stands: centring it on a position, and turning points
// of scaled pictures and of a tile's cell into map positions.
#include <cstdlib>

#include "common/model/map_position.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

ref<MAP_POSITION> GAME_DRAW_WINDOW::scaled_map_offsets(const MAP_POSITION& position) {
  try {
    const std::int32_t w = map_width();
    const std::int32_t h = map_height();
    const std::int32_t vw = max_visible_horizontal_tiles();
    const std::int32_t vh = max_visible_vertical_tiles();
    std::int32_t column = position.x() - vw / 2;
    if (w - vw < column) {
      column = w - vw;
    } else if (column < 0) {
      column = 0;
    }
    // The view always starts with an unshifted column.
    if (column % 2 != 0) column = column < w - 1 ? column + 1 : column - 1;
    std::int32_t row = position.y() - vh / 2;
    if (h - vh < row) {
      row = h - vh;
    } else if (row < 0) {
      row = 0;
    }
    return new_map_position(column, row);
  } catch (...) {
    rescue("scaled_map_offsets");
  }
}

void GAME_DRAW_WINDOW::center_map_on_map_position(const MAP_POSITION& position, bool redraw) {
  try {
    const ref<MAP_POSITION> offsets = scaled_map_offsets(position);
    set_map_offset_x(offsets->x());
    set_map_offset_y(offsets->y());
    if (!redraw) return;
    // An odd column has no tile in the last row: nothing to show there.
    if (position.x() % 2 != 0 && position.y() == map_height() - 1) return;
    draw_map_layers_on_map_surface();
    if (!has_focus()) return;
    draw_map_position_text_to_screen(position.x(), position.y());
    draw_map_to_screen();
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(offsets->x(), offsets->y());
  } catch (...) {
    rescue("center_map_on_map_position");
  }
}

ref<MAP_POSITION> GAME_DRAW_WINDOW::scaled_map_mouse_position(const plat::Rect& rectangle, std::int32_t x,
                                                              std::int32_t y) {
  try {
    const std::int32_t width = std::abs(rectangle.right - rectangle.left);
    const std::int32_t height = std::abs(rectangle.bottom - rectangle.top);
    return new_map_position((x - rectangle.left) * map_width() / width, (y - rectangle.top) * map_height() / height);
  } catch (...) {
    rescue("scaled_map_mouse_position");
  }
}

// Off the shape the filled tile keeps the colour of its top-left corner.
bool GAME_DRAW_WINDOW::mouse_on_tile(std::int32_t x, std::int32_t y) {
  try {
    const plat::Dc& shape = must(filled_tile_dc_);
    return shape.get_pixel(x, y) != shape.get_pixel(0, 0);
  } catch (...) {
    rescue("mouse_on_tile");
  }
}

}  // namespace qv7::game
