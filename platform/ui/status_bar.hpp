#pragma once
// A status bar along the bottom of its parent's client area with a size
// grip: parts given by their right edges (-1 reaches the right border), a
// text per part, and a simple mode that shows one text over the whole bar.
// A new bar has one part reaching the border.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/window.hpp"

namespace plat {

class StatusBar : public Window {
 public:
  static constexpr std::int32_t height = 20;
  static constexpr std::int32_t simple_id = 255;

  void create_bar(Window& parent, int control_id);
  // SB_SIMPLE.
  void set_simple(bool simple);
  bool is_simple() const { return simple_; }
  // SB_SETPARTS: the right edges; texts of the parts that remain are kept.
  void set_parts(std::vector<std::int32_t> right_edges);
  const std::vector<std::int32_t>& parts() const { return parts_; }
  // SB_SETTEXT: part simple_id is the simple mode's text.
  void set_text(std::int32_t part, const std::string& text);
  std::string text(std::int32_t part) const;
  // WM_SIZE: lays the bar along the parent's bottom edge.
  void layout();

  void on_paint() override;
  std::optional<Color> background_color() const override;

 private:
  bool simple_ = false;
  std::vector<std::int32_t> parts_{-1};
  std::vector<std::string> texts_{""};
  std::string simple_text_;
};

}  // namespace plat
