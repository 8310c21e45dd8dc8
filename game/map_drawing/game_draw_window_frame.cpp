// The frame pipeline: the map view from the map surface (or the animation
// buffer) to the screen, single tile areas for animation frames, and the
// copies between the client buffer and the window.
#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "game/map_drawing/game_draw_window.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::game {

void GAME_DRAW_WINDOW::draw_map_to_screen() {
  try {
    if (map_unseen()) return;
    // A stale map is redrawn before the copy. An unseen map has already returned, so it stays
    // stale until it is needed.
    if (map_stale_) draw_map_layers_on_map_surface();
    if (!map_surface_ || !primary_surface_ || lost_surfaces()) return;
    // The view starts half a tile into the surface: the first column's left
    // half and the even columns' first row's top half lie outside it.
    const plat::Rect source{64, 32, 64 + map_rect_.width(), 32 + map_rect_.height()};
    // blt_fast takes its size from the source and does not scale, so a map area 800 wide reads
    // columns 64 to 863. The target is in primary surface coordinates, hence the client offset.
    log_directx_failure("draw_map_to_screen",
                        primary_surface_->blt_fast(primary_to_client_x() + map_rect_.left,
                                                   primary_to_client_y() + map_rect_.top, *map_surface_, &source,
                                                   plat::DDBLTFAST_WAIT));
  } catch (...) {
    rescue("draw_map_to_screen");
  }
}

// Shows the buffer as it stands and does not redraw a stale map. Fill it with
// draw_map_surface_to_buffer before drawing animation frames into it.
void GAME_DRAW_WINDOW::draw_map_to_screen_from_buffer() {
  try {
    if (map_unseen() || lost_surfaces()) return;
    const plat::Rect source{64, 32, 64 + map_rect_.width(), 32 + map_rect_.height()};
    log_directx_failure("draw_map_to_screen",
                        must(primary_surface_).blt_fast(primary_to_client_x() + map_rect_.left,
                                                        primary_to_client_y() + map_rect_.top,
                                                        must(map_buffer_surface_), &source, plat::DDBLTFAST_WAIT));
  } catch (...) {
    rescue("draw_map_to_screen_from_buffer");
  }
}

void GAME_DRAW_WINDOW::draw_map_surface_to_buffer() {
  try {
    if (map_unseen()) return;
    if (map_stale_) draw_map_layers_on_map_surface();
    if (lost_surfaces()) return;
    // Copies the margins outside the view as well, so buffer and map surface share the same
    // coordinates and later copies can use one rectangle for both.
    const plat::Rect source{0, 0, visible_map_pixel_width(), visible_map_pixel_height()};
    log_directx_failure("draw_map_surface_to_buffer",
                        must(map_buffer_surface_).blt_fast(0, 0, must(map_surface_), &source, plat::DDBLTFAST_WAIT));
  } catch (...) {
    rescue("draw_map_surface_to_buffer");
  }
}

// Restores the tile area (the cell and the 13 rows above it that tall
// sprites reach into) at a sprite's offset, erasing it from the buffer.
void GAME_DRAW_WINDOW::draw_map_entry_to_buffer(std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t dy) {
  try {
    // Odd columns sit 32 pixels lower: two rows below the offset, an even column starts at 128 and
    // an odd one at 160.
    std::int32_t py = x % 2 == 0 ? (y - map_offset_y_) * 64 : (y - map_offset_y_ + 1) * 64 - 32;
    // Columns advance by 64 although a tile is 128 wide, because neighbouring columns overlap by
    // half.
    std::int32_t px = (x - map_offset_x_) * 64 + dx;
    py = py + dy - 13;
    std::int32_t w = 128;
    // The 64 rows of the cell and the 13 above it.
    std::int32_t h = 77;
    const std::int32_t width = visible_map_pixel_width();
    const std::int32_t height = visible_map_pixel_height();
    if (py < 0) {
      // At py -13 the height shrinks to 64 and py becomes 0. An area wholly above the surface
      // keeps its negative py and is rejected below.
      h = 77 - (-py);
      if (h > 0) py = 0;
    } else if (height < py + h) {
      h = height - py;
    }
    if (px < 0) {
      // The same cut for the left edge: px -64 leaves a width of 64 starting at 0.
      w = 128 - (-px);
      if (w > 0) px = 0;
    } else if (width < px + w) {
      w = width - px;
    }
    if (px < 0 || px >= width || py < 0 || py >= height || map_unseen() || lost_surfaces()) return;
    const plat::Rect area{px, py, px + w, py + h};
    // Source and target are the same place, so the clean map replaces whatever was drawn there.
    log_directx_failure("draw_map_entry_to_buffer",
                        must(map_buffer_surface_).blt_fast(px, py, must(map_surface_), &area, plat::DDBLTFAST_WAIT));
  } catch (...) {
    rescue("draw_map_entry_to_buffer");
  }
}

