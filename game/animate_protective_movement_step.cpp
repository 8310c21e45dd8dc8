// The protective move step that every protective routine of the computer
// opponent shares: progress line, operational movement and its cost, the
// move with its replay record, the surprise contact and the clean-up.
#include <cmath>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/unit.hpp"
#include "common/model/weather.hpp"
#include "game/animate_protective_movement.hpp"
#include "game/dialogs/splash_message_dialog.hpp"

namespace qv7::game {

// Shows three dots at once and resets the cycle, so the first unit of the step starts again at one
// dot.
void ANIMATE_PROTECTIVE_MOVEMENT::start_protective_step() {
  draw_working_text_to_screen(localized_text("#THINKING=") + "...");
  thinking_dots_ = ".";
}

void ANIMATE_PROTECTIVE_MOVEMENT::advance_thinking_dots() {
  draw_working_text_to_screen(localized_text("#THINKING=") + thinking_dots_);
  thinking_dots_ += ".";
  // The text is drawn before it grows, so the screen shows one, two, three dots and then one
  // again; a fourth dot is never drawn.
  if (thinking_dots_.size() > 3) thinking_dots_ = ".";
}

bool ANIMATE_PROTECTIVE_MOVEMENT::owner_at_war(const UNIT& unit) {
  // Goes by the country that owns the unit, not the one that controls it; any activation below 100
  // counts as not at war.
  return game_->campaign()->country_array()->item(unit.country_id())->activation() == 100;
}

// A tenth of the unit's cost, less a tenth of that per infrastructure level
// of the owner, rounded down.
std::int32_t ANIMATE_PROTECTIVE_MOVEMENT::operational_move_cost(const UNIT& unit) {
  const COUNTRY& owner = *game_->campaign()->country_array()->item(unit.country_id());
  const double c = unit.cost();
  const double level = owner.research()->level_array()->item(14);
  // At cost 125 and level 1 this is 12.5 less 1.25, which is 11.25, so 11 is paid.
  return static_cast<std::int32_t>(std::floor(c * 0.1 - c * 0.1 * 0.1 * level));
}

bool ANIMATE_PROTECTIVE_MOVEMENT::operational_movement_possible(const UNIT& unit, const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = *rules.campaign();
  if (!campaign.operational_movement() || unit.supply() < 5) return false;
  // Under the railhead option the unit must stand on a city, capital or fortress (ids 3, 4 and 6)
  // or pass the adjacency test for one of them. Without the option the place does not matter.
  if (campaign.railheads()) {
    const ref<RESOURCE>& resource = campaign.resource_map()->item_at(position->x(), position->y());
    const bool on_railhead = resource && (resource->id() == 3 || resource->id() == 4 || resource->id() == 6);
    if (!on_railhead && !rules.adjacent_resource_type(position, 1, 3, 5, false) &&
        !rules.adjacent_resource_type(position, 1, 4, 5, false) &&
        !rules.adjacent_resource_type(position, 1, 6, 5, false))
      return false;
  }
  // The cast gives null for anything but a land unit, so the unloaded test holds back land units
  // only.
  const auto* land = dynamic_cast<const LAND_UNIT*>(&unit);
  if (land && land->unloaded()) return false;
  // The owner's research sets the price but the controller pays it, and having exactly the cost is
  // enough. The move itself charges through the same function, so the test and the payment agree.
  return campaign.country_array()->item(unit.control_id())->mpp() >= operational_move_cost(unit);
}

std::string ANIMATE_PROTECTIVE_MOVEMENT::protective_unit_label(const UNIT& unit) {
  const std::string name = unit.name();
  return name.empty() ? unit_names()->item(unit.id()) : name;
}

std::string ANIMATE_PROTECTIVE_MOVEMENT::protective_place_label(const MAP_POSITION& position, bool coordinates) {
  const ref<RESOURCE>& resource = game_->campaign()->resource_map()->item_at(position.x(), position.y());
  if (!resource) {
    if (!coordinates) return "";
    return "(" + std::to_string(position.x()) + "," + std::to_string(position.y()) + ")";
  }
  return resource->name().empty() ? resource_names()->item(resource->id()) : resource->name();
}

void ANIMATE_PROTECTIVE_MOVEMENT::show_protective_move(const std::string& prefix_key, const std::string& tag,
                                                       const UNIT& unit, const MAP_POSITION& from,
                                                       const MAP_POSITION& to, const std::string& target_label) {
  const bool fog = game_->options()->fog_of_war();
  const MAP<std::int32_t>& hidden = *game_->campaign()->ai_fog_of_war_map();
  // One visible end is enough for the line to appear; it is held back only when fog is on and both
  // ends are marked 1.
  if (fog && hidden.item_at(from.x(), from.y()) == 1 && hidden.item_at(to.x(), to.y()) == 1) return;
  // With fog on the line stops after the arrow, so the destination is not given away.
  draw_working_text_to_screen(localized_text(prefix_key) + tag + protective_unit_label(unit) + " -> " +
                              (fog ? std::string() : target_label));
}

// The record gets positions of its own, built from the coordinates, and the list is emptied after
// playing so that the next record starts from an empty one. Ordinary moves pass type 4,
// operational moves type 6.
void ANIMATE_PROTECTIVE_MOVEMENT::play_protective_record(std::int32_t type, const ref<MAP_POSITION>& from,
                                                         const ref<MAP_POSITION>& to) {
  auto record = std::make_shared<REPLAY_STRUCT>();
  record->make(new_map_position(from->x(), from->y()), new_map_position(to->x(), to->y()), 0, 0, type, 0, nullptr,
               nullptr);
  replay_list_->extend(record);
  animate_replay_list();
  replay_list_->wipe_out();
}

ANIMATE_PROTECTIVE_MOVEMENT::PROTECTIVE_MOVE ANIMATE_PROTECTIVE_MOVEMENT::ordinary_protective_move(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& end, bool follow_path,
    bool surprise_test, bool show_contact, bool update_attachments) {
  GAME& rules = *game_;
  const bool fog = rules.options()->fog_of_war();
  PROTECTIVE_MOVE move;
  move.moved = true;
  move.final_position = end;
  if (follow_path) {
    const ref<POSITION_LIST> path =
        rules.calculate_shortest_unit_movement_path(unit, from, end, unit_movement_list, fog);
    // The unit ends where the path ends, so callers must go on from final_position and not assume
    // that it reached end.
    move.final_position = path->last();
  }
  const ref<MAP_POSITION>& final_position = move.final_position;
  ref<MAP_POSITION> hidden;
  // Hidden units matter only under fog. The search runs before the move is played, while the
  // contact is shown after it.
  if (fog && surprise_test) {
    const std::int32_t kind = unit->type_id();
    if (rules.adjacent_hidden_unit(final_position, kind, kind, 1) ||
        rules.adjacent_hidden_unit(final_position, kind, 3, 1)) {
      hidden = rules.adjacent_hidden_unit_position(final_position, kind, kind, 1);
      // The unit's own kind takes precedence; kind 3 is searched only when the first lookup finds
      // no position.
      if (!hidden) hidden = rules.adjacent_hidden_unit_position(final_position, kind, 3, 1);
    }
  }
  play_protective_record(4, from, final_position);
  if (update_attachments && unit->id() != 0)
    rules.update_hq_attached_unit_list_with_new_unit_position(from, final_position, unit->country_id());
  // The surprise is reported even when show_contact is false, which leaves the caller to deal with
  // the contact; hidden_attacked then stays false.
  move.surprise = hidden != nullptr;
  if (hidden && show_contact) move.hidden_attacked = surprise_contact(unit, final_position, hidden);
  return move;
}

// The roles turn round here: the hidden unit is the attacker and the unit that just moved is the
// defender.
bool ANIMATE_PROTECTIVE_MOVEMENT::surprise_contact(const ref<UNIT>& unit, const ref<MAP_POSITION>& final_position,
                                                   const ref<MAP_POSITION>& hidden_position) {
  GAME& rules = *game_;
  const ref<UNIT> hidden = rules.campaign()->unit_map()->item_at(hidden_position->x(), hidden_position->y());
  draw_unit_selection_highlight_on_map_surface(*hidden_position);
  draw_map_to_screen();
  splash_message_dialog()->activate_dialog(1000, localized_text("#SURPRISE_ENEMY_CONTACT="), hidden->country_id());
  // Redrawing the layers after the message takes the selection highlight off the map again.
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  if (!owner_at_war(*unit) || !owner_at_war(*hidden)) return false;
  // The hidden unit holds back only when it expects to lose more than it inflicts: estimates of 4
  // against 3 stop the attack, 3 against 3 let it go ahead.
  if (rules.calculate_estimated_attacker_losses(hidden_position, final_position, true, false) >
      rules.calculate_estimated_defender_losses(hidden_position, final_position, true, false, false))
    return false;
  animate_unit_combat_and_tile_control_update(*hidden_position, *final_position, true, false, false, false, false);
  animate_replay_list();
  replay_list_->wipe_out();
  return true;
}

// Tests no conditions itself, so operational_movement_possible must have agreed first; otherwise
// the subtraction below can go under zero. No path is followed and no hidden unit is looked for,
// so surprise stays false.
ANIMATE_PROTECTIVE_MOVEMENT::PROTECTIVE_MOVE ANIMATE_PROTECTIVE_MOVEMENT::operational_protective_move(
    const ref<UNIT>& unit, const ref<MAP_POSITION>& from, const ref<MAP_POSITION>& end) {
  GAME& rules = *game_;
  PROTECTIVE_MOVE move;
  move.moved = true;
  move.operational = true;
  move.final_position = end;
  play_protective_record(6, from, end);
  COUNTRY& controller = *rules.campaign()->country_array()->item(unit->control_id());
  controller.set_mpp(controller.mpp() - operational_move_cost(*unit));
  // A loss of 25 to 40 per cent of the morale.
  const std::int32_t r = rules.random_integer(25, 40);
  const float m = unit->morale();
  // With a draw of 30, a morale of 80 drops by 24 to 56.
  unit->set_morale(m - static_cast<float>(r * 0.01 * m));
  // The attachments at the old position are cleared, whereas an ordinary move carries them over to
  // the new one.
  rules.clear_hq_attached_unit_list_of_old_unit_position(from, unit->country_id());
  return move;
}

void ANIMATE_PROTECTIVE_MOVEMENT::protective_own_attack(const UNIT& unit, const ref<MAP_POSITION>& final_position) {
  GAME& rules = *game_;
  // Both the strike range and the target are worked out from the position where the unit ended, so
  // this must run after the move. Without a target nothing is drawn or played.
  const ref<MAP_POSITION> target = rules.calculate_weakest_attackable_enemy_position(
      final_position, rules.calculate_unit_strike_range_list(final_position), true);
  if (!target) return;
  draw_working_text_to_screen(localized_text("#COMBAT=") + "(" + std::to_string(rules.combat_mode()) +
                              "): " + unit_names()->item(unit.id()) + " -> ");
  animate_unit_combat_and_tile_control_update(*final_position, *target, false, true, false, false, false);
  animate_replay_list();
  replay_list_->wipe_out();
  // Empty text takes the combat line off the screen once the fight has been played.
  draw_working_text_to_screen("");
}

void ANIMATE_PROTECTIVE_MOVEMENT::leave_plan_at(const ref<MAP_POSITION>& position) {
  // The plan map is asked first, so a position without a plan is left alone.
  if (game_->campaign()->plan_map()->item_at(position->x(), position->y())) game_->remove_entry_from_plan(position);
}

bool ANIMATE_PROTECTIVE_MOVEMENT::air_unit_grounded(const UNIT& unit, const MAP_POSITION& position) {
  // Only units of ids 7 and 8 can be grounded. For them a ban on rebasing decides first, whatever
  // the weather.
  if (unit.id() != 7 && unit.id() != 8) return false;
  CAMPAIGN& campaign = *game_->campaign();
  if (!campaign.rebasing()) return true;
  if (!game_->options()->weather()) return false;
  const std::int32_t zone = campaign.weather_map()->item_at(position.x(), position.y());
  // Zone 0 means that no weather zone covers the tile, so it must return before the number is used
  // to look up the zone list.
  if (zone == 0) return false;
  const WEATHER& weather = *campaign.weather_zone_list()->i_th(zone);
  return weather.primary() == 2 || weather.zone() == 1;
}

}  // namespace qv7::game
