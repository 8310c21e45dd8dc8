// Tactical threat and defence maps and the threatened city and port lists.
//
// A tactical map routine first collects its evaluated positions column by
// column (x outer, y inner), then sums for each of them, in that order, the
// power-map values of the units around it, each divided by its rounded step
// distance. The sums follow the order of the neighbourhood (the range
// fill's order on land and water, powers 1 to 6 and scan order in the air),
// as a different order could change the last bit of a sum.

#include <cstdlib>

#include "common/ai/ai_combat_calculations.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

bool is_land_unit(const UNIT* unit) { return land_unit_of(unit) != nullptr; }
// Cities in the threat picture: cities, capitals and fortresses.
bool city(const RESOURCE* resource) {
  return resource != nullptr && resource->id() >= RESOURCE::city_id && resource->id() != RESOURCE::fortification_id;
}
bool port(const RESOURCE* resource) { return resource != nullptr && resource->id() == RESOURCE::port_id; }

ref<MAP<float>> zero_power_map(std::int32_t w, std::int32_t h) {
  auto map = std::make_shared<MAP<float>>();
  map->make(w, h);
  return map;
}

// The cells of a power map, which must have the map's size.
const std::vector<float>& power_cells(const ref<MAP<float>>& map, std::int32_t w, std::int32_t h) {
  if (must(map).width() != w || map->height() != h) throw FAILURE("Power map of another size than the map");
  return map->cells();
}

// A rounded distance of 0 takes the value whole.
float share(float power, std::int32_t distance) {
  return power / static_cast<float>(distance == 0 ? 1 : distance);
}

}  // namespace

void AI_COMBAT_CALCULATIONS::calculate_tactical_land_maps() try {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::vector<float>& offence = power_cells(offensive_power_map(), w, h);
  const std::vector<float>& defence = power_cells(defensive_power_map(), w, h);
  const std::int32_t own = side_to_move();
  const std::int32_t other = other_side();
  cells_.clear();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const UNIT* unit = unit_at(x, y);
      const bool evaluated = is_land_unit(unit)
                                 ? alignment_of(unit->control_id()) == own
                                 : city(resource_at(x, y)) &&
                                       alignment_of(must(campaign()->tile_map()->item_at(x, y)).control_id()) == own;
      if (evaluated) cells_.push_back(y * w + x);
    }
  auto threat_map = zero_power_map(w, h);
  auto defence_map = zero_power_map(w, h);
  for (std::int32_t p : cells_) {
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    float threat = 0.0f;
    float guard = 0.0f;
    const auto add = [&](std::int32_t x, std::int32_t y) {
      if (x == px && y == py) return true;
      const UNIT* unit = unit_at(x, y);
      if (!is_land_unit(unit) || U::is_air_unit_id(unit->id())) return true;
      const std::int32_t side = alignment_of(unit->control_id());
      const std::size_t q = static_cast<std::size_t>(y * w + x);
      const std::int32_t distance = round_half_away(step_distance(px, py, x, y));
      if (side == other)
        threat += share(offence[q], distance);
      else if (side == own)
        guard += share(defence[q], distance);
      return true;
    };
    // An empty tile adds nothing: a remembered fill gives only its occupied
    // tiles, in its order.
    if (const RANGE_FILL_CELLS fill = range_fill_cells(px, py, 5, 1, true)) {
      const RANGE_FILL_CELLS occupied = occupied_range_fill_cells(fill);
      for (const std::int32_t q : occupied ? *occupied : *fill) add(q % w, q / w);
    } else {
      range_fill(px, py, 5, 1, true, add);
    }
    threat_map->put_at(threat, px, py);
    defence_map->put_at(guard, px, py);
  }
  set_tactical_land_threat_map(threat_map);
  set_tactical_land_defence_map(defence_map);
} catch (...) {
  rescue("calculate_tactical_land_maps");
}

