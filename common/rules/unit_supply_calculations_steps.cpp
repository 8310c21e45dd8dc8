#include <array>
#include <initializer_list>

#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/rules/unit_supply_calculations.hpp"

namespace qv7 {

namespace {

// Edge-bit masks of the passage tables, per direction. A set of bits is held
// as a mask so that one test answers whether all of them are set.
struct MASKS {
  std::array<std::uint16_t, 13> masks{};
  std::int32_t count = 0;
};

constexpr std::uint16_t bits(std::initializer_list<int> list) {
  std::uint16_t m = 0;
  for (int b : list) m = static_cast<std::uint16_t>(m | (1u << b));
  return m;
}

constexpr MASKS pairs(std::initializer_list<std::initializer_list<int>> sets) {
  MASKS out;
  for (auto s : sets) out.masks[static_cast<std::size_t>(out.count++)] = bits(s);
  return out;
}

constexpr std::array<MASKS, 8> land_blocking = {
    pairs({{2, 9}, {2, 12}, {2, 13}, {3, 5}, {3, 8}, {3, 9}, {3, 12}, {3, 13}, {6, 13}, {7, 9},
           {7, 12}, {7, 13}, {11, 13}}),
    pairs({{6, 13}, {7, 9}, {7, 12}, {7, 13}, {11, 13}}),
    pairs({{0, 6}, {0, 7}, {0, 11}, {1, 6}, {1, 7}, {1, 10}, {1, 11}, {1, 15}, {6, 13}, {7, 9},
           {7, 12}, {7, 13}, {11, 13}}),
    pairs({{0, 11}, {1, 10}, {1, 11}, {1, 15}, {11, 13}}),
    pairs({{0, 11}, {1, 10}, {1, 11}, {1, 15}, {3, 5}, {4, 10}, {4, 11}, {4, 15}, {5, 10},
           {5, 11}, {5, 14}, {5, 15}, {11, 13}}),
    pairs({{1, 15}, {3, 5}, {4, 15}, {5, 14}, {5, 15}}),
    pairs({{1, 15}, {2, 9}, {3, 5}, {3, 8}, {3, 9}, {4, 15}, {5, 14}, {5, 15}, {7, 9}, {8, 14},
           {8, 15}, {9, 14}, {9, 15}}),
    pairs({{2, 9}, {3, 5}, {3, 8}, {3, 9}, {7, 9}}),
};

constexpr std::array<MASKS, 8> land_opening = {
    pairs({{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}}),
    pairs({{1, 7, 9, 15}, {2, 4, 11, 13}}),
    pairs({{2, 4, 11, 13}, {3, 5, 10, 12}}),
    pairs({{1, 7, 9, 15}, {2, 4, 11, 13}}),
    pairs({{0, 7, 9, 14}, {1, 6, 8, 15}, {1, 7, 9, 15}}),
    pairs({{1, 7, 9, 15}, {3, 5, 10, 12}}),
    pairs({{2, 4, 11, 13}, {3, 5, 10, 12}}),
    pairs({{1, 7, 9, 15}, {3, 5, 10, 12}}),
};

constexpr std::array<MASKS, 8> naval_blocking = {
    pairs({{0, 6}, {2, 8}, {2, 9}, {2, 12}, {3, 8}, {6, 8}, {6, 12}, {6, 13}, {7, 9}, {7, 12},
           {8, 14}}),
    pairs({{0, 6}, {2, 12}, {6, 12}, {6, 13}, {7, 12}}),
    pairs({{0, 6}, {0, 10}, {0, 11}, {1, 10}, {2, 12}, {4, 10}, {6, 12}, {6, 13}, {7, 12},
           {10, 12}, {11, 13}}),
    pairs({{0, 6}, {0, 10}, {0, 11}, {1, 10}, {4, 10}}),
    pairs({{0, 6}, {0, 10}, {0, 11}, {0, 14}, {1, 10}, {1, 15}, {4, 10}, {4, 14}, {4, 15},
           {5, 14}, {8, 14}}),
    pairs({{4, 10}, {4, 14}, {4, 15}, {5, 14}, {8, 14}}),
    pairs({{2, 4}, {2, 8}, {2, 9}, {2, 12}, {3, 5}, {3, 8}, {4, 10}, {4, 14}, {4, 15}, {5, 14},
           {8, 14}}),
    pairs({{2, 8}, {2, 9}, {2, 12}, {3, 8}, {8, 14}}),
};

bool any_complete(const MASKS& sets, std::uint32_t edge_bits) {
  for (std::int32_t i = 0; i < sets.count; ++i) {
    const std::uint32_t m = sets.masks[static_cast<std::size_t>(i)];
    if ((edge_bits & m) == m) return true;
  }
  return false;
}

}  // namespace

std::int32_t UNIT_SUPPLY_CALCULATIONS::supply_steps(std::int32_t map_width,
                                                    std::int32_t map_height, std::int32_t x,
                                                    std::int32_t y, TILE_STEP (&steps)[8]) {
  const std::int32_t w = map_width;
  const std::int32_t h = map_height;
  const bool even = (x & 1) == 0;
  std::int32_t n = 0;
  auto add = [&](std::int32_t sx, std::int32_t sy, std::int32_t direction) {
    if (sx < 0 || sy < 0 || sx > w - 1 || sy > h - 1) return;
    if ((sx & 1) != 0 && sy == h - 1) return;  // no tile there
    steps[n++] = {sx, sy, direction};
  };
  add(x, y - 1, 0);
  add(x + 2, y, 2);
  add(x, y + 1, 4);
  add(x - 2, y, 6);
  add(x + 1, even ? y - 1 : y, 1);
  add(x + 1, even ? y : y + 1, 3);
  add(x - 1, even ? y : y + 1, 5);
  add(x - 1, even ? y - 1 : y, 7);
  return n;
}

bool UNIT_SUPPLY_CALCULATIONS::land_passage_blocked(std::int32_t origin_edge_bits,
                                                    std::int32_t direction) {
  if (direction < 0 || direction > 7) return false;
  const auto bits16 = static_cast<std::uint32_t>(origin_edge_bits) & 0xFFFFu;
  const auto d = static_cast<std::size_t>(direction);
  return any_complete(land_blocking[d], bits16) && !any_complete(land_opening[d], bits16);
}

bool UNIT_SUPPLY_CALCULATIONS::naval_passage_blocked(std::int32_t destination_edge_bits,
                                                     std::int32_t direction) {
  if (direction < 0 || direction > 7) return false;
  const auto bits16 = static_cast<std::uint32_t>(destination_edge_bits) & 0xFFFFu;
  return any_complete(naval_blocking[static_cast<std::size_t>(direction)], bits16);
}

}  // namespace qv7


namespace qv7 {

bool UNIT_SUPPLY_CALCULATIONS::land_supply_step_open(
    const TILE* from, const TILE* to, const TERRAIN* to_terrain, bool to_held_by_side,
    bool both_fully_active, std::int32_t anchor_control_id, std::int32_t cost_from,
    std::int32_t step_cost, std::int32_t reach, std::int32_t direction, bool to_queued,
    std::int32_t cost_to) {
  if (to_terrain && to_terrain->movement_cost() == -1) return false;
  if (!to || !from) return false;
  if (to->type_id() != 1 && to->type_id() != 3) return false;
  if (!to_held_by_side) return false;
  if (!both_fully_active && anchor_control_id != to->control_id()) return false;
  const std::int32_t cost = cost_from + step_cost;
  if (cost > reach) return false;
  if (from->type_id() != 2 && to->type_id() == 1 &&
      land_passage_blocked(from->edge_id(), direction))
    return false;
  return !to_queued || cost < cost_to;
}

}  // namespace qv7
