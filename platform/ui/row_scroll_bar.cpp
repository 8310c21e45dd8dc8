/*
 * Creates a list's scroll bar when its rows first overflow, then shows, hides and updates it from
 * the counts passed in. The caller keeps the first row: scrolled computes a new one, and update
 * hands it to the bar.
 */
#include "platform/ui/row_scroll_bar.hpp"

#include <algorithm>

namespace plat {

void RowScrollBar::update(Window& list, std::int32_t rows, std::int32_t visible, std::int32_t top) {
  if (!list.exists()) return;
  if (rows <= visible) {
    if (bar_ && bar_->exists()) bar_->show(false);
    return;
  }
  if (!bar_ || !bar_->exists()) {
    const Rect c = list.client_rect();
    bar_ = std::make_unique<ScrollBar>();
    bar_->create_bar(list, 0, Rect{c.right - 2 - width, 2, c.right - 2, c.bottom - 2});
  }
  bar_->show(true);
  // The range is set before the position because set_position clamps to the current range.
  bar_->set_range(0, rows - 1);
  bar_->set_page(visible);
  bar_->set_position(top);
}

ScrollBar* RowScrollBar::shown() const {
  return bar_ && bar_->exists() && bar_->is_visible() ? bar_.get() : nullptr;
}

std::int32_t RowScrollBar::rows_right(const Window& list) const {
  return list.client_rect().right - 2 - (shown() ? width : 0);
}

std::int32_t RowScrollBar::scrolled(int code, std::int32_t rows, std::int32_t visible, std::int32_t top) {
  switch (code) {
    case SB_LINEUP: top -= 1; break;
    case SB_LINEDOWN: top += 1; break;
    case SB_PAGEUP: top -= visible; break;
    case SB_PAGEDOWN: top += visible; break;
    default: break;
  }
  // With 10 rows and 4 visible the last top is 6, so a page down from 4 gives 8 and is cut to 6.
  return std::clamp(top, 0, std::max(0, rows - visible));
}

}  // namespace plat
