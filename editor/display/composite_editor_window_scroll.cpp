// The map view on the screen: copies of the map surface (whole view or one
// tile), the black frame, the scroll step of the timer and centring.

#include <algorithm>

#include "common/core/failure.hpp"
#include "common/model/map_position.hpp"
#include "editor/dialogs/base/editor_dialog.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_menu_items.hpp"
#include "editor/display/map_window.hpp"
#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/pen.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

namespace {

// Copies the map surface to the screen, whole or one tile at a time, and moves the part of the map
// in view. The map offsets are the shared state: scroll_step and center_map_on_map_position change
// them, have the layers redrawn on the map surface, and then copy that surface to the primary
// surface. animate_scroll decides whether a step may happen at all. Both copies are skipped while
// either surface is absent or lost. The column offset is kept even, so a column's parity on the
// map is also its parity in the view.
bool lost(const std::shared_ptr<plat::Surface>& surface) {
  return !surface || surface->is_lost() == plat::DDERR_SURFACELOST;
}

}  // namespace

// The primary surface is addressed in screen pixels, so this gives what must be added to a client
// x before a blit to it.
std::int32_t COMPOSITE_EDITOR_WINDOW::primary_to_client_x() const { return client_to_screen({0, 0}).x; }

std::int32_t COMPOSITE_EDITOR_WINDOW::primary_to_client_y() const { return client_to_screen({0, 0}).y; }

// Changes the held object in place. scroll_step reads it for the coordinate that a step leaves
// alone, so after this call those texts show row or column 0.
void COMPOSITE_EDITOR_WINDOW::reset_last_map_position() { last_map_position_->make(0, 0); }

void COMPOSITE_EDITOR_WINDOW::draw_map_to_screen() {
  try {
    if (lost(primary_surface_) || lost(map_surface_)) return;
    // The map surface has a margin of half a 128 by 64 tile at its left and top that is not shown:
    // its pixel (64, 32) lands on the top left corner of map_rect_.
    const plat::Rect source = plat::Rect::xywh(64, 32, map_rect_.width(), map_rect_.height());
    const plat::Rect dest = plat::Rect::xywh(primary_to_client_x() + map_rect_.left,
                                             primary_to_client_y() + map_rect_.top, map_rect_.width(),
                                             map_rect_.height());
    // DDBLT_WAIT makes the call wait for a busy blitter instead of returning at once. A failed
    // copy is logged and the old picture stays.
    const std::int32_t result = primary_surface_->blt(&dest, *map_surface_, &source, plat::DDBLT_WAIT);
    if (result != plat::DD_OK) log_directx_failure("draw_map_to_screen", result);
  } catch (...) {
    rescue("draw_map_to_screen");
  }
}

// Copies the area of one tile, so the map surface must already hold its new picture. The rectangle
// starts as the full 128 by 64 tile, is cut where the tile reaches over the view's edge, and then
// grows upwards for tall pictures.
void COMPOSITE_EDITOR_WINDOW::draw_map_entry_to_screen(const MAP_POSITION& position) {
  try {
    const std::int32_t cx = position.x() - map_offset_x_;
    const std::int32_t cy = position.y() - map_offset_y_;
    const bool odd = position.x() % 2 == 1;
    const plat::Point at = map_surface_pixel(position.x(), position.y());
    std::int32_t left = at.x;
    std::int32_t width = 128;
    // The left half of the first column lies in the hidden margin, so the copy starts 64 pixels
    // further right. The last column shows its left half, so there the width alone shrinks.
    if (cx == 0) {
      left += 64;
      width = 64;
    } else if (cx == max_visible_horizontal_tiles() - 1) {
      width = 64;
    }
    std::int32_t top = at.y;
    std::int32_t height = 64;
    const bool bottom_row = cy == max_visible_vertical_tiles() - 1;
    // In the top row the even columns have their upper half in the hidden margin, while the odd
    // ones sit half a tile lower and show in full.
    if (cy == 0 && !odd) {
      top += 32;
      height = 32;
    } else if (bottom_row) {
      height = 32;
    }
    // Resource pictures reach 13 pixels above their tile.
    if (cy != 0 && !(bottom_row && odd)) {
      // A tile at top 200 with height 64 becomes top 187 with height 77. The first row is left out
      // because the extra pixels would start above the view, and the corner test below would then
      // drop the whole copy.
      top -= 13;
      height += 13;
    }
    const plat::Rect source = plat::Rect::xywh(left, top, width, height);
    // Takes the 64 by 32 margin off again, the same shift that draw_map_to_screen makes with its
    // source rectangle.
    const std::int32_t client_x = map_rect_.left - 64 + left;
    const std::int32_t client_y = map_rect_.top - 32 + top;
    // Tests the top left corner of the copy, which turns away positions that are scrolled out of
    // view.
    if (!(map_rect_.left <= client_x && client_x < map_rect_.right && map_rect_.top <= client_y &&
          client_y < map_rect_.bottom)) {
      return;
    }
    if (lost(primary_surface_) || lost(map_surface_)) return;
    const plat::Rect dest =
        plat::Rect::xywh(primary_to_client_x() + client_x, primary_to_client_y() + client_y, width, height);
    const std::int32_t result = primary_surface_->blt(&dest, *map_surface_, &source, plat::DDBLT_WAIT);
    if (result != plat::DD_OK) log_directx_failure("draw_map_entry_to_screen", result);
  } catch (...) {
    rescue("draw_map_entry_to_screen");
  }
}

