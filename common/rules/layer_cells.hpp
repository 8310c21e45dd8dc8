#pragma once
// A campaign layer as a flat grid for the rules' hot loops: its cells in
// row-major order (y * width + x), after checking once that the layer
// covers the map, so that the loops index without a check per cell.

#include <cstdint>
#include <vector>

#include "common/core/failure.hpp"
#include "common/core/map.hpp"

namespace qv7 {

template <class T>
const std::vector<T>& layer_cells(const ref<MAP<T>>& layer, std::int32_t width, std::int32_t height) {
  const MAP<T>& map = must(layer);
  if (map.width() != width || map.height() != height) throw FAILURE("Map layer of another size than the map");
  return map.cells();
}

}  // namespace qv7
