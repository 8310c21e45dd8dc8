// A unit entering play takes its country's research: its technology levels,
// the combat values they raise, its price at those levels and its two
// summary values.
#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/rules/unit_technology.hpp"
#include "game/animation/animation_engine.hpp"

namespace qv7::game {

// Fills the two summary values with rounded averages of the attack and defence values that matter
// for the unit's kind: two values for land-type units, with a separate pair for air units, and
// three for the rest. With aa 3 and ba 4 the mean 3.5 rounds away from zero to 4; with na 5, ca 4
// and ua 2 the sum 11 gives 3.67, also 4.
void ANIMATION_ENGINE::set_summary_values(const UNIT& unit, COMBAT_TARGET_STRUCT& values) {
  if (unit.type_id() == TYPE_ID_CONSTANTS::land_type_id) {
    if (UNIT_ID_CONSTANTS::is_air_unit_id(unit.id())) {
      values.set_o(round_half_away((values.aa() + values.ba()) * 0.5));
      values.set_d(round_half_away((values.ad() + values.bd()) * 0.5));
    } else {
      values.set_o(round_half_away((values.sa() + values.ta()) * 0.5));
      values.set_d(round_half_away((values.sd() + values.td()) * 0.5));
    }
  } else {
    values.set_o(round_half_away((values.na() + values.ca() + values.ua()) * 0.3333333333333333));
    values.set_d(round_half_away((values.nd() + values.cd() + values.ud()) * 0.3333333333333333));
  }
}

// Copies the country's present research level into each technology slot that this unit type has. A
// null unit is ignored. Combat values and cost are not touched here.
void ANIMATION_ENGINE::set_unit_levels(const ref<UNIT>& unit) {
  try {
    if (!unit) return;
    const COUNTRY& country = must(game_->campaign()).country(unit->country_id());
    const ARRAY<std::int32_t>& research = must(must(country.research()).level_array());
    for (const UNIT_TECHNOLOGY::SLOT& slot : UNIT_TECHNOLOGY::slots_of(unit->id()))
      UNIT_TECHNOLOGY::set_level_of(*unit, slot.level, research.item(slot.category));
  } catch (...) {
    rescue("set_unit_levels");
  }
}

// Reads the levels stored on the unit, so set_unit_levels has to run first for new research to
// count. Values are built from the country's base figures and not from the unit's current ones, so
// a second call does not raise them twice.
void ANIMATION_ENGINE::set_unit_level_research_combat_target_info(const ref<UNIT>& unit) {
  try {
    UNIT& u = must(unit);
    const COUNTRY& country = must(game_->campaign()).country(u.country_id());
    const COMBAT_TARGET_STRUCT& base = must(must(country.combat_target_info()).item(u.id()));
    COMBAT_TARGET_STRUCT& values = must(u.combat_target_info());
    // The build cost is stored encoded and has to be decoded before it can be used in the sums
    // below.
    const std::int32_t b = E::decode_integer(must(must(country.unit_build_info()).cost_array()).item(u.id()));
    for (const UNIT_TECHNOLOGY::SLOT& slot : UNIT_TECHNOLOGY::slots_of(u.id())) {
      const std::int32_t level = UNIT_TECHNOLOGY::level_of(u, slot.level);
      for (const UNIT_TECHNOLOGY::VALUE v : slot.values)
        UNIT_TECHNOLOGY::set_value(values, v, UNIT_TECHNOLOGY::value_of(base, v) + level);
      // Slot 0 sets the cost afresh and the others add to it, so slot 0 must come first or the
      // earlier additions are lost. With a base of 100, rate 0.1 and level 2 in slot 0 give 120; a
      // further slot with rate 0.05 and level 1 adds 5, making 125. Each addition is taken from
      // the base, not from the raised cost.
      if (slot.level == 0) {
        u.set_cost(round_half_away_held(b * (1 + slot.rate * level)));
      } else {
        u.set_cost(add_rounded(u.cost(), b * slot.rate * level));
      }
    }
    // Must follow the loop, because the averages are taken from the raised values.
    set_summary_values(u, values);
  } catch (...) {
    rescue("set_unit_level_research_combat_target_info");
  }
}

}  // namespace qv7::game
