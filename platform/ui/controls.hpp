#pragma once
// Standard dialog controls drawn by the layer: a single-selection list box,
// an auto check box and a push button. A list box with more rows than it
// can show gets a vertical scroll bar along its right edge (WS_VSCROLL);
// scrolling moves the rows shown, never the selection. Children of a dialog; their changes
// reach the dialog's notify (the list box's selection by a click, the check
// box's click) and a push button's click reaches on_menu_command with the
// button's id. Selecting or checking by program notifies nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/row_scroll_bar.hpp"
#include "platform/win/window.hpp"

namespace plat {

inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int BN_CLICKED = 0;

class ListBox : public Window {
 public:
  static constexpr std::int32_t row_height = 13;

  void create_control(Window& parent, int control_id, Rect client_rect);
  // LB_INSERTSTRING: at a row (-1 or past the end appends); answers the row.
  std::int32_t insert_string(std::int32_t row, const std::string& text);
  // LB_DELETESTRING: removes the row (nothing for a row outside the list);
  // the selection stays on its row, and is lost with it.
  void delete_string(std::int32_t row);
  void reset_content();
  std::int32_t count() const { return static_cast<std::int32_t>(rows_.size()); }
  const std::string& text(std::int32_t row) const { return rows_.at(static_cast<std::size_t>(row)); }
  // LB_SETCURSEL / LB_GETCURSEL (-1: none).
  void set_cur_sel(std::int32_t row);
  std::int32_t cur_sel() const { return selected_; }
  // LB_GETTOPINDEX / LB_SETTOPINDEX: the first row shown.
  std::int32_t top_index() const { return top_row_; }
  void set_top_index(std::int32_t row);
  // The rows the box shows at once.
  std::int32_t visible_rows() const;
  // The scroll bar, while there are more rows than the box shows.
  ScrollBar* scroll_bar() const { return bar_.shown(); }

  void on_paint() override;
  void on_vertical_scroll(Window& bar, int code) override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  // A double click on a row tells the parent LBN_DBLCLK after selecting it.
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override;
  // Up and Down move the selection by a row, Home and End to the first and
  // last row, each telling the parent as a click does.
  void on_key_down(int virtual_key, std::uint32_t key_data) override;

 private:
  std::vector<std::string> rows_;
  std::int32_t selected_ = -1;
  std::int32_t top_row_ = 0;
  RowScrollBar bar_;

  void update_bar() { bar_.update(*this, count(), visible_rows(), top_row_); }
};

class CheckBox : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, const std::string& text);
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }
  void set_check(bool checked);
  bool is_checked() const { return checked_; }

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;

 private:
  std::string text_;
  bool checked_ = false;
};

class PushButton : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, const std::string& text);
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_left_button_up(std::uint32_t keys, int x, int y) override;

 private:
  std::string text_;
  bool pressed_ = false;
};

}  // namespace plat
