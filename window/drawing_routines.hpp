#pragma once
// The sprite copy that both programs' map drawing goes through.

#include <cstdint>

namespace plat {
class Surface;
}

namespace qv7::window {

class SPRITE;

class DRAWING_ROUTINES {
 public:
  // Copies the sprite's cell of source to (x, y) of destination, leaving out
  // source's key colour when transparent; fast copies unscaled (BltFast),
  // otherwise into the same-sized rectangle (Blt). While either surface is
  // lost nothing is copied and the answer is 0, as for a copy made;
  // otherwise the copy's result code.
  static std::int32_t blit_surface_fast(plat::Surface& destination, std::int32_t x, std::int32_t y,
                                        plat::Surface& source, const SPRITE& sprite, bool transparent, bool fast);
};

}  // namespace qv7::window
