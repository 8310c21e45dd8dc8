/*
 * Paints the data dialogs' child controls and turns clicks, typed characters and focus changes
 * into calls on their parent. Program calls such as insert_string or set_sel alter only the
 * control's own state and ask for a repaint; the mouse handlers of the lists use the same setters
 * and then call notify_parent. Those calls run the parent's handler at once, so a control may be
 * gone when one returns, and the code that follows has to check exists() or touch nothing more.
 */
#include "platform/ui/dialog_controls.hpp"

#include <algorithm>
#include <cctype>

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/control_paint.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/desktop.hpp"
#include "platform/win/host.hpp"
#include "platform/win/win_constants.hpp"

namespace plat {

namespace {

// The two nested edges take two pixels on each side. Rows therefore start at y 2, and visible_rows
// takes 4 off the height.
void sunken(Dc& dc, Rect c, bool enabled) {
  dc.fill_rect(c, Brush::solid(Color::from_pixel(enabled ? light : face)));
  edge(dc, c, shadow, light);
  edge(dc, Rect{c.left + 1, c.top + 1, c.right - 1, c.bottom - 1}, dark, face);
}

// A control without a parent reports to nobody. Otherwise the parent's handler has finished before
// this returns.
void notify_parent(Window& w, int code) {
  if (Window* p = w.parent()) p->notify(w, code);
}

}  // namespace

void FocusListBox::on_set_focus() { notify_parent(*this, LBN_SETFOCUS); }

void MultiListBox::create_control(Window& parent, int control_id, Rect client_rect) {
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50A10009u, control_id);
  show(true);
}

// A row outside 0 to count() is appended: with 3 rows, both -1 and 7 give row 3. The text and its
// flag go in at the same index, so that the rows behind keep their own selection.
std::int32_t MultiListBox::insert_string(std::int32_t row, const std::string& text) {
  if (row < 0 || row > count()) row = count();
  rows_.insert(rows_.begin() + row, text);
  selected_.insert(selected_.begin() + row, false);
  update_bar();
  invalidate();
  return row;
}

void MultiListBox::reset_content() {
  rows_.clear();
  selected_.clear();
  // Set before update_bar, which hands the first row to the scroll bar together with the new count
  // of 0.
  top_row_ = 0;
  update_bar();
  invalidate();
}

// Counts whole rows between the edges: a height of 60 gives 56 / 13 = 4. A box too low for one row
// still answers 1, so the scrolling never works with a page of 0 rows.
std::int32_t MultiListBox::visible_rows() const { return std::max(1, (client_rect().height() - 4) / row_height); }

void MultiListBox::on_vertical_scroll(Window& bar, int code) {
  // Only the box's own bar, while it is shown, may scroll the rows.
  if (&bar != bar_.shown()) return;
  top_row_ = RowScrollBar::scrolled(code, count(), visible_rows(), top_row_);
  update_bar();
  invalidate();
}

void MultiListBox::set_sel(std::int32_t row, bool selected) {
  if (row == -1) {
    // Other rows out of range change nothing. The parent is not told, so it can call this from its
    // own handler without being called again.
    std::fill(selected_.begin(), selected_.end(), selected);
  } else if (row >= 0 && row < count()) {
    selected_[static_cast<std::size_t>(row)] = selected;
  }
  invalidate();
}

bool MultiListBox::is_selected(std::int32_t row) const {
  return row >= 0 && row < count() && selected_[static_cast<std::size_t>(row)];
}

std::vector<std::int32_t> MultiListBox::selected_rows() const {
  std::vector<std::int32_t> rows;
  for (std::int32_t row = 0; row < count(); ++row) {
    if (selected_[static_cast<std::size_t>(row)]) rows.push_back(row);
  }
  return rows;
}

void MultiListBox::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  sunken(*dc, c, true);
  for (std::int32_t row = top_row_; row < count(); ++row) {
    const std::int32_t y = 2 + (row - top_row_) * row_height;
    if (y + row_height > c.bottom - 2) break;
    const Rect r{2, y, bar_.rows_right(*this), y + row_height};
    const bool lit = is_selected(row);
    if (lit) dc->fill_rect(r, Brush::solid(Color::from_pixel(highlight)));
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(row)], Rect{r.left + 2, r.top, r.right, r.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, lit ? Color::from_pixel(light) : ink(*this));
  }
}

