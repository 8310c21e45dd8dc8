/*
 * Three child controls that paint from their own state and notify the parent after user input, not
 * from their setters. In the list box, the methods that change rows, selection or top row call
 * update_bar() to keep the scroll bar in step and invalidate() to repaint. Clicks and keys go
 * through set_cur_sel() before they notify. The check box acts on the press, the push button on
 * the release, holding the mouse capture in between.
 */
#include "platform/ui/controls.hpp"

#include <algorithm>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

void ListBox::create_control(Window& parent, int control_id, Rect client_rect) {
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50A10001u, control_id);
  show(true);
}

std::int32_t ListBox::insert_string(std::int32_t row, const std::string& text) {
  if (row < 0 || row > count()) row = count();
  rows_.insert(rows_.begin() + row, text);
  // A row inserted at or above the selected one pushes it down, so the selection stays on its
  // text.
  if (selected_ >= row) ++selected_;
  update_bar();
  invalidate();
  return row;
}

void ListBox::delete_string(std::int32_t row) {
  if (row < 0 || row >= count()) return;
  rows_.erase(rows_.begin() + row);
  if (selected_ == row) {
    selected_ = -1;
  } else if (selected_ > row) {
    --selected_;
  }
  // Keeps the top row on an existing row, or at 0 once the list is empty: top row 4 of 5 becomes 3
  // after one deletion.
  top_row_ = std::min(top_row_, std::max(0, count() - 1));
  update_bar();
  invalidate();
}

void ListBox::reset_content() {
  rows_.clear();
  selected_ = -1;
  top_row_ = 0;
  update_bar();
  invalidate();
}

// The 4 pixels are the two-pixel edges above and below: a height of 69 gives (69 - 4) / 13 = 5
// rows.
std::int32_t ListBox::visible_rows() const { return std::max(1, (client_rect().height() - 4) / row_height); }

void ListBox::set_cur_sel(std::int32_t row) {
  selected_ = row >= 0 && row < count() ? row : -1;
  const std::int32_t visible = visible_rows();
  if (selected_ >= 0 && selected_ < top_row_) top_row_ = selected_;
  // Moves the view only when the selection lies below it: row 9 with 5 visible rows gives top row
  // 5, so 5 to 9 show.
  if (selected_ >= top_row_ + visible) top_row_ = selected_ - visible + 1;
  update_bar();
  invalidate();
}

void ListBox::set_top_index(std::int32_t row) {
  // The last page stays full: 20 rows with 5 visible allow a top row of 15 at most. The inner max
  // gives 0 when all rows fit; std::clamp must not get an upper limit below the lower one.
  top_row_ = std::clamp(row, 0, std::max(0, count() - visible_rows()));
  update_bar();
  invalidate();
}

void ListBox::on_vertical_scroll(Window& bar, int code) {
  // Reacts to its own bar only; while none is shown, no bar matches.
  if (&bar != bar_.shown()) return;
  set_top_index(RowScrollBar::scrolled(code, count(), visible_rows(), top_row_));
}

void ListBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(light)));
  edge(*dc, c, shadow, light);
  edge(*dc, Rect{c.left + 1, c.top + 1, c.right - 1, c.bottom - 1}, dark, face);
  const std::int32_t right = bar_.rows_right(*this);
  for (std::int32_t row = top_row_; row < count(); ++row) {
    const std::int32_t y = 2 + (row - top_row_) * row_height;
    // A row that would run into the bottom edge is left out whole, as visible_rows() counts only
    // whole rows.
    if (y + row_height > c.bottom - 2) break;
    const Rect r{2, y, right, y + row_height};
    const bool lit = row == selected_;
    if (lit) dc->fill_rect(r, Brush::solid(Color::from_pixel(0x0A246A)));
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(row)], Rect{r.left + 2, r.top, r.right, r.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, lit ? Color::from_pixel(light) : ink(*this));
  }
}

void ListBox::on_left_button_down(std::uint32_t, int, int y) {
  set_focus();
  const std::int32_t row = top_row_ + (y - 2) / row_height;
  // The test for y < 2 is needed because division rounds towards zero: y 1 would give -1 / 13 = 0
  // and select the top row from the border.
  if (y < 2 || row >= count()) return;
  set_cur_sel(row);
  if (parent()) parent()->notify(*this, LBN_SELCHANGE);
}

