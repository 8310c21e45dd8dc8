#pragma once
// A sprite sheet cut into equal cells, numbered from 1 in reading order.
// Callers get the array's own sprites, so a change made through a setter is
// seen by every later user.

#include <cstdint>

#include "common/core/any.hpp"
#include "common/core/array.hpp"
#include "window/sprite.hpp"

namespace qv7::window {

class SPRITE_ARRAY {
 public:
  // Cuts a sheet of sheet_width x sheet_height into cell_width x cell_height
  // cells; pixels beyond the last whole column or row belong to no cell. A
  // cell size of zero or less gives no cells.
  void make(std::int32_t sheet_width, std::int32_t sheet_height, std::int32_t cell_width,
            std::int32_t cell_height);

  // The sprite at index 1..count.
  const ref<SPRITE>& item(std::int32_t index) const { return array_->item(index); }
  std::int32_t count() const { return count_; }
  std::int32_t last_sprite_index() const { return count_; }
  const ref<ARRAY<ref<SPRITE>>>& array() const { return array_; }

 private:
  void cut_sprites(std::int32_t sheet_width, std::int32_t sheet_height, std::int32_t cell_width,
                   std::int32_t cell_height);

  ref<ARRAY<ref<SPRITE>>> array_ = std::make_shared<ARRAY<ref<SPRITE>>>();
  std::int32_t count_ = 0;
};

}  // namespace qv7::window
