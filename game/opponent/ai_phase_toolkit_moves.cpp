// The recorded moves of the computer opponent's phases: the ordinary move
// with its surprise contact and ambush, the attack after a move, and the
// operational move with its cost and morale loss.
#include <cmath>

#include "common/game_rules/game.hpp"
#include "common/model/campaign.hpp"
#include "common/model/country.hpp"
#include "common/model/land_unit.hpp"
#include "common/model/options.hpp"
#include "common/model/replay_id_constants.hpp"
#include "common/model/replay_struct.hpp"
#include "common/model/research.hpp"
#include "common/model/resource.hpp"
#include "common/model/resource_id_constants.hpp"
#include "common/model/unit.hpp"
#include "common/model/unit_id_constants.hpp"
#include "game/dialogs/splashes/splash_message_dialog.hpp"
#include "game/opponent/ai_phase_toolkit.hpp"

namespace qv7::game {

namespace {
using U = UNIT_ID_CONSTANTS;
using RES = RESOURCE_ID_CONSTANTS;
using REPLAY = REPLAY_ID_CONSTANTS;

// Plays a computer unit's move on the map and settles what follows from it. Each move becomes one
// replay record, which play_phase_record adds to the shared replay_list_, plays at once and then
// clears away. An ordinary move looks for hidden enemies before its record is played, and may
// afterwards pass to surprise_contact, where the hidden unit attacks the mover. An operational
// move skips both and instead costs mpp and morale. Callers read the outcome from the returned
// PHASE_MOVE and can then let the unit attack from its final position.
constexpr std::int32_t infrastructure = 14;

}  // namespace

// A tenth of the unit's cost, less a tenth of that per infrastructure level
// of the owner, rounded down.
std::int32_t AI_PHASE_TOOLKIT::operational_move_cost(const UNIT& unit) {
  // The owner's research sets the price, though the controlling country is the one that pays it. A
  // unit costing 175 with level 1 gives 17.5 - 1.75 = 15.75, so 15.
  const COUNTRY& owner = phase_country(unit.country_id());
  const double c = unit.cost();
  const double level = owner.research()->level_array()->item(infrastructure);
  return static_cast<std::int32_t>(std::floor(c * 0.1 - c * 0.1 * 0.1 * level));
}

// Ask this before operational_phase_move, which subtracts the cost without testing whether the
// controller can afford it.
bool AI_PHASE_TOOLKIT::operational_movement_possible(const UNIT& unit, const ref<MAP_POSITION>& position) {
  GAME& rules = *game_;
  CAMPAIGN& campaign = phase_campaign();
  if (!campaign.operational_movement() || unit.supply() < 5) return false;
  // Only with railheads in force does the starting place matter; otherwise supply, loading state
  // and mpp decide.
  if (campaign.railheads()) {
    const ref<RESOURCE>& resource = campaign.resource_map()->item_at(position->x(), position->y());
    // Open ground has no resource, so the pointer is tested before its id is read.
    const bool on_railhead = resource && (resource->id() == RES::city_id || resource->id() == RES::capital_id ||
                                          resource->id() == RES::fortress_id);
    // Standing next to a qualifying resource serves as well as standing on one, and a single match
    // among the three calls is enough.
    if (!on_railhead && !rules.adjacent_resource_type(position, 1, 3, 5, false) &&
        !rules.adjacent_resource_type(position, 1, 4, 5, false) &&
        !rules.adjacent_resource_type(position, 1, 6, 5, false))
      return false;
  }
  // The cast gives null for anything but a land unit, so other units pass this test untouched.
  const auto* land = dynamic_cast<const LAND_UNIT*>(&unit);
  if (land && land->unloaded()) return false;
  // An mpp exactly equal to the cost is enough and leaves the controller with 0.
  return phase_country(unit.control_id()).mpp() >= operational_move_cost(unit);
}

// The product is worked in double and rounded to the morale's REAL once.
void AI_PHASE_TOOLKIT::reduce_morale(UNIT& unit, double percent) {
  // The percentage is taken from the present morale, not from a full scale: 25 percent off 80
  // leaves 60, and a second 25 percent leaves 45.
  const float m = unit.morale();
  unit.set_morale(m - static_cast<float>(percent * 0.01 * m));
}

void AI_PHASE_TOOLKIT::play_phase_record(std::int32_t type, const ref<MAP_POSITION>& from,
                                         const ref<MAP_POSITION>& to, std::int32_t value_1) {
  // The record gets positions built from the coordinates, not the caller's own objects. value_1 is
  // where ordinary_move_on_range passes its range kind.
  auto record = std::make_shared<REPLAY_STRUCT>();
  record->make(new_map_position(from->x(), from->y()), new_map_position(to->x(), to->y()), value_1, 0, type, 0,
               nullptr, nullptr);
  // Playback runs over the whole list, so a record left from earlier would be played again along
  // with this one. Wiping the list afterwards keeps it empty for the next move or attack.
  replay_list_->extend(record);
  animate_replay_list();
  replay_list_->wipe_out();
}

AI_PHASE_TOOLKIT::PHASE_MOVE AI_PHASE_TOOLKIT::ordinary_phase_move(const ref<UNIT>& unit,
                                                                   const ref<MAP_POSITION>& from,
                                                                   const ref<MAP_POSITION>& end, bool follow_path,
                                                                   bool surprise_test, bool show_contact,
                                                                   bool update_attachments) {
  GAME& rules = *game_;
  const bool fog = rules.options()->fog_of_war();
  PHASE_MOVE move;
  move.moved = true;
  move.final_position = end;
  // The path is worked out within unit_movement_list, which must already hold this unit's range.
  // It may stop short of end, so everything below works from final_position.
  if (follow_path) {
    const ref<POSITION_LIST> path =
        rules.calculate_shortest_unit_movement_path(unit, from, end, unit_movement_list, fog);
    move.final_position = path->last();
  }
  const ref<MAP_POSITION>& final_position = move.final_position;
  // Stays null without fog or without surprise_test, and the move then reports no surprise.
  ref<MAP_POSITION> hidden;
  if (fog && surprise_test) {
    const std::int32_t kind = unit->type_id();
    // The search comes before the record is played, so it sees the map as it was before the move.
    // An enemy of the unit's own kind is preferred; the second form is the fallback.
    if (rules.adjacent_hidden_unit(final_position, kind, kind, 1) ||
        rules.adjacent_hidden_unit(final_position, kind, 3, 1)) {
      hidden = rules.adjacent_hidden_unit_position(final_position, kind, kind, 1);
      if (!hidden) hidden = rules.adjacent_hidden_unit_position(final_position, kind, 3, 1);
    }
  }
  // From here on the unit map shows the result of the move, which the contact test further down
  // relies on.
  play_phase_record(REPLAY::move_record, from, final_position);
  // Headquarters are left out: the lists updated here hold the units attached to them.
  if (update_attachments && unit->id() != U::hq_id)
    rules.update_hq_attached_unit_list_with_new_unit_position(from, final_position, unit->country_id());
  // Set even when no contact is shown or the hidden unit does not attack; hidden_attacked tells
  // that apart.
  move.surprise = hidden != nullptr;
  // A move that ends straight on its end position is still replayed along
  // the path, which stops beside a hidden enemy: a unit held up short of the
  // end is not there to be attacked.
  if (hidden && show_contact &&
      phase_campaign().unit_map()->item_at(final_position->x(), final_position->y()) == unit)
    move.hidden_attacked = surprise_contact(unit, final_position, hidden);
  return move;
}

// The roles are reversed here: the hidden unit is the attacker and the unit that has just moved
// defends. The answer is true only when that attack was actually played. hidden_position must hold
// a unit, because its country is read straight away.
bool AI_PHASE_TOOLKIT::surprise_contact(const ref<UNIT>& unit, const ref<MAP_POSITION>& final_position,
                                        const ref<MAP_POSITION>& hidden_position) {
  GAME& rules = *game_;
  const ref<UNIT> hidden = phase_campaign().unit_map()->item_at(hidden_position->x(), hidden_position->y());
  draw_unit_selection_highlight_on_map_surface(*hidden_position);
  draw_map_to_screen();
  splash_message_dialog()->activate_dialog(1000, localized_text("#SURPRISE_ENEMY_CONTACT="), hidden->country_id());
  // Redraws the layers so that the highlight goes once the message has been shown.
  draw_map_layers_on_map_surface();
  draw_map_to_screen();
  // The message has appeared by now, so contact with a country not fully activated is announced
  // but never leads to a fight.
  if (!owner_at_war(*unit) || !owner_at_war(*hidden)) return false;
  // The hidden unit attacks unless it expects to lose more than it inflicts. Estimated losses of 3
  // against 3 still mean an attack; 4 against 3 do not.
  if (rules.calculate_estimated_attacker_losses(hidden_position, final_position, true, false) >
      rules.calculate_estimated_defender_losses(hidden_position, final_position, true, false, false))
    return false;
  // The combat is added to replay_list_ here and becomes visible when the list is played.
  animate_unit_combat_and_tile_control_update(*hidden_position, *final_position, true, false, false, false, false);
  animate_replay_list();
  replay_list_->wipe_out();
  return true;
}

// The unit goes straight to end: no path is followed and no hidden enemy is looked for.
AI_PHASE_TOOLKIT::PHASE_MOVE AI_PHASE_TOOLKIT::operational_phase_move(const ref<UNIT>& unit,
                                                                      const ref<MAP_POSITION>& from,
                                                                      const ref<MAP_POSITION>& end) {
  GAME& rules = *game_;
  PHASE_MOVE move;
  move.moved = true;
  move.operational = true;
  move.final_position = end;
  play_phase_record(REPLAY::operational_move_record, from, end);
  COUNTRY& controller = phase_country(unit->control_id());
  // The controller pays, as operational_movement_possible assumed when it compared that country's
  // mpp with the cost.
  controller.set_mpp(controller.mpp() - operational_move_cost(*unit));
  // The draw is a percentage of the current morale: a draw of 30 takes 90 down to 63.
  reduce_morale(*unit, rules.random_integer(25, 40));
  // The attachment list of the old position is cleared here, where an ordinary move updates it to
  // the new position.
  rules.clear_hq_attached_unit_list_of_old_unit_position(from, unit->country_id());
  return move;
}

void AI_PHASE_TOOLKIT::attack_weakest_enemy_after_move(const UNIT& unit, const ref<MAP_POSITION>& final_position) {
  GAME& rules = *game_;
  // Both the strike range and the choice of target start from where the unit really ended, which
  // may be short of its intended goal.
  const ref<MAP_POSITION> target = rules.calculate_weakest_attackable_enemy_position(
      final_position, rules.calculate_unit_strike_range_list(final_position), true);
  // With nothing in range the method ends before it writes a combat line or touches the replay
  // list.
  if (!target) return;
  draw_working_text_to_screen(localized_text("#COMBAT=") + "(" + std::to_string(rules.combat_mode()) +
                              "): " + unit_names()->item(unit.id()) + " -> ");
  // The attack starts from the position reached, so the move must have been played before this is
  // called.
  animate_unit_combat_and_tile_control_update(*final_position, *target, false, true, false, false, false);
  animate_replay_list();
  replay_list_->wipe_out();
  draw_working_text_to_screen("");
}

}  // namespace qv7::game
