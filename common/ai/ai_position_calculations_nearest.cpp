// Nearest city and port searches. Each one rebuilds the connection map it
// reads (later routines read the map as the search left it), then takes the
// searcher's own position when it qualifies, then a qualifying place next to
// it, kind by kind, and last the nearest qualifying place of its side's
// list: candidates in scan order (x outer, y inner), a candidate replacing
// the best only when strictly nearer, the best starting at 1000.

#include "common/ai/ai_position_calculations.hpp"

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"

namespace qv7 {

namespace {

// Finds the city or port a searcher should head for, and gives null when no place qualifies. The
// public searches share two steps: adjacent_place looks beside the searcher, and
// nearest_listed_place scans the resource cells. Each search hands both steps a lambda with its
// own extra conditions, such as exclusion, full activation or absence of threat. The connection
// map gives region numbers, and two cells count as connected when their numbers are equal. It is
// rebuilt before the first possible return, so callers find it fresh whichever step supplied the
// answer.
bool at_cell(const MAP_POSITION* p, std::int32_t x, std::int32_t y) {
  return p != nullptr && p->x() == x && p->y() == y;
}

// A null resource is simply not a city, so the result of resource_at can be passed in unchecked.
bool city_kind(const RESOURCE* resource) {
  return resource != nullptr && (resource->id() == RESOURCE::city_id || resource->id() == RESOURCE::capital_id ||
                                 resource->id() == RESOURCE::fortress_id);
}

}  // namespace

// Keeps the best cell as plain coordinates and builds a position only once, at the end. With
// qualifying distances 5, 3 and 3 in scan order, the second cell wins, because the third is not
// strictly nearer. A place 1000 or more away is never taken, so the result is then null, just as
// when no cell qualifies.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::nearest_listed_place(const MAP_POSITION& from,
                                                                 const NEAREST_SEARCH& search) {
  float best = 1000.0f;
  std::int32_t best_x = -1;
  std::int32_t best_y = -1;
  for (const RESOURCE_CELL& cell : resource_cells()) {
    const std::int32_t x = cell.x;
    const std::int32_t y = cell.y;
    if (!place_at(x, y, search.place, search.enemy)) continue;
    // The extra test is optional. Calling an empty std::function throws, so it is checked for
    // content first.
    if (search.passes && !search.passes(x, y)) continue;
    const float distance = step_distance(from.x(), from.y(), x, y);
    if (distance < best) {
      best = distance;
      best_x = x;
      best_y = y;
    }
  }
  // best_x is still -1 only if no cell was accepted, since map coordinates start at 0.
  return best_x < 0 ? nullptr : new_map_position(best_x, best_y);
}

// The order of kinds is a priority: a later kind is tried only when the earlier ones gave nothing
// acceptable. For each kind the neighbour query names a single place. If accept refuses it, the
// loop goes on to the next kind and does not look for a second neighbour of the same kind; such a
// neighbour can still turn up in the caller's listed search.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::adjacent_place(const ref<MAP_POSITION>& position, std::int32_t mode,
                                                           std::initializer_list<std::int32_t> kinds, bool enemy,
                                                           const std::function<bool(const MAP_POSITION&)>& accept) {
  for (std::int32_t kind : kinds) {
    if (!adjacent_resource_type(position, mode, kind, 0, enemy)) continue;
    ref<MAP_POSITION> place = adjacent_resource_type_position(position, mode, kind, 0, enemy);
    if (place && accept(*place)) return place;
  }
  return nullptr;
}

// A city passes when it is in neither the land nor the air threat list. The activation test
// applies only on request and returns before the lists are read.
bool AI_POSITION_CALCULATIONS::safe_city(std::int32_t x, std::int32_t y, bool full_activation) {
  if (full_activation && !full_activation_at(x, y)) return false;
  return !list_holds_position(must(sorted_threatened_city_by_land_list()), x, y) &&
         !list_holds_position(must(sorted_threatened_city_by_air_list()), x, y);
}

