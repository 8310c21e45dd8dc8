// Which positions touch, whether a mover may cross from one tile to the
// next, how far apart two positions are, look-ups in path edge lists and
// naval-loop start positions, and hidden units next to a position.
//
// Every neighbour scan here visits North East, South East, South West,
// North West, then North, East, South, West, skips neighbours off the map,
// never stops early, and answers with the last accepted neighbour where it
// answers one position.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop_event.hpp"
#include "common/model/options.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/game_engine.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
}  // namespace

// The pair of kinds is tested first, then the target tile, then the edge between the two
// positions, so crossing_open can take the target by reference and need not test for a missing
// tile.
bool GAME_ENGINE::valid_adjacent_tile_at(std::int32_t x, std::int32_t y, std::int32_t ax, std::int32_t ay,
                                         std::int32_t movement_type, std::int32_t tile_type) {
  if (!crossing_kinds(movement_type, tile_type)) return false;
  // A position without a tile (the last row of the odd columns) cannot be
  // entered.
  const TILE* target = tile_at(ax, ay);
  if (target == nullptr) return false;
  // A negative direction gives no edge to test, so the tile's kind alone decides. The method
  // therefore does not itself turn down positions that lie apart; a caller that means a single
  // step has to pass neighbours.
  const std::int32_t d = hex::direction_of(x, y, ax, ay);
  return d < 0 ? tile_kind_admits(tile_type, target->type_id())
               : crossing_open(x, y, *target, d, movement_type, tile_type);
}

// The direction d runs from (x, y) to the target. Which tile's edges count depends on the pairing:
// a land mover not bound for water is held by the edges of the tile it leaves, while the
// amphibious and naval tests read the edges of the tile it enters, with d passed unreversed.
// Changing the tile without checking the direction that goes with it would test a different edge.
bool GAME_ENGINE::crossing_open(std::int32_t x, std::int32_t y, const TILE& target, std::int32_t d,
                                std::int32_t movement_type, std::int32_t tile_type) const {
  if (!tile_kind_admits(tile_type, target.type_id())) return false;
  if (movement_type == TYPE::land_type_id) {
    if (tile_type == TYPE::water_type_id) return !edge_crossing::amphibious_blocked(target.edge_id(), d);
    const TILE* origin = tile_at(x, y);
    // Without an origin tile there are no edges to hold the mover back, so the step is open.
    return origin == nullptr || !edge_crossing::land_blocked(origin->edge_id(), d);
  }
  if (tile_type == TYPE::land_type_id) {
    const TILE* origin = tile_at(x, y);
    // A mover of another type than land is entering land here. The edge matters only if it starts
    // on a tile whose country is not sea_id and whose edge_id is not 0. The target's edges are
    // then read from the target's own side, hence the opposite direction. From any other start the
    // tile's kind, already admitted above, is enough.
    if (origin != nullptr && origin->country_id() != sea_id && origin->edge_id() != 0)
      return !edge_crossing::land_blocked(target.edge_id(), hex::opposite(d));
    return true;
  }
  return !edge_crossing::naval_blocked(target.edge_id(), d);
}

bool GAME_ENGINE::valid_adjacent_tile(const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& adjacent_position,
                                      std::int32_t movement_type, std::int32_t tile_type) try {
  return valid_adjacent_tile_at(must(position).x(), position->y(), must(adjacent_position).x(),
                                adjacent_position->y(), movement_type, tile_type);
} catch (...) {
  rescue("valid_adjacent_tile");
}

// Only coordinates go in, so terrain, edges and owners have no effect on the count. It is given as
// a float so that it can stand in for a path weight in the land and naval distance methods.
float GAME_ENGINE::step_distance(std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) const {
  return static_cast<float>(hex::walk_steps(x, y, tx, ty));
}

float GAME_ENGINE::calculate_distance_between_positions(const ref<MAP_POSITION>& position,
                                                        const ref<MAP_POSITION>& target_position) try {
  return step_distance(must(position).x(), position->y(), must(target_position).x(), target_position->y());
} catch (...) {
  rescue("calculate_distance_between_positions");
}

