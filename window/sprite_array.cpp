/*
 * Counts the whole cells of a sheet, then describes each as a SPRITE in a 1-based array.
 */
#include "window/sprite_array.hpp"

#include <vector>

namespace qv7::window {

void SPRITE_ARRAY::make(std::int32_t sheet_width, std::int32_t sheet_height, std::int32_t cell_width,
                        std::int32_t cell_height) {
  const bool cells = cell_width > 0 && cell_height > 0 && sheet_width > 0 && sheet_height > 0;
  // Integer division drops partial cells: a 100 x 50 sheet with 32 x 20 cells gives 3 * 2 = 6.
  count_ = cells ? (sheet_width / cell_width) * (sheet_height / cell_height) : 0;
  cut_sprites(sheet_width, sheet_height, cell_width, cell_height);
}

void SPRITE_ARRAY::cut_sprites(std::int32_t sheet_width, std::int32_t sheet_height, std::int32_t cell_width,
                               std::int32_t cell_height) {
  // A new array replaces the old one, so a reference copied from array() earlier keeps its old
  // sprites.
  array_ = std::make_shared<ARRAY<ref<SPRITE>>>();
  array_->make(1, count_);
  // Past this return both cell sizes are above zero, which the divisions below need.
  if (count_ == 0) return;
  // A sheet has thousands of cells: they live in one block, which each
  // cell's reference keeps alive, instead of one allocation each.
  const auto cells = std::make_shared<std::vector<SPRITE>>(static_cast<std::size_t>(count_));
  std::int32_t i = 1;
  for (std::int32_t r = 1; r <= sheet_height / cell_height && i <= count_; ++r) {
    for (std::int32_t c = 1; c <= sheet_width / cell_width && i <= count_; ++c) {
      SPRITE& sprite = (*cells)[static_cast<std::size_t>(i - 1)];
      // With three columns of 32 x 20 cells, sprite 5 has r = 2, c = 2 and starts at (32, 20).
      sprite.make(cell_width, cell_height, (c - 1) * cell_width, (r - 1) * cell_height);
      array_->put(ref<SPRITE>(cells, &sprite), i);
      ++i;
    }
  }
}

}  // namespace qv7::window
