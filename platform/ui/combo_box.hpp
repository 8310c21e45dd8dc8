#pragma once
// A drop-down list combo box: the selected entry in a sunken box with the
// drop button. A click on the box opens the list below it; a click on an
// entry selects it, closes the list and tells the parent (notify with
// CBN_SELCHANGE). Selecting by program notifies nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/window.hpp"

namespace plat {

inline constexpr int CBN_SELCHANGE = 1;

class ComboBox : public Window {
 public:
  static constexpr std::int32_t box_height = 20;
  static constexpr std::int32_t row_height = 13;

  // The rectangle is the closed box with room for the open list below it.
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

 private:
  std::vector<std::string> rows_;
  std::int32_t selected_ = -1;
  bool dropped_ = false;
  Rect closed_rect_;
  void drop(bool open);
};

}  // namespace plat