void GAME_DRAW_WINDOW::draw_map_entry_to_screen(const MAP_POSITION& position) {
  try {
    if (map_unseen()) return;
    if (map_stale_) draw_map_layers_on_map_surface();
    if (!lost_surfaces()) draw_map_entry_to_screen_from(must(map_surface_), position, "draw_map_entry_to_screen");
  } catch (...) {
    rescue("draw_map_entry_to_screen");
  }
}

// Leaves a stale map alone, since the buffer holds the frame being shown.
void GAME_DRAW_WINDOW::draw_map_entry_to_screen_from_buffer(const MAP_POSITION& position) {
  try {
    if (!map_unseen() && !lost_surfaces())
      draw_map_entry_to_screen_from(must(map_buffer_surface_), position, "draw_map_entry_to_screen_from_buffer");
  } catch (...) {
    rescue("draw_map_entry_to_screen_from_buffer");
  }
}

// One tile area to the screen, cut to half a tile at the view's edges.
void GAME_DRAW_WINDOW::draw_map_entry_to_screen_from(plat::Surface& source, const MAP_POSITION& position,
                                                     const char* label) {
  const std::int32_t x = position.x();
  const std::int32_t y = position.y();
  const bool even = x % 2 == 0;
  // sx and sy locate the tile on the source surface, tx and ty in the client area. Both start
  // equal and are then shifted apart by the view's position and its half-tile margin.
  std::int32_t sy = even ? (y - map_offset_y_) * 64 : (y - map_offset_y_ + 1) * 64 - 32;
  std::int32_t ty = sy;
  std::int32_t sx = (x - map_offset_x_) * 64;
  std::int32_t tx = sx;
  std::int32_t width = 128;
  std::int32_t height = 64;
  if (x == map_offset_x_) {
    tx += map_rect_.left;
    // The first column shows only its right half, so the source skips 64 pixels and the target
    // starts at the view's left edge.
    sx += 64;
    width = 64;
  } else if (x - map_offset_x_ == max_visible_horizontal_tiles() - 1) {
    // The last column keeps its left half, so only the width changes, besides the usual shift by
    // the margin.
    tx += map_rect_.left - 64;
    width = 64;
  } else {
    tx += map_rect_.left - 64;
  }
  const bool last_row = y - map_offset_y_ == max_visible_vertical_tiles() - 1;
  if (y == map_offset_y_ && even) {
    ty = map_rect_.top + ty;
    // In the first row an even column loses its top half, while an odd one already starts 32 lower
    // and fits whole.
    sy += 32;
    height = 32;
  } else if (y == map_offset_y_) {
    ty += map_rect_.top - 32;
  } else if (last_row) {
    ty += map_rect_.top - 32;
    height = 32;
  } else {
    ty += map_rect_.top - 32;
  }
  if (!(y == map_offset_y_ || (last_row && !even))) {
    // Adds the rows that tall sprites reach into. For an even column one row below the offset, sy
    // goes from 64 to 51 and the height from 64 to 77. The first row is excluded, as the extra
    // rows would lie above the view.
    sy -= 13;
    ty -= 13;
    height += 13;
  }
  // Tiles whose upper left corner falls outside the view are skipped.
  if (!(map_rect_.left <= tx && tx < map_rect_.right && map_rect_.top <= ty && ty < map_rect_.bottom)) return;
  const plat::Rect destination = plat::Rect::xywh(tx + primary_to_client_x(), ty + primary_to_client_y(), width, height);
  const plat::Rect area = plat::Rect::xywh(sx, sy, width, height);
  log_directx_failure(label, must(primary_surface_).blt(&destination, source, &area, plat::DDBLT_WAIT));
}

// Copies in two steps, from the surface to a memory context and from there to the client buffer at
// the map's place. A stale map is not redrawn first.
void GAME_DRAW_WINDOW::draw_map_to_buffer_dc() {
  try {
    const plat::Rect source{64, 32, 64 + map_rect_.width(), 32 + map_rect_.height()};
    const plat::Rect destination{0, 0, map_rect_.width(), map_rect_.height()};
    // The memory context and its picture live only for this copy.
    plat::Dc memory(plat::Bitmap::make(std::max(1, map_rect_.width()), std::max(1, map_rect_.height())));
    if (lost_surfaces()) return;
    log_directx_failure("draw_map_to_buffer_dc", must(map_surface_).blt_to_dc(memory, &source, &destination));
    must(client_buffer_dc_).bit_blt(map_rect_.left, map_rect_.top, map_rect_.width(), map_rect_.height(), &memory, 0,
                                    0, plat::Rop::SRCCOPY);
  } catch (...) {
    rescue("draw_map_to_buffer_dc");
  }
}

void GAME_DRAW_WINDOW::draw_client_buffer_to_screen() {
  try {
    // Without both contexts there is nothing to copy, and the call ends without a failure.
    if (!client_dc_ || !client_buffer_dc_) return;
    const plat::Rect area = client_rect();
    client_dc_->bit_blt(0, 0, area.width(), area.height(), client_buffer_dc_.get(), 0, 0, plat::Rop::SRCCOPY);
  } catch (...) {
    rescue("draw_client_buffer_to_screen");
  }
}

}  // namespace qv7::game
