// The client area's division: the game rectangle, the sprite box's scroll
// bar and the status bar's parts; the edit-mode cursors.

#include "editor/display/composite_editor_window.hpp"
#include "editor/display/editor_resources.hpp"
#include "platform/ui/scroll_bar.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

// One more than the whole columns that fit, capped by the map: a rectangle 640 wide gives 704 / 64
// = 11, but a map of 8 columns gives 8.
std::int32_t COMPOSITE_EDITOR_WINDOW::max_visible_horizontal_tiles() const {
  return std::min((game_rect_.width() + 64) / 64, map_width_);
}

std::int32_t COMPOSITE_EDITOR_WINDOW::max_visible_vertical_tiles() const {
  return std::min((game_rect_.height() + 64) / 64, map_height_);
}

// Sizes the rectangle to whole 64-pixel steps inside what the frame, bars and fixed margins leave.
// The scroll bar, tool bar and status bar must exist already, since their sizes are read here.
void COMPOSITE_EDITOR_WINDOW::set_game_rect() {
  const std::int32_t bar_width = scroll_bar_->rect().width();
  const std::int32_t tool_bar_height = tool_bar_->rect().height();
  const std::int32_t x = main_window_width() - 2 * plat::get_system_metrics(plat::SM_CXFRAME) - bar_width - 141;
  std::int32_t columns = 0;
  while (64 * (columns + 1) <= x) ++columns;
  std::int32_t width = 64 * columns;
  const std::int32_t top = tool_bar_height + 5;
  // Stored early, with no height, because max_visible_horizontal_tiles() reads the width from
  // game_rect_. An odd count costs one column: width 640 counts 11, so it shrinks to 576, which
  // counts 10. Where the map's own width caps the count, it can stay odd.
  game_rect_ = plat::Rect{9, top, width + 9, top};
  if (max_visible_horizontal_tiles() % 2 == 1) width -= 64;
  const std::int32_t y = main_window_height() - 2 * plat::get_system_metrics(plat::SM_CYFRAME) -
                         plat::get_system_metrics(plat::SM_CYMENU) - plat::get_system_metrics(plat::SM_CYSIZE) -
                         tool_bar_height - status_bar_->rect().height() - 9;
  std::int32_t rows = 0;
  while (64 * (rows + 1) <= y) ++rows;
  game_rect_ = plat::Rect{9, top, width + 9, top + 64 * rows};
}

// Run after set_game_rect(), whose height fixes the bar's length. Positions count from 1, one per
// row of the current list.
void COMPOSITE_EDITOR_WINDOW::set_scroll_bar() {
  try {
    // A layer without a prototype list has no rows: the bar stands at 1 of
    // 1 and takes no clicks.
    const bool rows = current_sprite_data_list_ != nullptr;
    scroll_bar_->set_range(1, rows ? current_sprite_data_list_->count() : 1);
    scroll_bar_->set_position(1);
    scroll_bar_->set_page(1);
    const std::int32_t bar_width = scroll_bar_->rect().width();
    // Flush with the client area's right side. The rectangle starts 5 below the tool bar and this
    // bar 132 below, so taking 125 off the height ends the bar 2 pixels under the rectangle.
    scroll_bar_->move(client_rect().width() - bar_width, tool_bar_->rect().height() + 132, bar_width,
                      game_rect_.height() - 125, false);
    scroll_bar_->show(true);
    if (!rows) scroll_bar_->enable(false);
  } catch (...) {
    rescue("set_scroll_bar");
  }
}

void COMPOSITE_EDITOR_WINDOW::set_status_bar() {
  try {
    status_bar_->set_simple(false);
    const std::int32_t w = main_window_width();
    const std::int32_t h = w / 2;
    const std::int32_t t = (w - h + 80) / 3;
    // Right edges of the parts, -1 running to the window's end. For w = 1000, h is 500 and t is
    // 193, giving 470, 613 and 806.
    status_bar_->set_parts({h - 30, h + t - 80, h + 2 * t - 80, -1});
    status_bar_->set_text(0, localized_text("#FOR_HELP="));
    status_bar_->layout();
  } catch (...) {
    rescue("set_status_bar");
  }
}

// The cursor is kept as well as shown, so that on_set_cursor() can show it again when the system
// asks.
void COMPOSITE_EDITOR_WINDOW::replace_cursor(std::shared_ptr<plat::Cursor> cursor) {
  cursor_ = std::move(cursor);
  plat::set_cursor(cursor_);
}

bool COMPOSITE_EDITOR_WINDOW::on_set_cursor() {
  // With no cursor chosen, false leaves the request to the default handling.
  if (!cursor_) return false;
  plat::set_cursor(cursor_);
  return true;
}

void COMPOSITE_EDITOR_WINDOW::change_cursor_to_draw() {
  try {
    // The cursor is loaded before replace_cursor() runs, so a load that throws leaves the previous
    // one in place.
    replace_cursor(editor_cursor(126));
  } catch (...) {
    rescue("change_cursor_to_draw");
  }
}

void COMPOSITE_EDITOR_WINDOW::change_cursor_to_remove() {
  try {
    replace_cursor(editor_cursor(102));
  } catch (...) {
    rescue("change_cursor_to_remove");
  }
}

void COMPOSITE_EDITOR_WINDOW::change_cursor_to_select() {
  try {
    replace_cursor(editor_cursor(121));
  } catch (...) {
    rescue("change_cursor_to_select");
  }
}

void COMPOSITE_EDITOR_WINDOW::change_cursor_to_no() {
  try {
    replace_cursor(plat::Cursor::load_system(plat::IDC_NO));
  } catch (...) {
    rescue("change_cursor_to_no");
  }
}

// Nothing here ends the wait cursor by itself: it stays until another change_cursor_to call
// replaces it.
void COMPOSITE_EDITOR_WINDOW::change_cursor_to_wait() {
  try {
    replace_cursor(plat::Cursor::load_system(plat::IDC_WAIT));
  } catch (...) {
    rescue("change_cursor_to_wait");
  }
}

void COMPOSITE_EDITOR_WINDOW::change_cursor_to_default() {
  try {
    replace_cursor(plat::Cursor::load_system(plat::IDC_ARROW));
  } catch (...) {
    rescue("change_cursor_to_default");
  }
}

}  // namespace qv7::editor
