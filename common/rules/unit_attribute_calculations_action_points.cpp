// Action points for the coming turn: the unit type's base value lowered by
// poor supply (raised for amphibious transports by research), halved in mud,
// never below 1. Each value is written at once; the mud rule reads it back.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/primary_seasonal_effects_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/transport.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "common/rules/unit_attribute_calculations.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PRIMARY = PRIMARY_SEASONAL_EFFECTS_CONSTANTS;

// Both the id and the dynamic type must agree before the prepared flag is read.
bool prepared(const UNIT& unit) {
  const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
  return unit.id() == U::paratroops_id && paratroops != nullptr && paratroops->prepared();
}

// A start date being set is what marks the work as under way.
bool fortifying(const UNIT& unit) {
  const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit);
  return unit.id() == U::engineers_id && engineers != nullptr && engineers->fortification_start_date() != nullptr;
}

}  // namespace

// With a base of 5, supply 6 or more gives 5, supply 1 to 5 gives 4, and supply 0 gives 5 / 2 = 2
// in whole numbers.
std::int32_t UNIT_ATTRIBUTE_CALCULATIONS::supplied_action_points(const UNIT& unit) {
  const std::int32_t ap = must(unit.combat_target_info()).ap();
  const std::int32_t supply = unit.supply();
  std::int32_t base = ap;
  std::int32_t research = 0;
  if (unit.id() == U::amphibious_transport_id) {
    research =
        must(must(campaign()->country(unit.country_id()).research()).level_array()).item(RESEARCH::amphibious_warfare);
    base = ap + research;
  }
  // The second test looks at the type's value before research. It keeps a one-point unit from
  // being lowered, and an amphibious transport with that value keeps its research bonus even
  // without supply.
  if (supply >= 6 || ap == 1) return base;
  if (supply >= 1) return base - 1;
  return base / 2;
}

// Expects this turn's points to be already stored in the unit, since it reads them back; calling
// it twice in mud would halve them twice.
void UNIT_ATTRIBUTE_CALCULATIONS::apply_mud_and_minimum(UNIT& unit, std::int32_t x, std::int32_t y) {
  if (unit.type_id() == TYPE::land_type_id && options()->weather()) {
    const std::int32_t zone = campaign()->weather_map()->item_at(x, y);
    // Zone 0 stands for no weather zone and must be ruled out before the list lookup. Halves round
    // away from zero, so 5 points become 3.
    if (zone != 0 && must(campaign()->weather_zone_list()->i_th(zone)).primary() == PRIMARY::mud)
      unit.set_action_points(round_half_away(static_cast<double>(unit.action_points()) * 0.5));
  }
  // Applies to every unit passed in, whether or not the mud rule touched it.
  if (unit.action_points() < 1) unit.set_action_points(1);
}

// Points are worked out for one country's units, but the loop also clears the moved and unloaded
// flags of every unit on the map, whoever controls it.
void UNIT_ATTRIBUTE_CALCULATIONS::calculate_unit_action_points(std::int32_t country_id) try {
  const CAMPAIGN& c = *campaign();
  const MAP<ref<UNIT>>& units = *c.unit_map();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      UNIT* unit = units.item_at(x, y).get();
      if (unit == nullptr) continue;
      if (unit->control_id() == country_id) {
        // Prepared paratroops take their opr value and fortifying engineers a single point, both
        // regardless of supply. The mud rule still follows.
        if (prepared(*unit))
          unit->set_action_points(must(unit->combat_target_info()).opr());
        else if (fortifying(*unit))
          unit->set_action_points(1);
        else
          unit->set_action_points(supplied_action_points(*unit));
        apply_mud_and_minimum(*unit, x, y);
      }
      if (auto* transport = dynamic_cast<TRANSPORT*>(unit)) transport->set_moved(false);
      if (auto* land = dynamic_cast<LAND_UNIT*>(unit)) land->set_unloaded(false);
      // Has to come last: before the minimum rule, the 0 would be lifted back to 1. It covers
      // units of all countries.
      if (c.game_over()) unit->set_action_points(0);
    }
} catch (...) {
  rescue("calculate_unit_action_points");
}

// Recomputes points within a turn, so unlike the start-of-turn calculation it leaves the moved and
// unloaded flags alone. Units at 0 are passed over; otherwise the minimum rule would hand them a
// point again.
void UNIT_ATTRIBUTE_CALCULATIONS::calculate_unit_action_points_after_weather_flag_change(
    std::int32_t country_id) try {
  const MAP<ref<UNIT>>& units = *campaign()->unit_map();
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      UNIT* unit = units.item_at(x, y).get();
      if (unit == nullptr || unit->control_id() != country_id || unit->action_points() == 0) continue;
      const LAND_UNIT* land = unit->as_land_unit();
      // The unloaded flag is read here, so it must still hold this turn's value.
      const bool held_back = (land != nullptr && land->unloaded()) || prepared(*unit) || fortifying(*unit);
      if (!held_back)
        unit->set_action_points(supplied_action_points(*unit));
      else if (unit->id() == U::paratroops_id)
        unit->set_action_points(must(unit->combat_target_info()).opr());
      else if (unit->id() == U::engineers_id)
        unit->set_action_points(1);
      apply_mud_and_minimum(*unit, x, y);
    }
} catch (...) {
  rescue("calculate_unit_action_points_after_weather_flag_change");
}

// The alignment is looked up at each call, so a power that changes sides is handled with its new
// side.
void UNIT_ATTRIBUTE_CALCULATIONS::calculate_axis_action_points() try {
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == ALIGN::axis_alignment) calculate_unit_action_points(id);
} catch (...) {
  rescue("calculate_axis_action_points");
}

void UNIT_ATTRIBUTE_CALCULATIONS::calculate_allied_action_points() try {
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == ALIGN::allied_alignment) calculate_unit_action_points(id);
} catch (...) {
  rescue("calculate_allied_action_points");
}

void UNIT_ATTRIBUTE_CALCULATIONS::calculate_axis_action_points_after_weather_flag_change() try {
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == ALIGN::axis_alignment) calculate_unit_action_points_after_weather_flag_change(id);
} catch (...) {
  rescue("calculate_axis_action_points_after_weather_flag_change");
}

void UNIT_ATTRIBUTE_CALCULATIONS::calculate_allied_action_points_after_weather_flag_change() try {
  for (std::int32_t id = 1; id <= 6; ++id)
    if (alignment_of(id) == ALIGN::allied_alignment) calculate_unit_action_points_after_weather_flag_change(id);
} catch (...) {
  rescue("calculate_allied_action_points_after_weather_flag_change");
}

}  // namespace qv7
