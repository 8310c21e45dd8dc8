// Where the computer places a unit it has just bought: among the allowed
// placements that are safe for the unit's type, nearest to the desired
// position first (equal distances in the placement list's order), the one
// with the strongest resource on or beside it; a later candidate must be
// strictly stronger. A land unit goes into a free city or capital beside
// the chosen tile, a naval unit into a free port beside it.

#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/resource.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/game_rules/game.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

bool placement_listed(const POSITION_LIST& list, const MAP_POSITION& position) {
  for (const auto& item : list.items())
    if (item && item->x() == position.x() && item->y() == position.y()) return true;
  return false;
}

}  // namespace

ref<MAP_POSITION> GAME::calculate_placement_position_nearest_desired_purchase_position(
    const ref<UNIT>& unit_ref, const ref<MAP_POSITION>& desired_position, const ref<POSITION_LIST>& placement_list) try {
  const UNIT& unit = must(unit_ref);
  const MAP_POSITION& desired = must(desired_position);
  const CAMPAIGN& c = *campaign();
  const std::int32_t id = unit.id();

  auto safe = [&](const ref<MAP_POSITION>& q) {
    if (id == U::hq_id || U::is_air_unit_id(id)) {
      for (const std::int32_t type :
           {U::corps_id, U::army_id, U::engineers_id, U::paratroops_id, U::tank_group_id, U::partisans_id})
        if (enemy_units_within_range_of_position(1, q, type, 1.0f, true, true)) return false;
      return !enemy_air_fleet_within_range_of_position(q, false, false, false, false, true) ||
             friendly_air_fleet_within_range_of_position(q, true, false, false, false, true);
    }
    if (id == U::rockets_id) return !adjacent_units(1, q, 1, 1, true, true) && !adjacent_units(1, q, 1, 2, true, true);
    if (unit.type_id() == TYPE::water_type_id)
      return !placement_listed(*sorted_threatened_port_by_air_list(), *q) &&
             !placement_listed(*sorted_threatened_port_by_land_list(), *q) &&
             !placement_listed(*sorted_threatened_port_by_naval_list(), *q);
    return true;
  };

  // Step 1: the safe placements, nearest first; a new one goes before the
  // first that lies strictly farther.
  std::vector<std::pair<float, ref<MAP_POSITION>>> candidates;
  for (const auto& q : must(placement_list).items()) {
    must(q);
    if (!safe(q)) continue;
    const float distance = step_distance(q->x(), q->y(), desired.x(), desired.y());
    auto at = candidates.begin();
    while (at != candidates.end() && at->first <= distance) ++at;
    candidates.insert(at, {distance, q});
  }

  // Step 2: the strongest resource on or beside a candidate.
  const bool land = unit.type_id() == TYPE::land_type_id;
  const bool side = enemy_unit(unit_ref);
  std::int32_t best = 0;
  ref<MAP_POSITION> result;
  for (const auto& [distance, q] : candidates) {
    const RESOURCE* on = c.resource_map()->item_at(q->x(), q->y()).get();
    ref<MAP_POSITION> beside;
    if (on == nullptr) {
      if (land) {
        if (adjacent_resource_type(q, 1, 3, 0, side))
          beside = adjacent_resource_type_position(q, 1, 3, 0, side);
        else if (adjacent_resource_type(q, 1, 4, 0, side))
          beside = adjacent_resource_type_position(q, 1, 4, 0, side);
      } else if (adjacent_resource_type(q, 2, 0, 0, side)) {
        beside = adjacent_resource_type_position(q, 2, 0, 0, side);
      }
    }
    const RESOURCE* resource = on != nullptr ? on : beside ? c.resource_map()->item_at(beside->x(), beside->y()).get()
                                                           : nullptr;
    const std::int32_t value = resource != nullptr ? resource->strength() : 5;
    if (value <= best) continue;
    best = value;
    result = q;
    if (on != nullptr) continue;
    // Into a free place beside the tile: a land unit tries the city, then
    // the capital; a naval unit the port.
    auto free_beside = [&](std::int32_t kind) -> ref<MAP_POSITION> {
      if (!adjacent_resource_type(q, land ? TYPE::land_type_id : TYPE::water_type_id, kind, 0, side)) return nullptr;
      ref<MAP_POSITION> p =
          adjacent_resource_type_position(q, land ? TYPE::land_type_id : TYPE::water_type_id, kind, 0, side);
      return p && c.unit_map()->item_at(p->x(), p->y()) == nullptr ? p : nullptr;
    };
    if (land) {
      if (ref<MAP_POSITION> city = free_beside(3))
        result = city;
      else if (ref<MAP_POSITION> capital = free_beside(4))
        result = capital;
    } else if (ref<MAP_POSITION> port = free_beside(0)) {
      result = port;
    }
  }
  return result;
} catch (...) {
  rescue("calculate_placement_position_nearest_desired_purchase_position");
}

}  // namespace qv7
