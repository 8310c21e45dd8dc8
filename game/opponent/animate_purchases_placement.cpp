// The placement of produced units: every unit of the side's production
// lists whose date has come enters the map near a garrison goal, a
// defensive or offensive plan's first goal, a safe port or, for a
// submarine, the port nearest a convoy.
#include "common/core/date.hpp"
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/country_id_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/production_struct.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/tile.hpp"
#include "common/model/type_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/store/object_store.hpp"
#include "game/opponent/animate_purchases.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using TYPE = TYPE_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using PLAN = PLAN_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;
}  // namespace

bool ANIMATE_PURCHASES::placing_country(const COUNTRY& country) {
  // Shares its side test with the purchases, so the queues of the other side wait for that side's
  // turn.
  if (!side_country(country) || country.surrendered() || country.annexed()) return false;
  if (COUNTRY_ID_CONSTANTS::is_major_country_id(country.id())) return true;
  // A minor places units only once fully activated; a major has no such condition. An id that is
  // neither major nor minor places nothing.
  return COUNTRY_ID_CONSTANTS::is_minor_country_id(country.id()) && country.activation() == ALIGN::full_activation;
}

// The desired position of a produced unit and the number of the rule that
// chose it; none when no rule did.
ref<MAP_POSITION> ANIMATE_PURCHASES::desired_placement(const ref<UNIT>& unit, std::int32_t& rule) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  // Relies on place_produced_unit having just filled this member for the same unit; a list left
  // from another unit would offer the wrong positions.
  const ref<POSITION_LIST> placements = unit_purchase_placement_list;
  ref<MAP_POSITION> desired;
  for (const ref<PLAN_EVENT>& plan : *campaign.plan_event_list()) {
    if (plan->country_id() != unit->country_id() || plan->id() != PLAN::garrison_plan) continue;
    for (const ref<MAP_POSITION>& goal : *plan->goal_position_list())
      if (list_holds_position(placements, *goal)) {
        rule = 0;
        // Returns at once, so a garrison goal among the allowed positions wins over the later
        // rules, for submarines too.
        return goal;
      }
  }
  const auto sorted = rules.sorted_plan_list_by_size(campaign.plan_event_list());
  auto plan_goal = [&](const PLAN_EVENT& plan, std::int32_t id) -> ref<MAP_POSITION> {
    if (plan.country_id() != unit->country_id() || plan.id() != id || plan.goal_position_list()->is_empty())
      return nullptr;
    const ref<MAP_POSITION>& goal = plan.goal_position_list()->first();
    // The goal's tile must be of the unit's own type, which keeps a land unit from being drawn to
    // a goal at sea and a warship from one inland.
    if (campaign.tile_map()->item_at(goal->x(), goal->y())->type_id() != unit->type_id()) return nullptr;
    return goal;
  };
  // Plans with id 9 are tried from the end of the sorted list and those with id 8 from its start.
  // Both loops stop at the first usable goal.
  for (std::int32_t i = sorted->count(); i >= 1 && !desired; --i)
    if ((desired = plan_goal(*sorted->i_th(i), 9))) rule = 1;
  for (std::int32_t i = 1; i <= sorted->count() && !desired; ++i)
    if ((desired = plan_goal(*sorted->i_th(i), 8))) rule = 2;
  // Reached by a surface ship that no plan has claimed. It takes the first allowed port that is on
  // none of the three threatened lists.
  if (!desired && unit->type_id() == TYPE::water_type_id && unit->id() != U::sub_id)
    for (const ref<MAP_POSITION>& p : *placements) {
      const ref<RESOURCE>& resource = campaign.resource_map()->item_at(p->x(), p->y());
      if (resource && resource->id() == RES::port_id &&
          !list_holds_position(rules.sorted_threatened_port_by_land_list(), *p) &&
          !list_holds_position(rules.sorted_threatened_port_by_air_list(), *p) &&
          !list_holds_position(rules.sorted_threatened_port_by_naval_list(), *p)) {
        desired = p;
        break;
      }
    }
  // Does not ask whether a plan already chose a goal: a convoy port nearer than 1000 replaces it.
  // If none is found, the plan's goal stands. On equal distances the earlier position is kept.
  if (unit->id() == U::sub_id) {
    float best = 1000.0f;
    for (const ref<MAP_POSITION>& p : *placements) {
      const ref<MAP_POSITION> port = rules.calculate_nearest_convoy_port_position(p, unit);
      if (!port) continue;
      const float distance = rules.calculate_distance_between_naval_positions(p, port);
      if (distance < best) {
        best = distance;
        desired = p;
      }
    }
  }
  return desired;
}

// Places the entry's unit when its date has come; whether it was placed.
bool ANIMATE_PURCHASES::place_produced_unit(const PRODUCTION_STRUCT& entry, std::int32_t& rule) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  // Negative means that the date still lies ahead: a unit due in two days gives -2 and waits,
  // while one due today gives 0 and goes on.
  if (entry.date()->days_to(*campaign.date()) < 0) return false;
  const ref<UNIT>& unit = entry.unit();
  // A major power controls its own units, a minor's parent the minor's; a
  // minor without a parent has no one to control what it queued.
  const std::int32_t controller = paying_country(unit->country_id());
  // Returning false leaves the entry in the queue, so it is tried again the next time the phase
  // places units.
  if (controller == 0) return false;
  unit->set_control_id(controller);
  unit->set_morale(5.0f);
  unit_purchase_placement_list = rules.calculate_unit_purchase_placement_list(unit);
  if (unit_purchase_placement_list->is_empty()) return false;
  ref<MAP_POSITION> position;
  if (const ref<MAP_POSITION> desired = desired_placement(unit, rule))
    position = rules.calculate_placement_position_nearest_desired_purchase_position(unit, desired,
                                                                                    unit_purchase_placement_list);
  // Covers both cases, no desired position and none found near it. The list is not empty here, so
  // first() has something to give.
  if (!position) {
    position = unit_purchase_placement_list->first();
    rule = 3;
  }
  if (phase_step_visible(*position))
    draw_working_text_to_screen(localized_text("#PURCHASING=") + "/" + localized_text("#PLACEMENT=") + "(" +
                                std::to_string(rule) + "): " + unit_label(*unit));
  auto record = std::make_shared<REPLAY_STRUCT>();
  record->make(new_map_position(position->x(), position->y()), nullptr, 0, 0, REPLAY::placement_record, 0, nullptr,
               deep_twin(unit));
  // The placement is handed over as a replay record and carried out by animate_replay_list. Wiping
  // the list afterwards keeps this record from being played again with the next unit.
  replay_list_->extend(record);
  animate_replay_list();
  replay_list_->wipe_out();
  return true;
}

void ANIMATE_PURCHASES::place_produced_units() {
  std::int32_t rule = 0;
  for (std::int32_t id = 1; id <= 45; ++id) {
    COUNTRY& country = phase_country(id);
    if (!placing_country(country)) continue;
    auto& production = *country.production_list();
    std::int32_t i = 1;
    while (i <= production.count()) {
      const bool placed = place_produced_unit(*production.i_th(i), rule);
      GLIM_DELAY::delay(300);
      if (placed) {
        // Removal moves the following entry into place i, so i advances only when nothing was
        // removed. With three entries and the first one placed, the old second entry is read next
        // at i = 1; advancing would skip it.
        production.go_i_th(i);
        production.remove();
      } else {
        ++i;
      }
    }
  }
}

}  // namespace qv7::game
