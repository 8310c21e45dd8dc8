#include "common/rules/campaign_consistency.hpp"

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/hq.hpp"
#include "common/model/map_position.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/surrender_event.hpp"
#include "common/model/territory_event.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/value_ranges.hpp"

namespace qv7 {

namespace {

using TYPE = TYPE_ID_CONSTANTS;
using UNIT_ID = UNIT_ID_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

constexpr std::int32_t first_country = 1;
constexpr std::int32_t last_country = 45;
constexpr std::int32_t last_major = 6;

std::string at(std::int32_t x, std::int32_t y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

bool is_country(std::int32_t id) { return id >= first_country && id <= last_country; }

std::string fault(const std::string& check, const std::string& object) { return check + ": " + object; }

bool is_major(std::int32_t id) { return IDS::is_major_country_id(id); }

// The countries a country's tiles and units go to, where a reader looks
// them up. A major power's tiles and new units go to its parent, whose
// column the counters draw; a country on a side or at war hands retaken
// and transferred tiles to its parent, which the mini map and the
// computer's purchases look up; a minor that may still join a side takes
// that side's patron as its parent; a surrendered or annexed country's
// occupier takes its convoys and its liberated tiles. A country without
// territory may lead nowhere (parent 0), as may a neutral one.
std::string relations_fault(std::int32_t id, const COUNTRY& country, bool owns_tiles, const std::string& name) {
  const std::int32_t parent = country.parent_id();
  const bool engaged =
      country.alignment() != ALIGN::neutral_alignment || country.activation() == ALIGN::full_activation;
  const bool led = parent == 0 ? !owns_tiles || (!is_major(id) && !engaged)
                               : is_major(id) ? is_major(parent) : is_country(parent);
  if (!led) return fault("parent " + std::to_string(parent), name);
  if (!is_major(id) && owns_tiles && !country.annexed() && country.activation() != ALIGN::full_activation) {
    if (!is_major(country.allied_parent_id()))
      return fault("Allied patron " + std::to_string(country.allied_parent_id()), name);
    if (!is_major(country.axis_parent_id()))
      return fault("Axis patron " + std::to_string(country.axis_parent_id()), name);
  }
  if ((country.surrendered() || country.annexed()) && !is_country(country.occupier_id()))
    return fault("occupier " + std::to_string(country.occupier_id()), name);
  return {};
}

std::string country_array_fault(const CAMPAIGN& c) {
  const auto& countries = c.country_array();
  if (!countries || countries->lower() != first_country || countries->upper() < last_country)
    return fault("country array", "not 1 to 45");
  for (std::int32_t id = first_country; id <= last_country; ++id) {
    const ref<COUNTRY>& country = countries->item(id);
    const std::string name = "country " + std::to_string(id);
    if (!country) return fault("country missing", name);
    if (country->id() != id) return fault("country id " + std::to_string(country->id()), name);
    if (country->activation() < 0 || country->activation() > 100)
      return fault("activation " + std::to_string(country->activation()), name);
    if (std::string f = VALUE_RANGES::treasury_fault(country->mpp(), name); !f.empty()) return f;
  }
  return {};
}

std::string tile_fault(const CAMPAIGN& c, std::int32_t x, std::int32_t y) {
  const ref<TILE>& tile = c.tile_map()->item_at(x, y);
  if (!tile) return fault("tile missing", at(x, y));
  const bool sea = tile->type_id() == TYPE::water_type_id;
  const auto valid = [sea](std::int32_t id) { return sea ? id == IDS::sea_id || is_country(id) : is_country(id); };
  if (!valid(tile->country_id())) return fault("tile owner " + std::to_string(tile->country_id()), at(x, y));
  if (!valid(tile->control_id())) return fault("tile controller " + std::to_string(tile->control_id()), at(x, y));
  return {};
}

std::string unit_value_fault(const UNIT& unit, const std::string& name) {
  if (!is_country(unit.country_id())) return fault("unit country " + std::to_string(unit.country_id()), name);
  // A major power's counter is drawn in its controller's column, and the
  // medals of a unit of a major or of the neutral country in its
  // controller's row (the minors share row 7).
  const std::int32_t last_controller = is_major(unit.country_id())       ? last_major
                                       : unit.country_id() == IDS::neutral_id ? IDS::neutral_id
                                                                              : last_country;
  if (unit.control_id() < first_country || unit.control_id() > last_controller)
    return fault("unit controller " + std::to_string(unit.control_id()), name);
  if (unit.id() < UNIT_ID::hq_id || unit.id() > UNIT_ID::amphibious_transport_id)
    return fault("unit type " + std::to_string(unit.id()), name);
  if (unit.strength() < 0 || unit.strength() > 15) return fault("strength " + std::to_string(unit.strength()), name);
  if (unit.supply() < 0 || unit.supply() > 10) return fault("supply " + std::to_string(unit.supply()), name);
  if (unit.action_points() < 0) return fault("action points " + std::to_string(unit.action_points()), name);
  if (unit.ammo() < 0) return fault("ammo " + std::to_string(unit.ammo()), name);
  if (!(unit.experience() >= 0.0f && unit.experience() <= 5.0f))
    return fault("experience " + std::to_string(unit.experience()), name);
  if (!(unit.morale() >= 0.0f && unit.morale() <= 200.0f)) return fault("morale " + std::to_string(unit.morale()), name);
  return {};
}

// Every unit a headquarters commands stands where its attachment list says.
std::string headquarters_fault(const CAMPAIGN& c, const UNIT& unit, const std::string& name) {
  const auto* hq = dynamic_cast<const HQ*>(&unit);
  if (hq == nullptr || !hq->attached_unit_list()) return {};
  for (const ref<MAP_POSITION>& p : *hq->attached_unit_list()) {
    if (!p || !c.unit_map()->valid_position(p->x(), p->y())) return fault("attachment off the map", name);
    const ref<UNIT>& attached = c.unit_map()->item_at(p->x(), p->y());
    if (!attached || attached->type_id() != TYPE::land_type_id)
      return fault("attached unit gone " + at(p->x(), p->y()), name);
  }
  return {};
}

// first_sight(unit) is false for a unit already met on the map.
template <class FIRST_SIGHT>
std::string placed_unit_fault(const CAMPAIGN& c, std::int32_t x, std::int32_t y, FIRST_SIGHT&& first_sight) {
  const ref<UNIT>& unit = c.unit_map()->item_at(x, y);
  if (!unit) return {};
  // The unit's name is made only for a fault: the checks below pass or fail
  // whatever the name.
  const auto name = [&] {
    return "unit " + std::to_string(unit->id()) + " of country " + std::to_string(unit->country_id()) + " at " +
           at(x, y);
  };
  const std::string unnamed;
  if (!first_sight(unit.get())) return fault("unit in two places", name());
  if (!unit_value_fault(*unit, unnamed).empty()) return unit_value_fault(*unit, name());
  const TILE& tile = *c.tile_map()->item_at(x, y);
  if (unit->type_id() == TYPE::land_type_id && tile.type_id() == TYPE::water_type_id)
    return fault("land unit on water", name());
  if (unit->type_id() == TYPE::water_type_id && tile.type_id() == TYPE::land_type_id)
    return fault("naval unit on land", name());
  if (const auto* transport = dynamic_cast<const TRANSPORT*>(unit.get()); transport && transport->unit()) {
    if (!first_sight(transport->unit().get())) return fault("carried unit also on the map", name());
    if (!unit_value_fault(*transport->unit(), unnamed).empty())
      return unit_value_fault(*transport->unit(), "cargo of " + name());
  }
  if (!headquarters_fault(c, *unit, unnamed).empty()) return headquarters_fault(c, *unit, name());
  return {};
}

// What the walk over the cells needs: the countries, and a unit map of the
// tile map's size.
std::string maps_fault(const CAMPAIGN& c) {
  if (std::string f = country_array_fault(c); !f.empty()) return f;
  if (!c.tile_map() || !c.unit_map()) return fault("map missing", "tile or unit map");
  if (c.unit_map()->width() != c.tile_map()->width() || c.unit_map()->height() != c.tile_map()->height())
    return fault("map sizes differ", "unit map");
  return {};
}

// The countries' relations, once the walk has found which own tiles.
std::string relations_fault(const CAMPAIGN& c, std::vector<bool> owns_tiles) {
  // A country that a territory or surrender event gives land to will own
  // tiles, and needs the parent and patrons of one that does.
  const auto receives_land = [&](const auto& events) {
    if (!events) return;
    for (const auto& e : *events)
      if (e && is_country(e->transfer_id())) owns_tiles[e->transfer_id()] = true;
  };
  receives_land(c.territory_event_list());
  receives_land(c.surrender_event_list());
  for (std::int32_t id = first_country; id <= last_country; ++id)
    if (std::string f = relations_fault(id, *c.country_array()->item(id), owns_tiles[id], "country " + std::to_string(id));
        !f.empty())
      return f;
  return {};
}

}  // namespace

std::string CAMPAIGN_CONSISTENCY::unit_fault(const UNIT& unit, const std::string& name) {
  return unit_value_fault(unit, name);
}

std::string CAMPAIGN_CONSISTENCY::first_fault(const CAMPAIGN& c) {
  try {
    if (std::string f = maps_fault(c); !f.empty()) return f;
    const std::int32_t w = c.tile_map()->width();
    const std::int32_t h = c.tile_map()->height();
    std::unordered_set<const UNIT*> seen;
    seen.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) / 4);
    const auto first_sight = [&seen](const UNIT* unit) { return seen.insert(unit).second; };
    std::vector<bool> owns_tiles(last_country + 1, false);
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        if (std::string f = tile_fault(c, x, y); !f.empty()) return f;
        if (std::string f = placed_unit_fault(c, x, y, first_sight); !f.empty()) return f;
        owns_tiles[c.tile_map()->item_at(x, y)->country_id()] = true;
      }
    return relations_fault(c, std::move(owns_tiles));
  } catch (const std::exception& e) {
    return fault("unreadable campaign", e.what());
  }
}

bool CAMPAIGN_CONSISTENCY::cell_sound(const CAMPAIGN& c, std::int32_t x, std::int32_t y) {
  return tile_fault(c, x, y).empty() && placed_unit_fault(c, x, y, [](const UNIT*) { return true; }).empty();
}

std::string CAMPAIGN_CONSISTENCY::first_fault_of_sound_cells(const CAMPAIGN& c, std::vector<bool> owns_tiles) {
  try {
    if (std::string f = maps_fault(c); !f.empty()) return f;
    return relations_fault(c, std::move(owns_tiles));
  } catch (const std::exception& e) {
    return fault("unreadable campaign", e.what());
  }
}

}  // namespace qv7