// The path length when both positions lie in one land region, else the step
// count. A connection map not computed yet is computed here, and a search
// that does not reach the target falls back to the step count: reading the
// weight of a missing edge would answer 0.
float GAME_ENGINE::calculate_distance_between_land_positions(const ref<MAP_POSITION>& position,
                                                             const ref<MAP_POSITION>& target_position,
                                                             bool terrain_costs, bool neutral_allowed) try {
  const MAP_POSITION& a = must(position);
  const MAP_POSITION& b = must(target_position);
  // The map is kept between calls. The flag neutral_allowed shapes it only when it is built here;
  // a map that already exists is used as it stands, though the path search below still receives
  // the flag.
  if (!land_connection_map_) calculate_land_connection_map(neutral_allowed);
  // Equal entries mean one region. Positions with different entries go straight to the step count
  // without a path search.
  if (land_connection_map_->item_at(a.x(), a.y()) == land_connection_map_->item_at(b.x(), b.y())) {
    const float weight = land_path_weight(a.x(), a.y(), b.x(), b.y(), terrain_costs, neutral_allowed);
    // Zero is a valid path length and is returned; only a negative weight means that the search
    // did not reach the target.
    if (weight >= 0.0f) return weight;
  }
  return step_distance(a.x(), a.y(), b.x(), b.y());
} catch (...) {
  rescue("calculate_distance_between_land_positions");
}

// Follows the same plan as the land distance: same region, then path weight, then step count as
// the fallback. There are no terrain or neutral options, and a connection map built here is built
// with false.
float GAME_ENGINE::calculate_distance_between_naval_positions(const ref<MAP_POSITION>& position,
                                                              const ref<MAP_POSITION>& target_position) try {
  const MAP_POSITION& a = must(position);
  const MAP_POSITION& b = must(target_position);
  if (!naval_connection_map_) calculate_naval_connection_map(false);
  if (naval_connection_map_->item_at(a.x(), a.y()) == naval_connection_map_->item_at(b.x(), b.y())) {
    const float weight = naval_path_weight(a.x(), a.y(), b.x(), b.y());
    if (weight >= 0.0f) return weight;
  }
  return step_distance(a.x(), a.y(), b.x(), b.y());
} catch (...) {
  rescue("calculate_distance_between_naval_positions");
}

namespace {

// Compares coordinates, not objects, so a separately created position with the same x and y
// matches. An edge without an end node matches nothing.
bool leads_to(const ref<MAP_EDGE>& edge, const MAP_POSITION& position) {
  const ref<MAP_POSITION>& node = must(edge).node2();
  return node && node->x() == position.x() && node->y() == position.y();
}

}  // namespace

// Answers the index of the first edge whose end node is the position, or 0 when there is none. The
// search moves the list's own cursor and leaves it on the match or past the end, so a caller
// walking the same list loses its place.
std::int32_t GAME_ENGINE::return_edge_list_index(const ref<EDGE_LIST>& edge_list,
                                                 const ref<MAP_POSITION>& position) try {
  EDGE_LIST& list = must(edge_list);
  const MAP_POSITION& p = must(position);
  list.start();
  // The is_empty test ends the loop on an empty list, whatever after answers there.
  while (!list.after() && !list.is_empty()) {
    if (leads_to(list.item(), p)) return list.index();
    list.forth();
  }
  return 0;
} catch (...) {
  rescue("return_edge_list_index");
}

// Finds the edge by its end node and then moves the cursor to it to read the weight. The answer is
// meaningful only if such an edge exists, which edge_list_has_map_position can tell beforehand.
float GAME_ENGINE::return_edge_list_weight(const ref<EDGE_LIST>& edge_list, const ref<MAP_POSITION>& position) try {
  const std::int32_t i = return_edge_list_index(edge_list, position);
  edge_list->go_i_th(i);
  return must(edge_list->item()).weight();
} catch (...) {
  rescue("return_edge_list_weight");
}

// Makes the same walk as return_edge_list_index, and likewise moves the list's cursor.
bool GAME_ENGINE::edge_list_has_map_position(const ref<EDGE_LIST>& edge_list, const ref<MAP_POSITION>& position) try {
  EDGE_LIST& list = must(edge_list);
  const MAP_POSITION& p = must(position);
  list.start();
  while (!list.after() && !list.is_empty()) {
    if (leads_to(list.item(), p)) return true;
    list.forth();
  }
  return false;
} catch (...) {
  rescue("edge_list_has_map_position");
}

// Searches the start positions of each loop event of the country until one has the same
// coordinates. It walks the campaign's own list by its cursor, so it must not be called from
// inside another cursor walk over the naval loop events.
bool GAME_ENGINE::is_naval_loop_position(const ref<MAP_POSITION>& position, std::int32_t country_id) try {
  const MAP_POSITION& p = must(position);
  auto& loops = must(campaign_->naval_loop_event_list());
  for (loops.start(); !loops.is_empty() && !loops.after(); loops.forth()) {
    const NAVAL_LOOP_EVENT& loop = must(loops.item());
    if (loop.country_id() != country_id) continue;
    auto& starts = must(loop.list());
    for (starts.start(); !starts.is_empty() && !starts.after(); starts.forth()) {
      // Entries that are null or of another type than MAP_POSITION fail the cast and are passed
      // over.
      const auto* start = dynamic_cast<const MAP_POSITION*>(starts.item().get());
      if (start != nullptr && start->x() == p.x() && start->y() == p.y()) return true;
    }
  }
  return false;
} catch (...) {
  rescue("is_naval_loop_position");
}

