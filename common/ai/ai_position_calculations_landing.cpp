// Boarding, unloading, landing and stepping aside. Edge lists are a unit's
// movement range (the unit's own position first); lists are walked in order
// and the first candidate, or the strictly nearest one, wins.

#include <algorithm>
#include <utility>
#include <vector>

#include "common/ai/ai_position_calculations.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/pass_stamp.hpp"
#include "common/core/pool_allocator.hpp"
#include "common/model/campaign.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/model/weather_zone_constants.hpp"
#include "common/rules/edge_crossing_rules.hpp"
#include "common/rules/grid_helpers.hpp"
#include "common/rules/hex_grid.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ZONE = WEATHER_ZONE_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;

// The edge serves as a pair of places: node1 is the water or staging position, node2 the land tile
// beside it.
ref<MAP_EDGE> new_edge(const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to) {
  auto edge = make_pooled<MAP_EDGE>();
  edge->make(from, to, 0.0f);
  return edge;
}

}  // namespace

// ---- Weather and landing tests ---------------------------------------------------------

bool AI_POSITION_CALCULATIONS::frozen_at(std::int32_t x, std::int32_t y) const {
  // With the weather option off no place is frozen. A map entry of 0 means no zone and has to be
  // caught before the entry is used as an index into the zone list.
  if (!options()->weather()) return false;
  const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
  return zone != 0 && must(campaign()->weather_zone_list()->i_th(zone)).zone() == ZONE::frozen;
}

// Same lookup as frozen_at, but it reads the zone's primary effect instead of its zone kind, so
// the two tests are independent and callers ask both where both matter.
bool AI_POSITION_CALCULATIONS::snow_at(std::int32_t x, std::int32_t y) const {
  if (!options()->weather()) return false;
  const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
  return zone != 0 && must(campaign()->weather_zone_list()->i_th(zone)).primary() == PRIMARY::snow;
}

// Whose port it is plays no part here; callers that care about the side test it themselves.
bool AI_POSITION_CALCULATIONS::port_landing(const ref<MAP_POSITION>& position) {
  const RESOURCE* resource = resource_at(position->x(), position->y());
  return resource != nullptr && resource->id() == RESOURCE::port_id && adjacent_empty_tile(position, 2, 1, false);
}

// Frost forbids every landing, even in a port. Snow forbids only a landing over open coast: a port
// that passes port_landing is allowed in snow, and even with an empty unload list, so a true
// answer does not promise a tile to unload on.
bool AI_POSITION_CALCULATIONS::landing_allowed(const ref<MAP_POSITION>& position, const POSITION_LIST& unload_list) {
  if (frozen_at(position->x(), position->y())) return false;
  return port_landing(position) || (!unload_list.is_empty() && !snow_at(position->x(), position->y()));
}

// The cheap refusals come first because the movement range is a whole search of its own. The
// unit's own tile may be in that range, but the unit occupies it, so the bump search passes over
// it and a non-null answer means a different tile.
bool AI_POSITION_CALCULATIONS::bumpable_unit(const ref<MAP_POSITION>& position) {
  const ref<UNIT>& unit = campaign()->unit_map()->item_at(position->x(), position->y());
  if (!unit || !friendly_unit(unit) || unit->action_points() == 0) return false;
  const ref<EDGE_LIST> reach =
      calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  return calculate_nearest_unit_bump_position(position, reach) != nullptr;
}

// ---- Stepping aside -----------------------------------------------------------------------

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_unit_bump_position(const ref<MAP_POSITION>&,
                                                                                const ref<EDGE_LIST>& edge_list) try {
  // The answer depends on the order of the edge list, not on a measured distance. The walk moves
  // the list's own cursor and leaves it on the match, so a caller must not be in the middle of a
  // cursor walk over the same list.
  EDGE_LIST& edges = must(edge_list);
  for (edges.start(); !edges.is_empty() && !edges.after(); edges.forth()) {
    const ref<MAP_POSITION>& p = must(edges.item()).node2();
    const std::int32_t x = must(p).x();
    const std::int32_t y = p->y();
    if (unit_at(x, y) != nullptr) continue;
    const RESOURCE* resource = resource_at(x, y);
    // A neutral place or an enemy port is no place to step aside to.
    if (resource == nullptr || side_place(x, y, false) ||
        (side_place(x, y, true) && resource->id() != RESOURCE::port_id))
      return p;
  }
  return nullptr;
} catch (...) {
  rescue("calculate_nearest_unit_bump_position");
}

