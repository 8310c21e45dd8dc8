// The helpers of the opponent's upgrades phase that other phases ask.
#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/numeric.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/research.hpp"
#include "common/model/research_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_build_struct.hpp"
#include "common/rules/unit_technology.hpp"
#include "common/store/object_store.hpp"
#include "game/opponent/animate_upgrades.hpp"

namespace qv7::game {

// Each rise is priced on a copy from the base cost at the present levels,
// so no rise changes the price of another.
ref<ARRAY<std::int32_t>> ANIMATE_UPGRADES::upgrade_helper(const ref<UNIT>& unit) {
  try {
    GAME& rules = must(game_);
    const ref<UNIT> copy = deep_twin(unit);
    UNIT& u = must(copy);
    auto result = std::make_shared<ARRAY<std::int32_t>>(1, 3);
    const std::int32_t present_cost = u.cost();
    const COUNTRY& country = must(must(rules.campaign()->country_array()).item(u.country_id()));
    const ARRAY<std::int32_t>& research = must(must(country.research()).level_array());
    const std::int32_t penalty = country.build_penalty();
    const std::int32_t excess = u.ammo();
    const std::int32_t discount_level = research.item(RESEARCH_CONSTANTS::production_technology);
    const std::int32_t mpp = country.mpp();
    for (const UNIT_TECHNOLOGY::SLOT& slot : UNIT_TECHNOLOGY::slots_of(u.id())) {
      // Only equality closes a rise: a level above the research still rises.
      if (UNIT_TECHNOLOGY::level_of(u, slot.level) == research.item(slot.category)) continue;
      const std::int32_t b = E::decode_integer(must(must(country.unit_build_info()).cost_array()).item(u.id()));
      rules.set_base_cost_of_unit(copy);
      u.set_cost(add_rounded(u.cost(), b * slot.rate));
      if (slot.level == 0 && u.cost() == present_cost) continue;
      u.set_cost(add_rounded(u.cost(), static_cast<double>(std::int64_t{b} * penalty) * 0.01 * excess));
      u.set_cost(add_rounded(u.cost(), -(b * 0.05 * discount_level)));
      if (u.cost() - present_cost <= mpp) result->put(u.cost(), slot.level + 1);
    }
    return result;
  } catch (...) {
    rescue("upgrade_helper");
  }
}

std::int32_t ANIMATE_UPGRADES::upgrade_charge(std::int32_t new_cost, std::int32_t present_cost) {
  return std::max(0, new_cost - present_cost);
}

}  // namespace qv7::game
