// The mini map: two pixels per tile column in the controller's colour, kept
// in its own memory picture and stretched into the date and mini-map box,
// with the white scroll box around the part the map view shows.
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/gfx/dc.hpp"
#include "window/sprite_array.hpp"

namespace qv7::game {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
}  // namespace

void GAME_DRAW_WINDOW::draw_sprite_on_mini_map_dc(std::int32_t x, std::int32_t y) {
  try {
    const std::int32_t py = x % 2 == 0 ? mini_map_pixel_height() * y * 64 / map_pixel_height()
                                       : ((y + 1) * 64 - half_tile_size) * mini_map_pixel_height() / map_pixel_height();
    const std::int32_t px = (128 - tile_size) * mini_map_pixel_width() * x / map_pixel_width();
    const TILE& tile = must(must(must(game_).campaign()).tile_map()->item_at(x, y));
    const window::SPRITE_ARRAY& cells = must(mini_tile_sprite_array_);
    const bool land = tile.type_id() == TYPE::land_type_id || tile.type_id() == TYPE::land_and_water_type_id;
    const window::SPRITE& cell = *cells.item(land ? tile.control_id() : cells.last_sprite_index());
    plat::Dc& target = must(mini_map_dc_);
    plat::Dc* sheet = mini_tile_dc_.get();
    target.bit_blt(px, py, cell.width(), cell.height(), sheet, cell.source_x(), cell.source_y(), plat::Rop::SRCCOPY);
    // The last column has no right-hand neighbour to cover the picture's
    // top and bottom edge pixels.
    if (x == map_width() - 1 && y == 0) {
      target.bit_blt(px, py - 1, cell.width(), cell.height(), sheet, cell.source_x(), cell.source_y(),
                     plat::Rop::SRCCOPY);
    }
    if (x == map_width() - 1 && y == map_height() - 2) {
      target.bit_blt(px, py + 1, cell.width(), cell.height(), sheet, cell.source_x(), cell.source_y(),
                     plat::Rop::SRCCOPY);
    }
  } catch (...) {
    rescue("draw_sprite_on_mini_map_dc");
  }
}

// Row by row, left to right: later patches cover the overlapping halves of
// earlier ones, so this order is part of the picture.
void GAME_DRAW_WINDOW::draw_map_on_mini_map_dc() {
  try {
    for (std::int32_t y = 0; y < map_height(); ++y) {
      for (std::int32_t x = 0; x < map_width(); ++x) {
        if (x % 2 != 0 && y == map_height() - 1) continue;
        draw_sprite_on_mini_map_dc(x, y);
      }
    }
  } catch (...) {
    rescue("draw_map_on_mini_map_dc");
  }
}

void GAME_DRAW_WINDOW::draw_update_mini_map_dc(const MAP_POSITION& position) {
  // The unseen rehearsal of a received list plays on a copy: the tiles it
  // changes are not the watcher's.
  if (drawing_held()) return;
  try {
    draw_sprite_on_mini_map_dc(position.x(), position.y());
  } catch (...) {
    rescue("draw_update_mini_map_dc");
  }
}

void GAME_DRAW_WINDOW::draw_mini_map_to_screen() {
  if (drawing_held()) return;
  try {
    const plat::Rect r = mini_map_rect();
    must(client_dc_)
        .stretch_blt(r.left, r.top, r.width(), r.height(), mini_map_dc_.get(), 0, 0, mini_map_pixel_width(),
                     mini_map_pixel_height(), plat::Rop::SRCCOPY);
  } catch (...) {
    rescue("draw_mini_map_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_mini_map_to_buffer_dc() {
  try {
    const plat::Rect r = mini_map_rect();
    must(client_buffer_dc_)
        .stretch_blt(r.left, r.top, r.width(), r.height(), mini_map_dc_.get(), 0, 0, mini_map_pixel_width(),
                     mini_map_pixel_height(), plat::Rop::SRCCOPY);
  } catch (...) {
    rescue("draw_mini_map_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_scroll_box(plat::Dc& target, std::int32_t offset_x, std::int32_t offset_y) {
  const std::int32_t vw = max_visible_horizontal_tiles();
  const std::int32_t vh = max_visible_vertical_tiles();
  const std::int32_t left0 = offset_x == 0 ? 0 : round_half_away(4.0 * offset_x - (4.0 * offset_x - 4) * 0.5);
  const std::int32_t top0 = 2 * offset_y;
  const std::int32_t right0 = round_half_away((4.0 * vw - (4.0 * vw - 4) * 0.5) + left0 - 3.0);
  const std::int32_t bottom0 = top0 - 1 + 2 * vh;
  const plat::Rect box = mini_map_rect();
  const std::int32_t left =
      box.left + round_half_away(static_cast<double>(box.width()) * left0 / mini_map_pixel_width());
  const std::int32_t right =
      box.left + round_half_away(static_cast<double>(box.width()) * right0 / mini_map_pixel_width());
  const std::int32_t top =
      box.top + round_half_away(static_cast<double>(box.height()) * top0 / mini_map_pixel_height());
  const std::int32_t bottom =
      box.top + round_half_away(static_cast<double>(box.height()) * bottom0 / mini_map_pixel_height());
  const plat::Pen previous = target.select_pen(plat::Pen::solid(1, plat::Color::rgb(255, 255, 255)));
  target.move_to(left, top);
  target.line_to(right, top);
  target.move_to(left, top);
  target.line_to(left, bottom);
  // One pixel longer than the top line, so the bottom-right corner is drawn.
  target.move_to(left, bottom);
  target.line_to(right + 1, bottom);
  target.move_to(right, top);
  target.line_to(right, bottom);
  target.select_pen(previous);
}

void GAME_DRAW_WINDOW::draw_scroll_box_to_screen(std::int32_t offset_x, std::int32_t offset_y) {
  try {
    draw_scroll_box(must(client_dc_), offset_x, offset_y);
  } catch (...) {
    rescue("draw_scroll_box_to_screen");
  }
}

void GAME_DRAW_WINDOW::draw_scroll_box_to_buffer_dc(std::int32_t offset_x, std::int32_t offset_y) {
  try {
    draw_scroll_box(must(client_buffer_dc_), offset_x, offset_y);
  } catch (...) {
    rescue("draw_scroll_box_to_buffer_dc");
  }
}

}  // namespace qv7::game
