// The pieces of a unit that the computer opponent buys: the prototype set
// and paying country of the buyer, the prototype, the combat values and the
// buyer's build lists.
#include <cstdlib>

#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/e.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/research.hpp"
#include "common/model/research_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

}  // namespace

// Supplies what a computer purchase is put together from: a prototype, combat values, cost, delay,
// limit and name. prototype_set chooses the block from which unit_prototype copies, and the result
// then receives the country's own combat values. Build figures and names are stored encoded and
// are decoded on each read. Limits either block a purchase through within_build_limit or, when
// they are soft, let it pass and leave a mark on the unit.
std::int32_t AI_PHASE_TOOLKIT::prototype_set(std::int32_t country_id) {
  // A major country uses its own id as its set, while minor countries share one set per alignment.
  // The final 0 stands for no set and must not reach unit_prototype, where it would point before
  // the first block.
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(country_id)) return country_id;
  const std::int32_t alignment = phase_country(country_id).alignment();
  if (alignment == ALIGN::allied_alignment) return 7;
  if (alignment == ALIGN::axis_alignment) return 8;
  return 0;
}

// Units may be paid for by a country other than the one they belong to.
std::int32_t AI_PHASE_TOOLKIT::paying_country(std::int32_t country_id) {
  return phase_country(country_id).units_controller();
}

ref<UNIT> AI_PHASE_TOOLKIT::unit_prototype(std::int32_t set, std::int32_t type) {
  // The list is flat with 34 entries per set: set 3 and slot 5 give 2 * 34 + 5 = 73. The twin
  // keeps changes to the bought unit out of the shared prototype.
  return deep_twin(game_->unit_sprite_data_list()->i_th((set - 1) * 34 + prototype_slot(type)));
}

void AI_PHASE_TOOLKIT::give_bought_unit_combat_values(UNIT& unit, std::int32_t country_id) {
  // Works on a twin, because the averages set below belong to this unit and not to the country's
  // table.
  const auto values = deep_twin(phase_country(country_id).combat_target_info()->item(unit.id()));
  if (unit.id() == U::air_fleet_id || unit.id() == U::bombers_id) {
    // Halves round away from zero: values of 3 and 4 average 3.5 and give 4. Air fleets and
    // bombers average a different pair from all other units.
    values->set_o(round_half_away((values->aa() + values->ba()) * 0.5));
    values->set_d(round_half_away((values->ad() + values->bd()) * 0.5));
  } else {
    values->set_o(round_half_away((values->sa() + values->ta()) * 0.5));
    values->set_d(round_half_away((values->sd() + values->td()) * 0.5));
  }
  unit.set_combat_target_info(values);
}

std::int32_t AI_PHASE_TOOLKIT::build_cost(std::int32_t country_id, std::int32_t type) {
  // The table holds encoded integers, as do the limits and delays, so it must be read through the
  // decoder.
  return E::decode_integer(phase_country(country_id).unit_build_info()->cost_array()->item(type));
}

std::int32_t AI_PHASE_TOOLKIT::build_limit(std::int32_t country_id, std::int32_t type) {
  return E::decode_integer(phase_country(country_id).unit_build_info()->limit_array()->item(type));
}

std::int32_t AI_PHASE_TOOLKIT::build_delay(std::int32_t country_id, std::int32_t type) {
  return E::decode_integer(phase_country(country_id).unit_build_info()->delay_array()->item(type));
}

std::int32_t AI_PHASE_TOOLKIT::production_technology_level(std::int32_t country_id) {
  return phase_country(country_id).research()->level_array()->item(RESEARCH_CONSTANTS::production_technology);
}

std::vector<std::string> AI_PHASE_TOOLKIT::build_list_names(std::int32_t country_id, std::int32_t type) {
  std::vector<std::string> names;
  const auto& lists = phase_country(country_id).unit_build_info()->name_array();
  // A missing table, a type outside it and a type without names all give an empty list, not an
  // error.
  if (!lists || !lists->valid_index(type) || !lists->item(type)) return names;
  for (const std::string& scrambled : lists->item(type)->items()) names.push_back(E::decode_string(scrambled));
  return names;
}

std::string AI_PHASE_TOOLKIT::first_free_build_name(std::int32_t country_id, std::int32_t type) {
  // Names are tried in list order, so a name that has become free again is handed out before later
  // ones.
  for (const std::string& name : build_list_names(country_id, type))
    if (!game_->has_unit_name(country_id, type, name)) return name;
  // Reached when the type has no names or each one is in use.
  return "";
}

bool AI_PHASE_TOOLKIT::within_build_limit(std::int32_t country_id, std::int32_t type) {
  // With hard limits there must be room for one more: limit 5 with 4 units passes, with 5 units it
  // fails. Soft limits let any number pass.
  return game_->options()->soft_build_limits() ||
         build_limit(country_id, type) - game_->number_of_unit_type(country_id, type) >= 1;
}

void AI_PHASE_TOOLKIT::mark_excess_over_soft_limit(UNIT& unit) {
  if (!game_->options()->soft_build_limits()) return;
  const std::int32_t country_id = unit.country_id();
  // Despite its name this is the room left, so it is zero or negative once the limit is reached.
  const std::int32_t excess = build_limit(country_id, unit.id()) - game_->number_of_unit_type(country_id, unit.id());
  // The overrun is stored in the unit's ammo: limit 5 with 5 units gives 1, with 7 units it gives
  // 3.
  if (excess < 1) unit.set_ammo(std::abs(excess) + 1);
}

}  // namespace qv7::game
