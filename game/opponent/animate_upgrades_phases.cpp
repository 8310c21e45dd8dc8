// The upgrade phases of the computer opponent: spare production points buy
// one technology rise for land units and for naval units in port, by
// chance or from a large surplus of the controlling power.
#include <array>

#include "common/core/array.hpp"
#include "common/core/numeric.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/opponent/animate_upgrades.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
}  // namespace

// The chance of a land upgrade: mud where the unit stands, else a draw by
// season. A position without a weather zone is not in mud.
bool ANIMATE_UPGRADES::land_upgrade_chance(const MAP_POSITION& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  // Mud counts only if the weather option is on and the draw of 20 succeeds; otherwise the season
  // decides. Zone 0 means no zone and must be excluded before i_th is asked.
  if (rules.options()->weather() && rules.random_boolean(20) && !campaign.weather_zone_list()->is_empty()) {
    const std::int32_t zone = campaign.weather_map()->item_at(position.x(), position.y());
    if (zone != 0 && campaign.weather_zone_list()->i_th(zone)->primary() == 1) return true;
  }
  const std::int32_t season = campaign.season();
  // The seasons exclude each other, so one call makes at most one seasonal draw: 10 in season 2,
  // 15 in seasons 1, 3 and 4. Any other season value gives false.
  if (season == 2 && rules.random_boolean(10)) return true;
  if (season == 1 && rules.random_boolean(15)) return true;
  if (season == 3 && rules.random_boolean(15)) return true;
  return season == 4 && rules.random_boolean(15);
}

// Whether the first capital of the country is under threat by land or air;
// a country without capitals is not threatened.
bool ANIMATE_UPGRADES::capital_threatened(std::int32_t country_id) {
  GAME& rules = *game_;
  const COUNTRY& country = phase_country(country_id);
  if (country.capitals_list()->is_empty()) return false;
  const MAP_POSITION& capital = *country.capitals_list()->first();
  // Both lists are read as they stand, not recalculated. The turn driver refreshes them at the
  // start of each block, so they describe the board at that moment.
  return list_holds_position(rules.sorted_threatened_city_by_land_list(), capital) ||
         list_holds_position(rules.sorted_threatened_city_by_air_list(), capital);
}

// Entry 0 stays 0 and is never a country; the size of 7 lets a country id index the table
// directly. The special phases build it once, before the first upgrade, and use the same incomes
// throughout.
ANIMATE_UPGRADES::PRODUCTION_TABLE ANIMATE_UPGRADES::production_table() {
  PRODUCTION_TABLE table{};
  for (std::int32_t k = 1; k <= 6; ++k) table[k] = round_half_away(game_->calculate_military_production_points(k));
  return table;
}

// The surplus gate of the special routines; a unit controlled by a country
// other than a major power has no entry and is skipped.
bool ANIMATE_UPGRADES::surplus_allows(const UNIT& unit, const PRODUCTION_TABLE& table) {
  const std::int32_t controller = unit.control_id();
  if (!COUNTRY_ID_CONSTANTS::is_major_country_id(controller)) return false;
  // The comparison is strict: with a table entry of 120, a controller holding 240 points is
  // refused and one holding 241 passes. The points are read live, so when the controller is also
  // the payer, each upgrade brings it closer to the limit.
  return phase_country(controller).mpp() > 2 * table[controller];
}

