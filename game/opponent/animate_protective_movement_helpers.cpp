// The helpers of the opponent's protective movement phase that other phases
// ask: whether another unit of the side could step into a position this
// turn, so that its occupant may be bumped off it.

#include "common/core/array.hpp"
#include "common/core/failure.hpp"
#include "common/core/linked_list.hpp"
#include "common/core/map.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/engineers.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/map_position.hpp"
#include "common/model/paratroops.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "game/animation/campaign_lookups.hpp"
#include "game/opponent/animate_protective_movement.hpp"

namespace qv7::game {

namespace {
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;

// The occupant leaves the unit map for the search, so that its position
// counts as free, and comes back however the search ends.
class OCCUPANT_OFF_MAP {
 public:
  // Requires that the occupant really stands on the position, since the destructor puts it back
  // there without a test.
  OCCUPANT_OFF_MAP(GAME& rules, const ref<UNIT>& occupant, const ref<MAP_POSITION>& position)
      : rules_(rules), occupant_(occupant), position_(position) {
    rules_.remove_unit(position_);
  }
  // Runs on a normal return and when an exception leaves the search, so the unit is put back in
  // both cases.
  ~OCCUPANT_OFF_MAP() { rules_.add_unit(occupant_, position_); }
  // A copy would put the same unit back a second time when it is destroyed.
  OCCUPANT_OFF_MAP(const OCCUPANT_OFF_MAP&) = delete;
  OCCUPANT_OFF_MAP& operator=(const OCCUPANT_OFF_MAP&) = delete;

 private:
  GAME& rules_;
  // Its own reference keeps the unit alive while the map no longer holds it.
  ref<UNIT> occupant_;
  ref<MAP_POSITION> position_;
};

}  // namespace

// No plan, or one of the five listed, lets a unit go; every other plan holds it, the garrison plan
// included. A new plan id therefore holds units until it is added here.
bool ANIMATE_PROTECTIVE_MOVEMENT::free_of_plan(const MAP_POSITION& position) {
  const PLAN_EVENT* plan = game_->campaign()->plan_map()->item_at(position.x(), position.y()).get();
  if (plan == nullptr) return true;
  const std::int32_t id = plan->id();
  return id == PLAN::fortify_plan || id == PLAN::build_up_fleet_plan || id == PLAN::offensive_plan ||
         id == PLAN::defensive_plan || id == PLAN::fleet_plan;
}

bool ANIMATE_PROTECTIVE_MOVEMENT::free_to_leave_resource(const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  const RESOURCE* resource = rules.campaign()->resource_map()->item_at(position->x(), position->y()).get();
  // Resource ids are compared by order: those up to mine_id never hold a unit, and only the higher
  // ones lead to the search for enemies.
  if (resource == nullptr || resource->id() <= RES::mine_id) return true;
  for (const std::int32_t type : {0, 1, 2, 3, 4, 6, 13})
    if (rules.enemy_units_within_range_of_position(1, position, type, 1.0f, true, false)) return false;
  return true;
}

bool ANIMATE_PROTECTIVE_MOVEMENT::bumpable_position(const ref<MAP_POSITION>& position, bool operational,
                                                    std::int32_t last_type,
                                                    const std::function<bool(const UNIT&)>& own_test) {
  draw_working_text_to_screen(localized_text("#THINKING=") + "...");
  GAME& rules = must(game_);
  const CAMPAIGN& campaign = must(rules.campaign());
  const MAP_POSITION& p = must(position);
  const ref<TILE>& tile = campaign.tile_map()->item_at(p.x(), p.y());
  // Held by value, since the slot in the unit map is emptied during the search.
  const ref<UNIT> occupant = campaign.unit_map()->item_at(p.x(), p.y());
  if (!rules.friendly_tile(tile) || dynamic_cast<const LAND_UNIT*>(occupant.get()) == nullptr ||
      occupant->action_points() == 0)
    return false;
  // Stands after the early return, so only a land unit that can act is lifted off. The object
  // lives to the end of the method and covers both searches.
  const OCCUPANT_OFF_MAP off_map(rules, occupant, position);
  const bool full = country_in(campaign, tile->country_id()).activation() == ALIGN::full_activation;
  // The null test comes first, so that empty slots can be passed in and own_test receives an
  // existing unit.
  auto able = [&](const UNIT* unit) {
    return unit != nullptr && unit->action_points() != 0 && unit->strength() >= 5 && own_test(*unit);
  };

  // Ordinary moves of the units that can reach the position.
  bool found = false;
  for (std::int32_t type = 1; type <= last_type && !found; ++type) {
    if (!rules.friendly_units_within_range_of_position(1, position, type, 1.0f, full, false)) continue;
    const ref<POSITION_LIST> near = rules.friendly_unit_position_within_range_of_position(position, type, 1.0f, full, false);
    for (const ref<MAP_POSITION>& q : near->items()) {
      const ref<UNIT>& unit = campaign.unit_map()->item_at(q->x(), q->y());
      if (!unit) continue;
      unit_movement_list = rules.calculate_unit_movement_range_list(unit, q, std::make_shared<POSITION_LIST>());
      if (able(unit.get()) && rules.edge_list_has_map_position(unit_movement_list, position) && free_of_plan(*q) &&
          free_to_leave_resource(q))
        found = true;
    }
  }
  // The operational search goes through every unit on the map, so it runs only when asked for and
  // when ordinary movement gave nothing.
  if (found || !operational) return found;

  // Operational moves of any unit of the side.
  const ref<POSITION_LIST> everywhere = rules.unit_position_list();
  for (std::int32_t type = 1; type <= last_type && !found; ++type) {
    for (const ref<MAP_POSITION>& q : everywhere->items()) {
      unit_operate_list->wipe_out();
      const ref<UNIT>& unit = campaign.unit_map()->item_at(q->x(), q->y());
      if (!able(unit.get()) || !rules.friendly_unit(unit) || unit->id() != type || !free_of_plan(*q) ||
          !free_to_leave_resource(q) || !operational_movement_possible(*unit, q))
        continue;
      unit_operate_list = rules.calculate_unit_operate_list(q);
      // Coordinates are compared, not references, as the list may hold a different object for the
      // same tile.
      for (const ref<MAP_POSITION>& r : unit_operate_list->items())
        if (r->x() == p.x() && r->y() == p.y()) found = true;
    }
  }
  return found;
}

bool ANIMATE_PROTECTIVE_MOVEMENT::bumpable_land_garrison_position(const ref<MAP_POSITION>& position,
                                                                  std::int32_t country_id, bool operational) {
  try {
    return bumpable_position(position, operational, 1,
                             [&](const UNIT& unit) { return unit.country_id() == country_id; });
  } catch (...) {
    rescue("bumpable_land_garrison_position");
  }
}

bool ANIMATE_PROTECTIVE_MOVEMENT::bumpable_special_unit_position(const ref<MAP_POSITION>& position,
                                                                 bool operational) {
  try {
    // Here types 1 to 4 of any friendly country may step in, except engineers at work on a
    // fortification and prepared paratroops.
    return bumpable_position(position, operational, 4, [](const UNIT& unit) {
      const auto* engineers = dynamic_cast<const ENGINEERS*>(&unit);
      const auto* paratroops = dynamic_cast<const PARATROOPS*>(&unit);
      return !(engineers != nullptr && engineers->fortification_start_date()) &&
             !(paratroops != nullptr && paratroops->prepared());
    });
  } catch (...) {
    rescue("bumpable_special_unit_position");
  }
}

}  // namespace qv7::game
