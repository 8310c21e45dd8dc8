/*
 * Shows a small text overlay near the pointer once it has stayed over a registered tool for a
 * delay. An idle task runs tick, which finds the tool under the pointer, shows or hides the tip
 * and returns the time at which it next has something to do, or Host::no_deadline. hovered_index_
 * is a position in tools_, so code that adds or removes tools resets it to -1. suppressed_ keeps a
 * tip that was ended from coming back until the hovered tool changes.
 */
#include "platform/ui/tool_tip.hpp"

#include <algorithm>

#include "platform/core/clock.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/host.hpp"
#include "platform/win/win_constants.hpp"
#include "platform/win/window.hpp"

namespace plat {

ToolTip::ToolTip(Desktop& desktop) : desktop_(desktop) {
  // The task captures this, so it must be removed before the object goes away.
  task_ = desktop_.add_idle_task([this] { return tick(); });
}

ToolTip::~ToolTip() {
  // If the desktop was destroyed first, neither the overlay nor the task may be taken from it any
  // more.
  if (!Desktop::alive(&desktop_)) return;
  hide();
  desktop_.remove_idle_task(task_);
}

ToolTip::Tool* ToolTip::find(Window& window, std::int32_t id) {
  for (Tool& t : tools_) {
    if (t.window == &window && t.id == id) return &t;
  }
  return nullptr;
}

// Window and id together form the key; adding the same pair again updates the tool in place and
// leaves the hover timing as it was.
void ToolTip::add_tool(Window& window, std::int32_t id, Rect client_rect, const std::string& text) {
  if (Tool* t = find(window, id)) {
    t->rect = client_rect;
    t->text = text;
    return;
  }
  hovered_index_ = -1;
  tools_.push_back({&window, id, client_rect, text});
}

void ToolTip::add_rect_tool(Window& window, Rect client_rect, const std::string& text) {
  for (Tool& t : tools_) {
    // Tools added this way all have id 0, so the rectangle tells them apart within a window.
    if (t.window == &window && t.id == 0 && t.rect == client_rect) {
      t.text = text;
      return;
    }
  }
  hovered_index_ = -1;
  tools_.push_back({&window, 0, client_rect, text});
}

void ToolTip::set_tool_text(Window& window, std::int32_t id, const std::string& text) {
  if (Tool* t = find(window, id)) {
    t->text = text;
    // The picture holds the old text at the old size, so a visible tip is built again at once.
    if (showing_ && hovered_index_ >= 0 && &tools_[static_cast<std::size_t>(hovered_index_)] == t) show(*t);
  }
}

void ToolTip::set_tool_rect(Window& window, std::int32_t id, Rect client_rect) {
  if (Tool* t = find(window, id)) t->rect = client_rect;
}

void ToolTip::remove_tool(Window& window, std::int32_t id) {
  // Erasing shifts later tools down, so the tip and the hovered index are dropped first.
  hide();
  hovered_index_ = -1;
  std::erase_if(tools_, [&](const Tool& t) { return t.window == &window && t.id == id; });
}

void ToolTip::remove_tools(Window& window) {
  hide();
  hovered_index_ = -1;
  std::erase_if(tools_, [&](const Tool& t) { return t.window == &window; });
}

std::string ToolTip::shown_text() const {
  if (!showing_ || hovered_index_ < 0) return {};
  return tools_[static_cast<std::size_t>(hovered_index_)].text;
}

void ToolTip::hide() {
  if (!showing_) return;
  showing_ = false;
  desktop_.remove_overlay(&overlay_);
}

void ToolTip::show(const Tool& tool) {
  Point size = ui_text_extent(tool.text);
  Point at = desktop_.cursor_pos();
  Rect r = Rect::xywh(at.x, at.y + 20, size.x + 8, size.y + 4);
  const Rect screen = desktop_.bounds();
  if (r.right > screen.right) r = r.offset(screen.right - r.right, 0);
  // Instead of sliding up under the pointer, the tip moves to 4 pixels above it. With the pointer
  // at 590 on a screen 600 high, a tip 17 high goes from 610 to 569 and ends at 586.
  if (r.bottom > screen.bottom) r = r.offset(0, at.y - 4 - r.bottom);
  overlay_.screen_rect = r;
  overlay_.picture = Bitmap::make(r.width(), r.height());
  overlay_.picture->fill(0xFFFFE1);
  Dc dc(overlay_.picture);
  dc.select_brush(Brush::null());
  dc.rectangle(0, 0, r.width(), r.height());
  draw_ui_text(dc, tool.text, Rect{4, 2, r.width() - 4, r.height() - 2}, DT_LEFT | DT_SINGLELINE, Color{});
  // The overlay is registered once; showing again while visible only swaps its rectangle and
  // picture, and overlay_changed reports that.
  if (!showing_) desktop_.add_overlay(&overlay_);
  showing_ = true;
  desktop_.overlay_changed();
}

std::uint64_t ToolTip::tick() {
  const std::uint64_t now = tick_count();
  const Point p = desktop_.cursor_pos();
  Window* under = desktop_.window_at(p);
  std::int32_t found = -1;
  // A pop-up menu or a box tracking, or a modal dialog that disabled the
  // tool's window, takes the tip away: it never stands over them.
  for (std::size_t i = 0; i < tools_.size() && !desktop_.tracking(); ++i) {
    Tool& t = tools_[i];
    if (t.window == under && t.window->accepts_input()) {
      Point c = t.window->screen_to_client(p);
      if (t.rect.contains(c.x, c.y)) {
        // The first match wins, so where rectangles overlap the tool added earlier shows its text.
        found = static_cast<std::int32_t>(i);
        break;
      }
    }
  }
  const bool pressed = (desktop_.key_state(VK_LBUTTON) | desktop_.key_state(VK_RBUTTON)) & 0x8000;
  // Entering another tool, or leaving them all, restarts the delay and lifts the suppression.
  if (found != hovered_index_) {
    hide();
    hovered_index_ = found;
    since_ = now;
    suppressed_ = false;
  }
  if (pressed && found >= 0) {
    hide();
    // A press over a tool ends its tip, and holding still afterwards does not bring it back.
    suppressed_ = true;
  }
  if (found < 0 || suppressed_) return Host::no_deadline;
  if (!showing_) {
    if (now >= since_ + initial_delay) {
      show(tools_[static_cast<std::size_t>(found)]);
      return now + auto_pop;
    }
    return since_ + initial_delay;
  }
  // The end is counted from since_, not from the moment the tip appeared, so a tip shown late
  // stays for a shorter time.
  if (now >= since_ + initial_delay + auto_pop) {
    hide();
    suppressed_ = true;
    return Host::no_deadline;
  }
  return since_ + initial_delay + auto_pop;
}

}  // namespace plat
