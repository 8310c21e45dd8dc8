/*
 * Draws sprite cells from a sheet's drawing context onto another, either as a plain block copy or
 * with one colour left out. Calls narrow down step by step: draw_bitmap_in_rect picks a rectangle
 * and a sprite, draw_bitmap turns the sprite into a block of the sheet, and
 * draw_transparent_bitmap composes the result in temporary bitmaps. No state is kept between
 * calls.
 */
#include "window/glim_dc_routines.hpp"

#include "window/glim_bitmap.hpp"
#include "window/sprite.hpp"
#include "window/sprite_array.hpp"
#include "platform/gfx/bitmap.hpp"
#include "platform/gfx/dc.hpp"

namespace qv7::window {

void GLIM_DC_ROUTINES::draw_transparent_bitmap(plat::Dc& destination, std::int32_t x, std::int32_t y,
                                               std::int32_t w, std::int32_t h, plat::Dc& source,
                                               std::int32_t source_x, std::int32_t source_y,
                                               plat::Color transparent) {
  if (w <= 0 || h <= 0) return;
  // The mask is white where the source is transparent; the inverse mask
  // white where it is opaque.
  GLIM_BITMAP mask;
  GLIM_BITMAP inverse_mask;
  mask.make_direct(w, h, 1, 1, "");
  inverse_mask.make_direct(w, h, 1, 1, "");
  // The work bitmaps take the destination's kind, so its pixels survive the trip out and back; a
  // destination without a bitmap counts as colour.
  const bool mono_destination = destination.bitmap() && destination.bitmap()->is_mono();
  plat::Dc mask_dc(mask.item());
  plat::Dc inverse_dc(inverse_mask.item());
  plat::Dc work_dc(plat::Bitmap::make(w, h, mono_destination));
  plat::Dc copy_dc(plat::Bitmap::make(w, h, mono_destination));

  // Copying colour to monochrome turns pixels equal to the source's background colour white and
  // the others black. The key is therefore the background colour for this one copy, and the
  // caller's colour goes back right after it.
  const plat::Color old_background = source.set_bk_color(transparent);
  mask_dc.bit_blt(0, 0, w, h, &source, source_x, source_y, plat::Rop::SRCCOPY);
  source.set_bk_color(old_background);
  inverse_dc.bit_blt(0, 0, w, h, &mask_dc, 0, 0, plat::Rop::NOTSRCCOPY);

  // Background kept where transparent, black under the sprite.
  work_dc.bit_blt(0, 0, w, h, &destination, x, y, plat::Rop::SRCCOPY);
  // AND with white keeps a pixel and AND with black clears it to 0.
  work_dc.bit_blt(0, 0, w, h, &mask_dc, 0, 0, plat::Rop::SRCAND);
  // Sprite kept where opaque, black where transparent.
  copy_dc.bit_blt(0, 0, w, h, &source, source_x, source_y, plat::Rop::SRCCOPY);
  copy_dc.bit_blt(0, 0, w, h, &inverse_dc, 0, 0, plat::Rop::SRCAND);
  // The two parts are disjoint: XOR joins them.
  work_dc.bit_blt(0, 0, w, h, &copy_dc, 0, 0, plat::Rop::SRCINVERT);
  // The destination is written only here, in one copy, so no half-built picture shows on it.
  destination.bit_blt(x, y, w, h, &work_dc, 0, 0, plat::Rop::SRCCOPY);
}

void GLIM_DC_ROUTINES::draw_bitmap(plat::Dc& destination, std::int32_t x, std::int32_t y, plat::Dc& source,
                                   const SPRITE& sprite, bool transparent) {
  if (transparent) {
    const plat::Color key = source.get_pixel(0, 0);
    draw_transparent_bitmap(destination, x, y, sprite.width(), sprite.height(), source, sprite.source_x(),
                            sprite.source_y(), key);
  } else {
    destination.bit_blt(x, y, sprite.width(), sprite.height(), &source, sprite.source_x(), sprite.source_y(),
                        plat::Rop::SRCCOPY);
  }
}

void GLIM_DC_ROUTINES::draw_bitmap_in_rect(plat::Dc& destination, const ARRAY<plat::Rect>& rectangles,
                                           std::int32_t i, plat::Dc& source, const SPRITE_ARRAY& sprites,
                                           std::int32_t n, bool direct) {
  const plat::Rect& rectangle = rectangles.item(i);
  // With four states per button, n = -3 at rectangle 1 gives sprite 1, and n = 0 at rectangle 2
  // gives sprite 8.
  const ref<SPRITE>& sprite = sprites.item(direct ? n : n + 4 * i);
  draw_bitmap(destination, rectangle.left, rectangle.top, source, must(sprite), false);
}

}  // namespace qv7::window
