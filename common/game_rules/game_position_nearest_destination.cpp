// Where a computer-moved unit goes this turn on its way to a distant goal.
//
// The reference target T is the farthest point of the shortest path to the
// destination that the unit's action points reach (the destination itself
// when the unit has no path there). The movement list is scanned in its
// order and a position replaces the best only when strictly nearer to T, so
// the first of equals wins. When nothing beat the start, a land unit walks
// its movement path toward T instead, where a later position wins a tie.
// Operational moves are then weighed against the destination itself. Every
// candidate must pass the safety tests of the unit's type, asked cheapest
// first and only once its distance has won. The start is never answered:
// Void tells the caller to leave the unit where it is.

#include <algorithm>
#include <cstdint>
#include <span>

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_edge.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/unit_states.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

// The safety tests a position may have to pass.
enum class SAFETY {
  land_contact,         // no enemy land or naval unit next to it over land
  neutral_border,       // next to a neutral country only on a city, capital or fortress
  land_threat,          // no enemy attacking land unit can reach it
  own_kind_contact,     // no enemy unit of the mover's kind next to it
  sea_contact,          // no enemy land unit next to it over sea
  air_cover,            // an enemy air fleet in range is matched by a friendly one
  air_cover_own,        // the same, counting the friendly power's own air fleets only
  bomber_cover,         // enemy bombers in range are matched by a friendly air fleet
  transport_air_cover,  // enemy air fleets in range are escorts, and matched
  no_air,               // no enemy air fleet in range
  no_bomber,            // no enemy bombers in range
  coastal_battery,      // no enemy or neutral resource next to it over sea
};

using S = SAFETY;

constexpr SAFETY contact_and_border[] = {S::land_contact, S::neutral_border};
constexpr SAFETY contact_border_threat[] = {S::land_contact, S::neutral_border, S::land_threat};
constexpr SAFETY warship_guarded[] = {S::sea_contact, S::own_kind_contact, S::air_cover, S::bomber_cover,
                                      S::coastal_battery};
constexpr SAFETY submarine_guarded[] = {S::sea_contact, S::own_kind_contact, S::no_air, S::no_bomber,
                                        S::coastal_battery};
constexpr SAFETY sea_contact_only[] = {S::sea_contact};
constexpr SAFETY transport_guarded[] = {S::own_kind_contact, S::transport_air_cover, S::bomber_cover,
                                        S::coastal_battery};
constexpr SAFETY ground_moving_guarded[] = {S::own_kind_contact, S::air_cover_own, S::bomber_cover};
constexpr SAFETY ground_operating_guarded[] = {S::own_kind_contact, S::air_cover, S::bomber_cover};

bool ground_type(std::int32_t type) {
  return (type >= U::corps_id && type <= U::paratroops_id) || type == U::tank_group_id || type == U::partisans_id;
}

using TESTS = std::span<const SAFETY>;

// The tests of a position reached by movement; the movement path's tests
// are the same for the types that walk one.
TESTS movement_tests(std::int32_t type, bool threat_checks) {
  if (type == U::hq_id || U::is_air_unit_id(type))
    return threat_checks ? TESTS(contact_border_threat) : TESTS(contact_and_border);
  if (type == U::rockets_id) return contact_and_border;
  if (type >= U::battleship_id && type <= U::carrier_id)
    return threat_checks ? TESTS(warship_guarded) : TESTS(sea_contact_only);
  if (type == U::sub_id) return threat_checks ? TESTS(submarine_guarded) : TESTS(sea_contact_only);
  if (!threat_checks) return {};
  if (U::is_transport_id(type)) return transport_guarded;
  if (ground_type(type)) return ground_moving_guarded;
  return {};
}

// The tests of an operational position. Headquarters always keep out of
// reach of enemy attackers: they operate far behind the front.
TESTS operational_tests(std::int32_t type, bool threat_checks) {
  if (type == U::hq_id) return contact_border_threat;
  if (type == U::rockets_id) return contact_and_border;
  if (U::is_air_unit_id(type)) return threat_checks ? TESTS(contact_border_threat) : TESTS(contact_and_border);
  if (ground_type(type) && threat_checks) return ground_operating_guarded;
  return {};
}

bool same_place(const MAP_POSITION& a, const MAP_POSITION& b) { return a.x() == b.x() && a.y() == b.y(); }

}  // namespace

