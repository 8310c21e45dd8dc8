// The map position under the mouse pointer.

#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::editor {

ref<MAP_POSITION> COMPOSITE_EDITOR_WINDOW::map_mouse_position(std::int32_t x, std::int32_t y) {
  try {
    const std::int32_t px = x - map_rect_.left + 64;
    const std::int32_t py = y - map_rect_.top + 32;
    // A corner beyond the map's first or last column or row, or the gap of
    // an odd column, is no position.
    auto at = [&](std::int32_t column, std::int32_t row) -> ref<MAP_POSITION> {
      const std::int32_t mx = map_offset_x_ + column;
      const std::int32_t my = map_offset_y_ + row;
      if (mx < 0 || my < 0 || mx >= map_width_ || my >= map_height_ || (mx % 2 == 1 && my == map_height_ - 1))
        return nullptr;
      auto p = std::make_shared<MAP_POSITION>();
      p->make(mx, my);
      return p;
    };
    // The filled tile's shape tells whether a point of an even column's cell
    // lies on its tile.
    const plat::Dc& shape = must(filled_tile_dc_);
    auto on_tile = [&](std::int32_t lx, std::int32_t ly) { return shape.get_pixel(lx, ly) != shape.get_pixel(0, 0); };
    // Even columns hold whole cells; a point outside an even column's tile
    // lies in a corner of the odd column to its left or right.
    for (std::int32_t c = 0; c < max_visible_horizontal_tiles(); c += 2) {
      if (px > (c / 2) * 128 + 127) continue;
      const std::int32_t lx = px - (c / 2) * 128;
      const std::int32_t row = py >= 64 ? py / 64 : 0;
      const std::int32_t ly = py - row * 64;
      if (on_tile(lx, ly)) return at(c, row);
      if (ly > 32) {
        if (lx < 64) return at(c - 1, row);
        if (lx > 64) return at(c + 1, row);
      } else {
        if (lx < 64) return at(c - 1, row - 1);
        if (lx > 64) return at(c + 1, row - 1);
      }
    }
    return nullptr;
  } catch (...) {
    rescue("map_mouse_position");
  }
}

}  // namespace qv7::editor