void MultiListBox::on_left_button_down(std::uint32_t, int, int y) {
  set_focus();
  // Taking the focus has already run the parent's handler, which may have destroyed this control.
  if (!exists()) return;
  const std::int32_t row = top_row_ + (y - 2) / row_height;
  // The division rounds towards zero, so y 0 and 1, on the edge, would also give the top row and
  // need their own test. With top_row_ 5, y 30 gives 5 + 28 / 13 = row 7.
  if (y < 2 || row >= count()) return;
  set_sel(row, !is_selected(row));
  // Sent after the toggle, so that the parent reads the new selection.
  notify_parent(*this, LBN_SELCHANGE);
}

void MultiListBox::on_set_focus() { notify_parent(*this, LBN_SETFOCUS); }

void DropDownList::create_control(Window& parent, int control_id, Rect client_rect, std::int32_t drop_height) {
  // Both heights are kept because the window itself grows when the list drops: a box of 20 with a
  // drop height of 100 is 20 high closed and 120 open.
  box_height_ = client_rect.height();
  drop_height_ = std::max(drop_height, box_height_);
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50210003u, control_id);
  show(true);
}

std::int32_t DropDownList::insert_string(std::int32_t row, const std::string& text) {
  if (row < 0 || row > count()) row = count();
  rows_.insert(rows_.begin() + row, text);
  // The selection stays with its entry: with entry 2 selected, an insertion at 1 makes it 3. No
  // selection (-1) is below every row and stays.
  if (selected_ >= row) ++selected_;
  invalidate();
  return row;
}

void DropDownList::reset_content() {
  rows_.clear();
  selected_ = -1;
  invalidate();
}

void DropDownList::set_cur_sel(std::int32_t row) {
  selected_ = row >= 0 && row < count() ? row : -1;
  invalidate();
}

void DropDownList::drop(bool open) {
  if (open == dropped_) return;
  // Changed before the window is resized, so that a paint caused by the move already finds the new
  // state.
  dropped_ = open;
  // As the combo box's: lifted over the other controls while dropped.
  if (open) lift(true);
  const Rect r = rect();
  move(r.left, r.top, r.width(), open ? box_height_ + drop_height_ : box_height_, true);
  if (!open) lift(false);
}

void DropDownList::on_paint() {
  auto dc = client_dc();
  // Uses box_height_ and not the client height, which includes the list while it is dropped.
  const Rect box{0, 0, client_rect().right, box_height_};
  sunken(*dc, box, accepts_input());
  const std::int32_t button = box_height_ - 4;
  const Rect arrow{box.right - 2 - button, 2, box.right - 2, box.bottom - 2};
  dc->fill_rect(arrow, Brush::solid(Color::from_pixel(face)));
  edge(*dc, arrow, light, shadow);
  const std::int32_t cx = (arrow.left + arrow.right) / 2;
  const std::int32_t cy = (arrow.top + arrow.bottom) / 2 - 1;
  // Three lines of 5, 3 and 1 pixels make the arrow that points down.
  for (std::int32_t k = 0; k < 3; ++k) {
    dc->fill_rect(Rect{cx - 2 + k, cy + k, cx + 3 - k, cy + k + 1}, Brush::solid(ink(*this)));
  }
  if (selected_ >= 0) {
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(selected_)], Rect{4, 0, arrow.left, box.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, ink(*this));
  }
  if (!dropped_) return;
  const Rect list{0, box_height_, box.right, box_height_ + drop_height_};
  dc->fill_rect(list, Brush::solid(Color::from_pixel(light)));
  edge(*dc, list, dark, dark);
  for (std::int32_t row = 0; row < count(); ++row) {
    const std::int32_t y = list.top + 1 + row * ListBox::row_height;
    // The list does not scroll, so the drop height limits the entries shown: 100 leaves 98 inside
    // the frame, enough for 7 rows of 13.
    if (y + ListBox::row_height > list.bottom - 1) break;
    const Rect r{1, y, list.right - 1, y + ListBox::row_height};
    const bool lit = row == selected_;
    if (lit) dc->fill_rect(r, Brush::solid(Color::from_pixel(highlight)));
    draw_ui_text(*dc, rows_[static_cast<std::size_t>(row)], Rect{r.left + 3, r.top, r.right, r.bottom},
                 DT_LEFT | DT_VCENTER | DT_SINGLELINE, Color::from_pixel(lit ? light : 0));
  }
}

