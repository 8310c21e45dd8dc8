#pragma once
// The vertical scroll bar of a list box (WS_VSCROLL): shown along the list's
// right edge, inside its border, while the list has more rows than it can
// show, and hidden otherwise. It moves the first row shown, never the
// selection: an arrow by a row, the track beside the thumb by a page.

#include <cstdint>
#include <memory>

#include "platform/ui/scroll_bar.hpp"

namespace plat {

class RowScrollBar {
 public:
  // SM_CXVSCROLL.
  static constexpr std::int32_t width = 16;

  // Shows or hides the bar of the list for its rows, the rows it shows at
  // once and its first row shown.
  void update(Window& list, std::int32_t rows, std::int32_t visible, std::int32_t top);
  // The bar while shown, else Void.
  ScrollBar* shown() const;
  // The right edge of the rows' area in the list's client rectangle.
  std::int32_t rows_right(const Window& list) const;
  // The first row shown after a scroll code of the bar, within the rows.
  static std::int32_t scrolled(int code, std::int32_t rows, std::int32_t visible, std::int32_t top);

 private:
  std::unique_ptr<ScrollBar> bar_;
};

}  // namespace plat
