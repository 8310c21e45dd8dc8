#include "tools/campaign_builder/campaign_assembly.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/e.hpp"
#include "common/model/game_object.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/new_campaign_values.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/weather.hpp"
#include "common/store/object_store.hpp"
#include "tools/catalogue/tile_catalogue.hpp"
#include "tools/catalogue/unit_catalogue.hpp"

namespace qv7::campaign_build {

namespace {

using ObjectList = GAME_LIST<ref<GAME_OBJECT>>;
using IntegerList = GAME_LIST<std::int32_t>;

constexpr std::int32_t unit_slots = 34;
constexpr std::int32_t allied_minor_block = 7;
constexpr std::int32_t axis_minor_block = 8;

template <class T>
ref<MAP<T>> layer(std::int32_t width, std::int32_t height) {
  auto map = std::make_shared<MAP<T>>();
  map->make(width, height);
  return map;
}

ref<DATE> day(const std::int32_t (&ymd)[3]) {
  auto date = std::make_shared<DATE>();
  date->make(ymd[0], ymd[1], ymd[2]);
  return date;
}

ref<MAP_POSITION> position(std::int32_t x, std::int32_t y) {
  auto p = std::make_shared<MAP_POSITION>();
  p->make(x, y);
  return p;
}

template <class T>
ref<T> stored(const std::filesystem::path& file) {
  auto root = std::dynamic_pointer_cast<T>(retrieve(file.string()));
  if (!root) throw std::runtime_error("cannot read " + file.string() + " (missing or not the expected table)");
  return root;
}

// The prototype of a list whose index (picture) is the one asked for.
template <class T>
ref<T> prototype(const ObjectList& list, std::int32_t index, const std::string& what) {
  for (std::int32_t i = 1; i <= list.count(); ++i)
    if (list.i_th(i)->index() == index)
      if (auto found = std::dynamic_pointer_cast<T>(list.i_th(i))) return deep_twin(found);
  throw std::runtime_error("no " + what + " prototype of picture " + std::to_string(index));
}

// Neighbour across side s (0 NE, 1 SE, 2 SW, 3 NW) of column x, row y; odd
// columns lie half a tile lower.
void neighbour(std::int32_t x, std::int32_t y, int s, std::int32_t& nx, std::int32_t& ny) {
  const bool odd = x % 2 != 0;
  nx = x + (s < 2 ? 1 : -1);
  ny = (s == 0 || s == 3) ? (odd ? y : y - 1) : (odd ? y + 1 : y);
}

// The picture of a land position: full land when land or the map's edge
// lies across all four sides, else the coast with land along exactly the
// sides that face land. Full land and open sea take one of their variants by
// position, so the map looks the same at every build.
std::int32_t tile_picture(const CampaignDescription& d, std::int32_t x, std::int32_t y) {
  auto land = [&](std::int32_t nx, std::int32_t ny) {
    if (nx < 0 || ny < 0 || nx >= d.width() || ny >= d.height()) return true;
    return d.at("owners", nx, ny) != '.';
  };
  const std::int32_t variant = (x * 7 + y * 3) % 6;
  if (!land(x, y)) return catalogue::land_tile_count + 1 + (x * 3 + y * 5) % 8;
  std::uint32_t sides = 0;
  for (int s = 0; s < 4; ++s) {
    std::int32_t nx = 0, ny = 0;
    neighbour(x, y, s, nx, ny);
    if (land(nx, ny)) sides |= 1u << s;
  }
  if (sides == 0 || sides == 15) return catalogue::land_tile_count - 5 + variant;
  return static_cast<std::int32_t>(sides);  // pictures 1-14 are the sets of whole land sides
}

// Unit sheet slot of a unit type at research level 0.
std::int32_t unit_slot(std::int32_t unit_id) {
  if (unit_id <= 5) return unit_id + 1;
  if (unit_id == 6) return 7;
  if (unit_id == 7) return 13;
  if (unit_id == 8) return 19;
  return unit_id + 16;
}

// A unit as the editor's unit check leaves it: minors take the Axis
// pictures only while at war on the Axis side, units carry no ammunition,
// a unit is commanded by its country's leader, a neutral or not yet
// active minor's by nobody (neutral), and a headquarters has its rating.
ref<UNIT> unit_from_prototype(const CAMPAIGN& campaign, const ObjectList& units, const UnitEntry& entry,
                              const CountryEntry& country, const std::string& name) {
  const bool minor = entry.country_id >= 8;
  const bool at_war = country.activation == 100;
  const std::int32_t block =
      !minor ? entry.country_id : (country.alignment == 1 && at_war ? axis_minor_block : allied_minor_block);
  auto unit = prototype<UNIT>(units, (block - 1) * unit_slots + unit_slot(entry.unit_id), "unit");
  const COUNTRY& owner = *campaign.country_array()->item(entry.country_id);
  unit->set_country_id(entry.country_id);
  unit->set_control_id(minor && (owner.parent_id() == 7 || !at_war) ? 7 : owner.parent_id());
  unit->set_ammo(0);
  unit->set_name(name);
  if (entry.unit_id == 0)
    if (auto* hq = dynamic_cast<LAND_UNIT*>(unit.get())) hq->set_hq_rating(entry.hq_rating);
  return unit;
}

const CountryEntry& country_of(const CampaignDescription& d, std::int32_t id) {
  for (const auto& [letter, c] : d.countries)
    if (c.id == id) return c;
  throw std::runtime_error("unit of country " + std::to_string(id) + ", which the campaign does not describe");
}

std::string at_text(std::int32_t x, std::int32_t y) { return " at " + std::to_string(x) + "," + std::to_string(y); }

struct Prototypes {
  ref<ObjectList> tiles, rivers, terrains, resources, units;
};

ref<WEATHER> weather_zone(const WeatherEntry& entry) {
  auto zone = std::make_shared<WEATHER>();
  zone->make();
  zone->set_name(entry.name);
  zone->set_zone(entry.climate);
  for (std::int32_t period = 1; period <= 8; ++period) {
    const WeatherChances& chances = entry.periods[period - 1];
    ARRAY<std::int32_t>& land = *zone->primary_seasonal_array()->item(period);
    ARRAY<std::int32_t>& sea = *zone->secondary_seasonal_array()->item(period);
    land.put(100 - chances.land[0] - chances.land[1], 0);
    land.put(chances.land[0], 1);
    land.put(chances.land[1], 2);
    sea.put(100 - chances.sea[0] - chances.sea[1], 0);
    sea.put(chances.sea[0], 1);
    sea.put(chances.sea[1], 2);
  }
  return zone;
}

// Every country's rule values and patrons as a new campaign in the editor
// has them, then the sides, patrons, production, rule values, research and
// annexations of the description.
void set_countries(CAMPAIGN& campaign, const CampaignDescription& d) {
  for (std::int32_t id = 1; id <= 45; ++id) set_new_campaign_values(*campaign.country_array()->item(id));
  for (const auto& [letter, c] : d.countries) {
    COUNTRY& country = *campaign.country_array()->item(c.id);
    country.set_alignment(c.alignment);
    country.set_activation(c.activation);
    // A major power leads itself: its tiles stay under its own control when
    // it joins a side.
    country.set_parent_id(c.id <= 6 && c.parent_id == 0 ? c.id : c.parent_id);
    // A minor without a patrons line follows the new campaign's patrons.
    if (c.axis_parent_id != 0) country.set_axis_parent_id(c.axis_parent_id);
    if (c.allied_parent_id != 0) country.set_allied_parent_id(c.allied_parent_id);
    country.set_prepared_for_war(c.alignment != 0);
  }
  for (const auto& [letter, economy] : d.economies) {
    COUNTRY& country = *campaign.country_array()->item(d.countries.at(letter).id);
    country.set_mpp(economy.mpp);
    country.set_industrial_modifier(economy.industrial_modifier);
  }
  for (const CountryValueKey& k : country_value_keys())
    if (const auto values = d.country_values.find(k.key); values != d.country_values.end())
      for (const auto& [letter, value] : values->second) k.set(*campaign.country_array()->item(d.countries.at(letter).id), value);
  for (const BuildLimitEntry& b : d.build_limits) {
    UNIT_BUILD_STRUCT& build = *campaign.country_array()->item(d.countries.at(b.country).id)->unit_build_info();
    build.limit_array()->put(E::encode_integer(b.limit), b.unit_id);
    // A unit bought takes the first free name of its type's list, which
    // holds "1st", "2nd" ... for every unit the limit allows beside the
    // names of the units on the map.
    auto& names = *build.name_array()->item(b.unit_id);
    for (std::int32_t n = 1; n <= b.limit; ++n) {
      const std::string name = E::encode_string(catalogue::ordinal(n));
      if (std::find(names.items().begin(), names.items().end(), name) == names.items().end()) names.extend(name);
    }
  }
  for (const ResearchEntry& r : d.research) {
    const RESEARCH& research = *campaign.country_array()->item(d.countries.at(r.country).id)->research();
    if (r.level > research.max_level_array()->item(r.area))
      throw std::runtime_error("research level " + std::to_string(r.level) + " of area " + std::to_string(r.area) +
                               " is above its maximum");
    research.level_array()->put(r.level, r.area);
  }
  for (const auto& [id, occupier] : d.annexed) {
    COUNTRY& country = *campaign.country_array()->item(id);
    country.set_annexed(true);
    country.set_occupier_id(occupier);
    country.set_parent_id(occupier <= 6 ? occupier : 0);
  }
}

// The controller the editor's occupier repair gives the land of a country:
// its occupier's, else its leader's while it is a major power or at war,
// else nobody's (neutral).
std::int32_t land_controller(const CAMPAIGN& campaign, std::int32_t owner_id) {
  const COUNTRY& owner = *campaign.country_array()->item(owner_id);
  if (owner.occupier_id() != 0) {
    const COUNTRY& occupier = *campaign.country_array()->item(owner.occupier_id());
    return owner.annexed() && occupier.surrendered() ? occupier.occupier_id() : owner.occupier_id();
  }
  return owner_id <= 6 || owner.activation() == 100 ? owner.parent_id() : 7;
}

void place_tile(CAMPAIGN& campaign, const CampaignDescription& d, const Prototypes& p, std::int32_t x, std::int32_t y) {
  auto tile = prototype<TILE>(*p.tiles, tile_picture(d, x, y), "tile");
  if (const char owner = d.at("owners", x, y); owner != '.') {
    const auto found = d.countries.find(owner);
    if (found == d.countries.end())
      throw std::runtime_error(std::string("owner letter ") + owner + at_text(x, y) + " has no legend");
    tile->set_country_id(found->second.id);
    tile->set_control_id(land_controller(campaign, found->second.id));
  }
  campaign.tile_map()->put_at(tile, x, y);
}

void place_river(CAMPAIGN& campaign, const CampaignDescription& d, const Prototypes& p, std::int32_t x,
                 std::int32_t y) {
  const char river = d.at("rivers", x, y);
  if (river == '.') return;
  const std::string digits = "0123456789abcdef";
  const auto piece = static_cast<std::int32_t>(digits.find(static_cast<char>(std::tolower(river))));
  if (d.at("owners", x, y) == '.' || piece < 1 || piece > 15)
    throw std::runtime_error("river" + at_text(x, y) + " is not a hex digit 1-f on land");
  // The river check keeps a piece only on a tile of its own kind: a river
  // reaching the coast takes the coast's kind.
  auto river_piece = prototype<TERRAIN>(*p.rivers, piece, "river");
  river_piece->set_type_id(campaign.tile_map()->item_at(x, y)->type_id());
  campaign.river_map()->put_at(river_piece, x, y);
}

// Terrain pictures hold eleven variants of each kind, taken by position.
void place_terrain(CAMPAIGN& campaign, const CampaignDescription& d, const Prototypes& p, std::int32_t x,
                   std::int32_t y) {
  const char t = d.at("terrain", x, y);
  if (t == '.') return;
  const auto found = d.terrains.find(t);
  if (found == d.terrains.end())
    throw std::runtime_error(std::string("terrain letter ") + t + at_text(x, y) + " has no legend");
  if (d.at("owners", x, y) == '.') throw std::runtime_error("terrain" + at_text(x, y) + " lies in the sea");
  const std::int32_t picture = (found->second - 1) * 11 + 1 + (x * 5 + y * 3) % 11;
  campaign.terrain_map()->put_at(prototype<TERRAIN>(*p.terrains, picture, "terrain"), x, y);
}

void place_weather(CAMPAIGN& campaign, const CampaignDescription& d, std::int32_t x, std::int32_t y) {
  const char weather = d.at("weather", x, y);
  // The last row of an odd column is no tile of the map: the weather check
  // keeps no zone there, whatever the description's rectangle says.
  if (weather == '.' || (x % 2 == 1 && y == d.height() - 1)) return;
  const std::int32_t zone = weather - '0';
  if (zone < 1 || zone > campaign.weather_zone_list()->count())
    throw std::runtime_error("weather zone " + std::string(1, weather) + at_text(x, y) + " is not described");
  campaign.weather_map()->put_at(zone, x, y);
}

void place_resource(CAMPAIGN& campaign, const CampaignDescription& d, const Prototypes& p, std::int32_t x,
                    std::int32_t y) {
  const char r = d.at("resources", x, y);
  if (r == '.') return;
  const auto found = d.resources.find(r);
  if (found == d.resources.end())
    throw std::runtime_error(std::string("resource letter ") + r + at_text(x, y) + " has no legend");
  if (d.at("owners", x, y) == '.') throw std::runtime_error("resource" + at_text(x, y) + " lies in the sea");
  auto resource = prototype<RESOURCE>(*p.resources, found->second.picture, "resource");
  if (resource->id() != found->second.kind)
    throw std::runtime_error(std::string("resource letter ") + r + ": picture " +
                             std::to_string(found->second.picture) + " is not of its kind");
  const TILE& tile = *campaign.tile_map()->item_at(x, y);
  if (resource->id() == RESOURCE::port_id && tile.type_id() != TYPE_ID_CONSTANTS::land_and_water_type_id)
    throw std::runtime_error("port" + at_text(x, y) + " is not on the coast");
  // The resource check keeps a resource only on a tile of its own kind: a
  // city or mine on the coast is a coastal one.
  resource->set_type_id(tile.type_id());
  campaign.resource_map()->put_at(resource, x, y);
  if (resource->id() == RESOURCE::capital_id)
    campaign.country_array()->item(tile.country_id())->capitals_list()->extend(position(x, y));
  if (found->second.industrial)
    campaign.country_array()->item(tile.country_id())->industrial_centers_list()->extend(position(x, y));
}

// Units of one letter are numbered in map order, row by row: "3rd German",
// which the game shows as "3rd German Corps".
void place_unit(CAMPAIGN& campaign, const CampaignDescription& d, const Prototypes& p, std::int32_t x, std::int32_t y,
                std::map<char, std::int32_t>& numbered) {
  const char u = d.at("units", x, y);
  if (u == '.') return;
  const auto found = d.units.find(u);
  if (found == d.units.end())
    throw std::runtime_error(std::string("unit letter ") + u + at_text(x, y) + " has no legend");
  const UnitEntry& entry = found->second;
  const std::string name = catalogue::ordinal(++numbered[u]) + " " + entry.name;
  const std::int32_t type = campaign.tile_map()->item_at(x, y)->type_id();
  if (type ==
      (catalogue::naval_unit(entry.unit_id) ? TYPE_ID_CONSTANTS::land_type_id : TYPE_ID_CONSTANTS::water_type_id))
    throw std::runtime_error(name + at_text(x, y) + " cannot stand on that tile");
  const CountryEntry& country = country_of(d, entry.country_id);
  auto unit = unit_from_prototype(campaign, *p.units, entry, country, name);
  // A transport at sea carries its troops.
  if (auto transport = std::dynamic_pointer_cast<TRANSPORT>(unit))
    transport->set_unit(unit_from_prototype(campaign, *p.units, UnitEntry{entry.country_id, 1, ""}, country, name + " (troops)"));
  campaign.unit_map()->put_at(unit, x, y);
  auto placed = std::make_shared<DATA_MAP_ENTRY>();
  placed->make(unit, x, y);
  campaign.country_array()->item(entry.country_id)->initial_units_list()->extend(placed);
}

// A country's industrial centres begin with its capital, as the editor's
// capital brush enters it; its check empties a list that begins elsewhere.
void lead_industry_with_capital(CAMPAIGN& campaign) {
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& country = *campaign.country_array()->item(id);
    auto& industry = *country.industrial_centers_list();
    if (industry.is_empty() || country.capitals_list()->is_empty()) continue;
    const MAP_POSITION& capital = *country.capitals_list()->first();
    const MAP_POSITION& first = *industry.first();
    if (first.x() != capital.x() || first.y() != capital.y())
      industry.put_front(position(capital.x(), capital.y()));
  }
}

}  // namespace

