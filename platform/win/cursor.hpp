#pragma once
// Mouse cursors: the system's arrow, wait and not-allowed cursors, or a
// picture with a hot spot. Making a cursor current shows it at once, even
// when long work follows without a return to the message loop.

#include <memory>

#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {

class Cursor {
 public:
  Cursor() = default;
  // IDC_ARROW, IDC_WAIT or IDC_NO; other identifiers give the arrow.
  static std::shared_ptr<Cursor> load_system(int identifier);
  // A picture cursor: pixels of `mask_color` are transparent.
  static std::shared_ptr<Cursor> from_bitmap(std::shared_ptr<Bitmap> picture, Point hot_spot,
                                             std::uint32_t mask_pixel);

  int system_identifier() const { return system_identifier_; }
  const std::shared_ptr<Bitmap>& picture() const { return picture_; }
  Point hot_spot() const { return hot_spot_; }
  std::uint32_t mask_pixel() const { return mask_pixel_; }

 private:
  int system_identifier_ = 0;
  std::shared_ptr<Bitmap> picture_;
  Point hot_spot_{};
  std::uint32_t mask_pixel_ = 0;
};

// The display counter of the cursor (ShowCursor): show adds one, hide takes
// one away, and the cursor is shown while the counter is 0 or more. Answers
// the new counter; nested hides need as many shows to bring it back.
int show_cursor(bool show);
bool cursor_shown();

// Makes a cursor current (Void: the arrow); returns the one current before.
std::shared_ptr<Cursor> set_cursor(std::shared_ptr<Cursor> cursor);
std::shared_ptr<Cursor> current_cursor();

}  // namespace plat
