// Walks read back from edge lists. Every look-up takes the first edge whose
// second node is the position; a position with no edge reads the list's
// first edge, which in a movement range list is the start's own edge, so a
// walk meeting an unlisted tile ends there (air units rely on this).

#include <vector>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/rules/hex_grid.hpp"
#include "common/rules/unit_movement_calculations.hpp"

namespace qv7 {

namespace {
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

bool same_position(const ref<MAP_POSITION>& a, const ref<MAP_POSITION>& b) {
  return must(a).x() == must(b).x() && a->y() == b->y();
}

// Removes the item at index i and every item after it.
void cut_from(POSITION_LIST& list, std::int32_t i) {
  while (list.count() >= i) {
    list.go_i_th(list.count());
    list.remove();
  }
}

}  // namespace

bool UNIT_MOVEMENT_CALCULATIONS::stops_walk(const UNIT& unit, const ref<MAP_POSITION>& position) {
  const MAP_POSITION& p = must(position);
  const std::int32_t type = unit.type_id();
  if (type != TYPE::land_type_id && type != TYPE::water_type_id) return false;
  return hidden_unit_around(p.x(), p.y(), type, type, 1, nullptr, nullptr) ||
         hidden_unit_around(p.x(), p.y(), type, 3, 1, nullptr, nullptr);
}

// From end back to start along first edges, then copied start first. With a
// stop unit, the copy ends after the first position next to a hidden unit.
ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::read_back(const ref<MAP_POSITION>& start,
                                                         const ref<MAP_POSITION>& end,
                                                         const ref<EDGE_LIST>& edge_list, const UNIT* stop_unit) {
  EDGE_LIST& edges = must(edge_list);
  std::vector<ref<MAP_POSITION>> working;
  if (edges.is_empty()) {
    // Engineers building a fortification list nothing: their walk is the
    // start alone rather than a failure on the missing start edge.
    working.push_back(start);
  } else {
    auto first_edge = [&](const ref<MAP_POSITION>& position) {
      edges.go_i_th(return_edge_list_index(edge_list, position));
      return edges.item();
    };
    working.push_back(end);
    ref<MAP_EDGE> edge = first_edge(end);
    // A chain of first edges that never reaches the start (possible only in
    // lists not made by the fills) would otherwise walk for ever.
    std::int32_t steps = 0;
    while (!same_position(edge->node1(), start)) {
      if (++steps > edges.count()) throw FAILURE("Edge list chain does not lead back to the start position");
      working.push_back(edge->node1());
      edge = first_edge(edge->node1());
    }
    working.push_back(start);
  }
  auto result = std::make_shared<POSITION_LIST>();
  for (auto it = working.rbegin(); it != working.rend(); ++it) {
    result->extend(*it);
    if (stop_unit != nullptr && stops_walk(*stop_unit, *it)) break;
  }
  return result;
}

// A walk cut short beside a hidden unit may stop where it was only passing
// through a friendly unit; the mover cannot share that tile, so the walk goes
// back to its last position that no other unit holds (the start at worst).
void UNIT_MOVEMENT_CALCULATIONS::back_off_held_tiles(const UNIT& mover, POSITION_LIST& walk) {
  const auto& units = must(campaign()->unit_map());
  while (walk.count() > 1) {
    const MAP_POSITION& last = must(walk.last());
    const ref<UNIT>& holder = units.item_at(last.x(), last.y());
    if (!holder || holder.get() == &mover) return;
    walk.go_i_th(walk.count());
    walk.remove();
  }
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_shortest_path(const ref<MAP_POSITION>& position,
                                                                      const ref<MAP_POSITION>& target_position,
                                                                      const ref<EDGE_LIST>& edge_list) try {
  return read_back(position, target_position, edge_list, nullptr);
} catch (...) {
  rescue("calculate_shortest_path");
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_shortest_path_restricted_by_weighted_range(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position, const ref<EDGE_LIST>& edge_list,
    std::int32_t range) try {
  auto walk = read_back(position, target_position, edge_list, nullptr);
  for (std::int32_t i = 1; i <= walk->count(); ++i)
    if (return_edge_list_weight(edge_list, walk->i_th(i)) > static_cast<float>(range)) {
      cut_from(*walk, i);
      break;
    }
  return walk;
} catch (...) {
  rescue("calculate_shortest_path_restricted_by_weighted_range");
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_shortest_unit_movement_path(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position,
    const ref<EDGE_LIST>& range_list, bool stop_at_hidden) try {
  const UNIT& u = must(unit);
  auto walk = read_back(position, target_position, range_list, stop_at_hidden ? &u : nullptr);
  if (stop_at_hidden && stops_walk(u, walk->last())) back_off_held_tiles(u, *walk);
  return walk;
} catch (...) {
  rescue("calculate_shortest_unit_movement_path");
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_shortest_unit_controlled_movement_path(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& /*position*/, const ref<MAP_POSITION>& target_position,
    const ref<POSITION_LIST>& laid_positions, bool stop_at_hidden) try {
  const UNIT& u = must(unit);
  auto result = std::make_shared<POSITION_LIST>();
  for (const auto& laid : must(laid_positions).items()) {
    result->extend(laid);
    if (stop_at_hidden && stops_walk(u, laid)) {
      back_off_held_tiles(u, *result);
      break;
    }
    if (!stop_at_hidden && same_position(laid, target_position)) break;
  }
  return result;
} catch (...) {
  rescue("calculate_shortest_unit_controlled_movement_path");
}

void UNIT_MOVEMENT_CALCULATIONS::cut_walk_at_borders_and_enemies(const UNIT& u, POSITION_LIST& walk) {
  if (u.type_id() == TYPE::land_type_id) {
    for (std::int32_t i = 1; i <= walk.count(); ++i) {
      const MAP_POSITION& p = *walk.i_th(i);
      const TILE& tile = must(campaign()->tile_map()->item_at(p.x(), p.y()));
      const bool both_active = activation_of(tile.country_id()) == ALIGN::full_activation &&
                               activation_of(u.country_id()) == ALIGN::full_activation;
      if (tile.control_id() == neutral_id || (!both_active && tile.country_id() != u.country_id())) {
        cut_from(walk, i);
        break;
      }
    }
  }
  for (std::int32_t i = 2; i <= walk.count(); ++i) {
    const MAP_POSITION& p = *walk.i_th(i);
    const ref<UNIT>& occupant = campaign()->unit_map()->item_at(p.x(), p.y());
    if (occupant != nullptr && enemy_unit(occupant)) {
      cut_from(walk, i);
      break;
    }
  }
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::recorded_land_walk(const UNIT& u, std::int32_t start_cell,
                                                                  const MAP_POSITION& target, bool stop_at_hidden,
                                                                  bool& missed) {
  const std::vector<SEARCH_EDGE>& edges = recorded_edges();
  if (edges.empty()) return nullptr;
  const std::int32_t w = map_width();
  // The listed position nearest the target; the first of equals wins.
  std::int32_t nearest = start_cell;
  float best = 1000.0f;
  for (const SEARCH_EDGE& e : edges) {
    const float d = step_distance(target.x(), target.y(), e.to % w, e.to / w);
    if (d < best) {
      best = d;
      nearest = e.to;
    }
  }
  // As the list's look-ups: the first edge into a cell, or the list's first
  // edge where none leads there.
  index_first_recorded_edges();
  const auto first_edge_index = [&](std::int32_t cell) {
    const std::int32_t i = first_recorded_edge(cell);
    if (i < 0) missed = true;
    return i;
  };
  const auto first_edge = [&](std::int32_t cell) -> const SEARCH_EDGE& {
    const std::int32_t i = first_edge_index(cell);
    return edges[static_cast<std::size_t>(i < 0 ? 0 : i)];
  };
  std::vector<std::int32_t> working{nearest};
  std::size_t steps = 0;
  for (const SEARCH_EDGE* edge = &first_edge(nearest); edge->from != start_cell; edge = &first_edge(edge->from)) {
    if (++steps > edges.size()) throw FAILURE("Edge list chain does not lead back to the start position");
    working.push_back(edge->from);
  }
  working.push_back(start_cell);
  auto walk = std::make_shared<POSITION_LIST>();
  for (auto it = working.rbegin(); it != working.rend(); ++it) {
    walk->extend(new_map_position(*it % w, *it / w));
    if (stop_at_hidden && stops_walk(u, walk->last())) break;
  }
  // Every step must be the first edge's own step.
  for (std::int32_t i = 2; i <= walk->count(); ++i) {
    const MAP_POSITION& p = *walk->i_th(i);
    const MAP_POSITION& before = *walk->i_th(i - 1);
    const std::int32_t index = first_edge_index(p.y() * w + p.x());
    if (index < 0 || edges[static_cast<std::size_t>(index)].from != before.y() * w + before.x()) {
      cut_from(*walk, i);
      break;
    }
  }
  const float action_points = static_cast<float>(u.action_points());
  for (std::int32_t i = 1; i <= walk->count(); ++i) {
    const MAP_POSITION& p = *walk->i_th(i);
    if (first_edge(p.y() * w + p.x()).weight > action_points) {
      cut_from(*walk, i);
      break;
    }
  }
  cut_walk_at_borders_and_enemies(u, *walk);
  return walk;
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::land_path_walk_restricted_by_action_points(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position,
    bool count_river_crossings, bool count_terrain_costs, bool count_enemy_adjacency, bool blocked_by_units,
    bool include_neutral, bool stop_at_hidden) try {
  const UNIT& u = must(unit);
  const MAP_POSITION& start = must(position);
  const MAP_POSITION& target = must(target_position);
  SEARCH_SETTINGS s = land_search(unit.get(), count_river_crossings, count_terrain_costs, count_enemy_adjacency,
                                  blocked_by_units, include_neutral);
  // A target held by a friendly unit is never entered, so nothing nearer it
  // than a neighbour is ever recorded: the first neighbour recorded is the
  // nearest position, and the search may stop there. Mostly the target is
  // such a unit's place, and the whole search would flood the region.
  s.stop_next_to_target = blocked_by_units && !same_position(position, target_position) &&
                          hex::on_map(target.x(), target.y(), map_width(), map_height()) &&
                          blocked_by_friendly_unit(unit_at(target.x(), target.y()), true);
  const std::int32_t start_cell = start.y() * map_width() + start.x();
  run_path_search(start.x(), start.y(), target.x(), target.y(), s);
  bool missed = false;
  ref<POSITION_LIST> walk = recorded_land_walk(u, start_cell, target, stop_at_hidden, missed);
  // A position with no recorded edge may have had one recorded after the
  // stop: then the walk is read from the whole search.
  if (s.stop_next_to_target && missed) {
    s.stop_next_to_target = false;
    run_path_search(start.x(), start.y(), target.x(), target.y(), s);
    walk = recorded_land_walk(u, start_cell, target, stop_at_hidden, missed);
  }
  return walk;
} catch (...) {
  rescue("land_path_walk_restricted_by_action_points");
}

ref<POSITION_LIST> UNIT_MOVEMENT_CALCULATIONS::calculate_shortest_unit_movement_path_restricted_by_action_points(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& target_position,
    const ref<EDGE_LIST>& range_list, bool stop_at_hidden) try {
  const UNIT& u = must(unit);
  EDGE_LIST& edges = must(range_list);
  // The listed position nearest the target; the first of equals wins.
  ref<MAP_POSITION> nearest = position;
  float best = 1000.0f;
  for (const auto& edge : edges.items()) {
    const float d = calculate_distance_between_positions(target_position, edge->node2());
    if (d < best) {
      best = d;
      nearest = edge->node2();
    }
  }
  auto walk = read_back(position, nearest, range_list, stop_at_hidden ? &u : nullptr);
  // Every step must be the first edge's own step.
  for (std::int32_t i = 2; i <= walk->count(); ++i) {
    const std::int32_t index = return_edge_list_index(range_list, walk->i_th(i));
    if (index == 0 || !same_position(edges.i_th(index)->node1(), walk->i_th(i - 1))) {
      cut_from(*walk, i);
      break;
    }
  }
  const float action_points = static_cast<float>(u.action_points());
  for (std::int32_t i = 1; i <= walk->count(); ++i)
    if (return_edge_list_weight(range_list, walk->i_th(i)) > action_points) {
      cut_from(*walk, i);
      break;
    }
  cut_walk_at_borders_and_enemies(u, *walk);
  return walk;
} catch (...) {
  rescue("calculate_shortest_unit_movement_path_restricted_by_action_points");
}

}  // namespace qv7
