// Unit and resource counts of the major powers for the reports and the war
// map. Units the side to move cannot see are left out while fog of war is on.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/military_strength_struct.hpp"
#include "common/model/options.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/military_and_country_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;

// Adds one unit to the record. The type is tested before the class, so a unit of the water type
// counts among the naval figures alone, whatever object it is. A battleship raises num_naval and
// num_battleship by 1 each.
void count_unit(MILITARY_STRENGTH_STRUCT& r, const UNIT& unit) {
  if (unit.type_id() == TYPE::water_type_id) {
    r.set_num_naval(r.num_naval() + 1);
    switch (unit.id()) {
      case U::battleship_id: r.set_num_battleship(r.num_battleship() + 1); break;
      case U::cruiser_id: r.set_num_cruiser(r.num_cruiser() + 1); break;
      case U::carrier_id: r.set_num_carrier(r.num_carrier() + 1); break;
      case U::sub_id: r.set_num_sub(r.num_sub() + 1); break;
      case U::transport_id: r.set_num_transport(r.num_transport() + 1); break;
      case U::amphibious_transport_id: r.set_num_amphibious_transport(r.num_amphibious_transport() + 1); break;
      // A naval unit with another id has already raised num_naval, so that total can be larger
      // than the sum of the kinds.
      default: break;
    }
    return;
  }
  // A unit that is neither of the water type nor a LAND_UNIT object leaves the record as it is.
  if (dynamic_cast<const LAND_UNIT*>(&unit) == nullptr) return;
  // Air fleets and bombers are tested for among the LAND_UNIT objects, so both cases must return
  // here: falling through would count them in num_land as well. One air fleet gives num_air 1,
  // num_air_fleet 1 and num_land 0.
  switch (unit.id()) {
    case U::air_fleet_id:
      r.set_num_air(r.num_air() + 1);
      r.set_num_air_fleet(r.num_air_fleet() + 1);
      return;
    case U::bombers_id:
      r.set_num_air(r.num_air() + 1);
      r.set_num_bombers(r.num_bombers() + 1);
      return;
    default: break;
  }
  r.set_num_land(r.num_land() + 1);
  switch (unit.id()) {
    case U::hq_id: r.set_num_hq(r.num_hq() + 1); break;
    case U::corps_id: r.set_num_corps(r.num_corps() + 1); break;
    case U::army_id: r.set_num_army(r.num_army() + 1); break;
    case U::engineers_id: r.set_num_engineers(r.num_engineers() + 1); break;
    case U::paratroops_id: r.set_num_paratroops(r.num_paratroops() + 1); break;
    case U::rockets_id: r.set_num_rockets(r.num_rockets() + 1); break;
    case U::tank_group_id: r.set_num_tank_group(r.num_tank_group() + 1); break;
    case U::partisans_id: r.set_num_partisans(r.num_partisans() + 1); break;
    // Other ids stay in num_land without a figure of their own.
    default: break;
  }
}

// Counts by kind alone: strength is not read, so a resource at strength 0 counts like a full one.
// There is no overall total, and an id not listed here is passed over.
void count_resource(RESOURCE_STRUCT& r, const RESOURCE& resource) {
  switch (resource.id()) {
    case RESOURCE::port_id: r.set_num_port(r.num_port() + 1); break;
    case RESOURCE::oil_id: r.set_num_oil(r.num_oil() + 1); break;
    case RESOURCE::mine_id: r.set_num_mine(r.num_mine() + 1); break;
    case RESOURCE::city_id: r.set_num_city(r.num_city() + 1); break;
    case RESOURCE::capital_id: r.set_num_capital(r.num_capital() + 1); break;
    case RESOURCE::fortification_id: r.set_num_fortification(r.num_fortification() + 1); break;
    case RESOURCE::fortress_id: r.set_num_fortress(r.num_fortress() + 1); break;
    default: break;
  }
}

}  // namespace

