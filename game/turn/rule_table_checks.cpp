#include "game/turn/rule_table_checks.hpp"

#include <cstdint>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/weather.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/rules/value_ranges.hpp"
#include "game/turn/event_field_checks.hpp"

namespace qv7::game {

namespace {

using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

template <class T>
std::string length_fault(const ref<GAME_LIST<T>>& list, const char* table, std::int32_t expected) {
  const std::int32_t count = list ? list->count() : 0;
  if (count >= expected) return {};
  return "the " + std::string(table) + " table has " + std::to_string(count) + " entries, " +
         std::to_string(expected) + " expected";
}

std::string tables_fault(const CAMPAIGN& c) {
  using RANGES = VALUE_RANGES;
  // The lengths the rules index come first: the value checks read the entries.
  if (std::string f = length_fault(c.movement_cost_list(), "movement-cost", RANGES::movement_cost_count); !f.empty()) {
    return f;
  }
  if (std::string f = length_fault(c.terrain_defence_list(), "terrain-defence", RANGES::terrain_defence_count);
      !f.empty()) {
    return f;
  }
  if (std::string f = length_fault(c.resource_mpp_list(), "resource-production", RANGES::resource_kind_count);
      !f.empty()) {
    return f;
  }
  for (const std::string& f : {VALUE_RANGES::terrain_defence_fault(*c.terrain_defence_list()),
                               VALUE_RANGES::movement_costs_fault(*c.movement_cost_list()),
                               VALUE_RANGES::production_values_fault(*c.resource_mpp_list()),
                               VALUE_RANGES::economy_fault(*c.economy())})
    if (!f.empty()) return f;
  if (!c.weather_zone_list()) return "the weather zones are missing";
  std::int32_t number = 0;
  for (const ref<WEATHER>& zone : c.weather_zone_list()->items())
    if (std::string f = weather_zone_fault(zone, ++number); !f.empty()) return f;
  return {};
}

std::string unit_fault(const CAMPAIGN& c, const UNIT& unit, const std::string& name) {
  return VALUE_RANGES::unit_fault(c, unit, name);
}

std::string country_id_fault(const std::string& what, std::int32_t id) {
  return out_of_range(what, id, 0, COUNTRY_ID_CONSTANTS::last_country_id);
}

// Whether the tile's owner and controller are countries, not the sea: the
// resource texts, the defence of a resource, the capitals' occupiers and
// the war log look both up.
bool tile_of_countries(const TILE& tile) {
  return tile.country_id() != COUNTRY_ID_CONSTANTS::sea_id && tile.control_id() != COUNTRY_ID_CONSTANTS::sea_id;
}

// The cell's own fault, its unit aside; at names the cell.
std::string cell_own_fault(const CAMPAIGN& c, std::int32_t x, std::int32_t y, const std::string& at) {
  const TILE& tile = *c.tile_map()->item_at(x, y);
  for (const std::string& f : {VALUE_RANGES::tile_fault(tile, at),
                               VALUE_RANGES::terrain_fault(c.terrain_map()->item_at(x, y), "terrain", at),
                               VALUE_RANGES::terrain_fault(c.river_map()->item_at(x, y), "river", at)})
    if (!f.empty()) return f;
  if (const ref<RESOURCE>& resource = c.resource_map()->item_at(x, y)) {
    if (std::string f = VALUE_RANGES::resource_fault(*resource, at); !f.empty()) return f;
    if (!tile_of_countries(tile)) return "the resource" + at + " lies at sea";
  }
  // The nationality of the unit that took the tile: a surrender hands the
  // tiles it names back to their owner's capital, which the sea has none of.
  const std::int32_t taken_by = c.control_map()->item_at(x, y);
  if (std::string f = country_id_fault("the nationality that took the tile" + at, taken_by); !f.empty()) return f;
  if (taken_by != COUNTRY_ID_CONSTANTS::sea_id && tile.country_id() == COUNTRY_ID_CONSTANTS::sea_id)
    return "the sea" + at + " was taken by country " + std::to_string(taken_by);
  return {};
}

std::string cell_fault(const CAMPAIGN& c, std::int32_t x, std::int32_t y, const UNIT_RULE_JUDGE& judge) {
  // The cell is named only for a fault: the checks pass or fail whatever
  // the name.
  if (!cell_own_fault(c, x, y, std::string()).empty()) return cell_own_fault(c, x, y, at_position(x, y));
  if (const ref<UNIT>& unit = c.unit_map()->item_at(x, y)) return judge(*unit, x, y);
  return {};
}

template <class LIST>
std::string positions_fault(const CAMPAIGN& c, const ref<LIST>& list, const std::string& what) {
  if (!list) return what + " are missing";
  for (const ref<MAP_POSITION>& p : list->items())
    if (!p || !c.tile_map()->valid_position(p->x(), p->y())) return what + " name a place off the map";
  return {};
}

// A unit held off the map (queued, at sea on a loop, waiting for its
// country to join) is put on the map as it is: its values, kind and
// picture are those of a unit on the map.
std::string held_unit_fault(const CAMPAIGN& c, const UNIT& unit, const std::string& name) {
  if (std::string f = CAMPAIGN_CONSISTENCY::unit_fault(unit, name); !f.empty()) return f;
  if (std::string f = out_of_range("the picture of " + name, unit.index(), 1, unit_picture_count); !f.empty())
    return f;
  return unit_fault(c, unit, name);
}

// The ships at sea on a naval loop: their starts, finishes and waypoints
// on the map, each carried unit sound.
std::string naval_loops_fault(const CAMPAIGN& c) {
  if (!c.naval_loop_list()) return "the naval loops are missing";
  for (const ref<NAVAL_LOOP>& loop : c.naval_loop_list()->items()) {
    if (!loop || !loop->unit_list()) return "a naval loop is empty";
    for (const std::string& f : {positions_fault(c, loop->start_list(), "the starts of a naval loop"),
                                 positions_fault(c, loop->finish_list(), "the finishes of a naval loop")})
      if (!f.empty()) return f;
    for (const ref<NAVAL_LOOP_STRUCT>& ship : loop->unit_list()->items()) {
      if (!ship || !ship->unit()) return "a naval loop carries an empty entry";
      // A ship without waypoints has none.
      if (ship->waypoint_list())
        if (std::string f = positions_fault(c, ship->waypoint_list(), "the waypoints of a naval loop"); !f.empty())
          return f;
      // The arrival puts the ship on a sea tile.
      if (std::string f = held_unit_fault(c, *ship->unit(), "a unit on a naval loop"); !f.empty()) return f;
      if (ship->unit()->type_id() != TYPE::water_type_id) return "a unit on a naval loop is not a ship";
    }
  }
  return {};
}

// The units a country brings when it joins a side, and whose places the
// game start clears while it stays out.
std::string initial_units_fault(const CAMPAIGN& c, const COUNTRY& country, const std::string& name) {
  if (!country.initial_units_list()) return "the initial units of " + name + " are missing";
  for (const ref<DATA_MAP_ENTRY>& entry : country.initial_units_list()->items()) {
    if (!entry || !c.tile_map()->valid_position(entry->x(), entry->y()))
      return "an initial unit of " + name + " stands off the map";
    const auto* unit = dynamic_cast<const UNIT*>(entry->object().get());
    if (unit == nullptr) return "an initial unit of " + name + " is not a unit";
    if (std::string f = held_unit_fault(c, *unit, "an initial unit of " + name); !f.empty()) return f;
  }
  return {};
}

template <class LIST>
std::string country_positions_fault(const CAMPAIGN& c, const ref<LIST>& list, const std::string& what) {
  if (std::string f = positions_fault(c, list, what); !f.empty()) return f;
  for (const ref<MAP_POSITION>& p : list->items())
    if (!tile_of_countries(*c.tile_map()->item_at(p->x(), p->y()))) return what + " name a place at sea";
  return {};
}

// A scripted unit takes its type, name, strength and experience from the
// event's entry, the rest from its country's prototype.
std::string unit_event_units_fault(const CAMPAIGN& c) {
  if (!c.unit_event_list()) return {};
  for (const ref<UNIT_EVENT>& event : c.unit_event_list()->items()) {
    if (!event || !event->unit_list()) continue;
    for (const ref<UNIT>& unit : event->unit_list()->items()) {
      if (!unit) continue;
      for (const std::string& f : {out_of_range("the strength of a unit of a unit event", unit->strength(), 0, 15),
                                   unit->experience() >= 0.0f && unit->experience() <= 5.0f
                                       ? std::string()
                                       : "the experience of a unit of a unit event is out of 0 to 5"})
        if (!f.empty()) return f;
    }
  }
  return {};
}

std::string country_fault(const CAMPAIGN& c, const COUNTRY& country) {
  const std::string name = "country " + std::to_string(country.id());
  for (const std::string& f :
       {out_of_range("the side of " + name, country.alignment(), ALIGN::neutral_alignment, ALIGN::allied_alignment),
        VALUE_RANGES::modifiers_fault(VALUE_RANGES::modifiers_of(country), name),
        VALUE_RANGES::flags_fault(country.build_flag(), country.scorched_earth_flag(), name),
        country_id_fault("the occupier of " + name, country.occupier_id()),
        country_id_fault("the Allied parent of " + name, country.allied_parent_id()),
        country_id_fault("the Axis parent of " + name, country.axis_parent_id()),
        country_positions_fault(c, country.capitals_list(), "the capitals of " + name),
        country_positions_fault(c, country.industrial_centers_list(), "the industrial centres of " + name)})
    if (!f.empty()) return f;
  // A country's research and diplomacy, where it has them, the ratings of
  // the headquarters it buys, its prices, build limits and production
  // delays, and the base of every unit's combat values.
  if (country.research())
    if (std::string f = VALUE_RANGES::research_fault(*country.research(), name); !f.empty()) return f;
  if (country.diplomacy())
    if (std::string f = VALUE_RANGES::diplomacy_fault(*country.diplomacy(), name); !f.empty()) return f;
  if (const ref<UNIT_BUILD_STRUCT>& build = country.unit_build_info()) {
    for (const std::string& f : {VALUE_RANGES::headquarters_ratings_fault(*build, name),
                                 VALUE_RANGES::costs_fault(build->cost_array().get(), name),
                                 VALUE_RANGES::limits_fault(build->limit_array().get(), name)})
      if (!f.empty()) return f;
    if (build->delay_array())
      if (std::string f = VALUE_RANGES::delays_fault(*build->delay_array(), name); !f.empty()) return f;
  }
  if (std::string f = VALUE_RANGES::combat_table_fault(country.combat_target_info(), name); !f.empty()) return f;
  if (!country.production_list()) return "the production queue of " + name + " is missing";
  for (const ref<PRODUCTION_STRUCT>& order : country.production_list()->items()) {
    if (!order || !order->unit() || !order->date()) return "the production queue of " + name + " has an empty order";
    if (std::string f = held_unit_fault(c, *order->unit(), "a unit in production for " + name); !f.empty())
      return f;
  }
  return initial_units_fault(c, country, name);
}

}  // namespace

std::string weather_zone_fault(const ref<WEATHER>& zone, std::int32_t number) {
  return VALUE_RANGES::weather_zone_fault(zone, number);
}

std::string unit_rule_fault(const CAMPAIGN& campaign, const UNIT& unit, const std::string& name) {
  return unit_fault(campaign, unit, name);
}

std::string out_of_range(const std::string& what, std::int32_t value, std::int32_t first, std::int32_t last) {
  return VALUE_RANGES::out_of_range(what, value, first, last);
}

std::string at_position(std::int32_t x, std::int32_t y) {
  return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

RULE_TABLE_PARTS rule_table_parts(const CAMPAIGN& c) {
  RULE_TABLE_PARTS parts;
  parts.before_map = tables_fault(c);
  if (parts.before_map.empty()) parts.before_map = event_field_fault(c);
  if (std::string f = naval_loops_fault(c); !f.empty()) {
    parts.after_map = f;
  } else if (std::string g = unit_event_units_fault(c); !g.empty()) {
    parts.after_map = g;
  } else {
    for (const ref<COUNTRY>& country : c.country_array()->values())
      if (std::string h = country_fault(c, *country); !h.empty()) {
        parts.after_map = h;
        break;
      }
  }
  return parts;
}

std::string map_rule_fault(const CAMPAIGN& c, const UNIT_RULE_JUDGE& judge) {
  // The map before the lists held off it: a unit on the map that is also
  // a country's initial unit is named by its place.
  const auto& tiles = *c.tile_map();
  for (std::int32_t y = 0; y < tiles.height(); ++y)
    for (std::int32_t x = 0; x < tiles.width(); ++x)
      if (std::string f = cell_fault(c, x, y, judge); !f.empty()) return f;
  return {};
}

std::string map_cell_rule_fault(const CAMPAIGN& c, std::int32_t x, std::int32_t y, const UNIT_RULE_JUDGE& judge) {
  return cell_fault(c, x, y, judge);
}

std::string unit_on_map_rule_fault(const CAMPAIGN& c, const UNIT& unit, std::int32_t x, std::int32_t y) {
  // The unit is named only for a fault, as its cell is.
  if (unit_fault(c, unit, std::string()).empty()) return {};
  return unit_fault(c, unit, "the unit" + at_position(x, y));
}

std::string rule_table_fault(const CAMPAIGN& c) {
  if (std::string f = tables_fault(c); !f.empty()) return f;
  if (std::string f = event_field_fault(c); !f.empty()) return f;
  const auto judge = [&c](const UNIT& unit, std::int32_t x, std::int32_t y) {
    return unit_on_map_rule_fault(c, unit, x, y);
  };
  if (std::string f = map_rule_fault(c, judge); !f.empty()) return f;
  if (std::string f = naval_loops_fault(c); !f.empty()) return f;
  if (std::string f = unit_event_units_fault(c); !f.empty()) return f;
  for (const ref<COUNTRY>& country : c.country_array()->values())
    if (std::string f = country_fault(c, *country); !f.empty()) return f;
  return {};
}

}  // namespace qv7::game