// ---- Boarding -----------------------------------------------------------------------------

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_transport_position(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& goal_position, bool same_region,
    bool full_activation) try {
  // This replaces the land connection map that other searches read, so the change outlasts the
  // call. It must run before the reference to the map is taken below and before regions are
  // compared.
  calculate_land_connection_map(false);
  const ref<POSITION_LIST> ports = friendly_port_position_list();
  const MAP_POSITION& p = must(position);
  const MAP_POSITION& goal = must(goal_position);
  const MAP<std::int32_t>& land = must(land_connection_map());
  // The naval map is read as the caller left it.
  auto naval_region = [this](std::int32_t x, std::int32_t y) { return must(naval_connection_map()).item_at(x, y); };

  // A unit already beside a listed port stays where it is. Only the one port named by the
  // adjacency search is tried, and if it fails a test the search goes on to the full list instead
  // of giving up.
  if (adjacent_resource_type(position, 1, 0, 5, false)) {
    const ref<MAP_POSITION> port = adjacent_resource_type_position(position, 1, 0, 5, false);
    if (port && list_holds_position(*ports, port->x(), port->y())) {
      bool boards_here = !full_activation || full_activation_at(p.x(), p.y());
      if (boards_here && same_region) boards_here = naval_region(port->x(), port->y()) == naval_region(goal.x(), goal.y());
      if (boards_here) return position;
    }
  }

  // The places to board from, in the order the ports list them.
  std::vector<ref<MAP_POSITION>> places;
  // A tile beside two ports can be entered twice. That does no harm, since an equal distance never
  // displaces the earlier entry.
  for (const auto& port : ports->items()) {
    if (!adjacent_empty_tile(port, 2, 1, false)) continue;
    const ref<POSITION_LIST> beside = adjacent_empty_tile_list(port, 2, 1, false);
    for (const auto& t : beside->items()) {
      if (full_activation && !full_activation_at(t->x(), t->y())) continue;
      // Two separate regions must match: the tile has to share the unit's land region so the unit
      // can walk there, and the port has to share the goal's naval region so the transport can
      // sail on.
      if (same_region && (land.item_at(t->x(), t->y()) != land.item_at(p.x(), p.y()) ||
                          naval_region(port->x(), port->y()) != naval_region(goal.x(), goal.y())))
        continue;
      places.push_back(t);
    }
  }
  auto distance_to = [&](const ref<MAP_POSITION>& t) {
    return same_region ? calculate_distance_between_land_positions(position, t, true, false)
                       : step_distance(p.x(), p.y(), t->x(), t->y());
  };
  // The strictly nearest place wins, the first of equals. Where no land path
  // is shorter than the step count, the places are tried by step count, and
  // the paths of those that can no longer win are not searched.
  bool bounded = true;
  // Without same_region the distance is the step count itself, so the bound holds and the flag
  // stays true.
  for (const ref<MAP_POSITION>& t : places)
    if (same_region && land_distance_may_be_below(p.x(), p.y(), t->x(), t->y(), true,
                                                  step_distance(p.x(), p.y(), t->x(), t->y())))
      bounded = false;
  float best = 1000.0f;
  std::size_t best_index = 0;
  ref<MAP_POSITION> result;
  // Without the bound no place can be ruled out unsearched, so every distance is measured in list
  // order and the strict comparison keeps the first of equals.
  if (!bounded) {
    for (std::size_t i = 0; i < places.size(); ++i)
      if (const float distance = distance_to(places[i]); distance < best) {
        best = distance;
        result = places[i];
      }
    return result;
  }
  // The index is kept beside the step count so that sorting does not lose the list order, which
  // still decides ties.
  std::vector<std::pair<float, std::size_t>> order;  // step count, index
  order.reserve(places.size());
  for (std::size_t i = 0; i < places.size(); ++i)
    order.emplace_back(step_distance(p.x(), p.y(), places[i]->x(), places[i]->y()), i);
  std::sort(order.begin(), order.end());
  for (const auto& [steps, i] : order) {
    // The distance is at least the step count: from here on none can win.
    if (result ? std::pair{steps, i} > std::pair{best, best_index} : steps >= best) break;
    const float distance = distance_to(places[i]);
    // The tie rule gives the same winner as the plain scan above: a later-tried place with an
    // equal distance wins if it stood earlier in the list. It needs a result, or a distance of
    // exactly 1000 could be weighed against the initial values.
    if (distance < best || (result && distance == best && i < best_index)) {
      best = distance;
      best_index = i;
      result = places[i];
    }
  }
  return result;
} catch (...) {
  rescue("calculate_nearest_transport_position");
}

