#pragma once
// Small helpers the rules and the computer player share for the campaign's
// grids: a tile that must be there, and a new map of zeroes.

#include <cstdint>
#include <memory>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/tile.hpp"

namespace qv7 {

// The tile a look-up found; a missing one is a failure of the caller.
inline const TILE& tile_ref(const TILE* tile) {
  if (tile == nullptr) throw FAILURE("No tile at the position");
  return *tile;
}

// A w by h map with every cell 0.
inline ref<MAP<std::int32_t>> zero_map(std::int32_t w, std::int32_t h) {
  auto map = std::make_shared<MAP<std::int32_t>>();
  map->make(w, h);
  return map;
}

}  // namespace qv7
