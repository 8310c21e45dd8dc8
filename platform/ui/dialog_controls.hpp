#pragma once
// The data dialogs' controls beside the basic ones: a list box that reports
// its focus, a multiple-selection list box, a drop-down list, a static
// label, a digits-only edit box and an arrow-only spin bar. Rows are
// inserted at a given position and keep that order. Selecting by program
// notifies nothing; taking the focus notifies the parent at once (inside
// set_focus), as a click on a row or an entry does.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/combo_box.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/edit_box.hpp"
#include "platform/ui/row_scroll_bar.hpp"
#include "platform/ui/scroll_bar.hpp"

namespace plat {

inline constexpr int LBN_SETFOCUS = 4;
inline constexpr int CBN_SETFOCUS = 3;

// A single-selection list box that also reports taking the focus.
class FocusListBox : public ListBox {
 public:
  void on_set_focus() override;
};

// LBS_MULTIPLESEL: a click toggles the row's selection. More rows than the
// box shows bring a scroll bar, as in ListBox.
class MultiListBox : public Window {
 public:
  static constexpr std::int32_t row_height = 13;

  void create_control(Window& parent, int control_id, Rect client_rect);
  std::int32_t insert_string(std::int32_t row, const std::string& text);
  void reset_content();
  std::int32_t count() const { return static_cast<std::int32_t>(rows_.size()); }
  const std::string& text(std::int32_t row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // LB_SETSEL: one row, or every row for -1.
  void set_sel(std::int32_t row, bool selected);
  bool is_selected(std::int32_t row) const;
  // LB_GETSELITEMS: the selected rows, ascending.
  std::vector<std::int32_t> selected_rows() const;
  std::int32_t selected_count() const { return static_cast<std::int32_t>(selected_rows().size()); }
  // The first row shown, the rows shown at once, and the scroll bar while
  // there are more rows than that.
  std::int32_t top_index() const { return top_row_; }
  std::int32_t visible_rows() const;
  ScrollBar* scroll_bar() const { return bar_.shown(); }

  void on_paint() override;
  void on_vertical_scroll(Window& bar, int code) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_set_focus() override;

 private:
  std::vector<std::string> rows_;
  std::vector<bool> selected_;
  std::int32_t top_row_ = 0;
  RowScrollBar bar_;

  void update_bar() { bar_.update(*this, count(), visible_rows(), top_row_); }
};

// CBS_DROPDOWNLIST: a box showing the selected entry; a click drops the
// list below it, a click on an entry selects it and closes the list.
class DropDownList : public Window {
 public:
  // The rectangle is the box's height; the dropped list takes drop_height.
  void create_control(Window& parent, int control_id, Rect client_rect, std::int32_t drop_height);
  std::int32_t insert_string(std::int32_t row, const std::string& text);
  void reset_content();
  std::int32_t count() const { return static_cast<std::int32_t>(rows_.size()); }
  const std::string& text(std::int32_t row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // CB_SETCURSEL: -1 or a row beyond the entries clears the selection.
  void set_cur_sel(std::int32_t row);
  std::int32_t cur_sel() const { return selected_; }
  bool dropped() const { return dropped_; }

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  // A press soon after the one that dropped the list is a press as well.
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override { on_left_button_down(keys, x, y); }
  void on_set_focus() override;
  void on_kill_focus() override;

 private:
  std::vector<std::string> rows_;
  std::int32_t selected_ = -1;
  std::int32_t box_height_ = 0;
  std::int32_t drop_height_ = 0;
  bool dropped_ = false;

  void drop(bool open);
};

// A static text, left-aligned and wrapped.
class WrappedLabel : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, const std::string& text);
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }
  void on_paint() override;

 private:
  std::string text_;
};

// ES_NUMBER: typed characters other than digits are refused, and so is a
// paste that holds any. ES_READONLY refuses every typed change.
class DigitEdit : public EditBox {
 public:
  void create_number_edit(Window& parent, int control_id, Rect client_rect, bool read_only = false);
  bool read_only() const { return read_only_; }
  void on_char(int character) override;
  void on_key_down(int virtual_key, std::uint32_t key_data) override;
  // Read-only, the text stands on the dialog face; disabled, it is grey.
  void on_paint() override;

 private:
  bool read_only_ = false;
};

// A spin bar: a 12 x 12 scroll bar used as a pair of arrows; the upper half
// reports SB_LINEUP, the lower half SB_LINEDOWN.
class SpinBar : public ScrollBar {
 public:
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
};

}  // namespace plat