ref<CAMPAIGN> new_campaign(std::int32_t width, std::int32_t height, const std::string& name,
                           const std::string& description) {
  auto countries = std::make_shared<ARRAY<ref<COUNTRY>>>(1, 45);
  for (std::int32_t id = 1; id <= 45; ++id) {
    auto country = std::make_shared<COUNTRY>();
    country->make(id, 0);
    countries->put(country, id);
  }
  auto campaign = std::make_shared<CAMPAIGN>();
  campaign->make(countries, layer<ref<TILE>>(width, height), layer<ref<TERRAIN>>(width, height),
                 layer<ref<TERRAIN>>(width, height), layer<ref<RESOURCE>>(width, height),
                 layer<ref<UNIT>>(width, height), layer<std::int32_t>(width, height),
                 layer<std::int32_t>(width, height), layer<std::int32_t>(width, height),
                 layer<std::int32_t>(width, height), layer<ref<PLAN_EVENT>>(width, height),
                 layer<ref<GAME_LIST<ref<MAP_POSITION>>>>(width, height), day({1939, 9, 1}), day({1947, 5, 7}), name,
                 description, position(0, 0));
  campaign->set_axis_turn(true);
  campaign->set_axis_started(true);
  return campaign;
}

void set_default_tables(CAMPAIGN& campaign, const std::filesystem::path& program_folder) {
  const auto inf = program_folder / "Inf";
  const auto builds = stored<GAME_LIST<ref<UNIT_BUILD_STRUCT>>>(inf / "build.inf");
  const auto combat = stored<GAME_LIST<ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>>>(inf / "combat.inf");
  if (builds->count() != 45 || combat->count() != 45)
    throw std::runtime_error("build.inf and combat.inf must hold one table per country");
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& country = *campaign.country_array()->item(id);
    const auto defaults = deep_twin(builds->i_th(id));
    UNIT_BUILD_STRUCT& build = *country.unit_build_info();
    build.set_limit_array(defaults->limit_array());
    build.set_cost_array(defaults->cost_array());
    build.set_delay_array(defaults->delay_array());
    build.set_name_array(defaults->name_array());
    build.set_hq_list(defaults->hq_list());
    country.set_combat_target_info(deep_twin(combat->i_th(id)));
  }
  campaign.set_terrain_defence_list(stored<GAME_LIST<ref<TERRAIN_STRUCT>>>(inf / "terrain.inf"));
  campaign.set_resource_mpp_list(stored<IntegerList>(inf / "resource.inf"));
  campaign.set_movement_cost_list(stored<IntegerList>(inf / "movement.inf"));
}