void COMPOSITE_EDITOR_WINDOW::draw_black_map_box_to_screen() {
  try {
    plat::Dc& dc = *client_dc_;
    // select_pen hands back the pen it replaces. It is put back after the four lines because
    // client_dc_ is a member that other drawing uses too.
    const plat::Pen previous = dc.select_pen(plat::Pen::solid(2, plat::Color::rgb(0, 0, 0)));
    const plat::Rect& g = game_rect_;
    auto line = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
      dc.move_to(x0, y0);
      dc.line_to(x1, y1);
    };
    line(g.left - 1, g.top - 1, g.right + 1, g.top - 1);
    line(g.left - 1, g.top - 2, g.left - 1, g.bottom + 1);
    line(g.right + 1, g.top - 1, g.right + 1, g.bottom + 1);
    line(g.left - 1, g.bottom + 1, g.right + 1, g.bottom + 1);
    dc.select_pen(previous);
  } catch (...) {
    rescue("draw_black_map_box_to_screen");
  }
}

// Keys count when keys_allowed is set; the pointer at an edge counts either way. The direction is
// chosen before its limit is tested, so with left held at offset 0 nothing moves, even if up is
// held too.
void COMPOSITE_EDITOR_WINDOW::scroll_step(bool keys_allowed) {
  // One direction per call, the first that applies: left, right, up, down.
  const plat::Point mouse = plat::get_cursor_pos();
  // The high bit of the key state means that the key is down now; the low bit is the toggle state
  // and is masked out.
  auto key = [&](int virtual_key) { return keys_allowed && (plat::get_key_state(virtual_key) & 0x8000) != 0; };
  // The edges are those of the screen in full screen and those of the
  // window's shown area in a window: its first and last pixel column and
  // row, inside it. A pointer outside the window is over another program
  // and scrolls nothing.
  const plat::Rect edges = full_screen() ? plat::Rect{0, 0, plat::get_system_metrics(plat::SM_CXSCREEN),
                                                      plat::get_system_metrics(plat::SM_CYSCREEN)}
                                         : shown_rect();
  const bool inside = edges.contains(mouse.x, mouse.y);
  const bool left = inside && mouse.x == edges.left;
  // The right and bottom of a rectangle lie one past its last pixel: in a width of 1920 the last
  // column is 1919.
  const bool right = inside && mouse.x == edges.right - 1;
  const bool up = inside && mouse.y == edges.top;
  const bool down = inside && mouse.y == edges.bottom - 1;
  if (left || key(plat::VK_LEFT)) {
    if (map_offset_x_ > 0) {
      // Two columns at a time, because odd columns are drawn half a tile lower and an odd offset
      // would swap the two kinds in the view.
      map_offset_x_ -= 2;
      draw_map_layers_on_map_surface();
      draw_map_position_text_to_screen(map_offset_x_, last_map_position_->y());
      draw_map_to_screen();
    }
  } else if (right || key(plat::VK_RIGHT)) {
    // Goes on while more columns remain than the view shows. With 100 columns and 21 in view,
    // offset 78 leaves 22 and moves to 80, where 20 remain and scrolling stops.
    if (map_width_ - map_offset_x_ > max_visible_horizontal_tiles()) {
      map_offset_x_ += 2;
      // The column under the mouse may now lie beyond the map: the picture
      // is still redrawn, but no position text is written for it.
      draw_map_layers_on_map_surface();
      if (map_offset_x_ + last_map_x_before_scroll_ < map_width_) {
        draw_map_position_text_to_screen(map_offset_x_ + last_map_x_before_scroll_, last_map_position_->y());
      }
      draw_map_to_screen();
    }
  } else if (up || key(plat::VK_UP)) {
    if (map_offset_y_ > 0) {
      // Rows have no odd and even kinds, so a single row is a valid step.
      map_offset_y_ -= 1;
      draw_map_layers_on_map_surface();
      draw_map_position_text_to_screen(last_map_position_->x(), map_offset_y_);
      draw_map_to_screen();
    }
  } else if (down || key(plat::VK_DOWN)) {
    if (map_height_ - map_offset_y_ > max_visible_vertical_tiles()) {
      map_offset_y_ += 1;
      draw_map_layers_on_map_surface();
      if (map_offset_y_ + last_map_y_before_scroll_ < map_height_) {
        draw_map_position_text_to_screen(last_map_position_->x(), map_offset_y_ + last_map_y_before_scroll_);
      }
      draw_map_to_screen();
    }
  }
}

