#pragma once
// The tile pictures by sheet index and the side flags each one carries. The
// tile sheets and the tile prototypes must agree on this table, so both
// generators read it from here.
//
// edge_id bits: 0-3 north-east side (0, 1 at the north corner, 2, 3 at the
// east corner), 4-7 south-east (4, 5 east; 6, 7 south), 8-11 south-west
// (8, 9 south; 10, 11 west), 12-15 north-west (12, 13 west; 14, 15 north),
// 16-19 the whole NE, SE, SW, NW side. Even part flags are the quarter of the
// side next to the corner, odd ones the next quarter inwards; a set flag
// means land reaches that stretch of the side. 0 is open sea.
#include <array>
#include <cstdint>

namespace qv7::catalogue {

inline constexpr int tile_count = 80;
inline constexpr int land_tile_count = 72;  // 1-72 land or coast, 73-80 open sea

namespace detail {
// Flags of one whole side s (0 NE, 1 SE, 2 SW, 3 NW), whole-side bit included.
constexpr std::uint32_t side(int s) { return (0xFu << (4 * s)) | (1u << (16 + s)); }
// Part flags of side s at its first (clockwise) corner; a = 1 quarter, 2 half.
constexpr std::uint32_t first_end(int s, int a) { return a == 1 ? 1u << (4 * s) : 3u << (4 * s); }
constexpr std::uint32_t second_end(int s, int a) {
  return a == 1 ? 1u << (4 * s + 2) : 3u << (4 * s + 2);
}
// Corner c (0 N, 1 E, 2 S, 3 W) joins the end of side c-1 and the start of side c.
constexpr std::uint32_t corner(int c, int a) {
  return second_end((c + 3) % 4, a) | first_end(c % 4, a);
}
// Sets the whole-side bit of every side whose four part flags are all set.
constexpr std::uint32_t normalised(std::uint32_t e) {
  e &= 0xFFFFu;
  for (int s = 0; s < 4; ++s)
    if (((e >> (4 * s)) & 0xF) == 0xF) e |= 1u << (16 + s);
  return e;
}
constexpr std::uint32_t all_land = 0xFFFFFu;

constexpr std::array<std::uint32_t, tile_count + 1> build() {
  std::array<std::uint32_t, tile_count + 1> t{};
  int i = 1;
  // 1-14: every set of whole land sides but none and all.
  for (int m = 1; m <= 14; ++m) {
    std::uint32_t e = 0;
    for (int s = 0; s < 4; ++s)
      if (m & (1 << s)) e |= side(s);
    t[i++] = e;
  }
  for (int c = 0; c < 4; ++c) t[i++] = normalised(corner(c, 1));  // 15-18 corner tips
  for (int c = 0; c < 4; ++c) t[i++] = normalised(corner(c, 2));  // 19-22 corner capes
  for (int s = 0; s < 4; ++s) {                                   // 23-30 half sides
    t[i++] = normalised(first_end(s, 2));
    t[i++] = normalised(second_end(s, 2));
  }
  for (int s = 0; s < 4; ++s) {  // 31-38 a whole side running on along half the next one
    t[i++] = normalised(side(s) | first_end((s + 1) % 4, 2));
    t[i++] = normalised(side(s) | second_end((s + 3) % 4, 2));
  }
  for (int s = 0; s < 4; ++s)  // 39-42 a whole side with half of both neighbours
    t[i++] = normalised(side(s) | first_end((s + 1) % 4, 2) | second_end((s + 3) % 4, 2));
  t[i++] = normalised(corner(0, 1) | corner(2, 1));  // 43-44 opposite corner tips
  t[i++] = normalised(corner(1, 1) | corner(3, 1));
  t[i++] = normalised(corner(0, 2) | corner(2, 2));  // 45-46 opposite capes
  t[i++] = normalised(corner(1, 2) | corner(3, 2));
  for (int c = 0; c < 4; ++c) t[i++] = normalised(all_land & ~corner(c, 1));  // 47-50 small bays
  for (int c = 0; c < 4; ++c) t[i++] = normalised(all_land & ~corner(c, 2));  // 51-54 wide bays
  for (int s = 0; s < 4; ++s) {  // 55-62 land open to the sea along half a side
    t[i++] = normalised(all_land & ~first_end(s, 2));
    t[i++] = normalised(all_land & ~second_end(s, 2));
  }
  for (int s = 0; s < 4; ++s)  // 63-66 an inlet in the middle of a side
    t[i++] = normalised(all_land & ~((2u << (4 * s)) | (8u << (4 * s))));
  while (i <= land_tile_count) t[i++] = all_land;  // 67-72 full land variants
  while (i <= tile_count) t[i++] = 0;              // 73-80 open sea variants
  return t;
}
}  // namespace detail

// edge_id of tile picture i (1-80); entry 0 is unused.
inline constexpr std::array<std::uint32_t, tile_count + 1> tile_edge_ids = detail::build();

}  // namespace qv7::catalogue

namespace qv7::catalogue {

// River pieces (1-56 within each weather block): the sides the river runs
// along, as direction bits (1 NE, 3 SE, 5 SW, 7 NW). 1-15 are the fifteen
// sets of sides; the rest repeat them with other bends.
inline constexpr int river_pieces = 56;
constexpr std::uint32_t river_edge_id(int piece) {
  int m = (piece - 1) % 15 + 1;
  std::uint32_t e = 0;
  for (int s = 0; s < 4; ++s)
    if (m & (1 << s)) e |= 1u << (2 * s + 1);
  return e;
}

// Terrain pictures (1-44 within each weather block): eleven of each kind,
// terrain id 1 forest, 2 mountain, 3 marsh, 4 depression.
inline constexpr int terrain_pictures = 44;
constexpr int terrain_id(int picture) { return (picture - 1) / 11 + 1; }

}  // namespace qv7::catalogue