ref<MAP_POSITION> GAME::calculate_position_nearest_desired_destination_position(
    const ref<MAP_POSITION>& start_position, const ref<MAP_POSITION>& destination_position,
    const ref<EDGE_LIST>& movement_list, const ref<POSITION_LIST>& operate_list, std::int32_t extra_range,
    std::int32_t operate_radius, bool threat_checks, bool any_distance) try {
  const MAP_POSITION& start = must(start_position);
  const MAP_POSITION& destination = must(destination_position);
  EDGE_LIST& movements = must(movement_list);
  POSITION_LIST& operations = must(operate_list);
  // Copied: the reach tests of the threat checks empty a map slot for a while.
  const ref<UNIT> unit = campaign()->unit_map()->item_at(start.x(), start.y());
  const UNIT& u = must(unit);
  const std::int32_t type = u.id();
  const bool land_unit = dynamic_cast<const LAND_UNIT*>(&u) != nullptr;
  const TILE* destination_tile = tile_at(destination.x(), destination.y());
  const bool neutral_destination = destination_tile != nullptr && destination_tile->control_id() == neutral_id;
  const MAP<std::int32_t>& land_regions = must(land_connection_map());
  const MAP<std::int32_t>& naval_regions = must(naval_connection_map());

  auto distance_by_kind = [&](const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& to) {
    if (!land_unit) return calculate_distance_between_naval_positions(from, to);
    if (U::is_air_unit_id(type)) return calculate_distance_between_positions(from, to);
    return calculate_distance_between_land_positions(from, to, true, neutral_destination);
  };
  // Whether distance_by_kind can answer less than bound: the searches of
  // places too far to win are skipped.
  auto may_be_nearer = [&](const MAP_POSITION& from, const MAP_POSITION& to, float bound) {
    if (!land_unit) return naval_distance_may_be_below(from.x(), from.y(), to.x(), to.y(), bound);
    if (U::is_air_unit_id(type)) return true;
    return land_distance_may_be_below(from.x(), from.y(), to.x(), to.y(), true, bound);
  };

  // A position without a tile (the last row of an odd column) is never a
  // place to move to, whatever list names it.
  auto has_tile = [&](const MAP_POSITION& position) { return tile_at(position.x(), position.y()) != nullptr; };

  auto passes = [&](const ref<MAP_POSITION>& position, SAFETY test) {
    switch (test) {
      case S::land_contact:
        return !adjacent_units(1, position, 1, 1, true, false) && !adjacent_units(1, position, 1, 2, true, false);
      case S::neutral_border: {
        if (!adjacent_neutral_tile(position, 1)) return true;
        const RESOURCE* resource = resource_at(position->x(), position->y());
        return resource != nullptr && (resource->id() == RESOURCE::city_id || resource->id() == RESOURCE::capital_id ||
                                       resource->id() == RESOURCE::fortress_id);
      }
      case S::land_threat:
        for (std::int32_t attacker : attacking_types)
          if (enemy_units_within_range_of_position(1, position, attacker, 1.0f, true, true)) return false;
        return true;
      case S::own_kind_contact:
        return !adjacent_units(1, position, u.type_id(), u.type_id(), true, false);
      case S::sea_contact:
        return !adjacent_units(1, position, 2, 1, true, false);
      case S::air_cover:
      case S::air_cover_own:
        return !enemy_air_fleet_within_range_of_position(position, true, false, false, false, false) ||
               friendly_air_fleet_within_range_of_position(position, true, false, false, false,
                                                           test == S::air_cover_own);
      case S::bomber_cover:
        return !enemy_bomber_within_range_of_position(position, true, false, false) ||
               friendly_air_fleet_within_range_of_position(position, true, false, false, false, false);
      case S::transport_air_cover:
        return !enemy_air_fleet_within_range_of_position(position, true, false, false, false, false) ||
               (enemy_air_fleet_within_range_of_position(position, true, false, false, false, true) &&
                friendly_air_fleet_within_range_of_position(position, true, false, false, false, false));
      case S::no_air:
        return !enemy_air_fleet_within_range_of_position(position, true, false, false, false, false);
      case S::no_bomber:
        return !enemy_bomber_within_range_of_position(position, true, false, false);
      case S::coastal_battery:
        return !adjacent_resource(position, 2, true, true);
    }
    return false;
  };
  auto acceptable = [&](const ref<MAP_POSITION>& position, TESTS tests) {
    for (SAFETY test : tests)
      if (!passes(position, test)) return false;
    return true;
  };

  // The reference target: as far along the shortest path as the action
  // points go.
  // A search that did not reach the destination leaves the destination as
  // the target.
  ref<MAP_POSITION> reach;
  if (land_unit) {
    if (land_regions.item_at(start.x(), start.y()) == land_regions.item_at(destination.x(), destination.y()))
      reach = calculate_land_path_reach(start_position, destination_position, unit, true, true, true, false,
                                        u.action_points());
  } else if (naval_regions.item_at(start.x(), start.y()) ==
             naval_regions.item_at(destination.x(), destination.y())) {
    reach = calculate_naval_path_reach(start_position, destination_position, unit, false, true, false, false,
                                       u.action_points());
  }
  const ref<MAP_POSITION> target = reach ? reach : destination_position;

  const float start_distance = distance_by_kind(start_position, target);
  float best_distance = any_distance ? 1000.0f : start_distance;
  ref<MAP_POSITION> best = start_position;
  const bool ordinary_move =
      extra_range == 0 || static_cast<float>(u.action_points() + extra_range) <= start_distance;

  if (ordinary_move) {
    const TESTS tests = movement_tests(type, threat_checks);
    for (movements.start(); !movements.is_empty() && !movements.after(); movements.forth()) {
      const ref<MAP_POSITION>& q = must(movements.item()).node2();
      const std::int32_t qx = must(q).x();
      const std::int32_t qy = q->y();
      if (!has_tile(*q) || unit_at(qx, qy) != nullptr) continue;
      const ref<RESOURCE>& resource = campaign()->resource_map()->item_at(qx, qy);
      if (resource && !friendly_resource(resource, q) &&
          !(enemy_resource(resource, q) && resource->id() != RESOURCE::port_id))
        continue;
      if (!may_be_nearer(*q, *target, best_distance)) continue;
      const float d = distance_by_kind(q, target);
      if (d < best_distance && acceptable(q, tests)) {
        best = q;
        best_distance = d;
      }
    }
  }

  const ref<UNIT> destination_unit = campaign()->unit_map()->item_at(destination.x(), destination.y());
  if (same_place(*best, start) && ordinary_move && !(destination_unit && friendly_unit(destination_unit)) &&
      u.type_id() == TYPE::land_type_id && !U::is_air_unit_id(type) && !prepared_paratroops(u) &&
      !fortifying_engineers(u)) {
    // The walk along the land path list, read from the search itself.
    if (const ref<POSITION_LIST> walk = land_path_walk_restricted_by_action_points(
            unit, start_position, target, true, true, true, true, neutral_destination, options()->fog_of_war())) {
      const TESTS tests = movement_tests(type, threat_checks);
      for (const ref<MAP_POSITION>& r : walk->items()) {
        if (!has_tile(must(r))) continue;
        const float d = calculate_distance_between_positions(r, target);
        if (d <= best_distance && acceptable(r, tests)) {
          best = r;
          best_distance = d;
        }
      }
    }
  }

  ref<MAP_POSITION> operational_best;
  if (land_unit && !operations.is_empty()) {
    if (any_distance) best_distance = 1000.0f;
    const TESTS tests = operational_tests(type, threat_checks);
    for (operations.start(); !operations.after(); operations.forth()) {
      const ref<MAP_POSITION>& r = operations.item();
      if (!has_tile(must(r))) continue;
      if (operate_radius != 0 &&
          calculate_distance_between_positions(r, destination_position) > static_cast<float>(operate_radius))
        continue;
      // Neither test below passes at a distance of the larger bound or more,
      // and the movement list (whose cursor the second moves) is not asked.
      const float bound = same_place(*best, start) ? std::max(start_distance, best_distance) : best_distance;
      if (!land_distance_may_be_below(r->x(), r->y(), destination.x(), destination.y(), true, bound)) continue;
      const float d = calculate_distance_between_land_positions(r, destination_position, true, neutral_destination);
      const bool considered = (d < start_distance && same_place(*best, start)) ||
                              (d < best_distance && !edge_list_has_map_position(movement_list, r));
      if (considered && acceptable(r, tests)) {
        operational_best = r;
        best_distance = d;
      }
    }
  }

  const bool best_is_start = same_place(*best, start);
  if (operational_best &&
      (best_is_start || operate_radius == 0 ||
       !position_within_range_of_other_position(best, operational_best, operate_radius, 1)) &&
      calculate_distance_between_land_positions(operational_best, destination_position, true, neutral_destination) <
          calculate_distance_between_land_positions(best, destination_position, true, neutral_destination))
    return operational_best;
  return best_is_start ? nullptr : best;
} catch (...) {
  rescue("calculate_position_nearest_desired_destination_position");
}

}  // namespace qv7
