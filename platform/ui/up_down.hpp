#pragma once
// An up-down control: two arrow buttons beside a buddy edit. Its signed
// position stays within its range (either end may be negative); every
// change of the position, by an arrow, an arrow key or the program, is
// written into the buddy as a decimal integer, whose change notification
// reaches the parent. The upper arrow raises the position.

#include <cstdint>

#include "platform/win/window.hpp"

namespace plat {

class Edit;

class UpDown : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, Edit& buddy);
  // UDM_SETRANGE32 (the position is kept within the new range, the buddy
  // is not rewritten) and UDM_SETPOS32.
  void set_range(std::int32_t min, std::int32_t max);
  void set_position(std::int32_t position);
  std::int32_t min() const { return min_; }
  std::int32_t max() const { return max_; }
  std::int32_t position() const { return position_; }
  Edit* buddy() const { return buddy_; }

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;
  void on_key_down(int virtual_key, std::uint32_t key_data) override;

 private:
  std::int32_t min_ = 0;
  std::int32_t max_ = 0;
  std::int32_t position_ = 0;
  Edit* buddy_ = nullptr;

  void step(std::int32_t delta);
};

}  // namespace plat
