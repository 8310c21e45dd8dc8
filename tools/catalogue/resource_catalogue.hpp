#pragma once
// The resource pictures by sheet index (1-60 within each weather block) and
// the kind each one shows. The resource sheets and the resource prototypes
// must agree on this table. Kinds: 0 port, 1 oil, 2 mine, 3 city, 4 capital,
// 5 fortification, 6 fortress. Indexes 9-20 are fixed by the resource sounds.
#include <array>
#include <cstdint>

namespace qv7::catalogue {

inline constexpr int resource_pictures = 60;

enum class ResourceStyle { none, port, oil, mine, city_western, city_eastern, city_middle_eastern,
                           capital_western, capital_eastern, capital_middle_eastern, own_capital,
                           fortification, fortress };

struct ResourcePicture {
  int kind = -1;  // -1: free cell
  ResourceStyle style = ResourceStyle::none;
  std::uint32_t edge_id = 0;  // fortification: covered directions, bit 0 N ... 7 NW
  int major = 0;              // own capital: major power 1-6
};

// Fortification pictures: 21 + 4 * (sides index) + offset / 2 for sides 1, 3,
// 5, 7 starting at direction 0, 2, 4, 6.
inline constexpr int first_fortification_picture = 21;

constexpr std::uint32_t fortification_mask(int sides, int offset) {
  std::uint32_t m = 0;
  for (int k = 0; k < sides; ++k) m |= 1u << ((offset + k) % 8);
  return m;
}

namespace detail {
constexpr std::array<ResourcePicture, resource_pictures + 1> build_resources() {
  std::array<ResourcePicture, resource_pictures + 1> r{};
  r[1] = {0, ResourceStyle::port};
  r[2] = {1, ResourceStyle::oil};
  r[3] = {2, ResourceStyle::mine};
  r[4] = {3, ResourceStyle::city_western};
  r[5] = {4, ResourceStyle::capital_western};
  r[6] = {6, ResourceStyle::fortress};
  r[9] = {3, ResourceStyle::city_western};
  r[10] = {3, ResourceStyle::city_eastern};
  r[11] = {3, ResourceStyle::city_middle_eastern};
  r[12] = {4, ResourceStyle::capital_western};
  r[13] = {4, ResourceStyle::capital_eastern};
  r[14] = {4, ResourceStyle::capital_middle_eastern};
  for (int m = 1; m <= 6; ++m) r[14 + m] = {4, ResourceStyle::own_capital, 0, m};
  for (int s = 0; s < 4; ++s)
    for (int o = 0; o < 4; ++o)
      r[first_fortification_picture + 4 * s + o] = {5, ResourceStyle::fortification,
                                                    fortification_mask(2 * s + 1, 2 * o)};
  return r;
}
}  // namespace detail

inline constexpr std::array<ResourcePicture, resource_pictures + 1> resource_pictures_table =
    detail::build_resources();

}  // namespace qv7::catalogue
