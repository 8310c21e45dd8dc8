/*
 * Draws and runs the field and its list as one window that changes height, not as two windows.
 * Mouse and key input end in choose(), which selects through set_cur_sel() and then notifies the
 * parent. drop() switches between the closed and the full height. Painting and hit testing both
 * derive rows from top_row_, field_height and row_height, so a change to the layout has to be made
 * in both.
 */
#include "platform/ui/combo_box.hpp"

#include <algorithm>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

void ComboBox::create_control(Window& parent, int control_id, Rect client_rect) {
  rows_.clear();
  selected_ = -1;
  top_row_ = 0;
  dropped_ = false;
  // The window starts one field high; the full rectangle is kept for its height, which drop() and
  // visible_rows() use.
  full_ = client_rect;
  create(*parent.desktop(), &parent, nullptr,
         Rect{client_rect.left, client_rect.top, client_rect.right, client_rect.top + field_height}, 0x50210003u,
         control_id);
  show(true);
}

std::int32_t ComboBox::insert_string(std::int32_t row, const std::string& text) {
  if (row < 0 || row > count()) row = count();
  rows_.insert(rows_.begin() + row, text);
  // Keeps the selection on the same text: with row 2 selected, an insertion at 1 makes it 3. No
  // selection (-1) is below any row and stays.
  if (selected_ >= row) ++selected_;
  invalidate();
  return row;
}

void ComboBox::reset_content() {
  rows_.clear();
  selected_ = -1;
  top_row_ = 0;
  invalidate();
}

std::int32_t ComboBox::visible_rows() const {
  // The 2 pixels are the list's top and bottom border: a full height of 100 gives (100 - 20 - 2) /
  // 13 = 6 rows. At least 1 is answered even for a list too low for a row.
  return std::max(1, (full_.height() - field_height - 2) / row_height);
}

void ComboBox::set_cur_sel(std::int32_t row) {
  // A row outside the list clears the selection.
  selected_ = row >= 0 && row < count() ? row : -1;
  if (selected_ >= 0 && selected_ < top_row_) top_row_ = selected_;
  // Scrolls just far enough to make the selected row the last one shown: row 9 with 6 visible rows
  // gives top row 4, showing 4 to 9.
  if (selected_ >= top_row_ + visible_rows()) top_row_ = selected_ - visible_rows() + 1;
  invalidate();
}

void ComboBox::drop(bool open) {
  // on_kill_focus() closes without asking whether the list is open; this spares a closed control
  // the move and the parent's repaint.
  if (dropped_ == open) return;
  dropped_ = open;
  // The dropped list lies over the parent's other controls and may reach
  // past its edges.
  if (open) lift(true);
  const Rect r = rect();
  move(r.left, r.top, r.width(), open ? full_.height() : field_height, false);
  if (!open) lift(false);
  invalidate();
  // Closed, the list uncovers the parent and its controls: all repaint.
  if (!open && parent()) {
    parent()->invalidate();
    for (Window* sibling : parent()->children()) sibling->invalidate();
  }
}

void ComboBox::choose(std::int32_t row) {
  set_cur_sel(row);
  if (parent()) parent()->notify(*this, CBN_SELCHANGE);
}

void ComboBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  const Brush white = Brush::solid(Color::from_pixel(0xFFFFFF));
  const Brush shadow = Brush::solid(Color::from_pixel(0x808080));
  const Brush face = Brush::solid(Color::from_pixel(0xD4D0C8));
  const Color ink = Color::from_pixel(accepts_input() ? 0 : 0x808080);
  const Rect field{0, 0, c.right, field_height};
  dc->fill_rect(field, white);
  dc->fill_rect(Rect{0, 0, c.right, 1}, shadow);
  dc->fill_rect(Rect{0, 0, 1, field_height}, shadow);
  const Rect arrow{c.right - 17, 2, c.right - 2, field_height - 2};
  dc->fill_rect(arrow, face);
  // Four lines, each a pixel shorter at both ends, form the arrow pointing down: 7, 5, 3 and 1
  // pixels wide.
  for (std::int32_t k = 0; k < 4; ++k) {
    const std::int32_t cx = (arrow.left + arrow.right) / 2;
    dc->fill_rect(Rect{cx - 3 + k, 8 + k, cx + 4 - k, 9 + k}, Brush::solid(ink));
  }
  if (selected_ >= 0) {
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(selected_)], Rect{4, 0, arrow.left, field_height},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink);
  }
  if (!dropped_) return;
  const Rect list{0, field_height, c.right, c.bottom};
  dc->fill_rect(list, white);
  dc->fill_rect(Rect{0, field_height, c.right, field_height + 1}, Brush::solid(Color::from_pixel(0)));
  dc->fill_rect(Rect{0, c.bottom - 1, c.right, c.bottom}, Brush::solid(Color::from_pixel(0)));
  dc->fill_rect(Rect{0, field_height, 1, c.bottom}, Brush::solid(Color::from_pixel(0)));
  dc->fill_rect(Rect{c.right - 1, field_height, c.right, c.bottom}, Brush::solid(Color::from_pixel(0)));
  for (std::int32_t row = top_row_; row < count() && row < top_row_ + visible_rows(); ++row) {
    // The extra pixel leaves room for the list's top border; the click handler subtracts the same
    // one.
    const std::int32_t y = field_height + 1 + (row - top_row_) * row_height;
    const Rect r{1, y, c.right - 1, y + row_height};
    const bool lit = row == selected_;
    if (lit) dc->fill_rect(r, Brush::solid(Color::from_pixel(0x0A246A)));
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(row)], Rect{r.left + 3, r.top, r.right, r.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, lit ? Color::from_pixel(0xFFFFFF) : ink);
  }
}

void ComboBox::on_left_button_down(std::uint32_t, int, int y) {
  set_focus();
  if (!dropped_ || y < field_height) {
    drop(!dropped_);
    return;
  }
  // A press at y 47 with top row 0 gives (47 - 20 - 1) / 13 = row 2. On the border line, y 20, the
  // division of -1 rounds to 0 and gives the top row.
  const std::int32_t row = top_row_ + (y - field_height - 1) / row_height;
  // Closed before choosing, so that the parent already finds the list closed when it is notified.
  drop(false);
  if (row >= 0 && row < count()) choose(row);
}

void ComboBox::on_key_down(int virtual_key, std::uint32_t) {
  if (count() == 0) return;
  // With nothing selected, -1 + 1 makes Down pick the first row; Up reaches row 0 as well through
  // its lower limit.
  if (virtual_key == VK_DOWN) choose(std::min(count() - 1, selected_ + 1));
  if (virtual_key == VK_UP) choose(std::max(0, selected_ - 1));
}

void ComboBox::on_kill_focus() { drop(false); }

}  // namespace plat