void DropDownList::on_left_button_down(std::uint32_t, int, int y) {
  set_focus();
  if (!exists()) return;
  if (!dropped_) {
    drop(true);
    return;
  }
  const std::int32_t row = (y - box_height_ - 1) / ListBox::row_height;
  // The list closes before the parent hears of the choice, and nothing is touched after that call.
  // A press on the box or below the last entry only closes it. With a box of 20, y 50 gives 29 /
  // 13 = entry 2.
  drop(false);
  if (y >= box_height_ && row < count()) {
    set_cur_sel(row);
    notify_parent(*this, CBN_SELCHANGE);
  }
}

void DropDownList::on_set_focus() { notify_parent(*this, CBN_SETFOCUS); }

void DropDownList::on_kill_focus() {
  // Losing the focus closes the list and keeps the selection. The check covers a focus lost
  // because the window is going away.
  if (exists()) drop(false);
}

void WrappedLabel::create_control(Window& parent, int control_id, Rect client_rect, const std::string& text) {
  // Stored before the window is created and shown, so that its first paint has the text.
  text_ = text;
  create(*parent.desktop(), &parent, nullptr, client_rect, 0x50000000u, control_id);
  show(true);
}

void WrappedLabel::set_text(const std::string& text) {
  text_ = text;
  invalidate();
}

void WrappedLabel::on_paint() {
  auto dc = client_dc();
  const Rect c = client_rect();
  dc->fill_rect(c, Brush::solid(Color::from_pixel(face)));
  draw_ui_text(*dc, text_, c, DT_LEFT, ink(*this));
}

void DigitEdit::create_number_edit(Window& parent, int control_id, Rect client_rect, bool read_only) {
  read_only_ = read_only;
  create_control(parent, client_rect, control_id);
}

void DigitEdit::on_paint() {
  if (accepts_input() && !read_only_) {
    EditBox::on_paint();
    return;
  }
  paint_on_face(Color::from_pixel(accepts_input() ? 0 : shadow));
}

void DigitEdit::on_key_down(int virtual_key, std::uint32_t key_data) {
  // Delete is the one key by which Edit::on_key_down changes the text; the caret keys still work.
  if (read_only_ && virtual_key == VK_DELETE) return;
  EditBox::on_key_down(virtual_key, key_data);
}

void DigitEdit::on_char(int character) {
  if (read_only_ && (character >= 32 || character == VK_BACK || character == 22)) return;
  if (character == 22) {  // Ctrl+V
    const std::string clip = desktop() ? desktop()->host().clipboard_text() : std::string();
    const std::string line = clip.substr(0, clip.find_first_of("\r\n"));
    // Tests the same first line that Edit pastes: "12" followed by a line of letters passes, "12a"
    // is refused whole. An empty line passes too, and Edit then inserts nothing.
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
  } else if (character >= 32 && (character < '0' || character > '9')) {
    return;
  }
  EditBox::on_char(character);
}

void SpinBar::on_left_button_down(std::uint32_t, int, int y) {
  if (!parent() || !accepts_input()) return;
  parent()->on_vertical_scroll(*this, y < client_rect().height() / 2 ? SB_LINEUP : SB_LINEDOWN);
  // A press makes one step and then reports the end of scrolling, unless the parent's handler for
  // the step has destroyed the bar.
  if (exists()) parent()->on_vertical_scroll(*this, SB_ENDSCROLL);
}

}  // namespace plat
