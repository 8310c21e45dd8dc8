#pragma once
// Tool tips over rectangles of windows: when the mouse rests on a tool's
// rectangle for half a second its text shows beside the pointer, and goes
// when the pointer leaves the rectangle, a button is pressed, a pop-up or
// a modal dialog takes the input, or five seconds have passed. Tips are drawn over the screen, not into it.
// Remove a window's tools before the window object goes away.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/rect.hpp"
#include "platform/win/desktop.hpp"

namespace plat {

class Window;

class ToolTip {
 public:
  static constexpr std::uint64_t initial_delay = 500;
  static constexpr std::uint64_t auto_pop = 5000;

  explicit ToolTip(Desktop& desktop);
  ~ToolTip();
  ToolTip(const ToolTip&) = delete;
  ToolTip& operator=(const ToolTip&) = delete;

  // Adds or replaces the tool (window, id); rect in the window's client
  // coordinates.
  void add_tool(Window& window, std::int32_t id, Rect client_rect, const std::string& text);
  // Adds a tool told apart by its rectangle (the shared id 0 of subclassing
  // tips): a tool of the window over the same rectangle is replaced.
  void add_rect_tool(Window& window, Rect client_rect, const std::string& text);
  void set_tool_text(Window& window, std::int32_t id, const std::string& text);
  void set_tool_rect(Window& window, std::int32_t id, Rect client_rect);
  void remove_tool(Window& window, std::int32_t id);
  void remove_tools(Window& window);
  std::int32_t tool_count() const { return static_cast<std::int32_t>(tools_.size()); }

  bool is_showing() const { return showing_; }
  // The text of the tip shown, empty when none is.
  std::string shown_text() const;

 private:
  struct Tool {
    Window* window;
    std::int32_t id;
    Rect rect;
    std::string text;
  };
  Desktop& desktop_;
  int task_;
  std::vector<Tool> tools_;
  std::int32_t hovered_index_ = -1;
  std::uint64_t since_ = 0;
  bool showing_ = false;
  bool suppressed_ = false;
  Overlay overlay_;

  std::uint64_t tick();
  void hide();
  void show(const Tool& tool);
  Tool* find(Window& window, std::int32_t id);
};

}  // namespace plat
