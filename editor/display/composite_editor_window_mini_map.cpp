// The mini-map bitmap: one 4 x 2 cell per tile in the colour of its
// controller (water in the last colour), odd columns one pixel lower.

#include "common/core/failure.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/type_id_constants.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/map_campaign_view.hpp"
#include "editor/display/map_window.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/rop.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"

namespace qv7::editor {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
}  // namespace

// Copies the colour cell for one tile to the bitmap. It does nothing for a position without a tile
// or before the bitmaps and cells exist, but the game must be set.
void COMPOSITE_EDITOR_WINDOW::draw_sprite_on_mini_map_dc(std::int32_t x, std::int32_t y) {
  const TILE* tile = MAP_CAMPAIGN_VIEW::tile(*game_->campaign(), x, y);
  if (!tile || !mini_map_dc_ || !mini_tile_dc_ || !mini_tile_sprite_array_) return;
  const auto& cells = *mini_tile_sprite_array_;
  const bool land = tile->type_id() == TYPE::land_type_id || tile->type_id() == TYPE::land_and_water_type_id;
  // Cells are numbered from 1, and tiles of mixed land and water count as land.
  std::int32_t index = land ? tile->control_id() : cells.count();
  // A controller without a colour cell shows as water.
  if (index < 1 || index > cells.count()) index = cells.count();
  // Reached with an index below 1 only when there are no cells at all.
  if (index < 1) return;
  const window::SPRITE& cell = *cells.item(index);
  const std::int32_t px = 2 * x;
  // Tile 4,5 goes to pixel 8,10 and tile 3,5 to pixel 6,11.
  const std::int32_t py = x % 2 == 0 ? 2 * y : 2 * y + 1;
  auto copy = [&](std::int32_t top) {
    mini_map_dc_->bit_blt(px, top, cell.width(), cell.height(), mini_tile_dc_.get(), cell.source_x(),
                          cell.source_y(), plat::Rop::SRCCOPY);
  };
  copy(py);
  // The last column also fills the bitmap's top and bottom pixel rows.
  if (x == map_width_ - 1) {
    // An odd last column starts at pixel row 1 and ends with tile row map_height_ - 2, which would
    // leave one pixel row uncovered at each end.
    if (y == 0) copy(py - 1);
    if (y == map_height_ - 2) copy(py + 1);
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_map_on_mini_map_dc() {
  try {
    if (!game_) return;
    for (std::int32_t y = 0; y < map_height_; ++y) {
      for (std::int32_t x = 0; x < map_width_; ++x) {
        // Odd columns have one tile fewer than even ones.
        if (x % 2 == 1 && y == map_height_ - 1) continue;
        draw_sprite_on_mini_map_dc(x, y);
      }
    }
  } catch (...) {
    rescue("draw_map_on_mini_map_dc");
  }
}

// Redraws a single changed tile; the window is repainted only when it is open and visible.
void COMPOSITE_EDITOR_WINDOW::draw_update_mini_map_dc(const MAP_POSITION& position) {
  try {
    draw_sprite_on_mini_map_dc(position.x(), position.y());
    if (map_window_ && map_window_->is_visible()) map_window_->invalidate();
  } catch (...) {
    rescue("draw_update_mini_map_dc");
  }
}

// The bitmap has to exist before the map is drawn, since drawing without it is silently skipped.
// An earlier map window is replaced, and the focus returns to the editor at the end.
void COMPOSITE_EDITOR_WINDOW::show_map_window() {
  try {
    initialize_mini_map_dc();
    draw_map_on_mini_map_dc();
    map_window_ = std::make_unique<MAP_WINDOW>();
    map_window_->show_mini_map_window(*this);
    map_window_->show();
    map_window_->invalidate();
    set_focus();
  } catch (...) {
    rescue("show_map_window");
  }
}

}  // namespace qv7::editor