void ListBox::on_left_button_double_click(std::uint32_t keys, int x, int y) {
  // The second press counts as a press first, so the parent gets LBN_SELCHANGE before LBN_DBLCLK.
  on_left_button_down(keys, x, y);
  // Worked out after that notification, so that count() includes whatever the parent did to the
  // list in answer to it.
  const std::int32_t row = top_row_ + (y - 2) / row_height;
  if (y >= 2 && row < count() && parent()) parent()->notify(*this, LBN_DBLCLK);
}

void ListBox::on_key_down(int virtual_key, std::uint32_t) {
  if (count() == 0) return;
  std::int32_t row = selected_;
  if (virtual_key == VK_UP) {
    row = std::max(0, selected_ - 1);
  } else if (virtual_key == VK_DOWN) {
    // With no selection, Down gives -1 + 1 = 0, the first row; Up is held at 0 too.
    row = std::min(count() - 1, selected_ + 1);
  } else if (virtual_key == VK_HOME) {
    row = 0;
  } else if (virtual_key == VK_END) {
    row = count() - 1;
  } else {
    return;
  }
  // At either end of the list the key changes nothing, so the parent hears nothing.
  if (row == selected_) return;
  set_cur_sel(row);
  if (parent()) parent()->notify(*this, LBN_SELCHANGE);
}

void CheckBox::create_control(Window& parent, int control_id, Rect client_rect, const std::string& text) {
  text_ = text;
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50010003u, control_id);
  show(true);
}

void CheckBox::set_text(const std::string& text) {
  text_ = text;
  invalidate();
}

void CheckBox::set_check(bool checked) {
  checked_ = checked;
  invalidate();
}

void CheckBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(face)));
  // Centres the 13-pixel box: a height of 21 puts its top at 4.
  const std::int32_t top = (c.height() - 13) / 2;
  const Rect box{0, top, 13, top + 13};
  dc->fill_rect(box, Brush::solid(Color::from_pixel(accepts_input() ? light : face)));
  edge(*dc, box, shadow, light);
  edge(*dc, Rect{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, dark, face);
  if (checked_) {
    const Color tick = ink(*this);
    // The tick is made of columns three pixels high: three step down from x 3 to 5, then four step
    // up from x 6 to 9.
    for (std::int32_t k = 0; k < 3; ++k) dc->fill_rect(Rect{3 + k, top + 5 + k, 4 + k, top + 8 + k}, Brush::solid(tick));
    for (std::int32_t k = 0; k < 4; ++k) dc->fill_rect(Rect{6 + k, top + 6 - k, 7 + k, top + 9 - k}, Brush::solid(tick));
  }
  draw_ui_text(*dc, text_, Rect{17, 0, c.right, c.bottom}, DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink(*this));
}

void CheckBox::on_left_button_down(std::uint32_t, int, int) {
  set_focus();
  // Switched before the notification, so that a parent asking is_checked() gets the new state.
  set_check(!checked_);
  if (parent()) parent()->notify(*this, BN_CLICKED);
}

void PushButton::create_control(Window& parent, int control_id, Rect client_rect, const std::string& text) {
  text_ = text;
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50010001u, control_id);
  show(true);
}

void PushButton::set_text(const std::string& text) {
  text_ = text;
  invalidate();
}

void PushButton::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(face)));
  // A default button: a black outline around the raised edge.
  edge(*dc, c, 0, 0);
  const Rect inner{1, 1, c.right - 1, c.bottom - 1};
  // Pressed, the button loses its raised edges for a flat frame, and the label moves one pixel
  // right and down.
  if (pressed_) {
    edge(*dc, inner, shadow, shadow);
  } else {
    edge(*dc, inner, light, dark);
    edge(*dc, Rect{2, 2, c.right - 2, c.bottom - 2}, face, shadow);
  }
  const std::int32_t shift = pressed_ ? 1 : 0;
  draw_ui_text(*dc, text_, c.offset(shift, shift), DT_CENTER | DT_VCENTER | DT_SINGLELINE, ink(*this));
}

void PushButton::on_left_button_down(std::uint32_t, int, int) {
  pressed_ = true;
  // With the capture, the release comes here even when the mouse has left the button; without it
  // pressed_ could stay set.
  desktop()->set_capture(this);
  invalidate();
}

void PushButton::on_left_button_up(std::uint32_t, int x, int y) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  // Gives up the capture only if it is still this button's, so as not to take it from another
  // window.
  if (desktop()->capture() == this) desktop()->set_capture(nullptr);
  invalidate();
  // A release outside the button cancels the click. The command goes last, because its handler may
  // run a dialog of its own; by then the button is raised and the capture given back.
  if (was_pressed && client_rect().contains(x, y) && parent()) parent()->on_menu_command(control_id());
}

}  // namespace plat