// Needs the scroll item checked and the focus in this window or a visible mini map, or else the
// unit dialog shown.
void COMPOSITE_EDITOR_WINDOW::animate_scroll(bool keys_allowed) {
  try {
    if (!menu_checked(unlock_scroll_item)) return;
    const bool mini_map_shown = map_window_ && map_window_->is_visible();
    const bool allowed = has_focus() || (mini_map_shown && map_window_->has_focus()) || add_unit_dialog_shown();
    if (!allowed) return;
    scroll_step(keys_allowed);
    if (mini_map_shown) map_window_->invalidate();
    // The step may have redrawn the layers without the selection marks, so they are drawn on the
    // map surface again and copied. This happens on each permitted call, moved or not.
    if (menu_checked(select_item)) {
      draw_selection_list_on_map_surface();
      draw_map_to_screen();
    }
  } catch (...) {
    rescue("animate_scroll");
  }
}

// Returns the offsets that put the position in the middle of the view, as a new MAP_POSITION that
// holds offsets and not a tile.
ref<MAP_POSITION> COMPOSITE_EDITOR_WINDOW::scaled_map_offsets(const MAP_POSITION& p) const {
  const std::int32_t w = max_visible_horizontal_tiles();
  const std::int32_t h = max_visible_vertical_tiles();
  // The upper limit is tested first, so a map smaller than the view gets 0.
  std::int32_t x = p.x() - w / 2;
  // With 100 columns, 20 in view and p at column 95, x is 85 and is cut to 80. In a map of 10
  // columns x can become -10 here, which the max at the end lifts to 0.
  if (x > map_width_ - w) {
    x = map_width_ - w;
  } else if (x < 0) {
    x = 0;
  }
  // Makes the column offset even: 7 becomes 8, but 6 when 7 is already the map's last column.
  if (x % 2 != 0) x = x < map_width_ - 1 ? x + 1 : x - 1;
  std::int32_t y = p.y() - h / 2;
  if (y > map_height_ - h) {
    y = map_height_ - h;
  } else if (y < 0) {
    y = 0;
  }
  auto offsets = std::make_shared<MAP_POSITION>();
  offsets->make(std::max(x, 0), y);
  return offsets;
}

// The offsets change even when redraw is false; the screen then keeps the old view until a later
// redraw.
void COMPOSITE_EDITOR_WINDOW::center_map_on_map_position(const MAP_POSITION& position, bool redraw) {
  try {
    const ref<MAP_POSITION> offsets = scaled_map_offsets(position);
    map_offset_x_ = offsets->x();
    map_offset_y_ = offsets->y();
    if (!redraw) return;
    draw_map_layers_on_map_surface();
    if (has_focus()) draw_map_position_text_to_screen(position.x(), position.y());
    // The marks go over the fresh layers and before the copy, or they would be missing on the
    // screen.
    if (menu_checked(select_item)) draw_selection_list_on_map_surface();
    draw_map_to_screen();
  } catch (...) {
    rescue("center_map_on_map_position");
  }
}

}  // namespace qv7::editor
