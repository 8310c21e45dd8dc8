// Targets within a unit's reach, and the places of the war on convoys.

#include "common/ai/ai_position_calculations.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/convoy_event.hpp"
#include "common/model/country.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/raider_edge.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/unit.hpp"

namespace qv7 {

namespace {
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

// Plans whose goal a unit may take: the offensive and amphibious build-ups
// and plans.
bool capturable_plan(std::int32_t id) {
  return id == PLAN::build_up_offensive_plan || id == PLAN::build_up_amphibious_plan ||
         id == PLAN::build_up_amphibious_minor_plan || id == PLAN::offensive_plan || id == PLAN::amphibious_plan ||
         id == PLAN::amphibious_minor_plan;
}

}  // namespace

// The receiving country must be of the given alignment, while the sender may be of another one if
// it has surrendered. A convoy from a surrendered country to a country of side A therefore still
// counts as A's.
bool AI_POSITION_CALCULATIONS::convoy_of_side(const CONVOY_EVENT& convoy, std::int32_t alignment) const {
  const COUNTRY& sender = campaign()->country(convoy.country_id());
  return alignment_of(convoy.transfer_id()) == alignment && (sender.alignment() == alignment || sender.surrendered());
}

// The left, right and bottom edges belong to the frame entirely, the top row only at even x. On a
// map 10 wide and 8 high, (4, 0) and (5, 7) are in the frame but (5, 0) is not.
bool AI_POSITION_CALCULATIONS::convoy_route_frame(std::int32_t x, std::int32_t y) const {
  return x == 0 || x == map_width() - 1 || y == map_height() - 1 || (x % 2 == 0 && y == 0);
}

// Plans are tried in list order and the first usable goal wins, whatever its distance. The walk
// uses the plan list's own cursor, which stays on the matching plan, or after the list when none
// matched.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_capturable_goal_position(const ref<EDGE_LIST>& edge_list) try {
  must(edge_list);
  auto& plans = must(campaign()->plan_event_list());
  for (plans.start(); !plans.is_empty() && !plans.after(); plans.forth()) {
    const PLAN_EVENT& plan = must(plans.item());
    if (!capturable_plan(plan.id())) continue;
    // Only the first goal of a plan is considered. If it is occupied or out of reach, the search
    // passes to the next plan.
    const ref<MAP_POSITION>& goal = must(plan.goal_position_list()).first();
    if (unit_at(must(goal).x(), goal->y()) == nullptr && edge_list_has_map_position(edge_list, goal)) return goal;
  }
  return nullptr;
} catch (...) {
  rescue("calculate_capturable_goal_position");
}

