/*
 * Splits a pair at its top plus the picture's height: a pair from 10 to 30 with a 9-pixel picture
 * gives 10 to 19 and 19 to 30.
 */
#include "game/dialogs/base/arrow_pair.hpp"

#include "platform/gfx/bitmap.hpp"

namespace qv7::game {

plat::Rect up_arrow_of_pair(const plat::Rect& pair, const plat::Bitmap& down_arrow) {
  return {pair.left, pair.top, pair.right, pair.top + down_arrow.height()};
}

plat::Rect down_arrow_of_pair(const plat::Rect& pair, const plat::Bitmap& down_arrow) {
  return {pair.left, pair.top + down_arrow.height(), pair.right, pair.bottom};
}

}  // namespace qv7::game
