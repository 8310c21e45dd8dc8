/*
 * Shows the whole map scaled into a small window and turns clicks and drags there into moves of
 * the main view. Drawing goes through a device context kept from creation to destruction: the
 * picture is copied first, and the white box is drawn over it. Everything else is asked of the
 * parent window, whose pointer must be set before any other handler runs. Handlers catch their own
 * failures and pass them to the parent's rescue with the handler's name. Focus and a repeating
 * timer bring lost drawing surfaces back.
 */
#include "editor/display/map_window.hpp"

#include <cmath>

#include "common/model/map_position.hpp"
#include "editor/display/composite_editor_window.hpp"
#include "platform/dd/direct_draw.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/gfx/pen.hpp"
#include "platform/gfx/rop.hpp"
#include "platform/ui/status_bar.hpp"
#include "platform/ui/tool_bar.hpp"
#include "platform/win/cursor.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/system_metrics.hpp"
#include "platform/win/win_constants.hpp"

namespace qv7::editor {

namespace {

// Nearest whole number, halves away from zero.
std::int32_t nearest(double v) { return static_cast<std::int32_t>(std::lround(v)); }

}  // namespace

std::uint32_t MAP_WINDOW::default_style() const { return 0x00CF0000u; }

std::uint32_t MAP_WINDOW::default_ex_style() const { return 0x80u; }

void MAP_WINDOW::change_cursor_to_wait() {
  // The cursor is kept as well as shown, so that on_set_cursor puts the same one back whenever the
  // system asks again during the wait.
  cursor_ = plat::Cursor::load_system(plat::IDC_WAIT);
  plat::set_cursor(cursor_);
}

void MAP_WINDOW::change_cursor_to_default() {
  cursor_ = plat::Cursor::load_system(plat::IDC_ARROW);
  plat::set_cursor(cursor_);
}

bool MAP_WINDOW::on_set_cursor() {
  // Until one of the two change methods has run there is no cursor to show, and false leaves the
  // choice to the caller.
  if (!cursor_) return false;
  plat::set_cursor(cursor_);
  return true;
}

void MAP_WINDOW::show_mini_map_window(COMPOSITE_EDITOR_WINDOW& parent) {
  try {
    // Set before create, because handlers that run during creation already go through this
    // pointer.
    parent_window_ = &parent;
    create(*parent.desktop(), nullptr, &parent, plat::Rect{0, 0, 1, 1}, default_style());
    // Its clicks move the main window's view and its keys go on to the main
    // window: a dialog that keeps the main window out keeps it out too.
    serve_owner();
    resize_and_move_window();
    // Taken last: until then the drawing methods find no device context and return without
    // drawing.
    client_dc_ = client_dc();
  } catch (...) {
    parent.rescue("map_window: show_mini_map_window");
  }
}

void MAP_WINDOW::resize_and_move_window() {
  try {
    // The client area is as large as the mini-map bitmap.
    const std::int32_t width = parent_window_->map_width() * 2 + 2;
    // Each map row takes two pixels and each column two, with two more pixels on the width: a map
    // of 100 by 60 tiles gives 202 by 120.
    const std::int32_t height = parent_window_->map_height() * 2;
    move(rect().left, rect().top, width, height, true);
    move_window();
  } catch (...) {
    parent_window_->rescue("map_window: resize_and_move_window");
  }
}

void MAP_WINDOW::move_window() {
  try {
    // The right edge lines up with the right edge of the map area, the top
    // with its top.
    const COMPOSITE_EDITOR_WINDOW& p = *parent_window_;
    const plat::Point client = p.client_to_screen({0, 0});
    // The frame on both sides counts towards the width. With the client origin at 100, a map area
    // 800 wide, a window of 202 and a frame of 4, the outer width is 210 and x becomes 100 + 800 -
    // 210 + 9 = 699.
    const std::int32_t outer_width = rect().width() + 2 * plat::get_system_metrics(plat::SM_CXFRAME);
    const std::int32_t x = client.x + p.game_rect().width() - outer_width + 9;
    const std::int32_t y = client.y + p.game_rect().top;
    move(x, y, rect().width(), rect().height(), true);
  } catch (...) {
    parent_window_->rescue("map_window: move_window");
  }
}

void MAP_WINDOW::draw_mini_map_to_screen() {
  try {
    const auto& mini = parent_window_->mini_map_dc();
    // Paints can arrive before the device context or the bitmap exists, and after on_destroy has
    // dropped the context; there is then nothing to copy.
    if (!client_dc_ || !mini || !mini->bitmap()) return;
    const plat::Rect c = client_rect();
    // The whole bitmap is stretched over the whole client area, so the picture stays complete when
    // the user resizes the window. It also wipes out the box drawn before.
    client_dc_->stretch_blt(c.left, c.top, c.width(), c.height(), mini.get(), 0, 0, mini->bitmap()->width(),
                            mini->bitmap()->height(), plat::Rop::SRCCOPY);
  } catch (...) {
    parent_window_->rescue("map_window: draw_mini_map_to_screen");
  }
}

void MAP_WINDOW::draw_scroll_box_to_screen(std::int32_t ox, std::int32_t oy) {
  try {
    if (!client_dc_) return;
    const COMPOSITE_EDITOR_WINDOW& p = *parent_window_;
    const std::int32_t w = p.max_visible_horizontal_tiles();
    const std::int32_t h = p.max_visible_vertical_tiles();
    // The box is first worked out in bitmap pixels. For ox above 0 this comes to 2 * ox + 2: ox =
    // 5 gives 20 - 8 = 12. The first column is the exception and starts at 0.
    const std::int32_t left = ox == 0 ? 0 : 4 * ox - nearest(0.5 * (4 * ox - 4));
    const std::int32_t top = 2 * oy;
    // This comes to left + 2 * w - 1: 20 visible columns from the left edge give 80 - 38 + 0 - 3 =
    // 39.
    const std::int32_t right = 4 * w - nearest(0.5 * (4 * w - 4)) + left - 3;
    const std::int32_t bottom = top + 2 * h - 1;
    const std::int32_t pixel_width = p.map_width() * 2 + 2;
    const std::int32_t pixel_height = p.map_height() * 2;
    const plat::Rect c = client_rect();
    // Bitmap pixels are scaled to the client area just as draw_mini_map_to_screen stretches the
    // picture, so box and picture stay aligned at any window size. With 404 client pixels for a
    // 202-pixel bitmap, 12 becomes 24.
    const std::int32_t l = nearest(static_cast<double>(c.width() * left) / pixel_width);
    const std::int32_t r = nearest(static_cast<double>(c.width() * right) / pixel_width);
    const std::int32_t t = nearest(static_cast<double>(c.height() * top) / pixel_height);
    const std::int32_t b = nearest(static_cast<double>(c.height() * bottom) / pixel_height);
    plat::Dc& dc = *client_dc_;
    // The previous pen is kept and selected again at the end, since the device context outlives
    // this call.
    const plat::Pen previous = dc.select_pen(plat::Pen::solid(1, plat::Color::rgb(255, 255, 255)));
    auto line = [&](std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
      dc.move_to(x0, y0);
      dc.line_to(x1, y1);
    };
    line(l, t, r, t);
    line(l, t, l, b);
    // A Windows line leaves out its end point, so the bottom edge runs one pixel further to fill
    // the lower right corner.
    line(l, b, r + 1, b);
    line(r, t, r, b);
    dc.select_pen(previous);
  } catch (...) {
    parent_window_->rescue("map_window: draw_scroll_box_to_screen");
  }
}

ref<MAP_POSITION> MAP_WINDOW::scaled_map_mouse_position(std::int32_t x, std::int32_t y) const {
  const plat::Rect c = client_rect();
  auto p = std::make_shared<MAP_POSITION>();
  // Multiplying before the integer division keeps the precision: x = 101 in a client 202 wide on a
  // map of 100 columns gives 10100 / 202 = 50. The client area must not be empty; the mouse
  // handlers ensure that by testing mouse_on_rect first, which also keeps the result below the
  // map's size.
  p->make((x - c.left) * parent_window_->map_width() / c.width(),
          (y - c.top) * parent_window_->map_height() / c.height());
  return p;
}

bool MAP_WINDOW::mouse_on_rect(const plat::Rect& r, std::int32_t x, std::int32_t y) {
  return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

void MAP_WINDOW::centre_on(std::int32_t x, std::int32_t y) {
  const ref<MAP_POSITION> p = scaled_map_mouse_position(x, y);
  const ref<MAP_POSITION> o = parent_window_->scaled_map_offsets(*p);
  // The picture must come before the box, because it erases the box of the former position.
  draw_mini_map_to_screen();
  draw_scroll_box_to_screen(o->x(), o->y());
  parent_window_->center_map_on_map_position(*p, true);
  // The offsets were worked out before the main view moved, so this draws the same box again on
  // whatever that move left on the mini map.
  draw_scroll_box_to_screen(o->x(), o->y());
}

void MAP_WINDOW::on_left_button_down(std::uint32_t, int x, int y) {
  try {
    if (mouse_on_rect(client_rect(), x, y)) centre_on(x, y);
  } catch (...) {
    parent_window_->rescue("map_window: on_left_button_down");
  }
}

void MAP_WINDOW::on_mouse_move(std::uint32_t, int x, int y) {
  try {
    // The high bit of the key state means the button is down now, so a drag that began elsewhere
    // also counts once it is over the client area.
    const bool left_down = (plat::get_key_state(plat::VK_LBUTTON) & 0x8000) != 0;
    if (mouse_on_rect(client_rect(), x, y) && left_down) centre_on(x, y);
    // A fixed text, not the localized one.
    parent_window_->status_bar().set_text(0, "For Help, press F1");
  } catch (...) {
    parent_window_->rescue("map_window: on_mouse_move");
  }
}

void MAP_WINDOW::on_left_button_up(std::uint32_t, int, int) {
  try {
    // A click gives this window the focus; handing it back on release lets the main window's keys
    // and focus checks work again.
    if (has_focus()) parent_window_->set_focus();
  } catch (...) {
    parent_window_->rescue("map_window: on_left_button_up");
  }
}

void MAP_WINDOW::on_char(int character) {
  try {
    // Keys typed after a click on the mini map act on the main window.
    if (has_focus()) {
      parent_window_->set_focus();
      parent_window_->on_char(character);
    }
  } catch (...) {
    parent_window_->rescue("map_window: on_char");
  }
}

void MAP_WINDOW::on_paint() {
  try {
    // With surfaces lost there is no picture to copy; restore_surfaces asks for a new paint once
    // they are back.
    if (!is_visible() || parent_window_->die_error_raised() || parent_window_->lost_surfaces()) return;
    draw_mini_map_to_screen();
    draw_scroll_box_to_screen(parent_window_->map_offset_x(), parent_window_->map_offset_y());
  } catch (...) {
    parent_window_->rescue("map_window: on_paint");
  }
}

void MAP_WINDOW::restore_surfaces() {
  change_cursor_to_wait();
  // Restoring brings back only the memory of the surfaces, not their contents, so the map data is
  // drawn anew before the repaint is requested.
  parent_window_->restore_lost_surfaces();
  parent_window_->reset_map_surface_data();
  parent_window_->bring_to_front();
  change_cursor_to_default();
  invalidate();
}

void MAP_WINDOW::on_set_focus() {
  try {
    if (parent_window_->die_error_raised()) return;
    // The timer is stopped while surfaces may be restored, so a tick cannot start the same work,
    // and is started again afterwards.
    kill_timer(1);
    if (parent_window_->dd()->test_cooperative_level() == 0 && parent_window_->lost_surfaces()) restore_surfaces();
    set_timer(1, 75);
  } catch (...) {
    parent_window_->rescue("map_window: on_set_focus");
  }
}

void MAP_WINDOW::on_timer(int id) {
  try {
    if (!is_visible() || parent_window_->die_error_raised() || id != 1) return;
    // A level of 0 means DirectDraw is usable again. If it was not yet so when the focus arrived,
    // a later tick does the restoring here.
    if (parent_window_->dd()->test_cooperative_level() == 0 && parent_window_->lost_surfaces()) restore_surfaces();
  } catch (...) {
    parent_window_->rescue("map_window: on_timer");
  }
}

// The drawing methods test this pointer, so calls after the window is gone do nothing.
void MAP_WINDOW::on_destroy() { client_dc_.reset(); }

}  // namespace qv7::editor