// The end node of each edge is a tile the unit can reach. The first unoccupied enemy city, capital
// or fortress in edge order is returned, which need not be the nearest.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_capturable_city_position(const ref<EDGE_LIST>& edge_list) try {
  EDGE_LIST& edges = must(edge_list);
  for (edges.start(); !edges.is_empty() && !edges.after(); edges.forth()) {
    const ref<MAP_POSITION>& p = must(edges.item()).node2();
    const RESOURCE* resource = resource_at(must(p).x(), p->y());
    if (resource == nullptr || unit_at(p->x(), p->y()) != nullptr || !side_place(p->x(), p->y(), true)) continue;
    if (resource->id() == RESOURCE::city_id || resource->id() == RESOURCE::capital_id ||
        resource->id() == RESOURCE::fortress_id)
      return p;
  }
  return nullptr;
} catch (...) {
  rescue("calculate_capturable_city_position");
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_capturable_resource_position(
    const ref<EDGE_LIST>& edge_list) try {
  // The first edge's end node is taken as the unit's own position, so the list must begin with
  // that edge.
  const ref<MAP_POSITION>& own = must(must(edge_list).first()).node2();
  // Oil first, then mines; only the place the neighbour query names counts.
  for (std::int32_t kind : {1, 2}) {
    if (!adjacent_resource_type(own, 1, kind, 0, true)) continue;
    const ref<MAP_POSITION> place = adjacent_resource_type_position(own, 1, kind, 0, true);
    if (place && edge_list_has_map_position(edge_list, place)) return place;
  }
  return nullptr;
} catch (...) {
  rescue("calculate_capturable_resource_position");
}

// The strike range is asked for by position alone, so the striking unit has to stand on that tile
// in the unit map when this is called. calculate_best_unload_position puts it there for each
// trial.
bool AI_POSITION_CALCULATIONS::enemy_within_strike_range(const ref<MAP_POSITION>& position) {
  const ref<POSITION_LIST> strikes = calculate_unit_strike_range_list(position);
  for (const auto& s : strikes->items())
    if (const ref<UNIT>& target = campaign()->unit_map()->item_at(must(s).x(), s->y()); target && enemy_unit(target))
      return true;
  return false;
}

// Tries three choices in order: a capturable plan goal, staying put when an enemy can already be
// struck from here, and then the first free reachable tile from which one could be struck. Null
// means that none of them fits.
ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_best_unload_position(const ref<MAP_POSITION>& position,
                                                                           const ref<EDGE_LIST>& edge_list) try {
  const MAP_POSITION& p = must(position);
  // Held by value, so the unit stays alive however the map cells change during the trials below.
  const ref<UNIT> unit = campaign()->unit_map()->item_at(p.x(), p.y());
  if (ref<MAP_POSITION> goal = calculate_capturable_goal_position(edge_list)) return goal;
  EDGE_LIST& edges = must(edge_list);
  const ref<MAP_POSITION>& own = must(edges.first()).node2();
  // A coastal tile is no place to stop: the unit could be struck from the sea.
  if (enemy_within_strike_range(own) && !adjacent_tile_type(own, 1, 2, false)) return own;
  MAP<ref<UNIT>>& units = must(campaign()->unit_map());
  // The goal search above may have moved this list's cursor, so the walk starts afresh.
  for (edges.start(); !edges.is_empty() && !edges.after(); edges.forth()) {
    const ref<MAP_POSITION>& q = must(edges.item()).node2();
    // Occupied tiles must be skipped before the trial, because the trial overwrites the cell and
    // afterwards clears it; a unit standing there would be lost from the map.
    if (unit_at(must(q).x(), q->y()) != nullptr) continue;
    bool strikes = false;
    units.put_at(unit, q->x(), q->y());
    try {
      strikes = enemy_within_strike_range(q);
    } catch (...) {
      // The cell was empty before the trial, so null restores it. This has to happen on a throw as
      // well, or the unit would remain on the map twice.
      units.put_at(nullptr, q->x(), q->y());
      throw;
    }
    units.put_at(nullptr, q->x(), q->y());
    if (strikes && !adjacent_tile_type(q, 1, 2, false)) return q;
  }
  return nullptr;
} catch (...) {
  rescue("calculate_best_unload_position");
}

ref<MAP_POSITION> AI_POSITION_CALCULATIONS::calculate_nearest_convoy_port_position(const ref<MAP_POSITION>& position,
                                                                                   const ref<UNIT>& unit) try {
  const MAP_POSITION& p = must(position);
  const std::int32_t unit_side = alignment_of(must(unit).country_id());
  float best = 1000.0f;
  ref<MAP_POSITION> result;
  for (const auto& convoy_ref : must(active_convoy_event_list()).items()) {
    const CONVOY_EVENT& convoy = must(convoy_ref);
    // Looks at the other side's convoys, but passes over those whose sending country shares the
    // unit's alignment. Such a pair can occur because a surrendered sender need not be of the
    // receiver's side.
    if (!convoy_of_side(convoy, other_side()) || unit_side == alignment_of(convoy.country_id())) continue;
    // The source is measured first and only a strictly smaller distance replaces it, so when both
    // ends are 4 away the source is kept.
    for (const ref<MAP_POSITION>& end : {convoy.source_position(), convoy.destination_position()}) {
      const float distance = step_distance(p.x(), p.y(), must(end).x(), end->y());
      if (distance < best) {
        best = distance;
        result = end;
      }
    }
  }
  return result;
} catch (...) {
  rescue("calculate_nearest_convoy_port_position");
}

// Looks for the point of a friendly convoy route nearest to the hunter that has a visible enemy
// submarine in range. The result carries the submarine's position and the two ends of the convoy,
// not the route point itself. The naval connection map is read as it stands, so it must have been
// calculated beforehand.
ref<RAIDER_EDGE> AI_POSITION_CALCULATIONS::calculate_nearest_convoy_raider_position(
    const ref<MAP_POSITION>& position) try {
  const MAP_POSITION& hunter = must(position);
  const bool fog = options()->fog_of_war();
  std::vector<ref<MAP_POSITION>> raiders;
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      const ref<UNIT>& unit = campaign()->unit_map()->item_at(x, y);
      // An empty cell gives a null pointer, and dynamic_cast of null is null, so empty cells and
      // other unit types drop out through the same test.
      const auto* sub = dynamic_cast<const SUB*>(unit.get());
      if (sub == nullptr || activation_of(sub->country_id()) != ALIGN::full_activation || !enemy_unit(unit)) continue;
      // A silent submarine is not seen under fog of war.
      if (fog && sub->mode() == SUB::sub_silent_mode) continue;
      raiders.push_back(new_map_position(x, y));
    }

  const MAP<std::int32_t>& naval = must(naval_connection_map());
  const std::int32_t hunter_region = naval.item_at(hunter.x(), hunter.y());
  const auto& convoys = must(active_convoy_event_list());
  const auto& routes = must(active_convoy_event_path_list());
  float best = 1000.0f;
  ref<RAIDER_EDGE> result;
  // The convoy and path lists run in parallel: path i belongs to convoy i, counted from 1.
  // Distance 0 ends the search, since no later point could be strictly nearer.
  for (std::int32_t i = 1; i <= convoys.count() && best != 0.0f; ++i) {
    const CONVOY_EVENT& convoy = must(convoys.i_th(i));
    if (!convoy_of_side(convoy, side_to_move())) continue;
    const std::int32_t sender_side = alignment_of(convoy.country_id());
    for (const auto& q : must(routes.i_th(i)).items()) {
      if (best == 0.0f) break;
      // Route points on the map frame, or in a naval region other than the hunter's, are passed
      // over.
      if (convoy_route_frame(must(q).x(), q->y()) || naval.item_at(q->x(), q->y()) != hunter_region) continue;
      ref<MAP_POSITION> raider;
      for (const auto& r : raiders) {
        // Each stored position came from a cell holding a submarine, and the unit map is not
        // changed in between, so the unit here is not null.
        if (alignment_of(unit_at(r->x(), r->y())->country_id()) == sender_side) continue;
        // The first raider in scan order that is in range is taken, even if another one is closer
        // to the route point.
        if (position_within_range_of_other_position(r, q, 1, 2)) {
          raider = r;
          break;
        }
      }
      if (!raider) continue;
      // Measured from the hunter to the route point, not to the raider, so the raider reported may
      // not be the one nearest to the hunter.
      const float distance = step_distance(hunter.x(), hunter.y(), q->x(), q->y());
      if (distance < best) {
        best = distance;
        result = std::make_shared<RAIDER_EDGE>();
        result->make(raider, convoy.source_position(), convoy.destination_position());
      }
    }
  }
  return result;
} catch (...) {
  rescue("calculate_nearest_convoy_raider_position");
}

}  // namespace qv7