// ---- Unloading ----------------------------------------------------------------------------

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_best_transport_unload_position(
    const ref<MAP_POSITION>& position) try {
  // A unit must stand on the position, since its country is what the unload list is built for.
  const MAP_POSITION& p = must(position);
  const UNIT& transport = must(campaign()->unit_map()->item_at(p.x(), p.y()));
  const ref<POSITION_LIST> unload = calculate_unit_unload_list(position, transport.country_id(), true, false);
  const RESOURCE* resource = resource_at(p.x(), p.y());
  // Narrower than landing_allowed: only a port will do, never open coast. Snow does not matter,
  // frost does. The first tile of the unload list is taken without comparing distances.
  if (!unload->is_empty() && resource != nullptr && resource->id() == RESOURCE::port_id && port_landing(position) &&
      !frozen_at(p.x(), p.y()))
    return unload->first();
  return nullptr;
} catch (...) {
  rescue("calculate_best_transport_unload_position");
}

// Picks the unload tile with the shortest land path to the goal. Unlike the boarding search it
// does not rebuild the land connection map, so the caller must have prepared it; the result is
// null when no tile lies in the goal's region.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_best_amphibious_unload_position(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& goal_position) try {
  const MAP_POSITION& p = must(position);
  const MAP_POSITION& goal = must(goal_position);
  const UNIT& transport = must(campaign()->unit_map()->item_at(p.x(), p.y()));
  const ref<POSITION_LIST> unload = calculate_unit_unload_list(position, transport.country_id(), true, false);
  if (!landing_allowed(position, *unload)) return nullptr;
  const MAP<std::int32_t>& land = must(land_connection_map());
  float best = 1000.0f;
  ref<MAP_POSITION> result;
  for (const auto& q : unload->items()) {
    // Comparing regions first spares a path search for tiles from which the goal cannot be
    // reached.
    if (land.item_at(q->x(), q->y()) != land.item_at(goal.x(), goal.y())) continue;
    const float distance = calculate_distance_between_land_positions(goal_position, q, false, false);
    if (distance < best) {
      best = distance;
      result = q;
    }
  }
  return result;
} catch (...) {
  rescue("calculate_best_amphibious_unload_position");
}

// ---- Disembarking -------------------------------------------------------------------------

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_best_transport_disembark_position(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& goal_position, const ref<EDGE_LIST>& edge_list) try {
  const MAP_POSITION& p = must(position);
  const MAP_POSITION& goal = must(goal_position);
  // A transport already on its goal is answered before the tests below, so neither the resource,
  // the side nor the reach is checked for it.
  if (p.x() == goal.x() && p.y() == goal.y()) return position;
  // The goal must hold a resource on a friendly tile. A neutral one fails as well, because
  // side_place is then false.
  if (resource_at(goal.x(), goal.y()) == nullptr || !side_place(goal.x(), goal.y(), false)) return nullptr;
  // An occupied goal is still acceptable if the occupant can step aside, but another transport is
  // never asked to.
  if (const UNIT* occupant = unit_at(goal.x(), goal.y()))
    if (U::is_transport_id(occupant->id()) || !bumpable_unit(goal_position)) return nullptr;
  return edge_list_has_map_position(edge_list, goal_position) ? goal_position : nullptr;
} catch (...) {
  rescue("calculate_best_transport_disembark_position");
}

