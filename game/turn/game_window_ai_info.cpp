// Debug displays of the computer opponent's plans, power and threats.
#include <algorithm>

#include "common/core/numeric.hpp"
#include "common/model/campaign.hpp"
#include "common/model/map_position.hpp"
#include "common/model/options.hpp"
#include "common/model/plan_event.hpp"
#include "common/model/plan_id_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/tile.hpp"
#include "game/turn/game_window_event_walk.hpp"
#include "platform/ui/message_box.hpp"

namespace qv7::game {

namespace {
using PLAN = PLAN_ID_CONSTANTS;
}  // namespace

// Names a plan by its first goal position: the resource there if it has a non-empty name,
// otherwise the country that the tile belongs to. The position is used without a check, so a plan
// passed in needs at least one goal.
std::string GAME_WINDOW::goal_label(const PLAN_EVENT& plan) {
  CAMPAIGN& campaign = *game()->campaign();
  const ref<MAP_POSITION>& goal = plan.goal_position_list()->first();
  const ref<RESOURCE>& resource = campaign.resource_map()->item_at(goal->x(), goal->y());
  if (resource && !resource->name().empty()) return resource->name();
  return country_names()->item(campaign.tile_map()->item_at(goal->x(), goal->y())->country_id());
}

// Builds the text for one map position, with the plan assigned there first and then the power,
// threat and defence values read at the same x and y.
std::string GAME_WINDOW::unit_plan_text(const MAP_POSITION& p) {
  GAME& rules = *game();
  // A null entry in the plan map means that no plan covers this tile, and the text then says
  // "(None)". The map values below are still listed in that case.
  const ref<PLAN_EVENT>& plan = rules.campaign()->plan_map()->item_at(p.x(), p.y());
  std::string text = "Plan -> ";
  if (!plan) {
    text += "(None)";
  } else {
    const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
    // The plan id is used directly as an index into plan_names, so the name table and the id
    // constants must stay in step.
    text += goal_label(*plan) + ": " + std::to_string(goal->x()) + "," + std::to_string(goal->y()) + " (" +
            std::string(PLAN_ID_CONSTANTS::plan_names[static_cast<std::size_t>(plan->id())]) + ")";
  }
  // Maps the computer opponent has not computed yet read as 0.
  auto value = [&](const ref<MAP<float>>& map) { return format_g(map ? map->item_at(p.x(), p.y()) : 0.0f); };
  text += "\n\n-- Offensive Power Info -- \n" + value(rules.offensive_power_map());
  text += "\n-- Defensive Power Info -- \n" + value(rules.defensive_power_map());
  text += "\n\n-- Tactical Land Threat -- \n" + value(rules.tactical_land_threat_map());
  text += "\n-- Tactical Air Threat -- \n" + value(rules.tactical_air_threat_map());
  text += "\n-- Tactical Naval Threat -- \n" + value(rules.tactical_naval_threat_map());
  text += "\n\n-- Tactical Land Defence -- \n" + value(rules.tactical_land_defence_map());
  text += "\n-- Tactical Air Defence -- \n" + value(rules.tactical_air_defence_map());
  text += "\n-- Tactical Naval Defence -- \n" + value(rules.tactical_naval_defence_map());
  return text;
}

// Lists the plans grouped by country, then the threatened cities and ports. Countries are gathered
// first, in order of first appearance, so plans owned by countries 3, 1, 3 print as both plans of
// 3 followed by the plan of 1.
std::string GAME_WINDOW::artificial_intelligence_text() {
  GAME& rules = *game();
  CAMPAIGN& campaign = *rules.campaign();
  const auto& plans = campaign.plan_event_list()->items();
  std::vector<std::int32_t> countries;
  for (const ref<PLAN_EVENT>& plan : plans)
    if (std::find(countries.begin(), countries.end(), plan->country_id()) == countries.end())
      countries.push_back(plan->country_id());
  std::string text;
  for (const std::int32_t c : countries) {
    text += " -- " + country_names()->item(c) + " --\n";
    for (const ref<PLAN_EVENT>& plan : plans) {
      if (plan->country_id() != c) continue;
      const ref<MAP_POSITION>& goal = plan->goal_position_list()->first();
      // Stays 0 for plan kinds that are neither offensive nor defensive, so their line shows R=0.
      float ratio = 0.0f;
      if (plan->id() == PLAN::offensive_plan || plan->id() == PLAN::build_up_offensive_plan) {
        // Defence over threat: 6 against 2 shows 3. With a threat of 0 the defence itself is
        // shown, which avoids dividing by zero.
        ratio = plan->tactical_threat() == 0.0f ? plan->tactical_defence()
                                                : plan->tactical_defence() / plan->tactical_threat();
      } else if (plan->id() == PLAN::defensive_plan) {
        // The defensive plan turns the ratio round, threat over defence, with the same guard
        // against a zero divisor.
        ratio = plan->tactical_defence() == 0.0f ? plan->tactical_threat()
                                                 : plan->tactical_threat() / plan->tactical_defence();
      }
      // A range test, so it relies on the build-up ids being consecutive. An id added between
      // these two constants would count as a build-up plan and show its build length under L.
      const bool build_up = plan->id() >= PLAN::build_up_offensive_plan && plan->id() <= PLAN::build_up_fleet_plan;
      text += goal_label(*plan) + " (" + std::to_string(goal->x()) + "," + std::to_string(goal->y()) + ")" + " [" +
              std::string(PLAN_ID_CONSTANTS::plan_names[static_cast<std::size_t>(plan->id())]) + "]" +
              "  S=" + std::to_string(plan->size()) + "  SR=" + format_g(plan->start_ratio()) +
              "  CR=" + format_g(plan->cancel_ratio()) + "  R=" + format_g(ratio) +
              "  L=" + std::to_string(build_up ? plan->build_length() : plan->length()) +
              "  TP=" + std::to_string(plan->turns_passed()) + "\n";
    }
  }
  // Appends to the shared text, so the order of the calls below is the order on screen. The
  // heading is written before the null test, and a list that does not exist still shows its
  // heading.
  auto section = [&](const std::string& heading, const ref<POSITION_LIST>& list) {
    text += heading + "\n";
    if (!list) return;
    for (const ref<MAP_POSITION>& p : list->items()) {
      // A tile without a resource prints an empty name before its coordinates; there is no
      // fallback to the country name as in goal_label.
      const ref<RESOURCE>& resource = campaign.resource_map()->item_at(p->x(), p->y());
      text += (resource ? resource->name() : std::string()) + " (" + std::to_string(p->x()) + "," +
              std::to_string(p->y()) + ")\n";
    }
  };
  text += "\n";
  section(" -- Threatened Cities (By Land)-- ", rules.sorted_threatened_city_by_land_list());
  section(" -- Threatened Cities (By Air) -- ", rules.sorted_threatened_city_by_air_list());
  section(" -- Threatened Cities (By Naval) -- ", rules.sorted_threatened_city_by_naval_list());
  section(" -- Threatened Ports (By Land) -- ", rules.sorted_threatened_port_by_land_list());
  section(" -- Threatened Ports (By Air) -- ", rules.sorted_threatened_port_by_air_list());
  section(" -- Threatened Ports (By Naval)-- ", rules.sorted_threatened_port_by_naval_list());
  return text;
}

void GAME_WINDOW::display_unit_plan_info() {
  try {
    // The position is dereferenced just below, so this test must come first. Without a selected
    // unit position no box appears.
    if (!game()->options()->ai() || !last_unit_position_selected) return;
    message_box().show(unit_plan_text(*last_unit_position_selected), "Unit Plan Information",
                       plat::MB_OK | plat::MB_ICONINFORMATION, this);
  } catch (...) {
    rescue("display_unit_plan_info");
  }
}

void GAME_WINDOW::display_artificial_intelligence_info() {
  try {
    // Needs only the computer opponent to be switched on; unlike the unit display it does not
    // depend on a selection.
    if (!game()->options()->ai()) return;
    message_box().show(artificial_intelligence_text(), "Artificial Intelligence Information",
                       plat::MB_OK | plat::MB_ICONINFORMATION, this);
  } catch (...) {
    rescue("display_artificial_intelligence_info");
  }
}

}  // namespace qv7::game
