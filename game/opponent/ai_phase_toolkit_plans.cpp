// The plan map and route map entries that follow a unit moved by one of the
// computer opponent's phases.
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

void AI_PHASE_TOOLKIT::leave_plan_at(const ref<MAP_POSITION>& position) {
  if (phase_campaign().plan_map()->item_at(position->x(), position->y())) game_->remove_entry_from_plan(position);
}

void AI_PHASE_TOOLKIT::move_plan_entries(const MAP_POSITION& from, const MAP_POSITION& to) {
  if (from.x() == to.x() && from.y() == to.y()) return;
  CAMPAIGN& campaign = phase_campaign();
  campaign.plan_map()->put_at(campaign.plan_map()->item_at(from.x(), from.y()), to.x(), to.y());
  campaign.waypoint_map()->put_at(campaign.waypoint_map()->item_at(from.x(), from.y()), to.x(), to.y());
  clear_plan_entries(from);
}

void AI_PHASE_TOOLKIT::clear_plan_entries(const MAP_POSITION& position) {
  CAMPAIGN& campaign = phase_campaign();
  campaign.plan_map()->put_at(nullptr, position.x(), position.y());
  campaign.waypoint_map()->put_at(nullptr, position.x(), position.y());
}

}  // namespace qv7::game
