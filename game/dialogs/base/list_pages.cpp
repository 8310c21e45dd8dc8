/*
 * Works out the page from a zero-based row offset by whole-number division, and the arrow
 * rectangles from the bitmaps' sizes.
 */
#include "game/dialogs/base/list_pages.hpp"

#include "platform/gfx/bitmap.hpp"

namespace qv7::game {

std::string LIST_PAGES::arrows_picture() const {
  if (rows_ > rows_per_page_ && offset_ < rows_per_page_) return "small_arrowsa.bmp";
  // With 30 rows, 14 a page, count() is 43 / 14 = 3, so offset 28 gives page 3, the last.
  if (rows_ > rows_per_page_ && offset_ / rows_per_page_ + 1 == count()) return "small_arrowsb.bmp";
  return "small_arrows.bmp";
}

std::string LIST_PAGES::info_text(const std::function<std::string(const char*)>& localized) const {
  if (rows_ <= rows_per_page_) return "";
  return localized("#SELECT_CAMPAIGN_TEXT_1=") + " " + std::to_string(offset_ / rows_per_page_ + 1) + " " +
         localized("#SELECT_CAMPAIGN_TEXT_2=") + " " + std::to_string(count());
}

plat::Rect LIST_PAGES::arrows_rect(const plat::Rect& up_arrow, const plat::Bitmap& pair) {
  return {up_arrow.right - pair.width(), up_arrow.top - 20 - pair.height(), up_arrow.right, up_arrow.top - 20};
}

plat::Rect LIST_PAGES::up_arrow_rect(const plat::Rect& pair, const plat::Bitmap& upper_half) {
  return {pair.left, pair.top, pair.right, pair.top + upper_half.height()};
}

plat::Rect LIST_PAGES::down_arrow_rect(const plat::Rect& pair, const plat::Bitmap& upper_half) {
  // Starts where the upper half ends, so the halves meet without a gap even if their heights
  // differ.
  return {pair.left, up_arrow_rect(pair, upper_half).bottom, pair.right, pair.bottom};
}

}  // namespace qv7::game
