#pragma once
#include <cstdint>

namespace plat {

// A source colour key: pixels from low to high (in the surface's pixel
// format) are left out when copied with the key.
struct ColorKey {
  std::uint32_t low = 0;
  std::uint32_t high = 0;
  constexpr bool operator==(const ColorKey&) const = default;
};

}  // namespace plat