ref<CAMPAIGN> assemble_campaign(const CampaignDescription& d, const std::filesystem::path& program_folder) {
  const std::int32_t w = d.width(), h = d.height();
  auto campaign = new_campaign(w, h, d.name, d.description);
  set_default_tables(*campaign, program_folder);
  campaign->set_date(day(d.start));
  campaign->set_end_date(day(d.end));
  campaign->set_center_position(position(d.center_x, d.center_y));

  const auto snf = program_folder / "Snf";

  set_countries(*campaign, d);
  for (const WeatherEntry& zone : d.weather_zones) campaign->weather_zone_list()->extend(weather_zone(zone));

  const Prototypes prototypes{stored<ObjectList>(snf / "tile.snf"), stored<ObjectList>(snf / "river.snf"),
                              stored<ObjectList>(snf / "terrain.snf"), stored<ObjectList>(snf / "resource.snf"),
                              stored<ObjectList>(snf / "unit.snf")};
  std::map<char, std::int32_t> numbered;
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      place_tile(*campaign, d, prototypes, x, y);
      place_river(*campaign, d, prototypes, x, y);
      place_terrain(*campaign, d, prototypes, x, y);
      place_weather(*campaign, d, x, y);
      place_resource(*campaign, d, prototypes, x, y);
      place_unit(*campaign, d, prototypes, x, y, numbered);
    }
  lead_industry_with_capital(*campaign);
  return campaign;
}

}  // namespace qv7::campaign_build
