// A unit's research-dependent combat values and price, the upgrade checks
// of units and resources, the enemy side's research levels and due new
// units. Prices are products formed in double precision and rounded once
// per term, halves away from zero.

#include "common/core/array.hpp"
#include "common/core/date.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/model/unit_id_constants.hpp"
#include <vector>
#include "common/rules/game_engine.hpp"
#include "common/rules/unit_technology.hpp"
#include "common/store/object_store.hpp"

namespace qv7 {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;

using SLOT = UNIT_TECHNOLOGY::SLOT;
// Short names for the UNIT_TECHNOLOGY functions, so that pricing, combat values and upgrade checks
// all read the same slots.
constexpr auto slots_of = &UNIT_TECHNOLOGY::slots_of;
constexpr auto value_of = &UNIT_TECHNOLOGY::value_of;
constexpr auto set_value = &UNIT_TECHNOLOGY::set_value;
constexpr auto level_of = &UNIT_TECHNOLOGY::level_of;

// The cost array holds encoded integers, so an entry has to be decoded before any arithmetic.
std::int32_t base_price(const COUNTRY& country, std::int32_t unit_type) {
  return E::decode_integer(must(must(country.unit_build_info()).cost_array()).item(unit_type));
}

std::int32_t research_level(const COUNTRY& country, std::int32_t category) {
  return must(must(country.research()).level_array()).item(category);
}

// The terms of a price, added by add_rounded: a price has no upper bound.
double build_penalty_term(std::int32_t b, const COUNTRY& country, const UNIT& unit) {
  // The product is formed in 64 bits because price times penalty could overflow 32. A base price
  // of 200, a penalty of 15 and an ammo of 2 give 200 * 15 * 0.01 * 2 = 60.
  return static_cast<double>(std::int64_t{b} * country.build_penalty()) * 0.01 * unit.ammo();
}

// Five percent of the base price for each level: 200 at level 3 gives 30. The callers subtract it.
double production_technology_term(std::int32_t b, const COUNTRY& country) {
  return b * 0.05 * research_level(country, RESEARCH::production_technology);
}

// The level-dependent part of the price.
void set_base_cost(UNIT& unit, std::int32_t b) {
  // The slot numbered 0 assigns the cost and the others add to it, so slot 0 has to come first or
  // earlier terms would be lost. With a base price of 200 and rates of 0.1, level 2 in slot 0
  // gives 240, and level 1 in another slot adds 20, making 260.
  for (const SLOT& slot : slots_of(unit.id())) {
    const std::int32_t level = level_of(unit, slot.level);
    if (slot.level == 0)
      unit.set_cost(round_half_away_held((level * slot.rate + 1.0) * b));
    else
      unit.set_cost(add_rounded(unit.cost(), b * slot.rate * level));
  }
}

}  // namespace