// The air neighbourhood is that of the air fleet range queries with only
// the own-country test: the air fleets and carriers of each fully active
// major power of a side, power by power (1 to 6), each in scan order, other
// than the one on P, whose strike range reaches P. The units are listed once
// per call instead of once per position and power; a tile farther in rows,
// or in half columns, than the strike range is passed over without walking
// the distance, as the walk takes at least that many steps.
void AI_COMBAT_CALCULATIONS::calculate_tactical_air_maps() try {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::vector<float>& offence = power_cells(offensive_power_map(), w, h);
  const std::vector<float>& defence = power_cells(defensive_power_map(), w, h);
  const std::int32_t own = side_to_move();
  const std::int32_t other = other_side();
  for (auto& units : air_units_) units.clear();
  cells_.clear();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const UNIT* unit = unit_at(x, y);
      if (unit != nullptr && (unit->id() == U::air_fleet_id || unit->id() == U::carrier_id) &&
          is_major_country_id(unit->control_id()))
        air_units_[unit->control_id()].push_back({x, y, unit});
      bool evaluated = false;
      if (unit != nullptr) {
        evaluated = alignment_of(unit->control_id()) == own;
      } else {
        const RESOURCE* resource = resource_at(x, y);
        evaluated = (port(resource) || city(resource)) &&
                    alignment_of(must(campaign()->tile_map()->item_at(x, y)).control_id()) == own;
      }
      if (evaluated) cells_.push_back(y * w + x);
    }
  bool counted[7] = {};
  std::int32_t sides[7] = {};
  for (std::int32_t id = 1; id <= 6; ++id) {
    sides[id] = alignment_of(id);
    counted[id] = activation_of(id) == ALIGN::full_activation;
  }
  auto threat_map = zero_power_map(w, h);
  auto defence_map = zero_power_map(w, h);
  for (std::int32_t p : cells_) {
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    float threat = 0.0f;
    float guard = 0.0f;
    for (std::int32_t id = 1; id <= 6; ++id) {
      if (!counted[id] || (sides[id] != other && sides[id] != own)) continue;
      const bool enemy = sides[id] == other;
      for (const AIR_UNIT& air : air_units_[id]) {
        if (air.x == px && air.y == py) continue;
        const std::int32_t range = must(air.unit->combat_target_info()).sr();
        if (std::abs(air.y - py) > range || (std::abs(air.x - px) + 1) / 2 > range) continue;
        // The step walk is symmetric: one distance serves the reach and the share.
        const std::int32_t distance = round_half_away(step_distance(air.x, air.y, px, py));
        if (distance > range) continue;
        const std::size_t q = static_cast<std::size_t>(air.y * w + air.x);
        if (enemy)
          threat += share(offence[q], distance);
        else
          guard += share(defence[q], distance);
      }
    }
    threat_map->put_at(threat, px, py);
    defence_map->put_at(guard, px, py);
  }
  set_tactical_air_threat_map(threat_map);
  set_tactical_air_defence_map(defence_map);
} catch (...) {
  rescue("calculate_tactical_air_maps");
}

void AI_COMBAT_CALCULATIONS::calculate_tactical_naval_maps() try {
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  const std::vector<float>& offence = power_cells(offensive_power_map(), w, h);
  const std::vector<float>& defence = power_cells(defensive_power_map(), w, h);
  const std::int32_t own = side_to_move();
  const std::int32_t other = other_side();
  cells_.clear();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const UNIT* unit = unit_at(x, y);
      const bool evaluated = unit != nullptr
                                 ? unit->type_id() == TYPE::water_type_id && alignment_of(unit->control_id()) == own
                                 : port(resource_at(x, y)) &&
                                       alignment_of(must(campaign()->tile_map()->item_at(x, y)).control_id()) == own;
      if (evaluated) cells_.push_back(y * w + x);
    }
  auto threat_map = zero_power_map(w, h);
  auto defence_map = zero_power_map(w, h);
  for (std::int32_t p : cells_) {
    const std::int32_t px = p % w;
    const std::int32_t py = p / w;
    float threat = 0.0f;
    // The ship on P defends its own position.
    float guard = defence[static_cast<std::size_t>(p)];
    range_fill(px, py, 5, 2, false, [&](std::int32_t x, std::int32_t y) {
      if (x == px && y == py) return true;
      const UNIT* unit = unit_at(x, y);
      if (unit == nullptr || unit->type_id() != TYPE::water_type_id) return true;
      const std::int32_t side = alignment_of(unit->control_id());
      const std::size_t q = static_cast<std::size_t>(y * w + x);
      const std::int32_t distance = round_half_away(step_distance(px, py, x, y));
      if (side == other)
        threat += share(offence[q], distance);
      else if (side == own)
        guard += share(defence[q], distance);
      return true;
    });
    threat_map->put_at(threat, px, py);
    defence_map->put_at(guard, px, py);
  }
  set_tactical_naval_threat_map(threat_map);
  set_tactical_naval_defence_map(defence_map);
} catch (...) {
  rescue("calculate_tactical_naval_maps");
}

