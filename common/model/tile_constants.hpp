#pragma once
// TILE_CONSTANTS: the pixel sizes of a map tile.

#include <cstdint>

namespace qv7 {

struct TILE_CONSTANTS {
  static constexpr std::int32_t tile_size() { return 64; }
  static constexpr std::int32_t half_tile_size() { return 32; }
  static constexpr std::int32_t mini_tile_size() { return 2; }

  bool operator==(const TILE_CONSTANTS&) const = default;
};

}  // namespace qv7