// Ports are checked against three threat lists, naval, air and land, where cities have two. The
// count of surrounding units is reached only by ports that none of the lists holds.
bool AI_POSITION_CALCULATIONS::safe_port(std::int32_t x, std::int32_t y, bool full_activation) {
  if (full_activation && !full_activation_at(x, y)) return false;
  if (list_holds_position(must(sorted_threatened_port_by_naval_list()), x, y) ||
      list_holds_position(must(sorted_threatened_port_by_air_list()), x, y) ||
      list_holds_position(must(sorted_threatened_port_by_land_list()), x, y))
    return false;
  // No enemy land unit of a fully active country beside it.
  return unit_count_around(x, y, 2, 1, true, true, nullptr) < 1;
}

// Shared body of the two public city searches; a null excluded means that nothing is ruled out.
// same_region restricts only the final listed search, so the searcher's own cell or an adjacent
// city is accepted without comparing regions. full_activation also decides which form of the land
// connection map is built, and therefore which region numbers are compared.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::nearest_city(const ref<MAP_POSITION>& position,
                                                         const MAP_POSITION* excluded, bool same_region, bool enemy,
                                                         bool full_activation) {
  if (full_activation)
    calculate_land_connection_map_special();
  else
    calculate_land_connection_map(false);
  const MAP_POSITION& p = must(position);
  // Hands back the caller's own position object, whereas the listed search returns one obtained
  // from new_map_position.
  if (place_at(p.x(), p.y(), PLACE::city, enemy) && !at_cell(excluded, p.x(), p.y())) return position;

  ref<MAP_POSITION> adjacent = adjacent_place(position, 1, {3, 4, 6}, enemy, [&](const MAP_POSITION& q) {
    return (!full_activation || full_activation_at(q.x(), q.y())) && !at_cell(excluded, q.x(), q.y());
  });
  if (adjacent) return adjacent;

  // Fetched after the rebuild above, so that the region numbers belong to the map this call has
  // just calculated.
  const MAP<std::int32_t>& regions = must(land_connection_map());
  const std::int32_t own_region = regions.item_at(p.x(), p.y());
  // The lambda captures locals by reference. That holds because the search runs it only during
  // this call, while those locals are alive.
  return nearest_listed_place(p, {PLACE::city, enemy, [&](std::int32_t x, std::int32_t y) {
                                    return !at_cell(excluded, x, y) && (!full_activation || full_activation_at(x, y)) &&
                                           (!same_region || regions.item_at(x, y) == own_region);
                                  }});
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_city_position(const ref<MAP_POSITION>& position,
                                                                            bool same_region, bool enemy,
                                                                            bool full_activation) try {
  return nearest_city(position, nullptr, same_region, enemy, full_activation);
} catch (...) {
  rescue("calculate_nearest_city_position");
}

// The exclusion goes by coordinates, not by object: a different MAP_POSITION with the same x and y
// is ruled out too, at the searcher's own cell, beside it and in the listed search.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_city_position_with_exclusion(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& excluded_position, bool same_region, bool enemy,
    bool full_activation) try {
  return nearest_city(position, &must(excluded_position), same_region, enemy, full_activation);
} catch (...) {
  rescue("calculate_nearest_city_position_with_exclusion");
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_port_position(const ref<MAP_POSITION>& position,
                                                                            bool same_region, bool enemy,
                                                                            bool full_activation) try {
  calculate_naval_connection_map(true);
  const MAP_POSITION& p = must(position);
  // Any resource of the asked side on the position will do.
  if (resource_at(p.x(), p.y()) != nullptr && side_place(p.x(), p.y(), enemy)) return position;

  ref<MAP_POSITION> adjacent = adjacent_place(position, 2, {0}, enemy, [&](const MAP_POSITION& q) {
    return !full_activation || full_activation_at(q.x(), q.y());
  });
  if (adjacent) return adjacent;

  const MAP<std::int32_t>& regions = must(naval_connection_map());
  const std::int32_t own_region = regions.item_at(p.x(), p.y());
  // With same_region set, a searcher in region 4 accepts only ports whose cell also holds 4 in the
  // naval map; without it the region numbers are not looked at.
  return nearest_listed_place(p, {PLACE::port, enemy, [&](std::int32_t x, std::int32_t y) {
                                    return (!full_activation || full_activation_at(x, y)) &&
                                           (!same_region || regions.item_at(x, y) == own_region);
                                  }});
} catch (...) {
  rescue("calculate_nearest_port_position");
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_non_threatened_city_position(
    const ref<MAP_POSITION>& position, bool same_region, bool full_activation) try {
  calculate_land_connection_map(false);
  const MAP_POSITION& p = must(position);
  if (city_kind(resource_at(p.x(), p.y())) && safe_city(p.x(), p.y(), full_activation)) return position;

  ref<MAP_POSITION> adjacent = adjacent_place(position, 1, {3, 4, 6}, false, [&](const MAP_POSITION& q) {
    return safe_city(q.x(), q.y(), full_activation);
  });
  if (adjacent) return adjacent;

  const MAP<std::int32_t>& regions = must(land_connection_map());
  const std::int32_t own_region = regions.item_at(p.x(), p.y());
  // The region comparison stands before safe_city, so the threat lists are searched only for
  // cities that are already in an acceptable region.
  return nearest_listed_place(p, {PLACE::city, false, [&](std::int32_t x, std::int32_t y) {
                                    return (!same_region || regions.item_at(x, y) == own_region) &&
                                           safe_city(x, y, full_activation);
                                  }});
} catch (...) {
  rescue("calculate_nearest_non_threatened_city_position");
}

// Serves both safe port searches. A null edge_list pointer asks for any safe port; a non-null one
// asks that a port from the listed search also be within the edge list and free of units.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::nearest_safe_port(const ref<MAP_POSITION>& position,
                                                              const ref<EDGE_LIST>* edge_list, bool same_region,
                                                              bool full_activation) {
  calculate_naval_connection_map(true);
  const MAP_POSITION& p = must(position);
  if (resource_at(p.x(), p.y()) != nullptr && safe_port(p.x(), p.y(), full_activation)) return position;

  // The adjacent step tests neither reach nor occupancy, so it is left out when an edge list is
  // given; neighbouring ports then have to pass the full test in the listed search.
  if (edge_list == nullptr) {
    ref<MAP_POSITION> adjacent = adjacent_place(position, 2, {0}, false, [&](const MAP_POSITION& q) {
      return safe_port(q.x(), q.y(), full_activation);
    });
    if (adjacent) return adjacent;
  }

  const MAP<std::int32_t>& regions = must(naval_connection_map());
  const std::int32_t own_region = regions.item_at(p.x(), p.y());
  return nearest_listed_place(p, {PLACE::port, false, [&](std::int32_t x, std::int32_t y) {
                                    // The reach test goes first: it moves the list's cursor.
                                    if (edge_list != nullptr &&
                                        !(edge_list_has_map_position(*edge_list, new_map_position(x, y)) &&
                                          unit_at(x, y) == nullptr))
                                      return false;
                                    return (!same_region || regions.item_at(x, y) == own_region) &&
                                           safe_port(x, y, full_activation);
                                  }});
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_non_threatened_port_position(
    const ref<MAP_POSITION>& position, bool same_region, bool full_activation) try {
  return nearest_safe_port(position, nullptr, same_region, full_activation);
} catch (...) {
  rescue("calculate_nearest_non_threatened_port_position");
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_non_threatened_empty_port_position(
    const ref<MAP_POSITION>& position, const ref<EDGE_LIST>& edge_list, bool same_region, bool full_activation) try {
  // Checks the list before any work starts. Further down it is used only inside the listed
  // search's lambda, after the map has been rebuilt.
  must(edge_list);
  return nearest_safe_port(position, &edge_list, same_region, full_activation);
} catch (...) {
  rescue("calculate_nearest_non_threatened_empty_port_position");
}

}  // namespace qv7
