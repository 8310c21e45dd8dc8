#include "game/turn/rule_table_checks.hpp"

#include <cstdint>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/e.hpp"
#include "common/model/economy.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/naval_loop.hpp"
#include "common/model/naval_loop_struct.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/research_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/sub.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/unit_event.hpp"
#include "common/model/weather.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "game/turn/event_field_checks.hpp"

namespace qv7::game {

namespace {

using TYPE = TYPE_ID_CONSTANTS;
using UNIT_ID = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

// Movement costs: terrain kinds 1 to 4, the river crossing, the zone of
// control and an attack's cost. Defence values: open ground, terrain kinds
// 0 to 4, resource kinds 0 to 6. Production values: resource kinds 0 to 6.
constexpr std::int32_t movement_costs = 7;
constexpr std::int32_t defence_entries = 13;
constexpr std::int32_t resource_kinds = 7;
constexpr std::int32_t terrain_kinds = 5;
constexpr std::int32_t weather_kinds = 3;
// A unit's levels and a country's research levels: a bought tank group, air
// fleet or bomber adds its level to its picture number (six pictures, one
// per level) and the level marker has five cells per kind.
constexpr std::int32_t max_level = 5;
// A turn's days and the normalized economy's period, by which a convoy
// raid's loss is divided.
constexpr std::int32_t first_day_count = 1;
constexpr std::int32_t last_day_count = 365;
// The values the editor's dialogs give, and that the path searches and the
// production sums rely on: a step never costs less than nothing (a
// terrain's -1 keeps units out), and the products of production values,
// strengths and modifiers stay far inside the integer range.
constexpr std::int32_t impassable_cost = -1;
constexpr std::int32_t most_added_cost = 8;
constexpr std::int32_t most_tile_cost = 1;
constexpr std::int32_t most_production_value = 5;
constexpr std::int32_t most_resource_strength = 10;
constexpr std::int32_t most_industrial_modifier = 1000;
constexpr std::int32_t least_research_increment = 5;
constexpr std::int32_t most_percentage = 100;
constexpr std::int32_t most_fortification_delay = 365;
constexpr const char* movement_cost_names[movement_costs] = {
    "the movement cost of forest",          "the movement cost of mountains",
    "the movement cost of marsh",           "the movement cost of depressions",
    "the cost of an enemy river crossing",  "the cost of passing an enemy zone of control",
    "the cost of a blitz attack or move"};

std::string range(std::int32_t first, std::int32_t last) {
  return std::to_string(first) + " to " + std::to_string(last) + " expected";
}


template <class T>
std::string length_fault(const ref<GAME_LIST<T>>& list, const char* table, std::int32_t expected) {
  const std::int32_t count = list ? list->count() : 0;
  if (count >= expected) return {};
  return "the " + std::string(table) + " table has " + std::to_string(count) + " entries, " +
         std::to_string(expected) + " expected";
}

std::string tables_fault(const CAMPAIGN& c) {
  if (std::string f = length_fault(c.movement_cost_list(), "movement-cost", movement_costs); !f.empty()) return f;
  if (std::string f = length_fault(c.terrain_defence_list(), "terrain-defence", defence_entries); !f.empty()) return f;
  for (const ref<TERRAIN_STRUCT>& entry : c.terrain_defence_list()->items())
    if (!entry) return "the terrain-defence table has an empty entry";
  for (std::int32_t n = 1; n <= movement_costs; ++n)
    if (std::string f = out_of_range(movement_cost_names[n - 1], c.movement_cost_list()->i_th(n),
                                     n <= terrain_kinds - 1 ? impassable_cost : 0, most_added_cost);
        !f.empty())
      return f;
  if (std::string f = length_fault(c.resource_mpp_list(), "resource-production", resource_kinds); !f.empty()) return f;
  for (std::int32_t kind = 0; kind < resource_kinds; ++kind)
    if (std::string f = out_of_range("the production value of resource kind " + std::to_string(kind),
                                     E::decode_integer(c.resource_mpp_list()->i_th(kind + 1)), 0, most_production_value);
        !f.empty())
      return f;
  const ECONOMY& economy = *c.economy();
  for (const std::string& f :
       {out_of_range("the turn length", economy.turn_length(), first_day_count, last_day_count),
        out_of_range("the normalization period", economy.normalization_period(), first_day_count, last_day_count)})
    if (!f.empty()) return f;
  if (!c.weather_zone_list()) return "the weather zones are missing";
  std::int32_t number = 0;
  for (const ref<WEATHER>& zone : c.weather_zone_list()->items())
    if (std::string f = weather_zone_fault(zone, ++number); !f.empty()) return f;
  return {};
}

// A terrain object's kind: a resource's within the resource kinds (the
// terrain layer holds resources too), any other's within the terrain kinds.
std::string terrain_kind_fault(const ref<TERRAIN>& object, const char* layer, std::int32_t x, std::int32_t y) {
  if (!object) return {};
  if (dynamic_cast<const RESOURCE*>(object.get()) != nullptr)
    return out_of_range(std::string("the kind of the resource on the ") + layer + at_position(x, y), object->id(), 0,
                        resource_kinds - 1);
  return out_of_range(std::string("the kind of the ") + layer + at_position(x, y), object->id(), 0, terrain_kinds - 1);
}

// Whether the object is of the class that the rules cast a unit of this
// type to.
bool class_fits(const UNIT& unit) {
  const UNIT* u = &unit;
  switch (unit.id()) {
    case UNIT_ID::hq_id: return dynamic_cast<const HQ*>(u) != nullptr;
    case UNIT_ID::engineers_id: return dynamic_cast<const ENGINEERS*>(u) != nullptr;
    case UNIT_ID::paratroops_id: return dynamic_cast<const PARATROOPS*>(u) != nullptr;
    case UNIT_ID::air_fleet_id:
    case UNIT_ID::bombers_id: return dynamic_cast<const AIR_FLEET*>(u) != nullptr;
    case UNIT_ID::battleship_id:
    case UNIT_ID::cruiser_id: return dynamic_cast<const LAND_UNIT*>(u) == nullptr;
    case UNIT_ID::carrier_id: return dynamic_cast<const CARRIER*>(u) != nullptr;
    case UNIT_ID::sub_id: return dynamic_cast<const SUB*>(u) != nullptr;
    case UNIT_ID::transport_id:
    case UNIT_ID::amphibious_transport_id: return dynamic_cast<const TRANSPORT*>(u) != nullptr;
    default: return dynamic_cast<const LAND_UNIT*>(u) != nullptr;
  }
}

bool naval(std::int32_t id) { return id >= UNIT_ID::battleship_id && id != UNIT_ID::partisans_id; }

std::string mode_fault(const UNIT& unit, const std::string& name) {
  if (const auto* hq = dynamic_cast<const HQ*>(&unit))
    return out_of_range("the mode of " + name, hq->mode(), HQ::hq_auto_mode, HQ::hq_manual_mode);
  if (const auto* fleet = dynamic_cast<const AIR_FLEET*>(&unit))
    return out_of_range("the mode of " + name, fleet->mode(), AIR_FLEET::air_auto_mode, AIR_FLEET::air_ground_mode);
  if (const auto* carrier = dynamic_cast<const CARRIER*>(&unit))
    return out_of_range("the mode of " + name, carrier->mode(), CARRIER::air_auto_mode, CARRIER::air_ground_mode);
  if (const auto* sub = dynamic_cast<const SUB*>(&unit))
    return out_of_range("the mode of " + name, sub->mode(), SUB::sub_hunt_mode, SUB::sub_silent_mode);
  return {};
}

std::string unit_fault(const CAMPAIGN& c, const UNIT& unit, const std::string& name) {
  if (std::string f = out_of_range("the type of " + name, unit.id(), UNIT_ID::hq_id, UNIT_ID::amphibious_transport_id);
      !f.empty())
    return f;
  if (!class_fits(unit)) return name + " is not stored as a unit of type " + std::to_string(unit.id());
  const std::int32_t domain = naval(unit.id()) ? TYPE::water_type_id : TYPE::land_type_id;
  if (unit.type_id() != domain)
    return "the domain of " + name + " is " + std::to_string(unit.type_id()) + ", " + std::to_string(domain) +
           " expected";
  if (std::string f = mode_fault(unit, name); !f.empty()) return f;
  for (const std::string& f : {out_of_range("the level of " + name, unit.level(), 0, max_level),
                               out_of_range("the first auxiliary level of " + name, unit.auxilary_level_1(), 0, max_level),
                               out_of_range("the second auxiliary level of " + name, unit.auxilary_level_2(), 0,
                                            max_level)})
    if (!f.empty()) return f;
  if (const auto* land = dynamic_cast<const LAND_UNIT*>(&unit); land && land->hq_position() &&
                                                                !c.unit_map()->valid_position(land->hq_position()->x(),
                                                                                              land->hq_position()->y()))
    return "the headquarters of " + name + " is off the map";
  if (const auto* transport = dynamic_cast<const TRANSPORT*>(&unit); transport && transport->unit())
    return unit_fault(c, *transport->unit(), "the cargo of " + name);
  return {};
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

std::string cell_fault(const CAMPAIGN& c, std::int32_t x, std::int32_t y) {
  const TILE& tile = *c.tile_map()->item_at(x, y);
  if (std::string f = out_of_range("the domain of the tile" + at_position(x, y), tile.type_id(), TYPE::land_type_id,
                                   TYPE::land_and_water_type_id);
      !f.empty())
    return f;
  // A tile costs what its prototype does (1); a map whose tiles cost
  // nothing counts only what terrain, rivers and zones add.
  if (std::string f =
          out_of_range("the movement cost of the tile" + at_position(x, y), tile.movement_cost(), 0, most_tile_cost);
      !f.empty())
    return f;
  const ref<TERRAIN>& terrain = c.terrain_map()->item_at(x, y);
  if (std::string f = terrain_kind_fault(terrain, "terrain", x, y); !f.empty()) return f;
  if (terrain)
    if (std::string f = out_of_range("the movement cost of the terrain" + at_position(x, y), terrain->movement_cost(),
                                     impassable_cost, most_added_cost);
        !f.empty())
      return f;
  if (std::string f = terrain_kind_fault(c.river_map()->item_at(x, y), "river", x, y); !f.empty()) return f;
  if (const ref<RESOURCE>& resource = c.resource_map()->item_at(x, y)) {
    for (const std::string& f :
         {out_of_range("the kind of the resource" + at_position(x, y), resource->id(), 0, resource_kinds - 1),
          out_of_range("the strength of the resource" + at_position(x, y), resource->strength(), 0,
                       most_resource_strength)})
      if (!f.empty()) return f;
    if (!tile_of_countries(tile)) return "the resource" + at_position(x, y) + " lies at sea";
  }
  // The nationality of the unit that took the tile: a surrender hands the
  // tiles it names back to their owner's capital, which the sea has none of.
  const std::int32_t taken_by = c.control_map()->item_at(x, y);
  if (std::string f = country_id_fault("the nationality that took the tile" + at_position(x, y), taken_by); !f.empty())
    return f;
  if (taken_by != COUNTRY_ID_CONSTANTS::sea_id && tile.country_id() == COUNTRY_ID_CONSTANTS::sea_id)
    return "the sea" + at_position(x, y) + " was taken by country " + std::to_string(taken_by);
  if (const ref<UNIT>& unit = c.unit_map()->item_at(x, y)) return unit_fault(c, *unit, "the unit" + at_position(x, y));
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

// The levels a country has reached and may reach in each research area: a
// unit it buys or that arrives for it takes them as its own.
std::string research_fault(const COUNTRY& country, const std::string& name) {
  const ref<RESEARCH>& research = country.research();
  if (!research) return {};
  if (std::string f = out_of_range("the industrial research increment of " + name,
                                   research->it_increment_percentage(), least_research_increment, most_percentage);
      !f.empty())
    return f;
  using AREA = RESEARCH_CONSTANTS;
  for (std::int32_t area = AREA::first_research_category; area <= AREA::last_research_category; ++area)
    for (const std::string& f :
         {out_of_range("the research level " + std::to_string(area) + " of " + name,
                       research->level_array()->item(area), 0, max_level),
          out_of_range("the highest research level " + std::to_string(area) + " of " + name,
                       research->max_level_array()->item(area), 0, max_level)})
      if (!f.empty()) return f;
  return {};
}

std::string country_fault(const CAMPAIGN& c, const COUNTRY& country) {
  const std::string name = "country " + std::to_string(country.id());
  for (const std::string& f :
       {out_of_range("the side of " + name, country.alignment(), ALIGN::neutral_alignment, ALIGN::allied_alignment),
        out_of_range("the industrial modifier of " + name, country.industrial_modifier(), 0, most_industrial_modifier),
        out_of_range("the build penalty of " + name, country.build_penalty(), 0, most_percentage),
        out_of_range("the fortification delay of " + name, country.fortification_delay(), 0,
                     most_fortification_delay),
        country_id_fault("the occupier of " + name, country.occupier_id()),
        country_id_fault("the Allied parent of " + name, country.allied_parent_id()),
        country_id_fault("the Axis parent of " + name, country.axis_parent_id()),
        country_positions_fault(c, country.capitals_list(), "the capitals of " + name),
        country_positions_fault(c, country.industrial_centers_list(), "the industrial centres of " + name)})
    if (!f.empty()) return f;
  if (std::string f = research_fault(country, name); !f.empty()) return f;
  for (const ref<COMBAT_TARGET_STRUCT>& entry : country.combat_target_info()->values())
    if (!entry) return "the combat table of " + name + " has an empty entry";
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
  const std::string name = "weather zone " + std::to_string(number);
  if (!zone) return name + " is empty";
  for (const std::string& f : {out_of_range("the climate of " + name, zone->zone(), 0, weather_kinds - 1),
                               out_of_range("the ground of " + name, zone->primary(), 0, weather_kinds - 1),
                               out_of_range("the sea of " + name, zone->secondary(), 0, weather_kinds - 1)})
    if (!f.empty()) return f;
  return {};
}

std::string unit_rule_fault(const CAMPAIGN& campaign, const UNIT& unit, const std::string& name) {
  return unit_fault(campaign, unit, name);
}

std::string out_of_range(const std::string& what, std::int32_t value, std::int32_t first, std::int32_t last) {
  if (value >= first && value <= last) return {};
  return what + " is " + std::to_string(value) + ", " + range(first, last);
}

std::string at_position(std::int32_t x, std::int32_t y) {
  return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string rule_table_fault(const CAMPAIGN& c) {
  if (std::string f = tables_fault(c); !f.empty()) return f;
  if (std::string f = event_field_fault(c); !f.empty()) return f;
  // The map before the lists held off it: a unit on the map that is also
  // a country's initial unit is named by its place.
  const auto& tiles = *c.tile_map();
  for (std::int32_t y = 0; y < tiles.height(); ++y)
    for (std::int32_t x = 0; x < tiles.width(); ++x)
      if (std::string f = cell_fault(c, x, y); !f.empty()) return f;
  if (std::string f = naval_loops_fault(c); !f.empty()) return f;
  if (std::string f = unit_event_units_fault(c); !f.empty()) return f;
  for (const ref<COUNTRY>& country : c.country_array()->values())
    if (std::string f = country_fault(c, *country); !f.empty()) return f;
  return {};
}

}  // namespace qv7::game
