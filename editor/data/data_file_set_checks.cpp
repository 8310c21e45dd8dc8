// The checks of a data file read for an import. Each class's own load has
// checked the bounds of its own arrays; what is left are the facts the
// editor and the rules rely on across objects: every item there and of its
// class, ids that index the country, unit and resource tables, the lengths
// of the model's tables, and one element per country.

#include "common/model/advanced_data_struct.hpp"
#include "common/model/campaign.hpp"
#include "common/model/campaign_data_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/kills_struct.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/orientation_data_struct.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/status_data_struct.hpp"
#include "common/model/transport.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "editor/data/data_file_set.hpp"
#include "editor/data/data_file_types.hpp"

namespace qv7::editor {

namespace {

using namespace data_files;
using FAULT = std::optional<std::string>;
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using IDS = COUNTRY_ID_CONSTANTS;

// Both bounds are inclusive and serve the two day counts of an economy: 1 and 365 pass, 0 and 366
// are refused.
constexpr std::int32_t first_turn_days = 1;
constexpr std::int32_t last_turn_days = 365;

// One span from the sea's id to the last country's id, so every id between the two passes. Where a
// real country is required, as for the owner of a unit, the narrower test from first_country_id is
// written out instead.
bool country_or_sea(std::int32_t id) { return id >= IDS::sea_id && id <= IDS::last_country_id; }

// The same test serves the units on the map and those in the production queues. A transport is
// judged together with the unit it carries, by recursion; the recursion ends at a unit that is no
// transport or at a transport with nothing aboard, which is sound. The caller has already ruled
// out a Void unit.
bool unit_sound(const UNIT& unit) {
  // A unit belongs to a country; the repairs look up its country's tables.
  if (unit.country_id() < IDS::first_country_id || unit.country_id() > IDS::last_country_id ||
      !country_or_sea(unit.control_id()))
    return false;
  // The type ids are taken as one unbroken run from hq_id to amphibious_transport_id, so a new
  // unit type must get an id inside that run or move one of its ends.
  if (unit.id() < U::hq_id || unit.id() > U::amphibious_transport_id) return false;
  // Later code follows these references without a test of its own; UNIT_LEVEL_RULES::apply, for
  // one, dereferences the combat values at once.
  if (!unit.kills() || !unit.combat_target_info() || !unit.battle_honours()) return false;
  const auto* transport = dynamic_cast<const TRANSPORT*>(&unit);
  return !transport || !transport->unit() || unit_sound(*transport->unit());
}

// Lower and upper are compared, not the count, because the tables are read by index: an array from
// 0 to 11 has as many items as a model from 1 to 12 but is refused. A missing array fails too. The
// values are left to value_fault_of.
bool array_bounds(const ref<ARRAY<std::int32_t>>& array, const ARRAY<std::int32_t>& model) {
  return array && array->lower() == model.lower() && array->upper() == model.upper();
}

// The list's own type, or Void when the object is of another.
template <class T>
const T* as(const ref<ANY>& object) {
  return dynamic_cast<const T*>(object.get());
}

// A country list: exactly 45 elements, each there and sound.
template <class T, class Check>
FAULT country_list_fault(const ref<ANY>& object, Check check) {
  const auto* list = as<COUNTRY_LIST<T>>(object);
  if (!list) return "is not a list of the file's records";
  // The count is settled before any element is fetched, so that i_th is asked only for positions 1
  // to 45 that exist.
  if (list->count() != country_count) return "does not hold 45 elements";
  for (std::int32_t k = 1; k <= country_count; ++k) {
    const ref<T>& element = list->i_th(k);
    if (!element) return "lacks the element of country " + std::to_string(k);
    // The check also receives k, the id of the country the element stands for. Its reason gets the
    // country in front, as in "country 7: alignment out of range", and the first country with a
    // fault ends the search.
    if (FAULT fault = check(*element, k)) return "country " + std::to_string(k) + ": " + *fault;
  }
  return std::nullopt;
}

// Every item of a list there.
template <class T>
FAULT items_fault(const LINKED_LIST<ref<T>>& list) {
  // Positions count from 1. An empty list passes, so a country may have no capital or industrial
  // position at all.
  for (std::int32_t i = 1; i <= list.count(); ++i)
    if (!list.i_th(i)) return std::string("a list item is missing");
  return std::nullopt;
}

// The check sees every cell, including those that hold Void, so each check decides for itself
// whether an empty position is allowed. The reason names no coordinates, and the size of the map
// plays no part.
template <class Cell, class Check>
FAULT map_fault(const ref<ANY>& object, Check check) {
  const auto* map = as<MAP<Cell>>(object);
  if (!map) return "is not a map of the layer";
  for (const Cell& cell : map->cells())
    if (FAULT fault = check(cell)) return fault;
  return std::nullopt;
}

// Unlike the other layers of objects, the tile layer may have no empty position. The test for Void
// comes first because the ids are read through the reference. A tile may belong to the sea and be
// controlled by it.
FAULT tile_fault(const ref<TILE>& tile) {
  if (!tile) return "a position holds no tile";
  if (!country_or_sea(tile->country_id()) || !country_or_sea(tile->control_id()))
    return "a tile's country is out of range";
  return std::nullopt;
}

// The tables of the first country are the model for the lengths in all 45 elements of a file,
// which takes for granted that the countries of a campaign have tables of equal bounds.
const COUNTRY& first_country(const CAMPAIGN& campaign) { return must(must(campaign.country_array()).item(1)); }

// The three tables must match the model's bounds, while the headquarters list may have any length,
// none included, as long as no entry in it is Void.
FAULT build_fault(const UNIT_BUILD_STRUCT& build, const UNIT_BUILD_STRUCT& model) {
  if (!array_bounds(build.limit_array(), must(model.limit_array())) ||
      !array_bounds(build.cost_array(), must(model.cost_array())) ||
      !array_bounds(build.delay_array(), must(model.delay_array())))
    return "a build table has other lengths";
  const SORTED_TWO_WAY_LIST<HQ_STRUCT>& hqs = must(build.hq_list());
  for (std::int32_t i = 1; i <= hqs.count(); ++i)
    if (!hqs.i_th(i)) return "a headquarters entry is missing";
  return std::nullopt;
}

FAULT date_fault(const ref<DATE>& date) {
  if (!date) return "a date is missing";
  // Three numbers can each look plausible and still name no day: 31 April is refused here.
  if (!DATE::is_valid(date->year(), date->month(), date->day())) return "a date is not a day of the calendar";
  return std::nullopt;
}

template <class T>
FAULT table_length_fault(const ref<ANY>& object, std::int32_t model_count) {
  const auto* list = as<GAME_LIST<T>>(object);
  if (!list) return "is not a list of the table";
  if (list->count() != model_count) return "does not have the table's length";
  // Entries that are plain numbers cannot be missing, and the test below would take the value 0
  // for a missing one. It is therefore compiled only for tables of objects.
  if constexpr (!std::is_arithmetic_v<T>) {
    for (std::int32_t i = 1; i <= list->count(); ++i)
      if (!list->i_th(i)) return "a table entry is missing";
  }
  return std::nullopt;
}

}  // namespace

// The index picks the expected class, and the cast to it is the first step of each case. Reasons
// are sentence ends such as "is empty", meant to follow the name of the file. An object has to
// pass here before value_fault_of sees it, since that method casts by reference and dereferences
// items without asking.
std::optional<std::string> DATA_FILE_SET::fault_of(const ref<ANY>& object, int index, const CAMPAIGN& c) {
  if (!object) return "is empty";
  // For lists whose elements need only be there and of their class; country_list_fault has tested
  // both before it calls this.
  const auto none = [](const auto&, std::int32_t) { return FAULT{}; };
  switch (index) {
    case tile_map: return map_fault<ref<TILE>>(object, tile_fault);
    case river_map:
    // Rivers and terrain have the same cell type and so share a case. A position with neither is
    // accepted.
    case terrain_map: return map_fault<ref<TERRAIN>>(object, [](const ref<TERRAIN>&) { return FAULT{}; });
    case resource_map:
      return map_fault<ref<RESOURCE>>(object, [](const ref<RESOURCE>& resource) -> FAULT {
        // A position without a resource passes; the id is read only when there is one.
        if (resource && (resource->id() < RES::port_id || resource->id() > RES::fortress_id))
          return "a resource kind is out of range";
        return std::nullopt;
      });
    case unit_map:
      return map_fault<ref<UNIT>>(object, [](const ref<UNIT>& unit) -> FAULT {
        if (unit && !unit_sound(*unit)) return "a unit's type or country is out of range";
        return std::nullopt;
      });
    // The cells are plain numbers, so only the class of the map matters here. Negative zones are
    // found by value_fault_of.
    case weather_map: return map_fault<std::int32_t>(object, [](std::int32_t) { return FAULT{}; });
    case flags:
      return country_list_fault<FLAGS_DATA_STRUCT>(object, [](const FLAGS_DATA_STRUCT& r, std::int32_t) -> FAULT {
        if (r.alignment() < ALIGN::neutral_alignment || r.alignment() > ALIGN::allied_alignment)
          return "alignment out of range";
        if (!country_or_sea(r.parent_id()) || !country_or_sea(r.allied_parent_id()) ||
            !country_or_sea(r.axis_parent_id()))
          return "a parent id is out of range";
        return std::nullopt;
      });
    case status:
      return country_list_fault<STATUS_DATA_STRUCT>(object, [](const STATUS_DATA_STRUCT& r, std::int32_t) -> FAULT {
        if (!country_or_sea(r.occupier_id())) return "occupier id out of range";
        return std::nullopt;
      });
    case orientation: return country_list_fault<ORIENTATION_DATA_STRUCT>(object, none);
    case modifiers: return country_list_fault<MODIFIERS_DATA_STRUCT>(object, none);
    case capitals:
    case industrial:
      return country_list_fault<POSITION_LIST>(
          object, [](const POSITION_LIST& list, std::int32_t) { return items_fault(list); });
    case build: {
      const UNIT_BUILD_STRUCT& model = must(first_country(c).unit_build_info());
      return country_list_fault<UNIT_BUILD_STRUCT>(
          object, [&](const UNIT_BUILD_STRUCT& r, std::int32_t) { return build_fault(r, model); });
    }
    // These files hold single tables as bare arrays, where the build file holds whole records. The
    // model is the matching array of the first country's record, picked by the index.
    case cost:
    case delay: {
      const UNIT_BUILD_STRUCT& model = must(first_country(c).unit_build_info());
      const ARRAY<std::int32_t>& bounds = must(index == cost ? model.cost_array() : model.delay_array());
      return country_list_fault<INTEGER_ARRAY>(object, [&](const INTEGER_ARRAY& r, std::int32_t) -> FAULT {
        if (r.lower() != bounds.lower() || r.upper() != bounds.upper()) return "the table has another length";
        return std::nullopt;
      });
    }
    case combat:
      return country_list_fault<COMBAT_TABLE>(object, [](const COMBAT_TABLE& r, std::int32_t) -> FAULT {
        // The bounds come from the constants of COUNTRY, not from the campaign. With them fixed
        // and each entry present, value_fault_of can walk from lower to upper and dereference
        // every entry.
        if (r.lower() != COUNTRY::first_combat_target || r.upper() != COUNTRY::last_combat_target)
          return "the table has another length";
        for (const auto& entry : r.values())
          if (!entry) return "a table entry is missing";
        return std::nullopt;
      });
    case research: return country_list_fault<RESEARCH>(object, none);
    case diplomacy: return country_list_fault<DIPLOMACY>(object, none);
    case production:
      return country_list_fault<PRODUCTION_LIST>(object, [](const PRODUCTION_LIST& list, std::int32_t) -> FAULT {
        // An empty queue passes. For each entry the unit's presence is tested before its ids,
        // because unit_sound takes a reference.
        for (std::int32_t i = 1; i <= list.count(); ++i) {
          const ref<PRODUCTION_STRUCT>& entry = list.i_th(i);
          if (!entry || !entry->unit()) return "a queue entry is missing";
          if (!unit_sound(*entry->unit())) return "a queued unit's type or country is out of range";
          if (FAULT fault = date_fault(entry->date())) return fault;
        }
        return std::nullopt;
      });
    case campaign_data: {
      const auto* r = as<CAMPAIGN_DATA_STRUCT>(object);
      if (!r) return "is not a campaign record";
      if (FAULT fault = date_fault(r->date())) return fault;
      if (FAULT fault = date_fault(r->end_date())) return fault;
      if (!r->center_position()) return "the map centre is missing";
      return std::nullopt;
    }
    case advanced:
      if (!as<ADVANCED_DATA_STRUCT>(object)) return "is not a record of the rule switches";
      return std::nullopt;
    case weather_zones: {
      const auto* list = as<GAME_LIST<ref<WEATHER>>>(object);
      if (!list) return "is not a list of weather zones";
      // Any number of zones is accepted, none included; only a Void entry is a fault.
      return items_fault(*list);
    }
    case economy: {
      const auto* r = as<ECONOMY>(object);
      if (!r) return "is not an economy";
      if (r->turn_length() < first_turn_days || r->turn_length() > last_turn_days ||
          r->normalization_period() < first_turn_days || r->normalization_period() > last_turn_days)
        return "a day count lies outside 1 to 365";
      return std::nullopt;
    }
    // The lengths of these three tables are taken from the open campaign, not from constants, so a
    // file passes only when its table is as long as the campaign's.
    case terrain_defence:
      return table_length_fault<ref<TERRAIN_STRUCT>>(object, must(c.terrain_defence_list()).count());
    case resource_mpp: return table_length_fault<std::int32_t>(object, must(c.resource_mpp_list()).count());
    case movement_cost: return table_length_fault<std::int32_t>(object, must(c.movement_cost_list()).count());
    // Reached by an index outside 0 to 25, as each of the twenty-six files has its own case above.
    default: return "is no data file";
  }
}

}  // namespace qv7::editor
