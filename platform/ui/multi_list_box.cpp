/*
 * Keeps rows that each carry their own selected flag and paints them downwards from top_row_ at a
 * fixed height. Changes to rows or flags invalidate the window, and painting reads the state back.
 * A click finds its row with the same 2-pixel offset and row height that painting uses, so the two
 * must change together. The parent is notified on the click path, after the flag has changed.
 */
#include "platform/ui/multi_list_box.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

void MultiListBox::create_control(Window& parent, int control_id, Rect client_rect) {
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50A10809u, control_id);
  show(true);
}

std::int32_t MultiListBox::insert_string(std::int32_t row, const std::string& text) {
  // A row out of range, -1 included, means append: with 3 rows, 7 becomes 3. The result is the
  // index really used.
  if (row < 0 || row > count()) row = count();
  rows_.insert(rows_.begin() + row, ROW{text, false});
  invalidate();
  return row;
}

void MultiListBox::reset_content() {
  rows_.clear();
  top_row_ = 0;
  invalidate();
}

void MultiListBox::set_sel(std::int32_t row, bool selected) {
  if (row < 0 || row >= count()) return;
  rows_[static_cast<std::size_t>(row)].selected = selected;
  invalidate();
}

bool MultiListBox::is_selected(std::int32_t row) const {
  return row >= 0 && row < count() && rows_[static_cast<std::size_t>(row)].selected;
}

std::vector<std::int32_t> MultiListBox::selected_rows() const {
  std::vector<std::int32_t> rows;
  for (std::int32_t row = 0; row < count(); ++row) {
    if (rows_[static_cast<std::size_t>(row)].selected) rows.push_back(row);
  }
  return rows;
}

void MultiListBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(0xFFFFFF)));
  dc->fill_rect(Rect{0, 0, c.right, 1}, Brush::solid(Color::from_pixel(0x808080)));
  dc->fill_rect(Rect{0, 0, 1, c.bottom}, Brush::solid(Color::from_pixel(0x808080)));
  for (std::int32_t row = top_row_; row < count(); ++row) {
    const std::int32_t y = 2 + (row - top_row_) * row_height;
    // Only whole rows are drawn. In a client height of 30, row 1 ends at 28 and just fits, while
    // row 2 would end at 41.
    if (y + row_height > c.bottom - 2) break;
    const Rect r{2, y, c.right - 2, y + row_height};
    const bool lit = rows_[static_cast<std::size_t>(row)].selected;
    if (lit) dc->fill_rect(r, Brush::solid(Color::from_pixel(0x0A246A)));
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(row)].text, Rect{r.left + 2, r.top, r.right, r.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, Color::from_pixel(lit ? 0xFFFFFF : 0));
  }
}

void MultiListBox::on_left_button_down(std::uint32_t, int, int y) {
  set_focus();
  const std::int32_t row = top_row_ + (y - 2) / row_height;
  // The test on y is needed because division truncates towards zero: y = 1 gives -1 / 13 = 0 and
  // would toggle the top row from the border.
  if (y < 2 || row >= count()) return;
  set_sel(row, !is_selected(row));
  if (parent()) parent()->notify(*this, LBN_SELCHANGE);
}

}  // namespace plat
