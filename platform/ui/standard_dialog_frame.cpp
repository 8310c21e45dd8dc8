/*
 * Turns the dialog units of a template into pixels and draws the face, caption band and edges
 * around its controls. The size, the control rectangles and the painting all allow for the band
 * through caption_height, so they agree only while they share that constant. Nothing is stored
 * between calls, and paint draws the cross inside the rectangle that close_box returns, so a hit
 * test against that function matches the picture.
 */
#include "platform/ui/standard_dialog_frame.hpp"

#include "platform/gfx/brush.hpp"
#include "platform/gfx/dc.hpp"
#include "platform/ui/ui_text.hpp"
#include "platform/win/window.hpp"

namespace plat {

Point StandardDialogFrame::outer_size(std::int32_t width_units, std::int32_t height_units) {
  // The product is formed before the division, which rounds down: 100 x 100 units give 150 wide
  // and 162 + 18 = 180 high.
  return {width_units * 6 / 4, height_units * 13 / 8 + caption_height};
}

Rect StandardDialogFrame::control_rect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  // Position and size round down separately, so a right edge may fall short of its own conversion:
  // x 1 with width 1 ends at 1 + 1 = 2, while 2 units convert to 3.
  return Rect::xywh(x * 6 / 4, y * 13 / 8 + caption_height, width * 6 / 4, height * 13 / 8);
}

Rect StandardDialogFrame::close_box(const Window& dialog) {
  // In a client area 200 wide, right is 197 and the box spans 183 to 197 and 2 to 16, a 14-pixel
  // square.
  const std::int32_t right = dialog.client_rect().right - 3;
  return Rect{right - 14, 2, right, caption_height - 2};
}

void StandardDialogFrame::paint(Window& dialog, const std::string& caption, bool with_close_box) {
  auto dc = dialog.client_dc();
  const Rect c = dialog.client_rect();
  const Brush light = Brush::solid(Color::from_pixel(0xFFFFFF));
  const Brush dark = Brush::solid(Color::from_pixel(0x404040));
  dc->fill_rect(Rect{0, caption_height, c.right, c.bottom}, Brush::solid(Color::from_pixel(face)));
  dc->fill_rect(Rect{0, 0, c.right, caption_height}, Brush::solid(Color::from_pixel(0x0A246A)));
  // The title ends 20 pixels before the right edge, clear of the close box, which starts 17 pixels
  // before it.
  draw_ui_text(*dc, caption, Rect{6, 0, c.right - 20, caption_height}, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
               Color::from_pixel(0xFFFFFF));
  if (with_close_box) {
    // The close box: a raised square with a cross.
    const Rect box = close_box(dialog);
    dc->fill_rect(box, Brush::solid(Color::from_pixel(face)));
    dc->fill_rect(Rect{box.left, box.bottom - 1, box.right, box.bottom}, dark);
    dc->fill_rect(Rect{box.right - 1, box.top, box.right, box.bottom}, dark);
    for (std::int32_t k = 0; k < 8; ++k) {
      dc->fill_rect(Rect::xywh(box.left + 3 + k, box.top + 3 + k, 2, 1), Brush::solid(Color::from_pixel(0)));
      dc->fill_rect(Rect::xywh(box.left + 3 + k, box.bottom - 5 - k, 2, 1), Brush::solid(Color::from_pixel(0)));
    }
  }
  // The edges come last, because the fills above cover the same border pixels.
  dc->fill_rect(Rect{0, c.bottom - 1, c.right, c.bottom}, dark);
  dc->fill_rect(Rect{c.right - 1, 0, c.right, c.bottom}, dark);
  dc->fill_rect(Rect{0, caption_height, 1, c.bottom}, light);
}

}  // namespace plat
