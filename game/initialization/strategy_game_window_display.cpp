// The window itself, its coordinate conversions and its cursors.
#include <algorithm>

#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "game/initialization/strategy_game_window.hpp"
#include "platform/core/screen_info.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::game {

STRATEGY_GAME_WINDOW::~STRATEGY_GAME_WINDOW() = default;

// A popup has neither caption nor border, so the client area can fill the whole screen.
std::uint32_t STRATEGY_GAME_WINDOW::default_style() const { return plat::WS_POPUP; }

std::int32_t STRATEGY_GAME_WINDOW::screen_width() {
  plat::Desktop* desktop = plat::Desktop::current();
  // Before a desktop exists the size comes from screen_info(), which a self-play run fills in
  // before it makes its host.
  return desktop ? desktop->width() : plat::screen_info().width;
}

std::int32_t STRATEGY_GAME_WINDOW::screen_height() {
  plat::Desktop* desktop = plat::Desktop::current();
  return desktop ? desktop->height() : plat::screen_info().height;
}

std::int32_t STRATEGY_GAME_WINDOW::screen_bits_per_pixel() { return device_capability(BITSPIXEL); }

void STRATEGY_GAME_WINDOW::strategy_game_window_make(const std::string& title) {
  try {
    (void)title;  // the popup window has no caption bar; the host shows the title
    plat::Desktop* desktop = plat::Desktop::current();
    if (!desktop) throw FAILURE("There is no display to open the window on");
    // The window must exist before the next steps: both the client context and timer 1 belong to
    // it.
    create(*desktop, nullptr, nullptr, plat::Rect{0, 0, screen_width(), screen_height()}, default_style());
    client_dc_ = client_dc();
    last_map_position_ = std::make_shared<MAP_POSITION>();
    last_map_position_->make(0, 0);
    set_timer(1, 100);
  } catch (...) {
    rescue("strategy_game_window_make");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::primary_to_client_x() {
  try {
    return client_to_screen(plat::Point{0, 0}).x;
  } catch (...) {
    // No return follows although a value is due, so this pattern relies on rescue() not returning.
    rescue("primary_to_client_x");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::primary_to_client_y() {
  try {
    return client_to_screen(plat::Point{0, 0}).y;
  } catch (...) {
    rescue("primary_to_client_y");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::max_visible_horizontal_tiles() {
  try {
    // Neighbouring columns start 128 - 64 = 64 pixels apart, and the added tile_size makes up for
    // the first column's hidden left half. A game rectangle 1024 wide gives (1024 + 64) / 64 = 17
    // columns, unless the map has fewer.
    return std::min((game_rect_.right - game_rect_.left + tile_size) / (128 - tile_size), map_width());
  } catch (...) {
    rescue("max_visible_horizontal_tiles");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::max_visible_vertical_tiles() {
  try {
    // Rows are 64 apart, and the extra 64 allows for the first row's hidden top half: a height of
    // 768 gives 832 / 64 = 13 rows.
    return std::min((game_rect_.bottom - game_rect_.top + tile_size) / tile_size, map_height());
  } catch (...) {
    rescue("max_visible_vertical_tiles");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::visible_map_pixel_width() {
  try {
    const std::int32_t n = max_visible_horizontal_tiles();
    // Cells are 128 wide and each overlaps the one before by 64: 17 columns take 2176 - 1024 =
    // 1152 pixels.
    return n * 128 - (n - 1) * tile_size;
  } catch (...) {
    rescue("visible_map_pixel_width");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::visible_map_pixel_height() {
  try {
    // The 32 pixels by which odd columns hang lower are not counted.
    return max_visible_vertical_tiles() * 64;
  } catch (...) {
    rescue("visible_map_pixel_height");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::map_pixel_width() {
  try {
    return map_width() * 128 - (map_width() - 1) * tile_size;
  } catch (...) {
    rescue("map_pixel_width");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::map_pixel_height() {
  try {
    return map_height() * 64;
  } catch (...) {
    rescue("map_pixel_height");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::mini_map_pixel_width() {
  try {
    // The same overlap on the small scale, with cells 4 wide sharing 2 pixels: 10 columns take 40
    // - 18 = 22.
    return map_width() * 4 - (map_width() - 1) * mini_tile_size;
  } catch (...) {
    rescue("mini_map_pixel_width");
  }
}

std::int32_t STRATEGY_GAME_WINDOW::mini_map_pixel_height() {
  try {
    return map_height() * 2;
  } catch (...) {
    rescue("mini_map_pixel_height");
  }
}

ref<MAP_POSITION> STRATEGY_GAME_WINDOW::map_mouse_position(std::int32_t x, std::int32_t y) {
  try {
    // Moves the origin to the corner of the first cell, which lies 64 pixels left of and 32 above
    // map_rect. The view's own top left pixel becomes (64, 32), the middle of that cell.
    const std::int32_t px = x - map_rect_.left + 64;
    const std::int32_t py = y - map_rect_.top + 32;
    auto at = [&](std::int32_t column, std::int32_t row) {
      auto p = std::make_shared<MAP_POSITION>();
      p->make(map_offset_x_ + column, map_offset_y_ + row);
      return p;
    };
    // Even columns hold whole cells; a point outside an even column's tile
    // shape lies in a corner of the odd column to its left or right.
    for (std::int32_t c = 0; c < max_visible_horizontal_tiles(); c += 2) {
      // Columns are tried from left to right, so the first one not skipped is the even column
      // whose 128-pixel cell holds px. View column 0 is taken as one that is not lowered, which
      // holds while map_offset_x_ is even.
      if (px > (c / 2) * 128 + 127) continue;
      const std::int32_t lx = px - (c / 2) * 128;
      std::int32_t row = 0;
      std::int32_t ly = py;
      if (py >= 64) {
        // With py = 150 the row is 2 and ly is 22, the height within that row's cell.
        row = py / 64;
        ly = py - row * 64;
      }
      if (mouse_on_tile(lx, ly)) return at(c, row);
      // Odd columns sit 32 lower, so a lower corner belongs to the neighbour in the same row and
      // an upper corner to the neighbour one row up. For px = 10, py = 150, off the tile's shape,
      // the result is view column -1, row 1, whose cell spans y 96 to 159.
      if (ly > 32) {
        if (lx < 64) return at(c - 1, row);
        if (lx > 64) return at(c + 1, row);
      } else {
        if (lx < 64) return at(c - 1, row - 1);
        if (lx > 64) return at(c + 1, row - 1);
      }
    }
    // Reached when px lies to the right of the last even column's cell.
    return nullptr;
  } catch (...) {
    rescue("map_mouse_position");
  }
}

std::optional<plat::Point> STRATEGY_GAME_WINDOW::mouse_map_position(const MAP_POSITION& position) {
  try {
    // Inverts map_mouse_position() by trial, so both directions agree on the tile borders by
    // construction.
    auto is_position = [&](std::int32_t x, std::int32_t y) {
      const ref<MAP_POSITION> p = map_mouse_position(x, y);
      return p && p->x() == position.x() && p->y() == position.y();
    };
    // One tile column (64 pixels) at a time from the view's left edge, and
    // within a column one row at a time from its top; the scan ends at the
    // view's right edge, so a position out of view gives Void.
    for (std::int32_t x = map_rect_.left + 5; x < map_rect_.right; x += tile_size) {
      for (std::int32_t y = map_rect_.top + 5; y < map_rect_.bottom - 2; y += 64) {
        if (is_position(x, y)) return plat::Point{x, y};
      }
    }
    return std::nullopt;
  } catch (...) {
    rescue("mouse_map_position");
  }
}

bool STRATEGY_GAME_WINDOW::mouse_on_rect(const plat::Rect& r, std::int32_t x, std::int32_t y) {
  return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

void STRATEGY_GAME_WINDOW::change_cursot_to_wait() {
  try {
    // Kept in cursor_ as well as shown, because on_set_cursor() sets that member again whenever
    // the system asks for the cursor.
    cursor_ = plat::Cursor::load_system(plat::IDC_WAIT);
    plat::set_cursor(cursor_);
  } catch (...) {
    rescue("change_cursot_to_wait");
  }
}

void STRATEGY_GAME_WINDOW::change_cursor_to_default() {
  try {
    cursor_ = plat::Cursor::load_system(plat::IDC_ARROW);
    plat::set_cursor(cursor_);
  } catch (...) {
    rescue("change_cursor_to_default");
  }
}

bool STRATEGY_GAME_WINDOW::on_set_cursor() {
  try {
    // No cursor has been chosen yet; false tells the caller that none was set.
    if (!cursor_) return false;
    plat::set_cursor(cursor_);
    return true;
  } catch (...) {
    rescue("on_set_cursor");
  }
}

void STRATEGY_GAME_WINDOW::draw_map_to_screen() {
  try {
    if (!map_surface_ || !primary_surface_) return;
    // A lost DirectDraw surface has no usable memory until it is restored, so this frame is
    // skipped without a log entry.
    if (map_surface_->is_lost() == plat::DDERR_SURFACELOST || primary_surface_->is_lost() == plat::DDERR_SURFACELOST)
      return;
    // The primary surface is addressed in screen pixels, map_rect_ in client pixels.
    const plat::Rect target = map_rect_.offset(primary_to_client_x(), primary_to_client_y());
    // The map surface also holds the hidden left half and top half of the first cells, so copying
    // starts at (64, 32). Both rectangles have the same size, so nothing is scaled.
    const plat::Rect source = plat::Rect::xywh(tile_size, half_tile_size, map_rect_.width(), map_rect_.height());
    const std::int32_t result = primary_surface_->blt(&target, *map_surface_, &source, plat::DDBLT_WAIT);
    // A failed copy is logged, not thrown, so it does not reach rescue().
    if (result != plat::DD_OK) log_directx_failure("draw_map_to_screen", result);
  } catch (...) {
    rescue("draw_map_to_screen");
  }
}

void STRATEGY_GAME_WINDOW::dispose() {
  try {
    destroy();
  } catch (...) {
    rescue("dispose");
  }
}

void STRATEGY_GAME_WINDOW::reset_last_map_position() {
  // An existing object is changed in place, so whoever shares it sees (0, 0) too.
  if (!last_map_position_) last_map_position_ = std::make_shared<MAP_POSITION>();
  last_map_position_->make(0, 0);
}

void STRATEGY_GAME_WINDOW::on_destroy() {
  try {
    kill_timer(1);
    client_dc_.reset();
  } catch (...) {
    rescue("on_destroy");
  }
}

}  // namespace qv7::game
