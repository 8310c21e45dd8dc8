#pragma once
// A drop-down list combo box: a field showing the selected entry and an
// arrow button. A click on the field opens the list below it (the control
// grows to its full height, lifted over the other controls); a click on an
// entry selects it, closes the list and notifies the parent (CBN_SELCHANGE).
// The Up and Down keys step the selection and notify as well. Selecting by
// program notifies nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/window.hpp"

namespace plat {

inline constexpr int CBN_SELCHANGE = 1;

class ComboBox : public Window {
 public:
  static constexpr std::int32_t field_height = 20;
  static constexpr std::int32_t row_height = 13;

  // client_rect is the full size with the list dropped; closed, the control
  // is one field high.
  void create_control(Window& parent, int control_id, Rect client_rect);
  // CB_INSERTSTRING: at a row (-1 or past the end appends); answers the row.
  std::int32_t insert_string(std::int32_t row, const std::string& text);
  void reset_content();
  std::int32_t count() const { return static_cast<std::int32_t>(rows_.size()); }
  const std::string& text(std::int32_t row) const { return rows_.at(static_cast<std::size_t>(row)); }
  void set_cur_sel(std::int32_t row);
  std::int32_t cur_sel() const { return selected_; }
  bool dropped() const { return dropped_; }

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  // A press soon after the one that dropped the list is a press as well.
  void on_left_button_double_click(std::uint32_t keys, int x, int y) override { on_left_button_down(keys, x, y); }
  void on_key_down(int virtual_key, std::uint32_t key_data) override;
  void on_kill_focus() override;

 private:
  std::vector<std::string> rows_;
  std::int32_t selected_ = -1;
  std::int32_t top_row_ = 0;
  bool dropped_ = false;
  Rect full_{};

  void drop(bool open);
  std::int32_t visible_rows() const;
  void choose(std::int32_t row);
};

}  // namespace plat
