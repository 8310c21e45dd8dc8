/*
 * Copies one sprite's rectangle from a source surface to a position on a destination surface,
 * unscaled. The caller chooses between the two DirectDraw copy calls and whether the source colour
 * key is honoured.
 */
#include "window/drawing_routines.hpp"

#include "platform/dd/dd_flags.hpp"
#include "platform/dd/dd_result.hpp"
#include "platform/dd/surface.hpp"
#include "window/sprite.hpp"

namespace qv7::window {

std::int32_t DRAWING_ROUTINES::blit_surface_fast(plat::Surface& destination, std::int32_t x, std::int32_t y,
                                                 plat::Surface& source, const SPRITE& sprite, bool transparent,
                                                 bool fast) {
  // Right and bottom lie just past the picture: x 32 with width 16 gives 32 to 48.
  const plat::Rect source_rect{sprite.source_x(), sprite.source_y(), sprite.source_x() + sprite.width(),
                               sprite.source_y() + sprite.height()};
  // A lost surface suppresses the copy without a failure: the recovery
  // rebuilds the surfaces and the next redraw shows the picture again.
  if (destination.is_lost() == plat::DDERR_SURFACELOST || source.is_lost() == plat::DDERR_SURFACELOST) return 0;
  if (fast) {
    // The two copy calls have separate flag sets, so these cannot be shared with the call below.
    const std::uint32_t flags = plat::DDBLTFAST_WAIT | (transparent ? plat::DDBLTFAST_SRCCOLORKEY : 0u);
    return destination.blt_fast(x, y, source, &source_rect, flags);
  }
  const plat::Rect destination_rect{x, y, x + sprite.width(), y + sprite.height()};
  const std::uint32_t flags = plat::DDBLT_WAIT | (transparent ? plat::DDBLT_KEYSRC : 0u);
  return destination.blt(&destination_rect, source, &source_rect, flags);
}

}  // namespace qv7::window
