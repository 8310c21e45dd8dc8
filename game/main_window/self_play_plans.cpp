/*
 * Moves a side's plans out of the campaign into a store kept for that side, and later back again.
 * set_aside fills the store and put_back empties it, so the two take turns for a side.
 */
#include "game/main_window/self_play_plans.hpp"

#include <algorithm>

#include "common/core/array.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/unit.hpp"

namespace qv7::game {

namespace {

bool of_side(const CAMPAIGN& campaign, const PLAN_EVENT& plan, std::int32_t side) {
  return campaign.country_array()->item(plan.country_id())->alignment() == side;
}

}  // namespace

void SELF_PLAY_PLANS::set_aside(CAMPAIGN& campaign, std::int32_t side) {
  SIDE& kept = sides_[side];
  auto& plans = *campaign.plan_event_list();
  const std::int32_t cursor = plans.index();
  // Going from the last plan to the first, a removal leaves the positions still to visit
  // unchanged. Inserting at the front then keeps the list's order.
  for (std::int32_t i = plans.count(); i >= 1; --i)
    if (of_side(campaign, *plans.i_th(i), side)) {
      kept.plans.insert(kept.plans.begin(), plans.i_th(i));
      plans.go_i_th(i);
      plans.remove();
    }
  // With the cursor at 5 and 2 plans left, it goes to 3, one past the last.
  plans.go_i_th(std::min(cursor, plans.count() + 1));
  auto& cells = *campaign.plan_map();
  for (std::int32_t x = 0; x < cells.width(); ++x)
    for (std::int32_t y = 0; y < cells.height(); ++y)
      if (const ref<PLAN_EVENT> plan = cells.item_at(x, y); plan && of_side(campaign, *plan, side)) {
        kept.cells.push_back({x, y, campaign.unit_map()->item_at(x, y), plan});
        cells.put_at(nullptr, x, y);
      }
}

void SELF_PLAY_PLANS::put_back(CAMPAIGN& campaign, std::int32_t side) {
  SIDE& kept = sides_[side];
  for (const ref<PLAN_EVENT>& plan : kept.plans) campaign.plan_event_list()->extend(plan);
  // The unit is compared by identity, and a plan put on the cell meanwhile stays.
  for (const CELL& cell : kept.cells)
    if (campaign.unit_map()->item_at(cell.x, cell.y) == cell.unit && !campaign.plan_map()->item_at(cell.x, cell.y))
      campaign.plan_map()->put_at(cell.plan, cell.x, cell.y);
  kept = SIDE{};
}

}  // namespace qv7::game
