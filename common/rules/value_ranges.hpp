#pragma once
// VALUE_RANGES: the ranges of the values an author gives a campaign, as the
// editor's dialogs store them and widened where ordinary play carries a
// value further (a unit's own combat values rise with its research levels).
// The game's check of a campaign or saved game and the editor's import of a
// data file hold the same ranges, so that whatever the editor takes the
// game plays, and no product of these values leaves the integer range.
// Each fault is "<what> is <value>, <first> to <last> expected"; empty when
// the value is in range.

#include <cstdint>
#include <string>

#include "common/core/any.hpp"

namespace qv7 {

template <class T>
class ARRAY;
template <class T>
class GAME_LIST;
class CAMPAIGN;
class COMBAT_TARGET_STRUCT;
class COUNTRY;
class DIPLOMACY;
class ECONOMY;
class RESEARCH;
class RESOURCE;
class TERRAIN;
class TERRAIN_STRUCT;
class TILE;
class UNIT;
class UNIT_BUILD_STRUCT;
class WEATHER;

class VALUE_RANGES {
 public:
  // A unit's levels and a country's research levels: a bought tank group,
  // air fleet or bomber adds its level to its picture number (six pictures,
  // one per level) and the level marker has five cells per kind.
  static constexpr std::int32_t max_level = 5;
  // The cells of the standard picture sheets the map layers draw from.
  static constexpr std::int32_t tile_pictures = 400;
  static constexpr std::int32_t river_pictures = 168;
  static constexpr std::int32_t terrain_pictures = 88;
  static constexpr std::int32_t resource_pictures = 60;
  static constexpr std::int32_t unit_pictures = 816;
  // The lengths of the campaign tables the rules index: movement costs of
  // terrain kinds 1 to 4, the river crossing, the zone of control and an
  // attack's cost; defence values of open ground, terrain kinds 0 to 4 and
  // resource kinds 0 to 6; production values of resource kinds 0 to 6.
  static constexpr std::int32_t movement_cost_count = 7;
  static constexpr std::int32_t terrain_defence_count = 13;
  static constexpr std::int32_t terrain_kind_count = 5;
  static constexpr std::int32_t resource_kind_count = 7;

  // The lowest treasury the checks accept. A convoy's share has no upper
  // bound, so a major that ships more than it collects falls below 0 turn
  // after turn. The scrambled store keeps a treasury down to -2^28, and
  // the steps that take a price from a treasury subtract in the integer
  // range: the floor lies well inside both.
  static constexpr std::int32_t least_mpp = -100000000;

  static std::string out_of_range(const std::string& what, std::int32_t value, std::int32_t first, std::int32_t last);
  // "<what> is <value>, at least <first> expected", or empty: for the values
  // without an upper bound (prices, build limits).
  static std::string below(const std::string& what, std::int32_t value, std::int32_t first);

  // Campaign tables: the movement costs, the production value of each
  // resource kind, the terrain defence table, the economy's day counts and
  // one weather zone (numbered from 1): its climate, conditions and the
  // chances of every season period.
  static std::string movement_costs_fault(const GAME_LIST<std::int32_t>& costs);
  static std::string production_values_fault(const GAME_LIST<std::int32_t>& values);
  static std::string terrain_defence_fault(const GAME_LIST<ref<TERRAIN_STRUCT>>& table);
  static std::string economy_fault(const ECONOMY& economy);
  static std::string weather_zone_fault(const ref<WEATHER>& zone, std::int32_t number);

  // A country's own values; name is how the faults call it ("country 5").
  // The modifiers of the country data dialog, from a country or from the
  // record of a data file.
  struct MODIFIERS {
    std::int32_t industrial_modifier;
    std::int32_t max_occupational_efficiency;
    std::int32_t build_penalty;
    std::int32_t fortification_delay;
    std::int32_t max_hq_attachments;
    std::int32_t max_hq_attachment_range;
  };
  template <class T>
  static MODIFIERS modifiers_of(const T& r) {
    return {r.industrial_modifier(), r.max_occupational_efficiency(), r.build_penalty(),
            r.fortification_delay(),  r.max_hq_attachments(),         r.max_hq_attachment_range()};
  }
  static std::string modifiers_fault(const MODIFIERS& modifiers, const std::string& name);
  // The build restriction and the scorched-earth policy, each a choice of
  // its list.
  static std::string flags_fault(std::int32_t build_flag, std::int32_t scorched_earth_flag, const std::string& name);
  static std::string combat_table_fault(const ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>& table, const std::string& name);
  static std::string research_fault(const RESEARCH& research, const std::string& name);
  static std::string diplomacy_fault(const DIPLOMACY& diplomacy, const std::string& name);
  static std::string headquarters_ratings_fault(const UNIT_BUILD_STRUCT& build, const std::string& name);
  // The production delay of each unit type, in months.
  static std::string delays_fault(const ARRAY<std::int32_t>& delays, const std::string& name);
  // The price and the build limit of each buildable unit type (scrambled;
  // none is missing): neither below 0; neither has an upper bound, as the editor shows a
  // stored price or limit beyond what its fields take.
  static std::string costs_fault(const ARRAY<std::int32_t>* costs, const std::string& name);
  static std::string limits_fault(const ARRAY<std::int32_t>* limits, const std::string& name);
  // A country's production points in hand.
  static std::string treasury_fault(std::int32_t mpp, const std::string& name);

  // Objects of the map layers, named with their place ("... at (3, 4)").
  static std::string tile_fault(const TILE& tile, const std::string& at);
  // A river or terrain feature, or a resource on the terrain layer.
  static std::string terrain_fault(const ref<TERRAIN>& object, const char* layer, const std::string& at);
  static std::string resource_fault(const RESOURCE& resource, const std::string& at);
  // A unit as the rules read it: its type, the class and domain the type
  // names, its mode, its levels, its cost, its combat values, a land unit's
  // entrenchment and headquarters rating, its headquarters on the map and
  // its cargo; name is how the fault calls it ("the unit at (3, 4)").
  static std::string unit_fault(const CAMPAIGN& campaign, const UNIT& unit, const std::string& name);
  // The nineteen values and the target type of one entry of a combat
  // table; a unit's own are raised by its levels.
  static std::string combat_values_fault(const COMBAT_TARGET_STRUCT& values, const std::string& name, bool own);
};

}  // namespace qv7
