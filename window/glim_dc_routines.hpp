#pragma once
// Bitmap copies between drawing contexts, one of them with a transparent
// colour, on which sprites, buttons and dialog pictures are drawn.

#include <cstdint>

#include "common/core/array.hpp"
#include "platform/gfx/color.hpp"
#include "platform/gfx/rect.hpp"

namespace plat {
class Dc;
}

namespace qv7::window {

class SPRITE;
class SPRITE_ARRAY;

struct GLIM_DC_ROUTINES {
  // Copies the w x h block at (source_x, source_y) of source to (x, y) of
  // destination, leaving the destination as it was where the source has the
  // transparent colour. Works with whole-block raster copies through two
  // monochrome masks; the source's content and background colour are kept.
  static void draw_transparent_bitmap(plat::Dc& destination, std::int32_t x, std::int32_t y, std::int32_t w,
                                      std::int32_t h, plat::Dc& source, std::int32_t source_x,
                                      std::int32_t source_y, plat::Color transparent);
  // Copies the sprite's cell of the sheet to (x, y); transparent takes the
  // sheet's top-left pixel (of the whole sheet) as the transparent colour.
  static void draw_bitmap(plat::Dc& destination, std::int32_t x, std::int32_t y, plat::Dc& source,
                          const SPRITE& sprite, bool transparent);
  // Draws at the top-left corner of rectangle i a sprite of the array:
  // sprite n when direct, else sprite n + 4 * i (four states per button).
  static void draw_bitmap_in_rect(plat::Dc& destination, const ARRAY<plat::Rect>& rectangles, std::int32_t i,
                                  plat::Dc& source, const SPRITE_ARRAY& sprites, std::int32_t n, bool direct);
};

}  // namespace qv7::window
