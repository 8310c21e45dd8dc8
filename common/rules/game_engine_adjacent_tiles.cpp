// Tiles and resources around a position. The tile queries take only the
// neighbours inside the map's frame (columns 1 to W-2, rows 1 to H-2 of even
// columns, 0 to H-2 of odd ones, as seen from a centre inside it); the
// resource queries take every neighbour inside the W by H grid. Position
// queries answer the last accepted neighbour in the scan order, lists keep
// that order.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/game_engine.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Picks the range test in scan: interior applies hex::interior_bound as well as the grid check,
// rectangle applies the grid check alone. On a map 10 columns wide, a centre in column 8 has
// neighbours in column 9; a tile query skips them, while a resource query still considers those on
// the grid.
enum class BOUNDS { interior, rectangle };

// Visits the neighbours of (x, y) that pass the family's bound test, in the
// rules' order; accept(nx, ny) tells whether one qualifies. Returns the
// number accepted, the last one in (*fx, *fy), and appends each to list.
template <class ACCEPT>
std::int32_t scan(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, BOUNDS bounds, ACCEPT&& accept,
                  std::int32_t* fx, std::int32_t* fy, POSITION_LIST* list) {
  // Comparing with 0 rather than 1 keeps negative odd columns odd, because -3 % 2 is -1 in C++.
  const bool odd = x % 2 != 0;
  std::int32_t count = 0;
  // The loop has no early exit, even for callers that only need a yes or no. Stopping at the first
  // match would change the position reported through fx and fy, which is the last one accepted.
  for (std::int32_t d : hex::scan_order) {
    // The offset depends on the centre's column as well as the direction, so it is looked up with
    // x and not with the neighbour's column.
    const hex::OFFSET& o = hex::offset(x, d);
    const std::int32_t nx = x + o.dx;
    const std::int32_t ny = y + o.dy;
    if (bounds == BOUNDS::interior && !hex::interior_bound(d, odd, nx, ny, w, h)) continue;
    // Never read outside the grid, whatever the centre.
    if (!hex::on_map(nx, ny, w, h)) continue;
    // The predicate runs only after the grid check, so the lambdas can pass nx and ny to tile_at,
    // unit_at and resource_at without range checks of their own.
    if (!accept(nx, ny)) continue;
    ++count;
    // Each acceptance overwrites the previous one. If nothing is accepted, the outputs keep the
    // caller's values, so the returned count is the only sign of a miss.
    if (fx != nullptr) *fx = nx;
    if (fy != nullptr) *fy = ny;
    if (list != nullptr) list->extend(new_map_position(nx, ny));
  }
  return count;
}

}  // namespace

// Shared body of the five tile-test members.
#define QV7_TILE_TEST(EMPTY_ONLY)                                                                    \
  [&](std::int32_t nx, std::int32_t ny) {                                                            \
    const TILE* tile = tile_at(nx, ny);                                                              \
    if (tile == nullptr) return false;                                                               \
    if ((EMPTY_ONLY) && unit_at(nx, ny) != nullptr) return false;                                    \
    if (!valid_adjacent_tile_at(p.x(), p.y(), nx, ny, movement_type, tile_type)) return false;       \
    if (neutral_land_and_water_only)                                                                 \
      return !(tile->type_id() == TYPE::land_and_water_type_id && tile->control_id() == neutral_id); \
    return tile->control_id() != neutral_id;                                                         \
  }

// The tile-test macro captures p, movement_type, tile_type and neutral_land_and_water_only by
// name, so each member using it must declare exactly those names. With the flag set, only a
// neutral tile of the land-and-water type is refused on control grounds; with it clear, every
// neutral tile is. A neutral tile of another type therefore passes with true and fails with false,
// while a tile under non-neutral control passes this step either way.
bool GAME_ENGINE::adjacent_empty_tile(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                      std::int32_t tile_type, bool neutral_land_and_water_only) try {
  const MAP_POSITION& p = must(position);
  return scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::interior, QV7_TILE_TEST(true), nullptr, nullptr,
              nullptr) > 0;
} catch (...) {
  // The handler has no return statement, so it depends on rescue not returning; the same holds for
  // every handler below.
  rescue("adjacent_empty_tile");
}

ref<MAP_POSITION> GAME_ENGINE::adjacent_empty_tile_position(const ref<MAP_POSITION>& position,
                                                            std::int32_t movement_type, std::int32_t tile_type,
                                                            bool neutral_land_and_water_only) try {
  const MAP_POSITION& p = must(position);
  std::int32_t fx = 0;
  std::int32_t fy = 0;
  // The count must be tested before fx and fy are used: after a miss they are still 0, and (0, 0)
  // is a real grid coordinate that would look like a result.
  if (scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::interior, QV7_TILE_TEST(true), &fx, &fy, nullptr) == 0)
    return nullptr;
  return new_map_position(fx, fy);
} catch (...) {
  rescue("adjacent_empty_tile_position");
}

ref<POSITION_LIST> GAME_ENGINE::adjacent_empty_tile_list(const ref<MAP_POSITION>& position,
                                                         std::int32_t movement_type, std::int32_t tile_type,
                                                         bool neutral_land_and_water_only) try {
  const MAP_POSITION& p = must(position);
  // Created before the scan, so a query with no match returns an empty list rather than null,
  // unlike the position queries.
  auto list = std::make_shared<POSITION_LIST>();
  scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::interior, QV7_TILE_TEST(true), nullptr, nullptr, list.get());
  return list;
} catch (...) {
  rescue("adjacent_empty_tile_list");
}

