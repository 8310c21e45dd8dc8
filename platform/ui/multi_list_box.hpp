#pragma once
// A multiple-selection list box: a click toggles the row's selection and
// tells the parent (notify with LBN_SELCHANGE). Rows keep their insertion
// order.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/window.hpp"

namespace plat {

class MultiListBox : public Window {
 public:
  static constexpr std::int32_t row_height = 13;

  void create_control(Window& parent, int control_id, Rect client_rect);
  std::int32_t insert_string(std::int32_t row, const std::string& text);
  void reset_content();
  std::int32_t count() const { return static_cast<std::int32_t>(rows_.size()); }
  const std::string& text(std::int32_t row) const { return rows_.at(static_cast<std::size_t>(row)).text; }
  // LB_SETSEL: selects or clears one row.
  void set_sel(std::int32_t row, bool selected);
  bool is_selected(std::int32_t row) const;
  // LB_GETSELITEMS: the selected rows in ascending order.
  std::vector<std::int32_t> selected_rows() const;

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;

 private:
  struct ROW {
    std::string text;
    bool selected = false;
  };
  std::vector<ROW> rows_;
  std::int32_t top_row_ = 0;
};

}  // namespace plat
