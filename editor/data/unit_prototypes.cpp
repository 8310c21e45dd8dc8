/*
 * Turns a template unit from a loaded list into a new unit of one country. The index is computed
 * from block and unit type, and copy uses it to fetch and duplicate the entry. configure then
 * fills the duplicate from the country's own tables, so copy comes first and its null result must
 * be ruled out before configure takes the unit by reference.
 */
#include "editor/data/unit_prototypes.hpp"

#include "common/core/numeric.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/game_object.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/research.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "editor/data/unit_level_rules.hpp"

namespace qv7::editor {

namespace {
using U = UNIT_ID_CONSTANTS;
}  // namespace

std::int32_t UNIT_PROTOTYPES::item(std::int32_t block, std::int32_t unit_type) {
  std::int32_t position = 0;
  if (unit_type >= U::hq_id && unit_type <= U::rockets_id) {
    position = 1 + unit_type;
  } else if (unit_type == U::tank_group_id) {
    position = 7;
  } else if (unit_type == U::air_fleet_id) {
    position = 13;
  } else if (unit_type == U::bombers_id) {
    position = 19;
  } else if (unit_type >= U::battleship_id && unit_type <= U::sub_id) {
    position = 16 + unit_type;
  }
  // Position 0 marks a type that no branch matched. Otherwise the earlier blocks are skipped: a
  // tank group in block 3 gives 34 * 2 + 7 = 75.
  return position == 0 ? 0 : 34 * (block - 1) + position;
}

ref<UNIT> UNIT_PROTOTYPES::copy(const GAME_LIST<ref<GAME_OBJECT>>& prototypes, std::int32_t block,
                                std::int32_t unit_type) {
  const std::int32_t i = item(block, unit_type);
  // The 0 that item gives for an unmatched type is refused here too.
  if (i < 1 || i > prototypes.count()) return nullptr;
  auto prototype = std::dynamic_pointer_cast<UNIT>(prototypes.i_th(i));
  if (!prototype) return nullptr;
  return deep_twin(prototype);
}

void UNIT_PROTOTYPES::configure(UNIT& unit, const COUNTRY& country, const std::string& name, std::int32_t rating) {
  unit.set_strength(10);
  unit.set_name(name);
  unit.set_country_id(country.id());
  unit.set_control_id(country.units_controller());
  // The twin keeps the next step, which writes into the unit's values, from changing the country's
  // table.
  unit.set_combat_target_info(deep_twin(country.combat_target_info()->item(unit.id())));
  UNIT_LEVEL_RULES::set_summary_values(unit.type_id(), unit.id(), *unit.combat_target_info());
  const std::int32_t base = E::decode_integer(country.unit_build_info()->cost_array()->item(unit.id()));
  std::int32_t cost = base;
  if (unit.id() == U::hq_id) {
    if (auto* hq = dynamic_cast<LAND_UNIT*>(&unit)) hq->set_hq_rating(rating);
    cost = add_rounded(cost, static_cast<double>(cost) * rating * 0.05);
  }
  const std::int32_t technology = country.research()->level_array()->item(UNIT_LEVEL_RULES::production_technology);
  // The discount is taken from base, not from the raised cost: base 200, rating 8 and technology 2
  // give 200 + 80 - 20 = 260.
  cost = add_rounded(cost, -(static_cast<double>(base) * 0.05 * technology));
  unit.set_cost(cost);
}

}  // namespace qv7::editor