// Runs the tests in order and stops at the first refusal. A null table means that no surplus is
// required. The chance draw comes before the unit tests, so positions that are refused later have
// already used up random numbers; moving it would change the sequence of draws for the rest of the
// turn.
bool ANIMATE_UPGRADES::land_upgrade_candidate(const ref<MAP_POSITION>& at, bool by_chance,
                                              const PRODUCTION_TABLE* table) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  if (!campaign.upgrades()) return false;
  const ref<PLAN_EVENT>& plan = campaign.plan_map()->item_at(at->x(), at->y());
  // A unit on a garrison plan is considered only if the adjacency query finds something next to
  // it; units without such a plan skip this test.
  if (plan && plan->id() == PLAN::garrison_plan && !rules.adjacent_units(1, at, 1, 1, false, false)) return false;
  if (by_chance && !land_upgrade_chance(*at)) return false;
  const ref<UNIT>& held = campaign.unit_map()->item_at(at->x(), at->y());
  const auto* unit = dynamic_cast<const LAND_UNIT*>(held.get());
  // The bounds are inclusive and rely on the numeric order of the unit ids. A new id placed
  // between corps_id and bombers_id would be accepted here without further change.
  if (unit == nullptr || unit->id() < U::corps_id || unit->id() > U::bombers_id) return false;
  if (!rules.upgradeable_unit(held) || unit->supply() < 5 || !rules.friendly_unit(held)) return false;
  if (unit->action_points() == 0 || unit->unloaded()) return false;
  // The adjacency test applies only to fully activated countries; for the others the query is not
  // made at all.
  if (phase_country(unit->country_id()).activation() == ALIGN::full_activation &&
      rules.adjacent_units(1, at, unit->type_id(), 1, true, true))
    return false;
  if (capital_threatened(unit->country_id())) return false;
  return table == nullptr || surplus_allows(*unit, *table);
}

// The naval counterpart asks for a port under the ship and has no test of supply or of
// neighbouring units. Here too a null table switches off the surplus test.
bool ANIMATE_UPGRADES::naval_upgrade_candidate(const ref<MAP_POSITION>& at, bool by_chance,
                                               const PRODUCTION_TABLE* table) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  if (!campaign.upgrades()) return false;
  // The draw is made before the port and unit tests, so the chance phase draws once for every tile
  // of the map, including empty ones.
  if (by_chance && !rules.random_boolean(15)) return false;
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(at->x(), at->y());
  if (!resource || resource->id() != RES::port_id) return false;
  const ref<UNIT>& unit = campaign.unit_map()->item_at(at->x(), at->y());
  if (!unit || unit->id() < U::battleship_id || unit->id() > U::sub_id) return false;
  if (!rules.upgradeable_unit(unit) || !rules.friendly_unit(unit) || unit->action_points() == 0) return false;
  if (capital_threatened(unit->country_id())) return false;
  return table == nullptr || surplus_allows(*unit, *table);
}

// One rise drawn among the open ones, shown, paid and applied in place.
void ANIMATE_UPGRADES::upgrade_unit_at(const ref<MAP_POSITION>& at, const std::string& tag, bool land) {
  GAME& rules = *game_;
  const ref<UNIT> unit = phase_campaign().unit_map()->item_at(at->x(), at->y());
  std::int32_t k = rules.random_integer(1, 3);
  const ref<ARRAY<std::int32_t>> options = upgrade_helper(unit);
  const bool none = options->item(1) == 0 && options->item(2) == 0 && options->item(3) == 0;
  // This exit is what lets the redraw below end: with three zeros it would loop forever. With
  // options of 0, 340 and 0, it repeats until k is 2.
  if (none) return;
  while (options->item(k) == 0) k = rules.random_integer(1, 3);
  // A land unit is paid for by its own country, a naval unit by the power that controls it.
  COUNTRY& payer = phase_country(land ? unit->country_id() : unit->control_id());
  // The options hold whole new costs, not the price of the step. A unit costing 200 with an option
  // of 230 is charged 30; an option of 190 is charged 0.
  const std::int32_t charge = upgrade_charge(options->item(k), unit->cost());
  // A payer who cannot pay the step buys nothing.
  if (payer.mpp() < charge) return;
  // Visibility governs only this announcement and its pause; the upgrade below is carried out
  // either way.
  if (phase_step_visible(*at)) {
    draw_working_text_to_screen(localized_text("#CMD_UPGRADE=") + tag + unit_label(*unit));
    scroll_to_phase_step(*at, 500);
    draw_unit_selection_highlight_on_map_surface(*at);
    draw_map_to_screen();
    GLIM_DELAY::delay(1000);
  }
  // upgrade_helper stores each cost at the slot's level plus 1, so k of 1 stands for level, 2 for
  // the first auxiliary level and 3 for the second. The branches must keep to that numbering, or
  // the unit would get a rise other than the one priced.
  if (k == 1) {
    unit->set_level(unit->level() + 1);
    if (land && unit->id() >= U::tank_group_id && unit->id() <= U::bombers_id) unit->set_index(unit->index() + 1);
  } else if (k == 2) {
    unit->set_auxilary_level_1(unit->auxilary_level_1() + 1);
  } else {
    unit->set_auxilary_level_2(unit->auxilary_level_2() + 1);
  }
  // The upgrade uses up the unit's action points. Both candidate tests refuse a unit with 0, so a
  // later upgrade phase of the same turn does not raise it again.
  unit->set_action_points(0);
  payer.set_mpp(payer.mpp() - charge);
  // The refresh comes after the new level is set. The charge was fixed from the old cost
  // beforehand, so nothing changed here can alter what was paid.
  rules.set_updated_unit_research_values(unit);
  add_unit_and_update_fog_of_war_map(unit, *at);
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  GLIM_DELAY::delay(500);
  draw_mpp_text_to_screen();
}