bool GAME_ENGINE::adjacent_tile_type(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                     std::int32_t tile_type, bool neutral_land_and_water_only) try {
  const MAP_POSITION& p = must(position);
  // Passing false skips the unit_at check, so occupied tiles count here; the remaining conditions
  // match the empty-tile queries.
  return scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::interior, QV7_TILE_TEST(false), nullptr, nullptr,
              nullptr) > 0;
} catch (...) {
  rescue("adjacent_tile_type");
}

ref<POSITION_LIST> GAME_ENGINE::adjacent_tile_type_list(const ref<MAP_POSITION>& position,
                                                        std::int32_t movement_type, std::int32_t tile_type,
                                                        bool neutral_land_and_water_only) try {
  const MAP_POSITION& p = must(position);
  auto list = std::make_shared<POSITION_LIST>();
  scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::interior, QV7_TILE_TEST(false), nullptr, nullptr,
       list.get());
  return list;
} catch (...) {
  rescue("adjacent_tile_type_list");
}

#undef QV7_TILE_TEST

// A neighbour under neutral control, or owned by a country not fully at war.
bool GAME_ENGINE::adjacent_neutral_tile(const ref<MAP_POSITION>& position, std::int32_t movement_type) try {
  // There is no tile_type parameter here; the adjacency test always receives 1.
  const MAP_POSITION& p = must(position);
  auto accept = [&](std::int32_t nx, std::int32_t ny) {
    const TILE* tile = tile_at(nx, ny);
    if (tile == nullptr) return false;
    if (!valid_adjacent_tile_at(p.x(), p.y(), nx, ny, movement_type, 1)) return false;
    // Control is checked before ownership, so a neutral-controlled tile qualifies whatever its
    // country's activation. Otherwise the decision uses country_id, not control_id.
    if (tile->control_id() == neutral_id) return true;
    return activation_of(tile->country_id()) != ALIGN::full_activation;
  };
  return scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::interior, accept, nullptr, nullptr, nullptr) > 0;
} catch (...) {
  rescue("adjacent_neutral_tile");
}

bool GAME_ENGINE::adjacent_resource(const ref<MAP_POSITION>& position, std::int32_t movement_type, bool enemy,
                                    bool include_neutral) try {
  const MAP_POSITION& p = must(position);
  // A resource with no tile under it is refused, because passes stays false.
  auto accept = [&](std::int32_t nx, std::int32_t ny) {
    const TILE* tile = tile_at(nx, ny);
    const RESOURCE* resource = resource_at(nx, ny);
    if (resource == nullptr) return false;
    // The resource's side is the side of the tile under it.
    bool passes = false;
    if (tile != nullptr) {
      const std::int32_t side = alignment_of(tile->control_id());
      passes = enemy ? enemy_alignment(side) : friendly_alignment(side);
      // Neutral control is compared directly with neutral_id, not through the alignment, and can
      // only widen the result: with include_neutral set, such a tile passes whether enemy is true
      // or false.
      if (!passes && include_neutral && tile->control_id() == neutral_id) passes = true;
    }
    if (!passes) return false;
    // The resource's own type_id takes the place of the caller-supplied tile type used by the tile
    // queries.
    return valid_adjacent_tile_at(p.x(), p.y(), nx, ny, movement_type, resource->type_id());
  };
  return scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::rectangle, accept, nullptr, nullptr, nullptr) > 0;
} catch (...) {
  rescue("adjacent_resource");
}

// Expects p, movement_type, resource_id, minimum_strength and enemy in the enclosing member. The
// wanted resource is matched by id(), while type_id() goes to the adjacency test, so the two must
// not be swapped. The minimum is inclusive: with minimum_strength 3, strength 2 is refused and 3
// passes. Neutral control gets no separate allowance here, unlike in adjacent_resource.
#define QV7_RESOURCE_TYPE_TEST                                                                  \
  [&](std::int32_t nx, std::int32_t ny) {                                                      \
    const RESOURCE* resource = resource_at(nx, ny);                                            \
    if (resource == nullptr || resource->id() != resource_id) return false;                    \
    if (resource->strength() < minimum_strength) return false;                                 \
    const TILE* tile = tile_at(nx, ny);                                                        \
    if (tile == nullptr) return false;                                                         \
    const std::int32_t side = alignment_of(tile->control_id());                                \
    if (enemy ? !enemy_alignment(side) : !friendly_alignment(side)) return false;              \
    return valid_adjacent_tile_at(p.x(), p.y(), nx, ny, movement_type, resource->type_id());   \
  }

bool GAME_ENGINE::adjacent_resource_type(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                         std::int32_t resource_id, std::int32_t minimum_strength, bool enemy) try {
  const MAP_POSITION& p = must(position);
  return scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::rectangle, QV7_RESOURCE_TYPE_TEST, nullptr, nullptr,
              nullptr) > 0;
} catch (...) {
  rescue("adjacent_resource_type");
}

ref<MAP_POSITION> GAME_ENGINE::adjacent_resource_type_position(const ref<MAP_POSITION>& position,
                                                               std::int32_t movement_type, std::int32_t resource_id,
                                                               std::int32_t minimum_strength, bool enemy) try {
  const MAP_POSITION& p = must(position);
  std::int32_t fx = 0;
  std::int32_t fy = 0;
  // Uses the same predicate and bounds as adjacent_resource_type, so a null result here
  // corresponds to false there for the same arguments and map state.
  if (scan(p.x(), p.y(), map_width_, map_height_, BOUNDS::rectangle, QV7_RESOURCE_TYPE_TEST, &fx, &fy, nullptr) ==
      0)
    return nullptr;
  return new_map_position(fx, fy);
} catch (...) {
  rescue("adjacent_resource_type_position");
}

#undef QV7_RESOURCE_TYPE_TEST

}  // namespace qv7
