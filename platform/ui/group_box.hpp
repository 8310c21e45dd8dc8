#pragma once
// A group box: an etched frame with its title cut into the top edge. It
// takes no input.

#include <string>

#include "platform/gfx/rect.hpp"
#include "platform/win/window.hpp"

namespace plat {

class GroupBox : public Window {
 public:
  void create_control(Window& parent, int control_id, Rect client_rect, const std::string& text);
  void set_text(const std::string& text);
  const std::string& text() const { return text_; }
  void on_paint() override;

 private:
  std::string text_;
  // The title band last painted: a shorter title paints over the whole of
  // it, so that no letters of the old one stay.
  Rect painted_label_{};
};

}  // namespace plat