void ANIMATE_UPGRADES::upgrade_land_units(const std::string& tag, bool special) {
  start_thinking();
  // Each run uses exactly one gate: the special run passes the income table and makes no draw, the
  // ordinary run draws and passes null. The zero-filled table of the ordinary run is never read.
  const PRODUCTION_TABLE table = special ? production_table() : PRODUCTION_TABLE{};
  for (const auto list = positions_in(game_->sorted_defensive_land_unit_list()); const ref<MAP_POSITION>& at : *list)
    if (land_upgrade_candidate(at, !special, special ? &table : nullptr)) upgrade_unit_at(at, tag, true);
}

void ANIMATE_UPGRADES::upgrade_naval_units(const std::string& tag, bool special) {
  start_thinking();
  const PRODUCTION_TABLE table = special ? production_table() : PRODUCTION_TABLE{};
  // Ships are found by scanning the whole map, column by column, so when points are short the
  // ships in lower columns are served first.
  for (std::int32_t x = 0; x < map_width(); ++x)
    for (std::int32_t y = 0; y < map_height(); ++y) {
      const ref<MAP_POSITION> at = new_map_position(x, y);
      if (naval_upgrade_candidate(at, !special, special ? &table : nullptr)) upgrade_unit_at(at, tag, false);
    }
}

void ANIMATE_UPGRADES::animate_upgrades_of_land_units() {
  try {
    upgrade_land_units("(1): ", false);
  } catch (...) {
    rescue("animate_upgrades_of_land_units");
  }
}

// The turn driver reaches the chance upgrades under this name, in its last block. Failures are
// reported under the name of the routine called here.
void ANIMATE_UPGRADES::animate_restrengthening_of_land_units() { animate_upgrades_of_land_units(); }

void ANIMATE_UPGRADES::animate_upgrades_of_land_units_special() {
  try {
    upgrade_land_units("(2): ", true);
  } catch (...) {
    rescue("animate_upgrades_of_land_units_special");
  }
}

void ANIMATE_UPGRADES::animate_upgrades_of_naval_units() {
  try {
    upgrade_naval_units("(3): ", false);
  } catch (...) {
    rescue("animate_upgrades_of_naval_units");
  }
}

void ANIMATE_UPGRADES::animate_upgrades_of_naval_units_special() {
  try {
    upgrade_naval_units("(4): ", true);
  } catch (...) {
    rescue("animate_upgrades_of_naval_units_special");
  }
}

}  // namespace qv7::game