// Carries best_distance and best from call to call: each staging position can only improve on the
// earlier ones, and on a tie the earlier one stays. The caller must start with the limit distance
// and a null edge.
void AI_POSITION_CALCULATIONS::evaluate_staging_position(const ref<MAP_POSITION>& staging, std::int32_t country_id,
                                                         const MAP_POSITION& land_goal,
                                                         const ref<MAP_POSITION>& land_goal_position,
                                                         float& best_distance, ref<MAP_EDGE>& best) {
  const ref<POSITION_LIST> unload = calculate_unit_unload_list(staging, country_id, false, false);
  // The landing test depends on the staging position alone.
  if (unload->is_empty() || !landing_allowed(staging, *unload)) return;
  const MAP<std::int32_t>& land = must(land_connection_map());
  const std::int32_t goal_region = land.item_at(land_goal.x(), land_goal.y());
  for (const auto& q : unload->items()) {
    // An occupied tile counts only if its occupant is a land unit that can step aside. One whose
    // id is an air unit's must also be free to rebase, with neither frost nor snow on its tile.
    if (const UNIT* occupant = unit_at(q->x(), q->y())) {
      if (dynamic_cast<const LAND_UNIT*>(occupant) == nullptr || !bumpable_unit(q)) continue;
      if (U::is_air_unit_id(occupant->id()) &&
          !(campaign()->rebasing() && !frozen_at(q->x(), q->y()) && !snow_at(q->x(), q->y())))
        continue;
    }
    if (land.item_at(q->x(), q->y()) != goal_region) continue;
    // Measured from the goal to the landing tile, so the sailing distance to the staging position
    // has no weight.
    const float distance = calculate_distance_between_land_positions(land_goal_position, q, false, false);
    if (distance < best_distance) {
      best_distance = distance;
      best = new_edge(new_map_position(staging->x(), staging->y()), q);
    }
  }
}

// Tries the transport's own position, then the sea goal, then the tiles around it, and keeps the
// landing nearest the land goal. The land connection map is used as the caller left it, and a unit
// must stand on position.
ref<MAP_EDGE> AI_POSITION_CALCULATIONS::calculate_best_amphibious_disembark_position(
    const ref<MAP_POSITION>& position, const ref<MAP_POSITION>& land_goal_position,
    const ref<MAP_POSITION>& sea_goal_position, const ref<EDGE_LIST>& edge_list) try {
  const MAP_POSITION& p = must(position);
  const MAP_POSITION& land_goal = must(land_goal_position);
  const std::int32_t country_id = must(campaign()->unit_map()->item_at(p.x(), p.y())).country_id();
  const ref<POSITION_LIST> staging_area = calculate_range_list_from_position(sea_goal_position, 8, 2, true);
  // The range around the sea goal is extended by the goal itself. At the front it is tried before
  // its surroundings and so wins ties against them.
  staging_area->put_front(sea_goal_position);
  staging_area->compare_objects();

  float best_distance = 1000.0f;
  ref<MAP_EDGE> best;
  // Staying where it is spares the transport a move: its own position is
  // tried first and only a strictly nearer landing replaces it.
  const ref<MAP_POSITION>& own = must(must(edge_list).first()).node2();
  // No occupant test is made here, because the unit found there would be the transport itself.
  if (list_holds_position(*staging_area, must(own).x(), own->y()))
    evaluate_staging_position(own, country_id, land_goal, land_goal_position, best_distance, best);

  for (const auto& s : staging_area->items()) {
    // The range lookup comes first, so no movement range is worked out for the occupant of a tile
    // the transport cannot reach.
    if (!edge_list_has_map_position(edge_list, s)) continue;
    if (const UNIT* occupant = unit_at(s->x(), s->y()))
      if (U::is_transport_id(occupant->id()) || !bumpable_unit(s)) continue;
    // Open water needs no owner, but a staging tile with a resource must be friendly; enemy and
    // neutral ones are both passed over.
    if (resource_at(s->x(), s->y()) != nullptr && !side_place(s->x(), s->y(), false)) continue;
    evaluate_staging_position(s, country_id, land_goal, land_goal_position, best_distance, best);
  }
  return best;
} catch (...) {
  rescue("calculate_best_amphibious_disembark_position");
}