// Answers a newly made position, not the loop's own start entry, or null when no neighbour
// qualifies. A neighbour must be a loop start of the country, be free of units if unoccupied_only
// is set, and be open to a crossing from the position.
ref<MAP_POSITION> GAME_ENGINE::adjacent_naval_loop_position(const ref<MAP_POSITION>& position,
                                                            std::int32_t country_id, bool unoccupied_only) try {
  const MAP_POSITION& p = must(position);
  ref<MAP_POSITION> found;
  hex::scan_neighbours_on_map(p.x(), p.y(), map_width_, map_height_, [&](std::int32_t nx, std::int32_t ny) {
    auto neighbour = new_map_position(nx, ny);
    if (is_naval_loop_position(neighbour, country_id) && (!unoccupied_only || !has_unit(neighbour)) &&
        valid_adjacent_tile(position, neighbour, 2, 2))
      found = neighbour;
  });
  return found;
} catch (...) {
  rescue("adjacent_naval_loop_position");
}

// Applies the same three conditions as adjacent_naval_loop_position. Change them together, so that
// true here still means a position there.
bool GAME_ENGINE::adjacent_naval_loop(const ref<MAP_POSITION>& position, std::int32_t country_id,
                                      bool unoccupied_only) try {
  const MAP_POSITION& p = must(position);
  bool found = false;
  hex::scan_neighbours_on_map(p.x(), p.y(), map_width_, map_height_, [&](std::int32_t nx, std::int32_t ny) {
    auto neighbour = new_map_position(nx, ny);
    if (is_naval_loop_position(neighbour, country_id) && (!unoccupied_only || !has_unit(neighbour)) &&
        valid_adjacent_tile(position, neighbour, 2, 2))
      found = true;
  });
  return found;
} catch (...) {
  rescue("adjacent_naval_loop");
}

// The shared search behind the two adjacent_hidden_unit methods. Either output pointer may be
// null, and both targets stay untouched when nothing is found, so the return value has to be
// tested before the coordinates are used.
bool GAME_ENGINE::hidden_unit_around(std::int32_t x, std::int32_t y, std::int32_t movement_type,
                                     std::int32_t tile_type, std::int32_t fog_value, std::int32_t* found_x,
                                     std::int32_t* found_y) {
  const MAP<std::int32_t>& fog = *campaign_->fog_of_war_map();
  bool found = false;
  hex::scan_neighbours_on_map(x, y, map_width_, map_height_, [&](std::int32_t nx, std::int32_t ny) {
    const UNIT* unit = unit_at(nx, ny);
    if (unit == nullptr) return;
    // With land_and_water_type_id units of every type pass; otherwise the unit's type has to equal
    // the tile type.
    if (tile_type != TYPE::land_and_water_type_id && unit->type_id() != tile_type) return;
    // The fog entry has to equal fog_value exactly; a higher or lower entry does not count.
    if (fog.item_at(nx, ny) != fog_value) return;
    if (!valid_adjacent_tile_at(x, y, nx, ny, movement_type, tile_type)) return;
    found = true;
    if (found_x != nullptr) *found_x = nx;
    if (found_y != nullptr) *found_y = ny;
  });
  return found;
}

bool GAME_ENGINE::adjacent_hidden_unit(const ref<MAP_POSITION>& position, std::int32_t movement_type,
                                       std::int32_t tile_type, std::int32_t fog_value) try {
  return hidden_unit_around(must(position).x(), position->y(), movement_type, tile_type, fog_value, nullptr,
                            nullptr);
} catch (...) {
  rescue("adjacent_hidden_unit");
}

ref<MAP_POSITION> GAME_ENGINE::adjacent_hidden_unit_position(const ref<MAP_POSITION>& position,
                                                             std::int32_t movement_type, std::int32_t tile_type,
                                                             std::int32_t fog_value) try {
  // These zeros are only placeholders: on failure null is returned before they are read, so (0, 0)
  // is not mistaken for a find.
  std::int32_t fx = 0;
  std::int32_t fy = 0;
  if (!hidden_unit_around(must(position).x(), position->y(), movement_type, tile_type, fog_value, &fx, &fy))
    return nullptr;
  return new_map_position(fx, fy);
} catch (...) {
  rescue("adjacent_hidden_unit_position");
}

}  // namespace qv7