// A threatened place goes before the first entry with a strictly smaller
// threat, so equal threats keep scan order.
ref<POSITION_LIST> AI_COMBAT_CALCULATIONS::threatened_by_map(bool ports, const MAP<float>& threat,
                                                             const MAP<float>& defence) {
  auto list = std::make_shared<POSITION_LIST>();
  list->compare_objects();
  const std::int32_t own = side_to_move();
  cells_.clear();
  keys_.clear();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      const RESOURCE* resource = resource_at(x, y);
      if (resource == nullptr || !(ports ? port(resource) : city(resource))) continue;
      if (alignment_of(must(campaign()->tile_map()->item_at(x, y)).control_id()) != own) continue;
      const float key = threat.item_at(x, y);
      if (!(key > defence.item_at(x, y))) continue;
      std::size_t i = 0;
      while (i < keys_.size() && !(keys_[i] < key)) ++i;
      keys_.insert(keys_.begin() + static_cast<std::ptrdiff_t>(i), key);
      cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(i), y * map_width() + x);
    }
  for (std::int32_t cell : cells_) list->extend(new_map_position(cell % map_width(), cell / map_width()));
  return list;
}

// Appended in scan order, whatever the name of the list says.
ref<POSITION_LIST> AI_COMBAT_CALCULATIONS::threatened_by_adjacency(bool ports, std::int32_t position_movement_type,
                                                                   std::int32_t unit_movement_type) {
  auto list = std::make_shared<POSITION_LIST>();
  list->compare_objects();
  const std::int32_t own = side_to_move();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      const RESOURCE* resource = resource_at(x, y);
      if (resource == nullptr || !(ports ? port(resource) : city(resource))) continue;
      if (alignment_of(must(campaign()->tile_map()->item_at(x, y)).control_id()) != own) continue;
      if (unit_count_around(x, y, position_movement_type, unit_movement_type, true, true, nullptr) >= 1)
        list->extend(new_map_position(x, y));
    }
  return list;
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_threatened_city_by_land_list() try {
  set_sorted_threatened_city_by_land_list(
      threatened_by_map(false, must(tactical_land_threat_map()), must(tactical_land_defence_map())));
} catch (...) {
  rescue("calculate_sorted_threatened_city_by_land_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_threatened_city_by_air_list() try {
  set_sorted_threatened_city_by_air_list(
      threatened_by_map(false, must(tactical_air_threat_map()), must(tactical_air_defence_map())));
} catch (...) {
  rescue("calculate_sorted_threatened_city_by_air_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_threatened_city_by_naval_list() try {
  set_sorted_threatened_city_by_naval_list(threatened_by_adjacency(false, 1, 2));
} catch (...) {
  rescue("calculate_sorted_threatened_city_by_naval_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_threatened_port_by_land_list() try {
  set_sorted_threatened_port_by_land_list(threatened_by_adjacency(true, 2, 1));
} catch (...) {
  rescue("calculate_sorted_threatened_port_by_land_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_threatened_port_by_air_list() try {
  set_sorted_threatened_port_by_air_list(
      threatened_by_map(true, must(tactical_air_threat_map()), must(tactical_air_defence_map())));
} catch (...) {
  rescue("calculate_sorted_threatened_port_by_air_list");
}

void AI_COMBAT_CALCULATIONS::calculate_sorted_threatened_port_by_naval_list() try {
  set_sorted_threatened_port_by_naval_list(
      threatened_by_map(true, must(tactical_naval_threat_map()), must(tactical_naval_defence_map())));
} catch (...) {
  rescue("calculate_sorted_threatened_port_by_naval_list");
}

}  // namespace qv7
