// The computer opponent's opportunity moves: free land units take an empty
// enemy city, capital or fortress in reach, or else an enemy oil field or
// mine, and attack from where they arrive.
#include "game/opponent/animate_opportunity_movement.hpp"

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit_id_constants.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using U = UNIT_ID_CONSTANTS;

// Corps, armies and tank groups; engineers not building; paratroops not
// prepared for a drop.
bool opportunity_kind(const UNIT& unit) {
  switch (unit.id()) {
    case U::corps_id:
    case U::army_id:
    case U::tank_group_id:
      return true;
    case U::engineers_id:
      return !static_cast<const ENGINEERS&>(unit).fortification_start_date();
    case U::paratroops_id:
      return !static_cast<const PARATROOPS&>(unit).prepared();
    default:
      return false;
  }
}

}  // namespace

void ANIMATE_OPPORTUNITY_MOVEMENT::opportunity_move_from(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  const std::int32_t x = position->x();
  const std::int32_t y = position->y();
  const ref<UNIT> unit = campaign.unit_map()->item_at(x, y);
  // The cheap tests before the search of enemies in reach; none draws.
  if (!dynamic_cast<LAND_UNIT*>(unit.get()) || !rules.friendly_unit(unit) || !opportunity_kind(*unit) ||
      unit->strength() <= 4 || unit->action_points() == 0)
    return;
  const ref<PLAN_EVENT>& plan = campaign.plan_map()->item_at(x, y);
  if (plan && (plan->id() == PLAN::garrison_plan || plan->id() == PLAN::fortify_plan)) return;
  const RESOURCE* resource = campaign.resource_map()->item_at(x, y).get();
  if (resource != nullptr && resource->id() > RES::mine_id && enemy_land_reach(position, false)) return;

  unit_movement_list = rules.calculate_unit_movement_range_list(unit, position, std::make_shared<POSITION_LIST>());
  ref<MAP_POSITION> target = rules.calculate_capturable_city_position(unit_movement_list);
  if (!target) target = rules.calculate_capturable_resource_position(unit_movement_list);
  if (!target) return;
  show_phase_move("#OPPORTUNITY=", "(1): ", *unit, *position, *target, place_label(*target, false));
  const PHASE_MOVE move = ordinary_phase_move(unit, position, target, true, true, true);
  if (!move.hidden_attacked && owner_at_war(*unit)) attack_weakest_enemy_after_move(*unit, move.final_position);
  leave_plan_at(position);
}

void ANIMATE_OPPORTUNITY_MOVEMENT::animate_opportunity_movement() {
  try {
    draw_working_text_to_screen(localized_text("#THINKING=") + "...");
    const std::vector<ref<MAP_POSITION>> positions = game_->sorted_offensive_land_unit_list()->items();
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) opportunity_move_from(new_map_position((*p)->x(), (*p)->y()));
  } catch (...) {
    rescue("animate_opportunity_movement");
  }
}

}  // namespace qv7::game
