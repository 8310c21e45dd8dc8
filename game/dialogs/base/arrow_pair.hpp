#pragma once
// The two halves of a small arrow pair, one picture with the up arrow above
// the down arrow: the split lies the height of the single down-arrow
// picture below the pair's top, so that a press shows that picture over
// exactly the half it hit.

#include "platform/gfx/rect.hpp"

namespace plat {
class Bitmap;
}

namespace qv7::game {

plat::Rect up_arrow_of_pair(const plat::Rect& pair, const plat::Bitmap& down_arrow);
plat::Rect down_arrow_of_pair(const plat::Rect& pair, const plat::Bitmap& down_arrow);

}  // namespace qv7::game
