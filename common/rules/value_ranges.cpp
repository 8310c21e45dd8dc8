/*
 * Checks the numbers of a campaign against the ranges the rules expect and describes the first one
 * that does not fit. The checks return a string that is empty when the data is in order, so
 * callers can chain them and stop at the first text. Most of the work runs through out_of_range,
 * fed from tables that pair a field's name with a pointer to its getter. Values that are stored
 * scrambled are decoded before they are compared, and an absent object is tested before anything
 * is read from it. A unit's check also covers the unit that a transport carries.
 */
#include "common/rules/value_ranges.hpp"

#include <initializer_list>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/air_fleet.hpp"
#include "common/model/campaign.hpp"
#include "common/model/carrier.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/diplomacy.hpp"
#include "common/model/e.hpp"
#include "common/model/economy.hpp"
#include "common/model/engineers.hpp"
#include "common/model/hq.hpp"
#include "common/model/hq_struct.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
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
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"

namespace qv7 {

namespace {

using TYPE = TYPE_ID_CONSTANTS;
using UNIT_ID = UNIT_ID_CONSTANTS;

// A step never costs less than nothing (a terrain's -1 keeps units out).
constexpr std::int32_t movement_cost_count = VALUE_RANGES::movement_cost_count;
constexpr std::int32_t terrain_kind_count = VALUE_RANGES::terrain_kind_count;
constexpr std::int32_t resource_kind_count = VALUE_RANGES::resource_kind_count;
// Shared by climates, ground and sea states and by the two tables of chance names, so a kind is an
// index from 0 to 2.
constexpr std::int32_t weather_kind_count = 3;
constexpr std::int32_t impassable_cost = -1;
// Limits both the campaign's list of movement costs and the cost of a single terrain object on the
// map.
constexpr std::int32_t most_added_cost = 8;
constexpr std::int32_t most_tile_cost = 1;
constexpr std::int32_t most_production_value = 5;
constexpr std::int32_t most_resource_strength = 10;
// Unlike the percentages below it, this modifier may go above 100.
constexpr std::int32_t most_industrial_modifier = 1000;
constexpr std::int32_t least_research_increment = 5;
constexpr std::int32_t most_percentage = 100;
constexpr std::int32_t most_fortification_delay = 365;
// The country data dialog: headquarters take at most 25 units, within an
// attachment range of at most 25; a build restriction is none or home, a
// scorched-earth policy one of four.
constexpr std::int32_t most_hq_attachments = 25;
constexpr std::int32_t most_hq_attachment_range = 25;
constexpr std::int32_t last_build_flag = 1;
constexpr std::int32_t last_scorched_earth_flag = 3;
constexpr std::int32_t first_day_count = 1;
constexpr std::int32_t last_day_count = 365;
// The combat target dialog: attack and defence values 0 to 10; spotting,
// action points and ranges up to 25, down to the 0 the default table
// gives the rows that do not apply to a target. A unit's own values are
// its country's raised by at most its highest level.
constexpr std::int32_t most_combat_value = 10;
constexpr std::int32_t most_general_value = 25;
constexpr std::int32_t last_target_type = 7;
// The terrain dialog: defence bonuses -1 to 8, maximum entrenchment 0 to
// 8; a unit digs in no deeper than its ground's maximum.
constexpr std::int32_t least_defence_bonus = -1;
constexpr std::int32_t most_defence_bonus = 8;
constexpr std::int32_t most_entrenchment = 8;
// A headquarters rating: 1 to 10 in the unit build dialog, 0 for a unit
// that no headquarters commands.
constexpr std::int32_t most_hq_rating = 10;
// The research dialog: chits 0 to 5, a chit's cost 0 to 1000, the research
// budget 0 to 10000.
constexpr std::int32_t most_research_chits = 5;
constexpr std::int32_t most_chit_cost = 1000;
constexpr std::int32_t most_research_mpp = 10000;
// The diplomacy dialog: at most 100 chits, costs 0 to 1000, influence,
// effects and bonus 0 to 100 per cent.
constexpr std::int32_t most_diplomatic_chits = 100;
constexpr std::int32_t most_influence_cost = 1000;
// The delay dialog: 0 to 60 months; a purchase's due date moves on 30 days
// a month.
constexpr std::int32_t most_production_delay = 60;
// The weather zone dialog: each chance 0 to 100 per cent.
constexpr const char* land_chance_names[weather_kind_count] = {"clear", "mud", "snow"};
constexpr const char* sea_chance_names[weather_kind_count] = {"calm", "storms", "ice"};

// The order is that of the campaign's cost list, whose entry n takes name n - 1. The terrain costs
// stand first because movement_costs_fault allows -1 by position.
constexpr const char* movement_cost_names[movement_cost_count] = {
    "the movement cost of forest",          "the movement cost of mountains",
    "the movement cost of marsh",           "the movement cost of depressions",
    "the cost of an enemy river crossing",  "the cost of passing an enemy zone of control",
    "the cost of a blitz attack or move"};

using FIELD = std::int32_t (COMBAT_TARGET_STRUCT::*)() const;
// Pairs the words for a fault with the getter of the value. The general flag picks the upper
// limit: 25 for spotting, action points and ranges, 10 for attack and defence.
struct COMBAT_FIELD {
  const char* name;
  FIELD value;
  bool general;
};
// Both the quick test and the search for the faulty field walk this table, so a value added here
// is covered by both.
constexpr COMBAT_FIELD combat_fields[] = {
    {"soft attack", &COMBAT_TARGET_STRUCT::sa, false},    {"tank attack", &COMBAT_TARGET_STRUCT::ta, false},
    {"air attack", &COMBAT_TARGET_STRUCT::aa, false},     {"bomber attack", &COMBAT_TARGET_STRUCT::ba, false},
    {"naval attack", &COMBAT_TARGET_STRUCT::na, false},   {"carrier attack", &COMBAT_TARGET_STRUCT::ca, false},
    {"sub attack", &COMBAT_TARGET_STRUCT::ua, false},     {"strategic attack", &COMBAT_TARGET_STRUCT::ra, false},
    {"soft defence", &COMBAT_TARGET_STRUCT::sd, false},   {"tank defence", &COMBAT_TARGET_STRUCT::td, false},
    {"air defence", &COMBAT_TARGET_STRUCT::ad, false},    {"bomber defence", &COMBAT_TARGET_STRUCT::bd, false},
    {"naval defence", &COMBAT_TARGET_STRUCT::nd, false},  {"carrier defence", &COMBAT_TARGET_STRUCT::cd, false},
    {"sub defence", &COMBAT_TARGET_STRUCT::ud, false},    {"spotting", &COMBAT_TARGET_STRUCT::s, true},
    {"action points", &COMBAT_TARGET_STRUCT::ap, true},   {"strike range", &COMBAT_TARGET_STRUCT::sr, true},
    {"operational range", &COMBAT_TARGET_STRUCT::opr, true}};

using BONUS = std::int32_t (TERRAIN_STRUCT::*)() const;
constexpr std::pair<const char*, BONUS> defence_bonuses[] = {
    {"the tank defence bonus", &TERRAIN_STRUCT::tdb},   {"the soft defence bonus", &TERRAIN_STRUCT::sdb},
    {"the air defence bonus", &TERRAIN_STRUCT::adb},    {"the bomber defence bonus", &TERRAIN_STRUCT::bdb},
    {"the naval defence bonus", &TERRAIN_STRUCT::ndb},  {"the carrier defence bonus", &TERRAIN_STRUCT::cdb},
    {"the sub defence bonus", &TERRAIN_STRUCT::udb}};

using COST = std::int32_t (DIPLOMACY::*)() const;
// Kept apart from the shares below because the limits differ: costs may reach 1000, shares 100.
constexpr std::pair<const char*, COST> diplomacy_costs[] = {
    {"the cost of influencing a friendly minor country", &DIPLOMACY::minor_friendly_cost},
    {"the cost of influencing another minor country", &DIPLOMACY::minor_enemy_cost},
    {"the cost of influencing a friendly major power", &DIPLOMACY::major_friendly_cost},
    {"the cost of influencing another major power", &DIPLOMACY::major_enemy_cost}};
constexpr std::pair<const char*, COST> diplomacy_shares[] = {
    {"the influence of a chit", &DIPLOMACY::influence},  {"the least effect", &DIPLOMACY::effect_min},
    {"the greatest effect", &DIPLOMACY::effect_max},     {"the bonus chance", &DIPLOMACY::bonus},
    {"the least bonus", &DIPLOMACY::bonus_min},          {"the greatest bonus", &DIPLOMACY::bonus_max}};

// Returns the first text that is not empty. The list is complete before the call, so all its
// checks have run even when the first one fails. A check that relies on an earlier one having
// passed must therefore not share a list with it; a null test, for instance, needs its own return
// beforehand.
std::string first_of(std::initializer_list<std::string> faults) {
  for (const std::string& f : faults)
    if (!f.empty()) return f;
  return {};
}

// Whether all nineteen values and the target type of an entry are in range,
// the test before any words of a fault are made: a campaign's check looks at
// every entry of every country's combat table.
// The highest value of a combat field; a unit's own values may stand above
// its country's table by its highest level.
std::int32_t highest_combat_value(const COMBAT_FIELD& field, bool own) {
  // A spotting value may be 25 in a country's table and 25 plus max_level on a unit; a tank attack
  // may be 10 and 10 plus max_level.
  return (field.general ? most_general_value : most_combat_value) + (own ? VALUE_RANGES::max_level : 0);
}

// Builds no strings, which keeps the common case of a sound entry cheap.
bool combat_values_fit(const COMBAT_TARGET_STRUCT& values, bool own) {
  for (const COMBAT_FIELD& field : combat_fields) {
    const std::int32_t value = (values.*field.value)();
    if (value < 0 || value > highest_combat_value(field, own)) return false;
  }
  return values.tt() >= 0 && values.tt() <= last_target_type;
}

// Whether the object is of the class that the rules cast a unit of this
// type to.
bool class_fits(const UNIT& unit) {
  // Casting a pointer gives null for the wrong class, where casting a reference would throw.
  const UNIT* u = &unit;
  switch (unit.id()) {
    case UNIT_ID::hq_id: return dynamic_cast<const HQ*>(u) != nullptr;
    case UNIT_ID::engineers_id: return dynamic_cast<const ENGINEERS*>(u) != nullptr;
    case UNIT_ID::paratroops_id: return dynamic_cast<const PARATROOPS*>(u) != nullptr;
    case UNIT_ID::air_fleet_id:
    case UNIT_ID::bombers_id: return dynamic_cast<const AIR_FLEET*>(u) != nullptr;
    case UNIT_ID::battleship_id:
    // Battleships and cruisers have no class of their own to test for here; it is enough that they
    // are not land units.
    case UNIT_ID::cruiser_id: return dynamic_cast<const LAND_UNIT*>(u) == nullptr;
    case UNIT_ID::carrier_id: return dynamic_cast<const CARRIER*>(u) != nullptr;
    case UNIT_ID::sub_id: return dynamic_cast<const SUB*>(u) != nullptr;
    case UNIT_ID::transport_id:
    case UNIT_ID::amphibious_transport_id: return dynamic_cast<const TRANSPORT*>(u) != nullptr;
    // Takes in the remaining ids, unknown ones too, so the id's range has to be checked before
    // this is called.
    default: return dynamic_cast<const LAND_UNIT*>(u) != nullptr;
  }
}

// Depends on the order of the unit ids: those from the battleship on count as naval, with
// partisans as the exception. A new id must be placed with this in mind.
bool naval(std::int32_t id) { return id >= UNIT_ID::battleship_id && id != UNIT_ID::partisans_id; }

// The class of the object picks the range, not its type id. A unit of none of these classes has no
// mode to check and passes.
std::string mode_fault(const UNIT& unit, const std::string& name) {
  const std::string what = "the mode of " + name;
  if (const auto* hq = dynamic_cast<const HQ*>(&unit))
    return VALUE_RANGES::out_of_range(what, hq->mode(), HQ::hq_auto_mode, HQ::hq_manual_mode);
  if (const auto* fleet = dynamic_cast<const AIR_FLEET*>(&unit))
    return VALUE_RANGES::out_of_range(what, fleet->mode(), AIR_FLEET::air_auto_mode, AIR_FLEET::air_ground_mode);
  if (const auto* carrier = dynamic_cast<const CARRIER*>(&unit))
    return VALUE_RANGES::out_of_range(what, carrier->mode(), CARRIER::air_auto_mode, CARRIER::air_ground_mode);
  if (const auto* sub = dynamic_cast<const SUB*>(&unit))
    return VALUE_RANGES::out_of_range(what, sub->mode(), SUB::sub_hunt_mode, SUB::sub_silent_mode);
  return {};
}

std::string land_unit_fault(const CAMPAIGN& c, const LAND_UNIT& land, const std::string& name) {
  if (std::string f = first_of({VALUE_RANGES::out_of_range("the entrenchment of " + name, land.entrenchment(), 0,
                                                           most_entrenchment),
                                VALUE_RANGES::out_of_range("the headquarters rating of " + name, land.hq_rating(), 0,
                                                           most_hq_rating)});
      !f.empty())
    return f;
  // A unit without a headquarters position passes; one that is set must lie on the campaign's unit
  // map.
  if (land.hq_position() && !c.unit_map()->valid_position(land.hq_position()->x(), land.hq_position()->y()))
    return "the headquarters of " + name + " is off the map";
  return {};
}

// Every area's value of one research array.
std::string research_array_fault(const ref<ARRAY<std::int32_t>>& values, const std::string& what,
                                 const std::string& name, std::int32_t last) {
  using AREA = RESEARCH_CONSTANTS;
  if (!values) return what + " of " + name + " are missing";
  for (std::int32_t area = AREA::first_research_category; area <= AREA::last_research_category; ++area) {
    const std::int32_t value = values->item(area);
    // The text is put together after a value has failed, so sound arrays cost no string work. The
    // same pattern returns in the checks below.
    if (value >= 0 && value <= last) continue;
    return VALUE_RANGES::out_of_range(what + " " + std::to_string(area) + " of " + name, value, 0, last);
  }
  return {};
}

// Every chance of every season period of one of a zone's tables.
std::string chances_fault(const ref<WEATHER::SEASONAL_TABLE>& table, const char* const (&names)[weather_kind_count],
                          const std::string& name) {
  const std::string missing = "the chances of " + name + " are missing";
  if (!table) return missing;
  // The periods come from the table's own bounds, while the three kinds are fixed.
  for (std::int32_t period = table->lower(); period <= table->upper(); ++period) {
    const ref<ARRAY<std::int32_t>>& chances = table->item(period);
    for (std::int32_t kind = 0; kind < weather_kind_count; ++kind) {
      // A period with no array, or with one too short for all three kinds, is reported as missing
      // and not read.
      if (!chances || !chances->valid_index(kind)) return missing;
      const std::int32_t chance = chances->item(kind);
      if (chance >= 0 && chance <= most_percentage) continue;
      const std::string what = "the " + std::string(names[kind]) + " chance of period " + std::to_string(period) +
                               " of " + name;
      return VALUE_RANGES::out_of_range(what, chance, 0, most_percentage);
    }
  }
  return {};
}

// The entries of a build table for every buildable unit type, scrambled,
// none below 0.
std::string build_entries_fault(const ARRAY<std::int32_t>* entries, const std::string& what,
                                const std::string& name) {
  // The loop runs from headquarters to partisans, the types that can be built; the ids past
  // partisans are not looked up.
  for (std::int32_t type = UNIT_ID::hq_id; type <= UNIT_ID::partisans_id; ++type) {
    // A null table makes the first type count as missing, so callers can pass the pointer on
    // untested.
    const bool there = entries && entries->valid_index(type);
    const std::int32_t value = there ? E::decode_integer(entries->item(type)) : 0;
    if (there && value >= 0) continue;
    const std::string field = what + " of unit type " + std::to_string(type) + " of " + name;
    return there ? VALUE_RANGES::below(field, value, 0) : field + " is missing";
  }
  return {};
}

}  // namespace

// Both ends belong to the range, and an empty result means the value fits. A turn length of 400
// gives "the turn length is 400, 1 to 365 expected".
std::string VALUE_RANGES::out_of_range(const std::string& what, std::int32_t value, std::int32_t first,
                                       std::int32_t last) {
  if (value >= first && value <= last) return {};
  return what + " is " + std::to_string(value) + ", " + std::to_string(first) + " to " + std::to_string(last) +
         " expected";
}

// For values with no upper limit: a cost of -5 ends in "is -5, at least 0 expected".
std::string VALUE_RANGES::below(const std::string& what, std::int32_t value, std::int32_t first) {
  if (value >= first) return {};
  return what + " is " + std::to_string(value) + ", at least " + std::to_string(first) + " expected";
}

std::string VALUE_RANGES::movement_costs_fault(const GAME_LIST<std::int32_t>& costs) {
  // The list counts from 1 and the names from 0. A shorter list is checked as far as it goes. The
  // first terrain_kind_count - 1 entries may be -1, which marks ground as impassable; the river,
  // zone and blitz costs start at 0.
  for (std::int32_t n = 1; n <= movement_cost_count && n <= costs.count(); ++n)
    if (std::string f = out_of_range(movement_cost_names[n - 1], costs.i_th(n),
                                     n <= terrain_kind_count - 1 ? impassable_cost : 0, most_added_cost);
        !f.empty())
      return f;
  return {};
}

std::string VALUE_RANGES::production_values_fault(const GAME_LIST<std::int32_t>& values) {
  // Kind 0 is the first entry of a list that counts from 1, hence kind + 1. The values are stored
  // scrambled and would fail the range test undecoded.
  for (std::int32_t kind = 0; kind < resource_kind_count && kind < values.count(); ++kind)
    if (std::string f = out_of_range("the production value of resource kind " + std::to_string(kind),
                                     E::decode_integer(values.i_th(kind + 1)), 0, most_production_value);
        !f.empty())
      return f;
  return {};
}

std::string VALUE_RANGES::terrain_defence_fault(const GAME_LIST<ref<TERRAIN_STRUCT>>& table) {
  for (std::int32_t n = 1; n <= table.count(); ++n) {
    const ref<TERRAIN_STRUCT>& entry = table.i_th(n);
    // Has to come before the bonuses, which are read through the entry.
    if (!entry) return "the terrain-defence table has an empty entry";
    const std::string of = " of terrain-defence entry " + std::to_string(n);
    // Calls each getter through its member pointer, so the first bonus out of range in table order
    // is the one reported.
    for (const auto& [what, bonus] : defence_bonuses)
      if (std::string f = out_of_range(what + of, ((*entry).*bonus)(), least_defence_bonus, most_defence_bonus);
          !f.empty())
        return f;
    if (std::string f = out_of_range("the maximum entrenchment" + of, entry->me(), 0, most_entrenchment); !f.empty())
      return f;
  }
  return {};
}

std::string VALUE_RANGES::economy_fault(const ECONOMY& economy) {
  // A convoy raid's loss is divided by the normalization period.
  return first_of({out_of_range("the turn length", economy.turn_length(), first_day_count, last_day_count),
                   out_of_range("the normalization period", economy.normalization_period(), first_day_count,
                                last_day_count)});
}

std::string VALUE_RANGES::weather_zone_fault(const ref<WEATHER>& zone, std::int32_t number) {
  const std::string name = "weather zone " + std::to_string(number);
  // Returns on its own because all checks in the list below read the zone before first_of sees any
  // result.
  if (!zone) return name + " is empty";
  return first_of({out_of_range("the climate of " + name, zone->zone(), 0, weather_kind_count - 1),
                   out_of_range("the ground of " + name, zone->primary(), 0, weather_kind_count - 1),
                   out_of_range("the sea of " + name, zone->secondary(), 0, weather_kind_count - 1),
                   chances_fault(zone->primary_seasonal_array(), land_chance_names, name),
                   chances_fault(zone->secondary_seasonal_array(), sea_chance_names, name)});
}

// The limits differ in unit: per cent for efficiency and penalty, up to 365 for the fortification
// delay, and up to 25 for both attachment values.
std::string VALUE_RANGES::modifiers_fault(const MODIFIERS& m, const std::string& name) {
  const std::string of = " of " + name;
  return first_of(
      {out_of_range("the industrial modifier" + of, m.industrial_modifier, 0, most_industrial_modifier),
       out_of_range("the maximum occupational efficiency" + of, m.max_occupational_efficiency, 0, most_percentage),
       out_of_range("the build penalty" + of, m.build_penalty, 0, most_percentage),
       out_of_range("the fortification delay" + of, m.fortification_delay, 0, most_fortification_delay),
       out_of_range("the most headquarters attachments" + of, m.max_hq_attachments, 0, most_hq_attachments),
       out_of_range("the headquarters attachment range" + of, m.max_hq_attachment_range, 0,
                    most_hq_attachment_range)});
}

std::string VALUE_RANGES::flags_fault(std::int32_t build_flag, std::int32_t scorched_earth_flag,
                                      const std::string& name) {
  return first_of({out_of_range("the build restriction of " + name, build_flag, 0, last_build_flag),
                   out_of_range("the scorched-earth policy of " + name, scorched_earth_flag, 0,
                                last_scorched_earth_flag)});
}

std::string VALUE_RANGES::combat_values_fault(const COMBAT_TARGET_STRUCT& values, const std::string& name, bool own) {
  // The quick test decides whether anything is wrong; the loop after it finds out which value.
  // Both take their limits from highest_combat_value, so they cannot disagree.
  if (combat_values_fit(values, own)) return {};
  for (const COMBAT_FIELD& field : combat_fields)
    if (std::string f = out_of_range("the " + std::string(field.name) + " of " + name, (values.*field.value)(), 0,
                                     highest_combat_value(field, own));
        !f.empty())
      return f;
  // Reached when all the combat fields fit, which leaves the target type as the one at fault.
  return out_of_range("the target type of " + name, values.tt(), 0, last_target_type);
}

std::string VALUE_RANGES::combat_table_fault(const ref<ARRAY<ref<COMBAT_TARGET_STRUCT>>>& table,
                                             const std::string& name) {
  if (!table) return "the combat table of " + name + " is missing";
  // Walks the table's own bounds, so the numbers in a fault are the table's target indices.
  for (std::int32_t target = table->lower(); target <= table->upper(); ++target) {
    const ref<COMBAT_TARGET_STRUCT>& entry = table->item(target);
    if (!entry) return "the combat table of " + name + " has an empty entry";
    // Tests first, so that the name with the target number is built for a faulty entry alone. The
    // false means table limits, without the allowance for a unit's levels.
    if (combat_values_fit(*entry, false)) continue;
    return combat_values_fault(*entry, "target " + std::to_string(target) + " in the combat table of " + name, false);
  }
  return {};
}

// Current and highest levels are each held to max_level, and current and most chits to 5. The
// arrays are checked one by one and not against each other. The increment starts at 5, not 0.
std::string VALUE_RANGES::research_fault(const RESEARCH& research, const std::string& name) {
  return first_of(
      {out_of_range("the industrial research increment of " + name, research.it_increment_percentage(),
                    least_research_increment, most_percentage),
       out_of_range("the research budget of " + name, research.max_mpp(), 0, most_research_mpp),
       research_array_fault(research.level_array(), "the research level", name, max_level),
       research_array_fault(research.max_level_array(), "the highest research level", name, max_level),
       research_array_fault(research.chit_array(), "the research chits", name, most_research_chits),
       research_array_fault(research.max_chits_array(), "the most research chits", name, most_research_chits),
       research_array_fault(research.cost_array(), "the chit cost", name, most_chit_cost)});
}

// Goes from single values to the chits per country and leaves at the first fault. Separate steps,
// not one first_of list, let the missing array be reported before its bounds are read.
std::string VALUE_RANGES::diplomacy_fault(const DIPLOMACY& diplomacy, const std::string& name) {
  if (std::string f = out_of_range("the most diplomatic chits of " + name, diplomacy.max_chits(), 0,
                                   most_diplomatic_chits);
      !f.empty())
    return f;
  for (const auto& [what, cost] : diplomacy_costs)
    if (std::string f = out_of_range(what + std::string(" of ") + name, (diplomacy.*cost)(), 0, most_influence_cost);
        !f.empty())
      return f;
  for (const auto& [what, share] : diplomacy_shares)
    if (std::string f = out_of_range(what + std::string(" of ") + name, (diplomacy.*share)(), 0, most_percentage);
        !f.empty())
      return f;
  const ref<ARRAY<std::int32_t>>& chits = diplomacy.chit_array();
  if (!chits) return "the diplomatic chits of " + name + " are missing";
  // The index is the country the chits are placed in, and it is named in the fault.
  for (std::int32_t target = chits->lower(); target <= chits->upper(); ++target)
    if (std::string f = out_of_range("the diplomatic chits of " + name + " in country " + std::to_string(target),
                                     chits->item(target), 0, most_diplomatic_chits);
        !f.empty())
      return f;
  return {};
}

// A build without a headquarters list has nothing to rate and passes, and empty entries in the
// list are skipped. The number in a fault is the place in the list, counted from 1.
std::string VALUE_RANGES::headquarters_ratings_fault(const UNIT_BUILD_STRUCT& build, const std::string& name) {
  if (!build.hq_list()) return {};
  const auto& hqs = *build.hq_list();
  for (std::int32_t i = 1; i <= hqs.count(); ++i)
    if (const auto& hq = hqs.i_th(i))
      if (std::string f = out_of_range("the rating of headquarters " + std::to_string(i) + " of " + name,
                                       E::decode_integer(hq->rating()), 0, most_hq_rating);
          !f.empty())
        return f;
  return {};
}

std::string VALUE_RANGES::delays_fault(const ARRAY<std::int32_t>& delays, const std::string& name) {
  // Covers whatever types the array holds, unlike costs and limits, where a missing type is itself
  // a fault. The delays are scrambled, so they are decoded before the test.
  for (std::int32_t type = delays.lower(); type <= delays.upper(); ++type)
    if (std::string f = out_of_range("the production delay of unit type " + std::to_string(type) + " of " + name,
                                     E::decode_integer(delays.item(type)), 0, most_production_delay);
        !f.empty())
      return f;
  return {};
}

// Null is allowed and comes back as a missing entry. The build limits go through the same helper,
// so both tables must have an entry of 0 or more for each buildable type.
std::string VALUE_RANGES::costs_fault(const ARRAY<std::int32_t>* costs, const std::string& name) {
  return build_entries_fault(costs, "the cost", name);
}

std::string VALUE_RANGES::limits_fault(const ARRAY<std::int32_t>* limits, const std::string& name) {
  return build_entries_fault(limits, "the build limit", name);
}

// The lower limit belongs to VALUE_RANGES and the upper one to COUNTRY, so a change to either
// moves what is accepted here.
std::string VALUE_RANGES::treasury_fault(std::int32_t mpp, const std::string& name) {
  return out_of_range("the production points of " + name, mpp, least_mpp, COUNTRY::highest_mpp);
}

// The place text is joined on without a space, so it must bring its own leading one. The same
// holds for the terrain and resource checks.
std::string VALUE_RANGES::tile_fault(const TILE& tile, const std::string& at) {
  // A tile costs what its prototype does (1); a map whose tiles cost
  // nothing counts only what terrain, rivers and zones add.
  return first_of({out_of_range("the domain of the tile" + at, tile.type_id(), TYPE::land_type_id,
                                TYPE::land_and_water_type_id),
                   out_of_range("the movement cost of the tile" + at, tile.movement_cost(), 0, most_tile_cost)});
}

std::string VALUE_RANGES::terrain_fault(const ref<TERRAIN>& object, const char* layer, const std::string& at) {
  // An empty cell is normal for a layer and no fault.
  if (!object) return {};
  // The terrain layer holds resources too.
  if (const auto* resource = dynamic_cast<const RESOURCE*>(object.get()))
    return out_of_range(std::string("the kind of the resource on the ") + layer + at, resource->id(), 0,
                        resource_kind_count - 1);
  // Reached for true terrain alone, as resources have returned above. Their kinds are counted
  // separately, so the same id can be valid for one and not for the other.
  return first_of({out_of_range(std::string("the kind of the ") + layer + at, object->id(), 0, terrain_kind_count - 1),
                   out_of_range(std::string("the movement cost of the ") + layer + at, object->movement_cost(),
                                impassable_cost, most_added_cost)});
}

// Checks strength and level as well, which terrain_fault leaves out when it meets a resource on a
// layer.
std::string VALUE_RANGES::resource_fault(const RESOURCE& resource, const std::string& at) {
  return first_of(
      {out_of_range("the kind of the resource" + at, resource.id(), 0, resource_kind_count - 1),
       out_of_range("the strength of the resource" + at, resource.strength(), 0, most_resource_strength),
       out_of_range("the level of the resource" + at, resource.level(), 0, max_level)});
}

// The order matters: the type id comes first because the class test relies on it, then class and
// domain, then the values. Each step returns at once, so later ones can build on what has been
// established.
std::string VALUE_RANGES::unit_fault(const CAMPAIGN& c, const UNIT& unit, const std::string& name) {
  if (std::string f = out_of_range("the type of " + name, unit.id(), UNIT_ID::hq_id, UNIT_ID::amphibious_transport_id);
      !f.empty())
    return f;
  if (!class_fits(unit)) return name + " is not stored as a unit of type " + std::to_string(unit.id());
  // The domain follows from the type id, so a unit stored with the other domain is reported even
  // if its class fits.
  const std::int32_t domain = naval(unit.id()) ? TYPE::water_type_id : TYPE::land_type_id;
  if (unit.type_id() != domain)
    return "the domain of " + name + " is " + std::to_string(unit.type_id()) + ", " + std::to_string(domain) +
           " expected";
  if (std::string f = first_of({mode_fault(unit, name), out_of_range("the level of " + name, unit.level(), 0, max_level),
                                out_of_range("the first auxiliary level of " + name, unit.auxilary_level_1(), 0,
                                             max_level),
                                out_of_range("the second auxiliary level of " + name, unit.auxilary_level_2(), 0,
                                             max_level)});
      !f.empty())
    return f;
  // A unit's price is its type's raised by its levels and rating and
  // lowered by at most a quarter: never below 0.
  if (std::string f = below("the cost of " + name, unit.cost(), 0); !f.empty()) return f;
  // Must stand before the next line, which dereferences the combat values.
  if (!unit.combat_target_info()) return "the combat values of " + name + " are missing";
  // The true allows a unit's values to stand above its country's table by up to max_level.
  if (std::string f = combat_values_fault(*unit.combat_target_info(), name, true); !f.empty()) return f;
  if (const auto* land = dynamic_cast<const LAND_UNIT*>(&unit))
    if (std::string f = land_unit_fault(c, *land, name); !f.empty()) return f;
  // A transport's cargo goes through the same check as a unit of its own, so its domain must match
  // its own type and not that of the transport. The name grows with each step, as in "the level of
  // the cargo of" the transport, and an empty transport ends the chain.
  if (const auto* transport = dynamic_cast<const TRANSPORT*>(&unit); transport && transport->unit())
    return unit_fault(c, *transport->unit(), "the cargo of " + name);
  return {};
}

}  // namespace qv7
