#pragma once
// The pages of a list shown a fixed number of rows at a time: how many there
// are, which image of the page-arrow pair fits the page shown, the "page n
// of m" text, and where the pair and its halves stand. The list dialogs draw
// the pair 20 pixels above the list's up arrow, flush with its right edge;
// the upper half turns back a page, the lower half forward.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/gfx/rect.hpp"

namespace plat {
class Bitmap;
}

namespace qv7::game {

class LIST_PAGES {
 public:
  LIST_PAGES(std::int32_t rows, std::int32_t offset, std::int32_t rows_per_page)
      : rows_(rows), offset_(offset), rows_per_page_(rows_per_page) {}

  std::int32_t count() const { return (rows_ + rows_per_page_ - 1) / rows_per_page_; }
  // First page, last page, or neither (a single page shows both halves up).
  std::string arrows_picture() const;
  // Empty while the list fits one page; `localized` is asked for the texts
  // only when there is more than one.
  std::string info_text(const std::function<std::string(const char*)>& localized) const;

  static plat::Rect arrows_rect(const plat::Rect& up_arrow, const plat::Bitmap& pair);
  static plat::Rect up_arrow_rect(const plat::Rect& pair, const plat::Bitmap& upper_half);
  static plat::Rect down_arrow_rect(const plat::Rect& pair, const plat::Bitmap& upper_half);

 private:
  std::int32_t rows_;
  std::int32_t offset_;
  std::int32_t rows_per_page_;
};

}  // namespace qv7::game
