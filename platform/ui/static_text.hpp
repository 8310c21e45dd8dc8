#pragma once
// A static text control: one or more lines of text on the dialog face,
// on one line, left-aligned unless set otherwise. It takes no input.

#include <cstdint>
#include <string>

#include "platform/win/window.hpp"

namespace plat {

class StaticText : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, const std::string& text = "");
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }
  // DT_LEFT (the default), DT_CENTER or DT_RIGHT.
  void set_alignment(std::uint32_t alignment);
  void on_paint() override;

 private:
  std::string text_;
  std::uint32_t alignment_ = 0;
};

}  // namespace plat
