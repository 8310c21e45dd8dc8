/*
 * Compares two states of a campaign and turns what it finds into short lines of text. Map layers
 * are paired cell by cell and countries by number, so an entry that moved counts as gone from its
 * old cell. The public comparisons run the helpers in a fixed order, and each helper appends to
 * the same output list. A layer or country that is missing on either side adds no lines, so an
 * empty list is no proof that the two campaigns are equal. The comparisons only read the campaigns
 * they are given.
 */
#include "editor/repair_report.hpp"

#include <cstdint>

#include "common/core/array.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/data_map_entry.hpp"
#include "common/model/map_position.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/terrain.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"

namespace qv7::editor {

namespace {
using RES = RESOURCE_ID_CONSTANTS;

std::string at(std::int32_t x, std::int32_t y) { return " at " + std::to_string(x) + "," + std::to_string(y); }

// An entry without a name keeps just its kind, so a line can read "mine at 3,7".
std::string named(const std::string& kind, const std::string& name) { return name.empty() ? kind : kind + " " + name; }

std::string what(const RESOURCE& resource) {
  // Indexed directly by resource id, so the order must follow the id constants from port to
  // fortress. An id outside that range is called "resource" and never reaches the table.
  static const char* const kinds[] = {"port", "oil field", "mine", "city", "capital", "fortification", "fortress"};
  const std::int32_t id = resource.id();
  return named(id >= RES::port_id && id <= RES::fortress_id ? kinds[id] : "resource", resource.name());
}

std::string what(const UNIT& unit) { return named("unit", unit.name()); }

// Rivers and terrain are both TERRAIN objects, so an overload of what could not tell them apart;
// each layer passes its own function instead.
std::string what_river(const TERRAIN& river) { return named("river", river.name()); }

std::string what_terrain(const TERRAIN& terrain) { return named("terrain", terrain.name()); }

// Walks one layer of both campaigns; describe names an entry.
template <class T, class Describe>
void compare_layer(const MAP<ref<T>>* before, const MAP<ref<T>>* after, bool removals, Describe describe,
                   std::vector<std::string>& out) {
  // Cells can be paired only when both layers exist and have the same size; otherwise the whole
  // layer is passed over.
  if (!before || !after || before->width() != after->width() || before->height() != after->height()) return;
  for (std::int32_t y = 0; y < before->height(); ++y)
    for (std::int32_t x = 0; x < before->width(); ++x) {
      const T* old_entry = before->item_at(x, y).get();
      const T* new_entry = after->item_at(x, y).get();
      // A cell that was empty before is skipped, so an entry that only the later campaign has
      // gives no line here.
      if (!old_entry) continue;
      if (!new_entry) {
        // The removals flag splits the work into two passes: with it set only vanished entries are
        // listed, without it only those still present with other values.
        if (removals) out.push_back(describe(*old_entry) + at(x, y));
      } else if (!removals && !deep_equal(before->item_at(x, y), after->item_at(x, y))) {
        out.push_back(describe(*old_entry) + at(x, y) + " changed");
      }
    }
}

void compare_layers(const CAMPAIGN& b, const CAMPAIGN& a, bool removals, std::vector<std::string>& out) {
  compare_layer(b.river_map().get(), a.river_map().get(), removals, what_river, out);
  compare_layer(b.terrain_map().get(), a.terrain_map().get(), removals, what_terrain, out);
  // The name what is overloaded, so it cannot be passed to the template by itself; the lambda
  // picks the overload for the layer's type.
  compare_layer(b.resource_map().get(), a.resource_map().get(), removals,
                [](const RESOURCE& r) { return what(r); }, out);
  compare_layer(b.unit_map().get(), a.unit_map().get(), removals, [](const UNIT& u) { return what(u); }, out);
}

// Adds the field names behind a unit's general "changed" line. Units are matched by cell alone, so
// a different unit standing on the same cell is described as changed fields, under the old unit's
// name.
void compare_unit_details(const CAMPAIGN& b, const CAMPAIGN& a, std::vector<std::string>& out) {
  const auto* before = b.unit_map().get();
  const auto* after = a.unit_map().get();
  if (!before || !after || before->width() != after->width() || before->height() != after->height()) return;
  for (std::int32_t y = 0; y < before->height(); ++y)
    for (std::int32_t x = 0; x < before->width(); ++x) {
      const UNIT* old_unit = before->item_at(x, y).get();
      const UNIT* new_unit = after->item_at(x, y).get();
      if (!old_unit || !new_unit) continue;
      std::string fields;
      auto note = [&](bool differs, const char* field) {
        // The separator goes in only once a field is there: a change of ammo and cost gives "ammo,
        // cost".
        if (differs) fields += std::string(fields.empty() ? "" : ", ") + field;
      };
      note(old_unit->ammo() != new_unit->ammo(), "ammo");
      note(old_unit->control_id() != new_unit->control_id(), "controller");
      note(old_unit->index() != new_unit->index(), "picture");
      note(old_unit->edge_id() != new_unit->edge_id(), "facing");
      note(old_unit->cost() != new_unit->cost(), "cost");
      note(old_unit->level() != new_unit->level(), "level");
      note(!deep_equal(old_unit->combat_target_info(), new_unit->combat_target_info()), "combat values");
      if (!fields.empty()) out.push_back(what(*old_unit) + at(x, y) + ": " + fields);
    }
}

void compare_tiles_and_weather(const CAMPAIGN& b, const CAMPAIGN& a, std::vector<std::string>& out) {
  const auto* before = b.tile_map().get();
  const auto* after = a.tile_map().get();
  // An enclosing condition rather than an early return, so that the weather zones below are still
  // compared when the tile layers cannot be.
  if (before && after && before->width() == after->width() && before->height() == after->height())
    for (std::int32_t y = 0; y < before->height(); ++y)
      for (std::int32_t x = 0; x < before->width(); ++x) {
        const TILE* old_tile = before->item_at(x, y).get();
        const TILE* new_tile = after->item_at(x, y).get();
        // Any deep difference lists the tile, but ": controller" is added only when the
        // controlling country differs.
        if (old_tile && new_tile && !deep_equal(before->item_at(x, y), after->item_at(x, y)))
          out.push_back("tile" + at(x, y) + (old_tile->control_id() != new_tile->control_id() ? ": controller" : ""));
      }
  // The weather layer holds plain zone numbers, so its cells are compared directly, with no null
  // test and no deep comparison.
  const auto* old_weather = b.weather_map().get();
  const auto* new_weather = a.weather_map().get();
  if (old_weather && new_weather && old_weather->width() == new_weather->width() &&
      old_weather->height() == new_weather->height())
    for (std::int32_t y = 0; y < old_weather->height(); ++y)
      for (std::int32_t x = 0; x < old_weather->width(); ++x)
        if (old_weather->item_at(x, y) != new_weather->item_at(x, y)) out.push_back("weather zone" + at(x, y));
}

void compare_countries(const CAMPAIGN& b, const CAMPAIGN& a, std::vector<std::string>& out) {
  if (!b.country_array() || !a.country_array()) return;
  for (std::int32_t id = 1; id <= 45; ++id) {
    const COUNTRY* old_country = b.country_array()->item(id).get();
    const COUNTRY* new_country = a.country_array()->item(id).get();
    // A country number that is empty on either side is skipped, so a country added or dropped as a
    // whole gives no line.
    if (!old_country || !new_country) continue;
    const std::string country = "country " + std::to_string(id);
    // Each list is compared as a whole and gives at most one line, which names the list but not
    // the entries that differ.
    if (!deep_equal(old_country->capitals_list(), new_country->capitals_list()))
      out.push_back(country + ": capitals");
    if (!deep_equal(old_country->industrial_centers_list(), new_country->industrial_centers_list()))
      out.push_back(country + ": industrial centres");
    if (!deep_equal(old_country->initial_units_list(), new_country->initial_units_list()))
      out.push_back(country + ": initial units");
    if (!deep_equal(old_country->unit_build_info(), new_country->unit_build_info()))
      out.push_back(country + ": build limits and names");
    if (!deep_equal(old_country->production_list(), new_country->production_list()))
      out.push_back(country + ": production");
  }
}

}  // namespace

std::vector<std::string> REPAIR_REPORT::removed(const CAMPAIGN& before, const CAMPAIGN& after) {
  std::vector<std::string> out;
  compare_layers(before, after, true, out);
  return out;
}

std::vector<std::string> REPAIR_REPORT::differences(const CAMPAIGN& before, const CAMPAIGN& after) {
  // Starting from the removals puts them ahead of every change, so a summary cut to a few items
  // shows losses first.
  std::vector<std::string> out = removed(before, after);
  compare_layers(before, after, false, out);
  compare_unit_details(before, after, out);
  compare_tiles_and_weather(before, after, out);
  compare_countries(before, after, out);
  return out;
}

// Take this copy before the repair runs: its four layers then keep the old entries while the
// campaign's own are edited. It suits removed(), which reads just those layers; differences() also
// reads tiles, weather and countries, which get no deep copy here.
ref<CAMPAIGN> REPAIR_REPORT::layers_of(const CAMPAIGN& campaign) {
  auto copy = std::make_shared<CAMPAIGN>(campaign);
  copy->set_river_map(deep_twin(campaign.river_map()));
  copy->set_terrain_map(deep_twin(campaign.terrain_map()));
  copy->set_resource_map(deep_twin(campaign.resource_map()));
  copy->set_unit_map(deep_twin(campaign.unit_map()));
  return copy;
}

std::string REPAIR_REPORT::summary(const std::vector<std::string>& items, std::size_t limit) {
  std::string text;
  for (std::size_t i = 0; i < items.size() && i < limit; ++i) text += (i == 0 ? "" : ", ") + items[i];
  // The size test also keeps the unsigned subtraction from wrapping. Three items with a limit of 2
  // give "a, b and 1 more".
  if (items.size() > limit) text += " and " + std::to_string(items.size() - limit) + " more";
  return text;
}

}  // namespace qv7::editor