void MILITARY_AND_COUNTRY_CALCULATIONS::count_military_strength(std::int32_t alignment) {
  // The counting routines only add to a record, so each power of the side gets an empty one first;
  // otherwise a second report would be added to the first. Records of powers on other sides keep
  // their old figures.
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == alignment) {
      auto record = std::make_shared<MILITARY_STRENGTH_STRUCT>();
      record->make();
      military_strength_info_array()->put(record, id);
    }
  // Each call scans the whole map for one country, so the cost grows with the number of major
  // powers on the side.
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == alignment) calculate_military_strength_by_control(id);
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_axis_military_strength() try {
  // Alignment 1 stands for the Axis in these routines and 2 for the Allies.
  count_military_strength(1);
} catch (...) {
  rescue("calculate_axis_military_strength");
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_allied_military_strength() try {
  count_military_strength(2);
} catch (...) {
  rescue("calculate_allied_military_strength");
}

// Adds to the record already in the array and does not clear it. Called directly, it needs a
// record put there beforehand, and two calls on the same record double the figures.
void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_military_strength_by_control(std::int32_t country_id) try {
  MILITARY_STRENGTH_STRUCT& record = must(military_strength_info_array()->item(country_id));
  // The fog map is fetched only while the option is on, so a game without fog needs none. A null
  // pointer then means that no unit is left out.
  const MAP<std::int32_t>* fog = options()->fog_of_war() ? &must(campaign()->fog_of_war_map()) : nullptr;
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const UNIT* unit = unit_at(x, y);
      // The controller decides, not the unit's own country: a unit of country 9 under the control
      // of country 2 counts for 2.
      if (unit == nullptr || unit->control_id() != country_id) continue;
      // The test makes no exception for the units of the country being counted: when the other
      // side is on move, whatever its fog hides is missing from the figures.
      if (fog != nullptr && fog->item_at(x, y) == fog_hidden) continue;
      count_unit(record, *unit);
    }
} catch (...) {
  rescue("calculate_military_strength_by_control");
}

void MILITARY_AND_COUNTRY_CALCULATIONS::count_resources(std::int32_t alignment) {
  // As with military strength, new records come first because the count only adds to them.
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == alignment) {
      auto record = std::make_shared<RESOURCE_STRUCT>();
      record->make();
      resource_info_array()->put(record, id);
    }
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == alignment) calculate_number_of_resources_by_control(id);
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_number_of_axis_resources() try {
  count_resources(1);
} catch (...) {
  rescue("calculate_number_of_axis_resources");
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_number_of_allied_resources() try {
  count_resources(2);
} catch (...) {
  rescue("calculate_number_of_allied_resources");
}

// Adds to the country's present record. With by_owner the tile's country_id is compared, else its
// control_id: a mine on land of country 7 held by country 2 counts for 7 in the first case and for
// 2 in the second.
void MILITARY_AND_COUNTRY_CALCULATIONS::count_resources_of(std::int32_t country_id, bool by_owner) {
  RESOURCE_STRUCT& record = must(resource_info_array()->item(country_id));
  const std::int32_t w = map_width();
  const std::int32_t h = map_height();
  for (std::int32_t x = 0; x < w; ++x)
    for (std::int32_t y = 0; y < h; ++y) {
      const RESOURCE* resource = resource_at(x, y);
      // Most of the work ends here on tiles without a resource, so a tile is looked up only where
      // its owner or holder matters.
      if (resource == nullptr) continue;
      const TILE& tile = must(campaign()->tile_map()->item_at(x, y));
      if ((by_owner ? tile.country_id() : tile.control_id()) == country_id) count_resource(record, *resource);
    }
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_number_of_resources_by_control(std::int32_t country_id) try {
  count_resources_of(country_id, false);
} catch (...) {
  rescue("calculate_number_of_resources_by_control");
}

void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_number_of_resources(std::int32_t country_id) try {
  // Counts by control and by owner share resource_info_array. For a major power this new record
  // therefore replaces the figures by control, and a reader must take them before this call.
  auto record = std::make_shared<RESOURCE_STRUCT>();
  record->make();
  resource_info_array()->put(record, country_id);
  calculate_number_of_resources_by_country(country_id);
} catch (...) {
  rescue("calculate_number_of_resources");
}

// Starts from whatever the record holds; calculate_number_of_resources is the entry that puts an
// empty one in place first.
void MILITARY_AND_COUNTRY_CALCULATIONS::calculate_number_of_resources_by_country(std::int32_t country_id) try {
  count_resources_of(country_id, true);
} catch (...) {
  rescue("calculate_number_of_resources_by_country");
}

}  // namespace qv7