// ---- Nearest coast --------------------------------------------------------------------------

bool AI_POSITION_CALCULATIONS::coastal_step_admits(std::int32_t step_limit, std::int32_t fx, std::int32_t fy,
                                                   std::int32_t tx, std::int32_t ty, std::int32_t from_steps,
                                                   bool to_reached, std::int32_t to_steps) {
  // The step rule shared by the sea search and the public map-based test. Pure land is refused,
  // while land-and-water tiles may be entered.
  const TILE& to = tile_ref(tile_at(tx, ty));
  if (to.type_id() != TYPE::water_type_id && to.type_id() != TYPE::land_and_water_type_id) return false;
  // With step_limit 3, a tile at 2 steps may pass the search on to a third, and a tile at 3 steps
  // may not.
  if (from_steps + 1 > step_limit) return false;
  // The edge rule applies only when leaving pure water, and the edge is read from the tile being
  // entered.
  if (tile_ref(tile_at(fx, fy)).type_id() == TYPE::water_type_id &&
      edge_crossing::naval_blocked(to.edge_id(), hex::direction_of(fx, fy, tx, ty)))
    return false;
  // to_steps is looked at only for a reached tile. The sea search depends on this, because its
  // step array still holds numbers from earlier searches in cells this one has not reached.
  return !to_reached || from_steps + 1 < to_steps;
}

// Runs the same rule on caller-supplied maps; any nonzero entry in reached counts as reached.
bool AI_POSITION_CALCULATIONS::queueable_coastal_position_tile_from_sea_position(
    std::int32_t step_limit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to,
    const ref<MAP<std::int32_t>>& reached, const ref<MAP<std::int32_t>>& steps) try {
  const MAP_POSITION& f = must(from);
  const MAP_POSITION& t = must(to);
  return coastal_step_admits(step_limit, f.x(), f.y(), t.x(), t.y(), must(steps).item_at(f.x(), f.y()),
                             must(reached).item_at(t.x(), t.y()) != 0, steps->item_at(t.x(), t.y()));
} catch (...) {
  rescue("queueable_coastal_position_tile_from_sea_position");
}

