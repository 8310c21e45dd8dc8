/*
 * Changes a campaign or a unit in place so that the rules find filled tables. Two functions write
 * to the campaign, the third to one unit and the combat target record it holds. They don't make
 * the objects they are given, so the campaign needs its lists and countries, and the unit its
 * record, beforehand.
 */
#include "tests/support/campaign_tables.hpp"

#include <algorithm>
#include <memory>

#include "common/core/linked_list.hpp"
#include "common/model/combat_target_struct.hpp"
#include "common/model/country.hpp"
#include "common/model/e.hpp"
#include "common/model/terrain_struct.hpp"
#include "common/model/unit.hpp"

namespace qv7::test {

void complete_tables(CAMPAIGN& campaign) {
  // Emptying each list before filling it keeps a second call from appending a second set.
  campaign.resource_mpp_list()->wipe_out();
  for (const std::int32_t value : {2, 5, 5, 4, 5, 0, 0}) campaign.resource_mpp_list()->extend(E::encode_integer(value));
  campaign.terrain_defence_list()->wipe_out();
  // Entries 1 to 8 get their own number as depth, and 9 to 14 all get 8.
  for (std::int32_t entry = 1; entry <= 14; ++entry) {
    auto terrain = std::make_shared<TERRAIN_STRUCT>();
    // Each ground its own depth, within the editor's 0 to 8.
    terrain->set_me(std::min(entry, 8));
    campaign.terrain_defence_list()->extend(terrain);
  }
  for (std::int32_t id = 1; id <= 45; ++id) {
    ARRAY<ref<COMBAT_TARGET_STRUCT>>& targets = *campaign.country_array()->item(id)->combat_target_info();
    // The array's own bounds drive the loop, and a record already present is kept with its values.
    for (std::int32_t type = targets.lower(); type <= targets.upper(); ++type)
      if (!targets.item(type)) targets.put(std::make_shared<COMBAT_TARGET_STRUCT>(), type);
  }
}

void open_to_the_opponent(CAMPAIGN& campaign) {
  auto costs = std::make_shared<GAME_LIST<std::int32_t>>();
  for (const std::int32_t cost : {1, 1, 1, 1, 2, 2, 1}) costs->extend(cost);
  campaign.set_movement_cost_list(costs);
  campaign.set_operational_movement(true);
  campaign.set_rebasing(true);
}

void give_plain_fighting_values(UNIT& unit, std::int32_t points, std::int32_t strike_range) {
  unit.set_action_points(points);
  COMBAT_TARGET_STRUCT& values = *unit.combat_target_info();
  // The braced list compiles only while all these setters share one signature, since a single
  // member pointer type is deduced from it.
  for (auto set : {&COMBAT_TARGET_STRUCT::set_sa, &COMBAT_TARGET_STRUCT::set_ta, &COMBAT_TARGET_STRUCT::set_aa,
                   &COMBAT_TARGET_STRUCT::set_ba, &COMBAT_TARGET_STRUCT::set_na, &COMBAT_TARGET_STRUCT::set_ca,
                   &COMBAT_TARGET_STRUCT::set_ua, &COMBAT_TARGET_STRUCT::set_sd, &COMBAT_TARGET_STRUCT::set_td,
                   &COMBAT_TARGET_STRUCT::set_ad, &COMBAT_TARGET_STRUCT::set_bd, &COMBAT_TARGET_STRUCT::set_nd,
                   &COMBAT_TARGET_STRUCT::set_cd, &COMBAT_TARGET_STRUCT::set_ud})
    (values.*set)(1);
  values.set_sr(strike_range);
  values.set_s(strike_range);
  values.set_ap(points);
}

}  // namespace qv7::test
