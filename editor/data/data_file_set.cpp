/*
 * Connects the editor's import and export of data files with the campaign in memory. A fixed table
 * describes the files, and a file is known elsewhere by its index or by its box, which
 * index_of_box turns into the index. For an export, root_of picks or builds the one object that
 * the file stores. For an import, read retrieves such an object and hands it on only if it suits
 * the file's index and the campaign. map_size then tells the dimensions of an object that is a
 * map.
 */
#include "editor/data/data_file_set.hpp"

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/advanced_data_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/campaign_data_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/orientation_data_struct.hpp"
#include "common/model/status_data_struct.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/store/object_store.hpp"
#include "editor/data/data_file_types.hpp"

namespace qv7::editor {

namespace {

// The row order matters, since a row's position is its index, and the cases of root_of stand in
// the same order. Neither number after the file name follows that order: flags.dat at index 6 has
// 20 and 1783, while capitals.dat at index 10 has 7 and 1768. The array's size is file_count, so a
// surplus row does not compile, but a missing one would leave an empty row at the end.
const std::array<DATA_FILE, DATA_FILE_SET::file_count> file_table = {{
    {"tile_map.dat", 1, 1760, "#IMPORT_EXPORT_TEXT_5=", "Tile Map", 16, 24, 102},
    {"river_map.dat", 2, 1761, "#IMPORT_EXPORT_TEXT_6=", "River Map", 16, 36, 102},
    {"terrain_map.dat", 3, 1762, "#IMPORT_EXPORT_TEXT_7=", "Terrain Map", 16, 48, 102},
    {"resource_map.dat", 4, 1763, "#IMPORT_EXPORT_TEXT_8=", "Resource Map", 16, 60, 102},
    {"unit_map.dat", 5, 1764, "#IMPORT_EXPORT_TEXT_9=", "Unit Map", 16, 72, 102},
    {"weather_map.dat", 6, 1765, "#IMPORT_EXPORT_TEXT_10=", "Weather Map", 16, 84, 102},
    {"flags.dat", 20, 1783, "#IMPORT_EXPORT_TEXT_11=", "Flags", 145, 24, 132},
    {"status.dat", 21, 1784, "#IMPORT_EXPORT_TEXT_12=", "Status", 145, 36, 132},
    {"orientation.dat", 22, 1863, "#IMPORT_EXPORT_TEXT_13=", "Unit Orientation", 145, 48, 132},
    {"modifiers.dat", 23, 1864, "#IMPORT_EXPORT_TEXT_14=", "Modifiers", 145, 61, 120},
    {"capitals.dat", 7, 1768, "#IMPORT_EXPORT_TEXT_15=", "Capitals Lists", 145, 74, 132},
    {"industrial.dat", 8, 1769, "#IMPORT_EXPORT_TEXT_16=", "Industrial Centers Lists", 145, 86, 132},
    {"build.dat", 9, 1770, "#IMPORT_EXPORT_TEXT_17=", "Unit Build Data", 145, 98, 132},
    {"cost.dat", 10, 1771, "#IMPORT_EXPORT_TEXT_18=", "Unit Cost Data", 145, 110, 132},
    {"delay.dat", 11, 1772, "#IMPORT_EXPORT_TEXT_19=", "Production Delay", 145, 122, 132},
    {"combat.dat", 12, 1773, "#IMPORT_EXPORT_TEXT_20=", "Combat Target Data", 145, 134, 132},
    {"research.dat", 13, 1774, "#IMPORT_EXPORT_TEXT_21=", "Research", 145, 146, 132},
    {"diplomacy.dat", 14, 1775, "#IMPORT_EXPORT_TEXT_22=", "Diplomacy", 145, 158, 132},
    {"production.dat", 19, 1782, "#IMPORT_EXPORT_TEXT_23=", "Production Queue", 145, 171, 120},
    {"campaign.dat", 24, 1865, "#IMPORT_EXPORT_TEXT_24=", "Campaign Data", 295, 24, 120},
    {"advanced.dat", 25, 1866, "#IMPORT_EXPORT_TEXT_25=", "Advanced Options", 295, 36, 120},
    {"weather.dat", 15, 1777, "#IMPORT_EXPORT_TEXT_26=", "Weather Zones", 295, 48, 120},
    {"economy.dat", 16, 1778, "#IMPORT_EXPORT_TEXT_27=", "Economy", 295, 60, 120},
    {"terrain.dat", 17, 1779, "#IMPORT_EXPORT_TEXT_28=", "Terrain Defense Bonuses", 295, 72, 120},
    {"resource.dat", 18, 1780, "#IMPORT_EXPORT_TEXT_29=", "Resource MPP Values", 295, 84, 120},
    {"movement.dat", 26, 1895, "#IMPORT_EXPORT_TEXT_30=", "Movement Costs", 295, 96, 120},
}};

// A new list of one element per country, built from country k in ascending
// order.
template <class T, class Build>
ref<ANY> country_list(const CAMPAIGN& campaign, Build build) {
  // The element type fixes the class of the list and with it the name it is stored under. cereal
  // refuses to save a polymorphic object of an unregistered class, so a list with a new element
  // type also needs its line in registry_data_files.cpp.
  auto list = std::make_shared<LINKED_LIST<ref<T>>>();
  // The list adds no country id, so an element's position is what ties it to its country. No
  // country may be skipped: without an element for country 5, that of country 6 would stand fifth
  // and be taken for country 5's.
  for (std::int32_t k = 1; k <= data_files::country_count; ++k)
    list->extend(build(must(campaign.country_array()->item(k))));
  return list;
}

}  // namespace

const std::array<DATA_FILE, DATA_FILE_SET::file_count>& DATA_FILE_SET::files() { return file_table; }

int DATA_FILE_SET::index_of_box(int box) {
  // The boxes do not rise with the rows, so the index cannot be computed from the box and the
  // table is searched. An unknown box throws, so callers need not test for a "not found" value.
  for (int i = 0; i < file_count; ++i)
    if (file_table[static_cast<std::size_t>(i)].box == box) return i;
  throw FAILURE("No data file has box " + std::to_string(box));
}

// Where the campaign already holds a fitting object, that object is returned without a copy being
// made here, so changing the result can change the campaign. The other roots are put together anew
// at each call.
ref<ANY> DATA_FILE_SET::root_of(const CAMPAIGN& c, int index) {
  using namespace data_files;
  switch (index) {
    case tile_map: return c.tile_map();
    case river_map: return c.river_map();
    case terrain_map: return c.terrain_map();
    case resource_map: return c.resource_map();
    case unit_map: return c.unit_map();
    case weather_map: return c.weather_map();
    case flags:
      return country_list<FLAGS_DATA_STRUCT>(c, [](const COUNTRY& k) {
        auto r = std::make_shared<FLAGS_DATA_STRUCT>();
        // Arguments go by position here and in the other make calls below; the three parent ids
        // stand as own, allied, axis.
        r->make(k.alignment(), k.parent_id(), k.allied_parent_id(), k.axis_parent_id(), k.build_flag(),
                k.scorched_earth_flag());
        return r;
      });
    case status:
      return country_list<STATUS_DATA_STRUCT>(c, [](const COUNTRY& k) {
        auto r = std::make_shared<STATUS_DATA_STRUCT>();
        r->make(k.activation(), k.occupier_id(), k.surrendered(), k.surrendered_once(), k.prepared_for_war(),
                k.annexed(), k.cooperative());
        return r;
      });
    case orientation:
      return country_list<ORIENTATION_DATA_STRUCT>(c, [](const COUNTRY& k) {
        auto r = std::make_shared<ORIENTATION_DATA_STRUCT>();
        r->make(k.mirrored_units());
        return r;
      });
    case modifiers:
      return country_list<MODIFIERS_DATA_STRUCT>(c, [](const COUNTRY& k) {
        auto r = std::make_shared<MODIFIERS_DATA_STRUCT>();
        r->make(k.mpp(), k.industrial_modifier(), k.max_occupational_efficiency(), k.build_penalty(),
                k.fortification_delay(), k.max_hq_attachments(), k.max_hq_attachment_range());
        return r;
      });
    case capitals: return country_list<POSITION_LIST>(c, [](const COUNTRY& k) { return k.capitals_list(); });
    case industrial:
      return country_list<POSITION_LIST>(c, [](const COUNTRY& k) { return k.industrial_centers_list(); });
    case build: return country_list<UNIT_BUILD_STRUCT>(c, [](const COUNTRY& k) { return k.unit_build_info(); });
    case cost:
      // Cost and delay are parts of the same UNIT_BUILD_STRUCT that the build case hands over
      // whole.
      return country_list<INTEGER_ARRAY>(c, [](const COUNTRY& k) { return must(k.unit_build_info()).cost_array(); });
    case delay:
      return country_list<INTEGER_ARRAY>(c, [](const COUNTRY& k) { return must(k.unit_build_info()).delay_array(); });
    case combat: return country_list<COMBAT_TABLE>(c, [](const COUNTRY& k) { return k.combat_target_info(); });
    case research: return country_list<RESEARCH>(c, [](const COUNTRY& k) { return k.research(); });
    case diplomacy: return country_list<DIPLOMACY>(c, [](const COUNTRY& k) { return k.diplomacy(); });
    case production: return country_list<PRODUCTION_LIST>(c, [](const COUNTRY& k) { return k.production_list(); });
    // From here on the data belongs to the campaign as a whole, so the root is a single object and
    // not one element per country.
    case campaign_data: {
      auto r = std::make_shared<CAMPAIGN_DATA_STRUCT>();
      r->make(c.date(), c.end_date(), c.description(), c.center_position(), c.axis_turn(), c.scenario());
      return r;
    }
    case advanced: {
      auto r = std::make_shared<ADVANCED_DATA_STRUCT>();
      // Research and diplomacy are read from the campaign here, whereas the research and diplomacy
      // cases above read the members of the same name from each country.
      r->make(c.objectives(), c.borders(), c.research(), c.diplomacy(), c.purchases(), c.unit_placement_variation(),
              c.reinforcement(), c.elite_reinforcement(), c.upgrades(), c.operational_movement(), c.transports(),
              c.amphibious_transports(), c.disbanding(), c.rebasing(), c.railheads(), c.consumable_diplomacy_chits(),
              c.consumable_research_chits());
      return r;
    }
    case weather_zones: return c.weather_zone_list();
    case economy: return c.economy();
    case terrain_defence: return c.terrain_defence_list();
    case resource_mpp: return c.resource_mpp_list();
    case movement_cost: return c.movement_cost_list();
    default: throw FAILURE("No data file " + std::to_string(index));
  }
}

// Answers null for a rejected file. The fault text is optional and is written only on a rejection,
// so after a success it still holds whatever the caller had in it; judge by the result, not by the
// text.
ref<ANY> DATA_FILE_SET::read(const std::string& path, int index, const CAMPAIGN& campaign, std::string* fault) {
  // A missing file gives null just as an unreadable one does, so both end in the same "cannot be
  // read".
  const ref<ANY> object = retrieve(path);
  std::optional<std::string> reason;
  if (!object) {
    reason = "cannot be read";
  } else {
    // Reached only with an object in hand; an empty answer means that nothing speaks against it.
    reason = fault_of(object, index, campaign);
  }
  if (!reason) return object;
  if (fault) *fault = *reason;
  return nullptr;
}

// Answers width, then height. The choice goes by the map's element type alone, and since these are
// distinct classes the order of the tests does not matter. A null object fails each cast and so
// gives no size, as does a country list or a map of another element type, such as MAP<float>.
std::optional<std::pair<std::int32_t, std::int32_t>> DATA_FILE_SET::map_size(const ref<ANY>& object) {
  if (const auto* tiles = dynamic_cast<const MAP<ref<TILE>>*>(object.get()))
    return std::pair{tiles->width(), tiles->height()};
  if (const auto* terrain = dynamic_cast<const MAP<ref<TERRAIN>>*>(object.get()))
    return std::pair{terrain->width(), terrain->height()};
  if (const auto* resources = dynamic_cast<const MAP<ref<RESOURCE>>*>(object.get()))
    return std::pair{resources->width(), resources->height()};
  if (const auto* units = dynamic_cast<const MAP<ref<UNIT>>*>(object.get()))
    return std::pair{units->width(), units->height()};
  // This accepts any map of integers, whichever layer it came from.
  if (const auto* weather = dynamic_cast<const MAP<std::int32_t>*>(object.get()))
    return std::pair{weather->width(), weather->height()};
  return std::nullopt;
}

}  // namespace qv7::editor