// Combat values are built from the country's base values plus the unit's own levels, not from the
// values the unit already holds, so a second call does not add the levels twice.
void GAME_ENGINE::set_updated_unit_research_values(const ref<UNIT>& unit) try {
  UNIT& u = must(unit);
  const COUNTRY& c = campaign_->country(u.country_id());
  const COMBAT_TARGET_STRUCT& base = must(must(c.combat_target_info()).item(u.id()));
  COMBAT_TARGET_STRUCT& values = must(u.combat_target_info());
  const std::int32_t b = base_price(c, u.id());
  for (const SLOT& slot : slots_of(u.id())) {
    const std::int32_t level = level_of(u, slot.level);
    for (UNIT_TECHNOLOGY::VALUE v : slot.values) set_value(values, v, value_of(base, v) + level);
    if (slot.level == 0)
      u.set_cost(round_half_away_held((level * slot.rate + 1.0) * b));
    else
      u.set_cost(add_rounded(u.cost(), b * slot.rate * level));
  }
  // The overall values o and d are averages of the values just set, so this has to follow the slot
  // loop. Air units are of land type too and are told apart by id. For a ground unit, sa 3 and ta
  // 4 average 3.5, which becomes 4.
  if (u.type_id() == TYPE::land_type_id) {
    if (U::is_air_unit_id(u.id())) {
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
  // Both terms are taken from the base price, not from the cost so far, so the unit's own levels
  // do not enlarge them. A cost of 260 with a penalty term of 60 and a technology term of 30 ends
  // at 290.
  u.set_cost(add_rounded(u.cost(), build_penalty_term(b, c, u)));
  u.set_cost(add_rounded(u.cost(), -production_technology_term(b, c)));
} catch (...) {
  rescue("set_updated_unit_research_values");
}

// Leaves out the build penalty and the production technology term. It overwrites the unit's cost,
// which upgradeable_unit uses to reset its copy before each step.
void GAME_ENGINE::set_base_cost_of_unit(const ref<UNIT>& unit) try {
  UNIT& u = must(unit);
  set_base_cost(u, base_price(campaign_->country(u.country_id()), u.id()));
} catch (...) {
  rescue("set_base_cost_of_unit");
}

// Each test prices one step of one outdated slot against the current full
// price; the unit itself is never touched.
bool GAME_ENGINE::upgradeable_unit(const ref<UNIT>& unit) try {
  // The copy has to be deep because the call below also writes to the unit's combat target values,
  // not just to its cost.
  ref<UNIT> copy = deep_twin(unit);
  UNIT& u = must(copy);
  set_updated_unit_research_values(copy);
  const std::int32_t full_price = u.cost();
  const COUNTRY& c = campaign_->country(unit->country_id());
  const std::int32_t mpp = c.mpp();
  const std::int32_t b = base_price(c, u.id());
  bool result = false;
  const std::vector<SLOT>& slots = slots_of(u.id());
  // Starts again from the base cost each time, so that steps of different slots do not pile up.
  auto price_step = [&](const SLOT& slot) {
    set_base_cost_of_unit(copy);
    u.set_cost(add_rounded(u.cost(), b * slot.rate));
  };
  // Adds the same two terms as the full price, so the difference is the cost of the step. With a
  // base cost of 260 and a full price of 290, a step of 20 comes to 280 + 60 - 30 = 310, a
  // difference of 20, and 20 mpp is enough.
  auto charge = [&] {
    u.set_cost(add_rounded(u.cost(), build_penalty_term(b, c, u)));
    u.set_cost(add_rounded(u.cost(), -production_technology_term(b, c)));
    if (u.cost() - full_price <= mpp) result = true;
  };
  for (const SLOT& slot : slots) {
    if (slot.level != 0) continue;
    if (level_of(u, 0) != research_level(c, slot.category)) price_step(slot);
    // If slot 0 is up to date, no step was priced and the cost is still the full price, so nothing
    // is charged.
    if (u.cost() != full_price) charge();
  }
  for (const SLOT& slot : slots) {
    if (slot.level == 0 || level_of(u, slot.level) == research_level(c, slot.category)) continue;
    price_step(slot);
    charge();
  }
  return result;
} catch (...) {
  rescue("upgradeable_unit");
}

// The country controlling the tile counts, both for the research level and for the mpp to pay
// with.
bool GAME_ENGINE::upgradeable_resource(const ref<RESOURCE>& resource, const ref<TILE>& tile) try {
  const COUNTRY& c = campaign_->country(must(tile).control_id());
  const std::int32_t level = research_level(c, RESEARCH::anti_aircraft_radar);
  std::int32_t v = decode_integer(must(campaign_->resource_mpp_list()).i_th(4));
  // A list entry of 0 counts as 1, so the price is never 0. An entry of 3 gives a price of 30, and
  // exactly 30 mpp is enough.
  if (v == 0) v = 1;
  const std::int64_t price = 10 * std::int64_t{v};
  if (must(resource).level() == level) return false;
  return price <= c.mpp();
} catch (...) {
  rescue("upgradeable_resource");
}

// A power's level counts only when it exceeds the best so far by more than
// the power's own intelligence level; the entry becomes the level itself.
ref<ARRAY<std::int32_t>> GAME_ENGINE::calculate_highest_enemy_research_levels() try {
  auto result = std::make_shared<ARRAY<std::int32_t>>(0, 16);
  const std::int32_t enemy = other_side();
  for (std::int32_t id = 1; id <= 6; ++id) {
    const COUNTRY& c = must(campaign_->country_array()->item(id));
    if (c.alignment() != enemy) continue;
    const ARRAY<std::int32_t>& levels = must(must(c.research()).level_array());
    for (std::int32_t n = 0; n <= 16; ++n) {
      const std::int32_t v = levels.item(n);
      // The order of the powers matters. Level 5 with intelligence 2 gives 3 > 0 and stores 5; a
      // later level 6 with intelligence 1 gives 5 > 5, which fails, so 5 stays. Met in the other
      // order, the entry would be 6.
      if (v - levels.item(RESEARCH::intelligence) > result->item(n)) result->put(v, n);
    }
  }
  return result;
} catch (...) {
  rescue("calculate_highest_enemy_research_levels");
}

bool GAME_ENGINE::new_units_available() try {
  const std::int32_t side = side_to_move();
  const DATE& today = must(campaign_->date());
  bool answer = false;
  // Stops at the first item dated today or earlier. The walk moves the production list's own
  // cursor.
  auto walk = [&](const COUNTRY& c) {
    auto& list = must(c.production_list());
    list.start();
    while (!answer && !list.is_empty() && !list.after()) {
      answer = must(must(list.item()).date()) <= today;
      list.forth();
    }
  };
  for (std::int32_t id = 1; id <= 6 && !answer; ++id) {
    const COUNTRY& c = must(campaign_->country_array()->item(id));
    if (c.alignment() == side) walk(c);
  }
  // Minors need full activation as well as the right side; majors need only the side. Id 7 is in
  // neither loop.
  for (std::int32_t id = 8; id <= 45 && !answer; ++id) {
    const COUNTRY& c = must(campaign_->country_array()->item(id));
    if (c.alignment() == side && c.activation() == ALIGN::full_activation) walk(c);
  }
  return answer;
} catch (...) {
  rescue("new_units_available");
}

}  // namespace qv7
