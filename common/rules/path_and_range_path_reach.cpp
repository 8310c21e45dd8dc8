// How far along a searched path a range reaches, read straight from the
// search's recorded edges. The walk is the one read back from a path list:
// from the target back to the start along the first edge into each
// position, then start first; it is cut before the first position whose
// first edge weighs more than the range, and its last position answers.
// Building the list of shared edges and positions only to read it so cost
// more than the search itself.

#include <vector>

#include "common/core/failure.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/model/map_position.hpp"
#include "common/rules/path_and_range_calculations.hpp"

namespace qv7 {

void PATH_AND_RANGE_CALCULATIONS::index_first_recorded_edges() {
  const auto cells = static_cast<std::size_t>(map_width() * map_height());
  if (first_edge_.size() != cells) {
    first_edge_.assign(cells, 0);
    first_edge_stamp_.assign(cells, 0);
    first_edge_pass_ = 0;
  }
  const std::uint32_t pass = advance_pass_stamp(first_edge_pass_, {&first_edge_stamp_});
  for (std::size_t i = 0; i < search_edges_.size(); ++i) {
    const auto to = static_cast<std::size_t>(search_edges_[i].to);
    if (first_edge_stamp_[to] == pass) continue;
    first_edge_stamp_[to] = pass;
    first_edge_[to] = static_cast<std::int32_t>(i);
  }
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::recorded_path_reach(std::int32_t sx, std::int32_t sy, std::int32_t tx,
                                                                   std::int32_t ty, std::int32_t range) {
  const std::int32_t w = map_width();
  index_first_recorded_edges();
  const std::int32_t start = sy * w + sx;
  // Target first, start last; the start closes the walk even when it is the
  // target, as the read-back does.
  std::vector<std::int32_t>& walk = reach_walk_;
  walk.assign(1, ty * w + tx);
  std::int32_t from = search_edges_[static_cast<std::size_t>(first_edge_[walk.back()])].from;
  while (from != start) {
    // The first edge into a position was recorded when the search first took
    // it, after its predecessor: the chain cannot loop.
    walk.push_back(from);
    from = search_edges_[static_cast<std::size_t>(first_edge_[from])].from;
  }
  walk.push_back(start);
  ref<MAP_POSITION> reach;
  for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
    if (search_edges_[static_cast<std::size_t>(first_edge_[*it])].weight > static_cast<float>(range)) break;
    reach = new_map_position(*it % w, *it / w);
  }
  return reach;
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::searched_path_reach(const ref<MAP_POSITION>& position,
                                                                   const ref<MAP_POSITION>& target_position,
                                                                   const SEARCH_SETTINGS& s, std::int32_t range) {
  const MAP_POSITION& p = must(position);
  const MAP_POSITION& t = must(target_position);
  if (!run_path_search(p.x(), p.y(), t.x(), t.y(), s)) return nullptr;
  return recorded_path_reach(p.x(), p.y(), t.x(), t.y(), range);
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_land_path_reach(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
    bool count_river_crossings, bool count_terrain_costs, bool count_enemy_adjacency, bool include_neutral,
    std::int32_t range) try {
  const SEARCH_SETTINGS s =
      land_search(unit.get(), count_river_crossings, count_terrain_costs, count_enemy_adjacency, false, include_neutral);
  return searched_path_reach(position, target_position, s, range);
} catch (...) {
  rescue("calculate_land_path_reach");
}

ref<MAP_POSITION> PATH_AND_RANGE_CALCULATIONS::calculate_naval_path_reach(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position, const ref<UNIT>& unit,
    bool avoid_enemy_resources, bool count_enemy_adjacency, bool avoid_enemy_land_units, bool avoid_enemy_naval_units,
    std::int32_t range) try {
  const SEARCH_SETTINGS s = naval_search(unit.get(), avoid_enemy_resources, count_enemy_adjacency,
                                         avoid_enemy_land_units, avoid_enemy_naval_units, false);
  return searched_path_reach(position, target_position, s, range);
} catch (...) {
  rescue("calculate_naval_path_reach");
}

}  // namespace qv7
