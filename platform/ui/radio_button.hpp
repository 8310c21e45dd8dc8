#pragma once
// An auto radio button: a click checks it, unchecks the other buttons of its
// group and notifies the parent. Checking by program notifies nothing and
// leaves the group alone.

#include <string>
#include <vector>

#include "platform/win/window.hpp"

namespace plat {

class RadioButton : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, const std::string& text);
  // Puts this button and other into one group.
  void join(RadioButton& other);
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }
  void set_check(bool checked);
  bool is_checked() const { return checked_; }

  void on_paint() override;
  void on_left_button_down(std::uint32_t keys, int x, int y) override;

 private:
  std::string text_;
  bool checked_ = false;
  std::vector<RadioButton*> group_;
};

}  // namespace plat
