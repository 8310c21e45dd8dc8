// The value ranges of a data file read for an import: the ranges the
// editor's dialogs give each value and the game's check of a campaign
// holds (VALUE_RANGES and the invariants of CAMPAIGN_CONSISTENCY), so that
// the editor takes no value that the game then refuses. The object has
// passed fault_of: its items are there and of their classes.

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/economy.hpp"
#include "common/model/flags_data_struct.hpp"
#include "common/model/modifiers_data_struct.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/status_data_struct.hpp"
#include "common/model/terrain.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/tile.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/weather.hpp"
#include "common/rules/campaign_consistency.hpp"
#include "common/rules/value_ranges.hpp"
#include "editor/data/data_file_set.hpp"
#include "editor/data/data_file_types.hpp"

namespace qv7::editor {

namespace {

using namespace data_files;
using FAULT = std::optional<std::string>;
using RANGES = VALUE_RANGES;

// The rule functions answer with an empty text when nothing is wrong, while the callers of
// value_fault_of expect Void. This turns the one into the other; an empty text passed on as it is
// would count as a fault.
FAULT fault_if(std::string text) {
  if (text.empty()) return std::nullopt;
  return text;
}

// The leading blank lets the place be appended directly: "the tile" becomes "the tile at (3, 7)".
// Coordinates are those of item_at and count from 0.
std::string at(std::int32_t x, std::int32_t y) { return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// Pictures are numbered from 1, so with 20 pictures the indexes 1 to 20 pass and 0 is out of
// range.
std::string picture_fault(const std::string& what, std::int32_t index, std::int32_t pictures) {
  return RANGES::out_of_range("the picture of " + what, index, 1, pictures);
}

// Each object of the layer with its place; the first fault found.
template <class T, class Check>
FAULT layer_fault(const ref<ANY>& object, Check check) {
  // A cast by reference throws on an object of another class instead of giving Void. That cannot
  // happen after fault_of, which has tested the class for the same index.
  const auto& map = dynamic_cast<const MAP<ref<T>>&>(*object);
  // The search goes row by row from the top index 0, so the fault reported is the one with the
  // lowest y and, within that row, the lowest x. Empty positions are skipped, which is why the
  // checks passed in may dereference their item.
  for (std::int32_t y = 0; y < map.height(); ++y)
    for (std::int32_t x = 0; x < map.width(); ++x)
      if (const ref<T>& item = map.item_at(x, y))
        if (std::string f = check(item, at(x, y)); !f.empty()) return f;
  return std::nullopt;
}

// Element k of a country list, named "country k".
template <class T, class Check>
FAULT countries_fault(const ref<ANY>& object, Check check) {
  // The 45 elements are dereferenced without a test, relying on fault_of to have found the list
  // complete. Here the name of the country goes into the check, which builds it into its text, and
  // is not put in front afterwards.
  const auto& list = dynamic_cast<const COUNTRY_LIST<T>&>(*object);
  for (std::int32_t k = 1; k <= country_count; ++k)
    if (std::string f = check(*list.i_th(k), "country " + std::to_string(k)); !f.empty()) return f;
  return std::nullopt;
}

// A unit the game places as it is: its values, its picture, its fit to
// the rules.
std::string unit_fault(const CAMPAIGN& c, const UNIT& unit, const std::string& name) {
  // Both texts are computed before the loop starts, and the first one that is not empty wins. The
  // comparison with the campaign's rules follows only when the unit's own values and its picture
  // are in range.
  for (const std::string& f : {CAMPAIGN_CONSISTENCY::unit_fault(unit, name),
                               picture_fault(name, unit.index(), RANGES::unit_pictures)})
    if (!f.empty()) return f;
  return RANGES::unit_fault(c, unit, name);
}

// The layer's name goes into both texts, so rivers and terrain share this function and still read
// apart, as in "the picture of the river at (3, 7)".
std::string terrain_layer_fault(const ref<TERRAIN>& item, const char* layer, std::int32_t pictures,
                                const std::string& place) {
  if (std::string f = RANGES::terrain_fault(item, layer, place); !f.empty()) return f;
  return picture_fault(std::string("the ") + layer + place, item->index(), pictures);
}

}  // namespace

// Precondition: fault_of has returned Void for the same object, index and campaign. The search
// stops at the first fault, so a file with several shows them one at a time, import by import.
std::optional<std::string> DATA_FILE_SET::value_fault_of(const ref<ANY>& object, int index, const CAMPAIGN& c) {
  switch (index) {
    case tile_map:
      return layer_fault<TILE>(object, [](const ref<TILE>& tile, const std::string& place) {
        // The tile's own values are tested before its picture, and the resource layer below keeps
        // the same order.
        if (std::string f = RANGES::tile_fault(*tile, place); !f.empty()) return f;
        return picture_fault("the tile" + place, tile->index(), RANGES::tile_pictures);
      });
    case river_map:
      return layer_fault<TERRAIN>(object, [](const ref<TERRAIN>& river, const std::string& place) {
        return terrain_layer_fault(river, "river", RANGES::river_pictures, place);
      });
    case terrain_map:
      return layer_fault<TERRAIN>(object, [](const ref<TERRAIN>& terrain, const std::string& place) {
        return terrain_layer_fault(terrain, "terrain", RANGES::terrain_pictures, place);
      });
    case resource_map:
      return layer_fault<RESOURCE>(object, [](const ref<RESOURCE>& resource, const std::string& place) {
        if (std::string f = RANGES::resource_fault(*resource, place); !f.empty()) return f;
        return picture_fault("the resource" + place, resource->index(), RANGES::resource_pictures);
      });
    case unit_map:
      // The campaign is captured because a unit is also measured against the rules of the campaign
      // it would join, not only against fixed ranges.
      return layer_fault<UNIT>(object, [&c](const ref<UNIT>& unit, const std::string& place) {
        return unit_fault(c, *unit, "the unit" + place);
      });
    case weather_map: {
      // A zone beyond the campaign's zones is mended to none by the import.
      const auto& zones = dynamic_cast<const MAP<std::int32_t>&>(*object);
      // The cells are numbers, not references, so layer_fault does not fit and the loop is written
      // out in the same order. A cell of -1 at (4, 2) gives "the weather zone at (4, 2) is -1, at
      // least 0 expected".
      for (std::int32_t y = 0; y < zones.height(); ++y)
        for (std::int32_t x = 0; x < zones.width(); ++x)
          if (zones.item_at(x, y) < 0)
            return "the weather zone" + at(x, y) + " is " + std::to_string(zones.item_at(x, y)) + ", at least 0 expected";
      return std::nullopt;
    }
    case status:
      return countries_fault<STATUS_DATA_STRUCT>(object, [](const STATUS_DATA_STRUCT& r, const std::string& name) {
        // Activation is a percentage-like scale with both ends allowed: 0 and 100 pass, 101 is
        // refused.
        return RANGES::out_of_range("the activation of " + name, r.activation(), 0, 100);
      });
    // The range test for production points is called only when they are negative. Its upper limit
    // thus appears in the text of the fault but refuses nothing: -5 is a fault, one point above
    // highest_mpp is not.
    case modifiers:
      return countries_fault<MODIFIERS_DATA_STRUCT>(object, [](const MODIFIERS_DATA_STRUCT& r,
                                                               const std::string& name) {
        // Production points above the most a country holds are stored as
        // that most.
        if (r.mpp() < 0) return RANGES::out_of_range("the production points of " + name, r.mpp(), 0, COUNTRY::highest_mpp);
        return RANGES::modifiers_fault(RANGES::modifiers_of(r), name);
      });
    case flags:
      return countries_fault<FLAGS_DATA_STRUCT>(object, [](const FLAGS_DATA_STRUCT& r, const std::string& name) {
        return RANGES::flags_fault(r.build_flag(), r.scorched_earth_flag(), name);
      });
    case build:
      return countries_fault<UNIT_BUILD_STRUCT>(object, [](const UNIT_BUILD_STRUCT& r, const std::string& name) {
        // Headquarters ratings, costs and limits are all computed first and reported in that order
        // of precedence; the delays are looked at only when these three are in range. Costs and
        // delays go through the same functions as the separate cost and delay files, so a table
        // gets the same verdict whichever file brings it.
        for (const std::string& f : {RANGES::headquarters_ratings_fault(r, name), RANGES::costs_fault(r.cost_array().get(), name),
                                     RANGES::limits_fault(r.limit_array().get(), name)})
          if (!f.empty()) return f;
        return RANGES::delays_fault(*r.delay_array(), name);
      });
    case cost:
      return countries_fault<INTEGER_ARRAY>(object, [](const INTEGER_ARRAY& r, const std::string& name) {
        return RANGES::costs_fault(&r, name);
      });
    case delay:
      return countries_fault<INTEGER_ARRAY>(object, [](const INTEGER_ARRAY& r, const std::string& name) {
        return RANGES::delays_fault(r, name);
      });
    case combat:
      return countries_fault<COMBAT_TABLE>(object, [](const COMBAT_TABLE& r, const std::string& name) {
        // The upper bound belongs to the table, hence the inclusive comparison. The target's
        // number in the text is the index in the array, not a count from the start of the loop.
        for (std::int32_t target = r.lower(); target <= r.upper(); ++target)
          if (std::string f = RANGES::combat_values_fault(
                  *r.item(target), "target " + std::to_string(target) + " in the combat table of " + name, false);
              !f.empty())
            return f;
        return std::string();
      });
    case research:
      return countries_fault<RESEARCH>(object, [](const RESEARCH& r, const std::string& name) {
        return RANGES::research_fault(r, name);
      });
    case diplomacy:
      return countries_fault<DIPLOMACY>(object, [](const DIPLOMACY& r, const std::string& name) {
        return RANGES::diplomacy_fault(r, name);
      });
    case production:
      return countries_fault<PRODUCTION_LIST>(object, [&c](const PRODUCTION_LIST& queue, const std::string& name) {
        // A queued unit has to meet the same demands as one on the map. The text names the country
        // but not the place in the queue, and an empty queue has no fault.
        for (const ref<PRODUCTION_STRUCT>& order : queue)
          if (std::string f = unit_fault(c, *order->unit(), "a unit in production for " + name); !f.empty())
            return f;
        return std::string();
      });
    case weather_zones: {
      std::int32_t number = 0;
      // The number is raised before it is used, so the first zone is reported as zone 1.
      for (const ref<WEATHER>& zone : dynamic_cast<const GAME_LIST<ref<WEATHER>>&>(*object))
        if (std::string f = RANGES::weather_zone_fault(zone, ++number); !f.empty()) return f;
      return std::nullopt;
    }
    // From here on the object belongs to the campaign as a whole, so no country or place is added
    // to the text.
    case economy: return fault_if(RANGES::economy_fault(dynamic_cast<const ECONOMY&>(*object)));
    case terrain_defence:
      return fault_if(RANGES::terrain_defence_fault(dynamic_cast<const GAME_LIST<ref<TERRAIN_STRUCT>>&>(*object)));
    case resource_mpp:
      return fault_if(RANGES::production_values_fault(dynamic_cast<const GAME_LIST<std::int32_t>&>(*object)));
    case movement_cost:
      return fault_if(RANGES::movement_costs_fault(dynamic_cast<const GAME_LIST<std::int32_t>&>(*object)));
    // Orientation, capitals, industrial, the campaign record and the rule switches end here: they
    // have no value ranges of their own, and fault_of alone decides on them.
    default: return std::nullopt;
  }
}

}  // namespace qv7::editor
