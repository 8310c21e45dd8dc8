/*
 * Drawing helpers shared by the dialogs. Pictures are selected into a memory DC and copied from
 * there to the target at their own scale, and copy_rect moves one area between two DCs that share
 * the same coordinates, which is how a dialog brings part of its buffer to the screen.
 */
#include "game/dialogs/dialog_drawing.hpp"

#include <cmath>

#include "common/core/failure.hpp"
#include "game/main_screen/main_initialization_window.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"
#include "window/glim_dc_routines.hpp"

namespace qv7::game {

void draw_picture(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y) {
  const plat::Bitmap& p = must(picture);
  draw_picture(target, picture, x, y, p.width(), p.height());
}

void draw_picture(plat::Dc& target, const std::shared_ptr<plat::Bitmap>& picture, std::int32_t x, std::int32_t y,
                  std::int32_t w, std::int32_t h) {
  // The width and height cut the copy and do not scale it: the source is read from its own top
  // left corner.
  must(picture);
  plat::Dc source;
  source.select_bitmap(picture);
  target.bit_blt(x, y, w, h, &source, 0, 0, plat::Rop::SRCCOPY);
}

void draw_keyed_picture(plat::Dc& target, plat::Dc& picture, std::int32_t x, std::int32_t y, std::int32_t w,
                        std::int32_t h) {
  // The picture's top left pixel gives the transparent colour, so that corner has to hold the
  // background.
  window::GLIM_DC_ROUTINES::draw_transparent_bitmap(target, x, y, w, h, picture, 0, 0, picture.get_pixel(0, 0));
}

void draw_highlight_frame(plat::Dc& target, const plat::Rect& box) {
  const plat::Pen old = target.select_pen(plat::Pen::solid(1, *FONT_COLORS::yellow()));
  target.move_to(box.left, box.top);
  target.line_to(box.right, box.top);
  // This line lies on row box.bottom, just below the rectangle's own rows, so erasing the frame
  // takes a copy of height + 1 rows.
  target.move_to(box.left, box.bottom);
  target.line_to(box.right, box.bottom);
  target.move_to(box.left, box.top);
  target.line_to(box.left, box.bottom);
  target.move_to(box.right - 1, box.top);
  target.line_to(box.right - 1, box.bottom);
  target.select_pen(old);
}

void copy_rect(plat::Dc& target, plat::Dc& source, const plat::Rect& r) {
  target.bit_blt(r.left, r.top, r.width(), r.height(), &source, r.left, r.top, plat::Rop::SRCCOPY);
}

void draw_main_menu_help_line(MAIN_INITIALIZATION_WINDOW& window, const std::string& text) {
  DRAW_TEXT_ROUTINES::draw_outlined_text(must(window.client_dc_of_window()), must(window.client_buffer_dc()), text,
                                         window.main_menu_text_rect(), plat::DT_CENTER, FONTS::courier_16_font(),
                                         plat::Color::rgb(255, 255, 255), plat::Color::rgb(0, 0, 0), true, true,
                                         false);
}

// The fraction is dropped first: 1.0 and 1.9 count as on, 0.99 and 2.0 as off.
bool switch_value_on(float value) { return std::trunc(value) == 1.0f; }

std::shared_ptr<plat::Dc> picture_dc(const std::shared_ptr<plat::Bitmap>& picture) {
  must(picture);
  auto dc = std::make_shared<plat::Dc>();
  dc->select_bitmap(picture);
  return dc;
}

}  // namespace qv7::game