// Breadth first over water from the start, never onto column 0, the last
// column or the last row; every water tile taken that borders usable land
// offers its empty land neighbours, in neighbour order, and the one nearest
// the start (strictly nearer than any earlier) wins.
ref<MAP_EDGE> AI_POSITION_CALCULATIONS::calculate_nearest_coastal_position_from_sea_position(
    const ref<MAP_POSITION>& position, std::int32_t step_limit, bool enemy) try {
  const MAP_POSITION& start = must(position);
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::size_t cells = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  // Comparing the cell count is enough: a map of 40 by 30 followed by one of 30 by 40 keeps the
  // 1200 cells, and the old marks are outdated by their stamps.
  if (coastal_reached_.size() != cells) {
    coastal_reached_.assign(cells, 0);
    coastal_steps_.assign(cells, 0);
    coastal_stamp_ = 0;
  }
  // A cell counts as reached only if it holds this search's stamp, which saves clearing the arrays
  // for each call.
  const std::uint32_t stamp = advance_pass_stamp(coastal_stamp_, {&coastal_reached_});
  if (!hex::on_map(start.x(), start.y(), w, h)) throw FAILURE("Start outside the map");
  auto cell = [w](std::int32_t x, std::int32_t y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x); };

  std::vector<std::int32_t>& queue = coastal_queue_;
  queue.clear();
  queue.push_back(static_cast<std::int32_t>(cell(start.x(), start.y())));
  coastal_steps_[cell(start.x(), start.y())] = 0;
  float best = 1000.0f;
  ref<MAP_EDGE> result;
  // Walked by index because the loop body appends to the vector, which may move its storage. With
  // w = 10, entry 23 decodes to x = 23 % 10 = 3 and y = 23 / 10 = 2.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const std::int32_t x = queue[head] % w;
    const std::int32_t y = queue[head] / w;
    // Needed for the start, which nothing has marked yet; without it a neighbour would queue it
    // again.
    coastal_reached_[cell(x, y)] = stamp;
    // A water tile with a unit on it offers no landing but still passes the search on. The start
    // is treated alike, so while a unit stands there it cannot be node1.
    if (unit_at(x, y) == nullptr) {
      const ref<MAP_POSITION> p = new_map_position(x, y);
      if (adjacent_tile_type(p, 2, 1, false)) {
        const ref<POSITION_LIST> coast = adjacent_tile_type_list(p, 2, 1, false);
        for (const auto& q : coast->items()) {
          if (unit_at(q->x(), q->y()) != nullptr || !side_place(q->x(), q->y(), enemy)) continue;
          // Counted from the land tile back to the start, not along the water route. Tiles leave
          // the queue in order of sea steps, so among equally near land tiles the one met after
          // the shorter sailing wins.
          const float distance = step_distance(q->x(), q->y(), start.x(), start.y());
          if (distance < best) {
            best = distance;
            result = new_edge(p, q);
          }
        }
      }
    }

    const std::int32_t from_steps = coastal_steps_[cell(x, y)];
    const bool even = x % 2 == 0;
    struct STEP {
      std::int32_t dx;
      std::int32_t dy;
      bool allowed;
    };
    // The neighbours depend on the column's parity: the first step from (4, 5) leads to (5, 4),
    // from (5, 5) to (6, 5). Their order sets the queue order and with it the winner among equals.
    // Straight up, an even column stops at row 1, while an odd one may enter row 0.
    const STEP steps[8] = {
        even ? STEP{1, -1, x + 1 < w - 1 && y - 1 >= 0} : STEP{1, 0, x + 1 < w - 1},
        even ? STEP{1, 0, x + 1 < w - 1} : STEP{1, 1, x + 1 < w - 1 && y + 1 < h - 1},
        even ? STEP{-1, 0, x - 1 > 0} : STEP{-1, 1, x - 1 > 0 && y + 1 < h - 1},
        even ? STEP{-1, -1, x - 1 > 0 && y - 1 >= 0} : STEP{-1, 0, x - 1 > 0},
        even ? STEP{0, -1, y - 1 > 0} : STEP{0, -1, y - 1 >= 0},
        STEP{2, 0, x + 2 < w - 1},
        STEP{0, 1, y + 1 < h - 1},
        STEP{-2, 0, x - 2 > 0},
    };
    for (const STEP& s : steps) {
      if (!s.allowed) continue;
      const std::int32_t nx = x + s.dx;
      const std::int32_t ny = y + s.dy;
      // The last row of an odd column holds no tile.
      if (nx % 2 != 0 && ny == h - 1) continue;
      const std::size_t n = cell(nx, ny);
      // Read before the mark is set below; afterwards every tile would look reached and be refused
      // or judged by an outdated step number.
      const bool reached = coastal_reached_[n] == stamp;
      if (!coastal_step_admits(step_limit, x, y, nx, ny, from_steps, reached, coastal_steps_[n])) continue;
      // Marked when queued, not when taken out, so a second neighbour at the same depth does not
      // queue the tile again.
      coastal_reached_[n] = stamp;
      queue.push_back(static_cast<std::int32_t>(n));
      coastal_steps_[n] = from_steps + 1;
    }
  }
  return result;
} catch (...) {
  rescue("calculate_nearest_coastal_position_from_sea_position");
}

}  // namespace qv7
