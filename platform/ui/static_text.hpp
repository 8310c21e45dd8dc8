#pragma once
// A static text control: one or more lines of text on the dialog face,
// left-aligned on one line. It takes no input.

#include <string>

#include "platform/win/window.hpp"

namespace plat {

class StaticText : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, const std::string& text = "");
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }
  void on_paint() override;

 private:
  std::string text_;
};

}  // namespace plat
