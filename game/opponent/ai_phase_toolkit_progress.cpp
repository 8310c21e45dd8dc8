// The phase context and progress line of the computer opponent's phases:
// thinking dots, unit and place labels, and scrolling to a shown step.
#include "common/data/glim_delay.hpp"
#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/fog_of_war_constants.hpp"
#include "common/model/options.hpp"
#include "common/model/political_alignment_constants.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "common/model/weather.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using ALIGN = POLITICAL_ALIGNMENT_CONSTANTS;
using FOG = FOG_OF_WAR_CONSTANTS;
}  // namespace

// Gives the phases shared access to the campaign and its countries, and writes their progress to
// the screen. The accessors return references into the live game, so a change made through them
// takes effect at once. The progress line starts with start_thinking and is moved on by
// advance_thinking_dots, which share thinking_dots_. With fog of war on, the output follows the
// computer opponent's fog map, so moves hidden at both ends are not announced.
CAMPAIGN& AI_PHASE_TOOLKIT::phase_campaign() { return *game_->campaign(); }

COUNTRY& AI_PHASE_TOOLKIT::phase_country(std::int32_t id) { return *game_->campaign()->country_array()->item(id); }

bool AI_PHASE_TOOLKIT::owner_at_war(const UNIT& unit) {
  // Only full activation counts; a country at any lower level is treated as not at war.
  return phase_country(unit.country_id()).activation() == ALIGN::full_activation;
}

bool AI_PHASE_TOOLKIT::air_unit_grounded(const UNIT& unit, const MAP_POSITION& position) {
  if (unit.id() != U::air_fleet_id && unit.id() != U::bombers_id) return false;
  CAMPAIGN& campaign = phase_campaign();
  // Without rebasing, air fleets and bombers are grounded whatever the weather; the weather
  // matters only once rebasing is allowed.
  if (!campaign.rebasing()) return true;
  if (!game_->options()->weather()) return false;
  const std::int32_t zone = campaign.weather_map()->item_at(position.x(), position.y());
  // Zone 0 means no weather zone here, and must return before the value is used to pick from the
  // zone list.
  if (zone == 0) return false;
  const WEATHER& weather = *campaign.weather_zone_list()->i_th(zone);
  return weather.primary() == 2 || weather.zone() == 1;
}

void AI_PHASE_TOOLKIT::start_thinking() {
  draw_working_text_to_screen(localized_text("#THINKING=") + "...");
  thinking_dots_ = ".";
}

void AI_PHASE_TOOLKIT::advance_thinking_dots() {
  draw_working_text_to_screen(localized_text("#THINKING=") + thinking_dots_);
  // The dots are drawn first and lengthened afterwards, so successive calls show one, two and
  // three dots and then one again.
  thinking_dots_ += ".";
  if (thinking_dots_.size() > 3) thinking_dots_ = ".";
}

std::string AI_PHASE_TOOLKIT::unit_label(const UNIT& unit) {
  // A unit's own name wins; an unnamed unit is shown by its type.
  const std::string name = unit.name();
  return name.empty() ? unit_names()->item(unit.id()) : name;
}

std::string AI_PHASE_TOOLKIT::place_label(const MAP_POSITION& position, bool coordinates) {
  const ref<RESOURCE>& resource = phase_campaign().resource_map()->item_at(position.x(), position.y());
  // Without a resource the label is either empty or the coordinates, such as (12,7).
  if (!resource) {
    if (!coordinates) return "";
    return "(" + std::to_string(position.x()) + "," + std::to_string(position.y()) + ")";
  }
  return resource->name().empty() ? resource_names()->item(resource->id()) : resource->name();
}

void AI_PHASE_TOOLKIT::show_phase_move(const std::string& prefix_key, const std::string& tag, const UNIT& unit,
                                       const MAP_POSITION& from, const MAP_POSITION& to,
                                       const std::string& target_label) {
  const bool fog = game_->options()->fog_of_war();
  const MAP<std::int32_t>& hidden = *phase_campaign().ai_fog_of_war_map();
  // One end out of hiding is enough for the move to be announced.
  if (fog && hidden.item_at(from.x(), from.y()) == FOG::fog_hidden && hidden.item_at(to.x(), to.y()) == FOG::fog_hidden)
    return;
  // Under fog the line stops after the arrow, so it does not give away the destination.
  draw_working_text_to_screen(localized_text(prefix_key) + tag + unit_label(unit) + " -> " +
                              (fog ? std::string() : target_label));
}

// Under fog only fog_revealed counts as visible, whereas show_phase_move holds back only on
// fog_hidden.
bool AI_PHASE_TOOLKIT::phase_step_visible(const MAP_POSITION& position) {
  return !game_->options()->fog_of_war() ||
         phase_campaign().ai_fog_of_war_map()->item_at(position.x(), position.y()) == FOG::fog_revealed;
}

void AI_PHASE_TOOLKIT::scroll_to_phase_step(const MAP_POSITION& position, std::int32_t wait_milliseconds) {
  // A position well inside the view causes neither scrolling nor a delay.
  if (!near_view_edge(position)) return;
  center_map_on_map_position(position, true);
  GLIM_DELAY::delay(wait_milliseconds);
}

}  // namespace qv7::game
