/*
 * Decides whether a device pixel lies on a hatch line by reducing its coordinates to a cell of a
 * repeating 8 x 8 pattern.
 */
#include "platform/gfx/brush.hpp"

namespace plat {

bool Brush::hatch_bit(std::int32_t x, std::int32_t y) const {
  // The mask maps negative coordinates into 0..7 too: -1 becomes 7.
  const std::int32_t px = x & 7;
  const std::int32_t py = y & 7;
  const bool horizontal = py == 0;
  const bool vertical = px == 0;
  const bool forward = px == py;            // "\" lines
  const bool backward = ((px + py) & 7) == 7;  // "/" lines
  switch (hatch) {
    case HS_HORIZONTAL: return horizontal;
    case HS_VERTICAL: return vertical;
    case HS_FDIAGONAL: return forward;
    case HS_BDIAGONAL: return backward;
    case HS_CROSS: return horizontal || vertical;
    case HS_DIAGCROSS: return forward || backward;
    default: return false;
  }
}

}  // namespace plat
